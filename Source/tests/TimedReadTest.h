#pragma once
// The self-paced test: the reader reads the story at their own pace and
// presses Done; the reading time gives the speed; the quiz follows, and
// the reader may go back to the story and return to the quiz any number of
// times. The clock counts ticks (1/60 s) only while the story is in front:
// from the start to Done, and from each return to the story to the next
// Back to Quiz; the time in the quiz does not count.
//
// Every start clears the last run's result (speed and cancel flag), so a
// panel used again starts clean.

#include "base/Clock.h"

#include <cstdint>
#include <string>

namespace qor {

class QorAdmin;

// Words per minute from a word count and reading ticks: 64-bit, at least
// one tick.
int32_t selfPacedWordsPerMinute(int64_t words, int64_t ticks);

// How a quiz run ended.
enum class QuizEnd { Done, Canceled, BackToStory };

class TimedReadTest {
public:
    // Scores are logged for the reader logged on in `admin`.
    TimedReadTest(const Clock& clock, QorAdmin& admin) : m_clock(clock), m_admin(admin) {}

    // A new test of the story (set and story names UTF-8, as listed); the
    // clock starts.
    void start(std::string setName, std::string storyName, int32_t words);

    // Done, or Back to Quiz: the reading time so far is added and the
    // speed measured; the clock stops while the quiz is up.
    int32_t stopReading();
    // The quiz ended. Done logs the percent with the speed, Canceled logs
    // -1; both end the test (true). Back to story starts the clock again
    // (false).
    bool quizEnded(QuizEnd end, int percent);
    // Cancel while reading: logs -1 with the speed measured so far in this
    // test (0 before the first Done) and ends the test.
    void cancel();

    bool running() const { return m_running; }
    bool reading() const { return m_reading; }
    bool canceled() const { return m_bCancel; }
    int32_t wpm() const { return m_wpm; }
    int32_t words() const { return m_nWords; }
    int64_t tickCount() const;
    const std::string& setName() const { return m_setName; }
    const std::string& storyName() const { return m_storyName; }

private:
    void log(int percent);

    const Clock& m_clock;
    QorAdmin& m_admin;
    std::string m_setName;
    std::string m_storyName;
    int64_t m_tickStart = 0;
    int64_t m_tickCount = 0;
    int32_t m_nWords = 0;
    int32_t m_wpm = 0;
    bool m_bCancel = false;
    bool m_running = false;
    bool m_reading = false;
};

}  // namespace qor
