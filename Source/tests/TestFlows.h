#pragma once
// The two comprehension tests as the menus start them (task codes 100 and
// 101): the self-paced test and the forced-speed test, from the pre-test
// panel to the logged score.
//
// The reading window hides while a test runs and comes back at the end,
// whichever way the test ends (a cancelled panel, a story or quiz that
// cannot be used, the switch to a self-paced test). A test whose quiz
// cannot be answered is refused before its story is shown, and nothing is
// logged for it. The panels themselves are the host's: here are the rules
// of what runs after what, and what is logged.

#include "base/Clock.h"
#include "display/OptionsRecord.h"
#include "shell/NotificationBus.h"
#include "tests/PreTestChoice.h"
#include "tests/QuizModel.h"
#include "tests/TimedReadTest.h"
#include "text/TextBuffer.h"

#include <string>

namespace qor {

class CurrentOptions;
class QorAdmin;

// A test chosen in a pre-test panel (names UTF-8).
struct ChosenTest {
    std::string storyPath;
    std::string quizPath;
    std::string setName;
    std::string storyName;
};

struct ForcedTestChoice {
    enum class End { Begin, Canceled, TakeSelfPaced };
    End end = End::Canceled;
    ChosenTest test;
    ForcedSpeedChoice::Selected speed;
    std::string optionSet;  // UTF-8
    std::string option;     // UTF-8
};

// What a flashing run is given.
struct FlashSetup {
    TextBuffer text;
    OptionsRecord options;
    std::string storyName;
    bool isStory = false;   // caption "Story: %s" rather than the name alone
    bool testBanner = true; // "COMPREHENSION TEST IN PROGRESS" (else the drill banner)
    bool speaking = false;  // accepted; the run never speaks
};

struct FlashResult {
    bool canceled = false;  // the reader cancelled the run
    int32_t wpm = 0;        // the measured speed of a run that was not cancelled
};

// The panels and the window, as the flows use them.
class TestFlowHost {
public:
    virtual ~TestFlowHost() = default;
    // Hides the reading window; true when it was visible.
    virtual bool hideReadingWindow() = 0;
    virtual void showReadingWindow() = 0;
    // The self-paced pre-test panel, modal: true on Begin, with the test.
    virtual bool runSelfPacedPreTest(ChosenTest& out) = 0;
    // The forced-speed pre-test panel, modal.
    virtual ForcedTestChoice runForcedPreTest() = 0;
    // The reading panel over the started test, modal, until the test ends.
    virtual void runReadingTest(TimedReadTest& test, const TextBuffer& story, QuizModel& quiz) = 0;
    // The flashing run, modal.
    virtual FlashResult runFlash(FlashSetup setup) = 0;
    // The quiz panel of a forced-speed test, modal (no way back to a story).
    virtual QuizEnd runForcedQuiz(QuizModel& quiz, int32_t wpm, const ChosenTest& test) = 0;
    // The speech engine's speed, 1-20.
    virtual void setSpeechSpeed(int speechSpeed) = 0;
};

class TestFlows {
public:
    struct Deps {
        TestFlowHost& host;
        QorAdmin& admin;
        CurrentOptions& options;
        const Clock& clock;
        NotificationBus& bus;
        std::string externalFolder;
    };
    explicit TestFlows(Deps deps) : m(std::move(deps)) {}

    void selfPacedTest();
    void forcedSpeedTest();

    // The reading options of a run: the option of the custom option set
    // (the set's first when the option is not there), or the standard
    // options when the set is missing or empty.
    OptionsRecord runOptions(const std::string& optionSet, const std::string& option) const;
    // Reads a test's quiz; a quiz that cannot be answered is told to the
    // reader and answers false.
    static bool loadQuiz(const ChosenTest& test, QuizModel& out);
    // Reads a test's story; one that cannot be read, or holds no word, is
    // told to the reader ("TestStoryUnreadable") and answers a null block.
    static TextBuffer loadStory(const ChosenTest& test, bool keepFormat);

private:
    Deps m;
};

}  // namespace qor
