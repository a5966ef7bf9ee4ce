#include "session/ui/QtPacingTimer.h"

#include "base/Clock.h"
#include "session/QorWindow.h"
#include "session/SessionTestSupport.h"
#include "shell/Notifications.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qor {
namespace {

using testing_session::Chunk;

// Runs the event loop until `done` or about two seconds have passed.
template <typename F>
bool spinUntil(F done, int limitMs = 2000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// A clock that moves on a microsecond at every reading, so a wait that
// watches it comes to an end, and by the time a sleep was given plus the
// sleeper's lateness.
class SteppingClock final : public Clock {
public:
    int64_t microseconds() const override { return m_us++; }
    double secondsSince2001() const override { return 0; }
    void sleep(int64_t us, int64_t late) { m_us += us + late; }
    int64_t now() const { return m_us; }

private:
    mutable int64_t m_us = 0;
};

TEST(QtPacingTimer, WaitsAsleepThenAwakeAndNeverReturnsEarly)
{
    struct Case {
        int64_t awake;
        int64_t late;  // how late each sleep wakes
        int64_t sleeps;  // expected
    };
    const int64_t due = 10000;
    for (const Case c : {Case{0, 0, 1}, Case{300, 0, 1}, Case{300, 200, 1}, Case{300, 20000, 1},
                         Case{20000, 0, 0}, Case{0, 60, 1}}) {
        SCOPED_TRACE(::testing::Message() << "awake " << c.awake << ", late " << c.late);
        SteppingClock clock;
        std::vector<int64_t> sleepEnds;
        QtPacingTimer::waitUntil(clock, due, c.awake, [&](int64_t us) {
            sleepEnds.push_back(clock.now() + us);
            clock.sleep(us, c.late);
        });
        EXPECT_EQ(static_cast<int64_t>(sleepEnds.size()), c.sleeps);
        // No sleep is asked to run into the stretch kept awake (the
        // reading it was measured by moved the clock on by one).
        for (int64_t end : sleepEnds)
            EXPECT_LE(end, due - c.awake + 1);
        // Not before the moment; after an on-time wake, at it (give or
        // take the readings of the clock); after a late one, at once.
        EXPECT_GE(clock.now(), due);
        EXPECT_LE(clock.now(), std::max(due, due - c.awake + c.late) + 3);
    }
}

TEST(QtPacingTimer, PollsWhenTheWindowSaysAndNeverBefore)
{
    Clock& clock = SystemClock::instance();
    QtPacingTimer timer(clock);
    int64_t due = clock.microseconds() + 30000;
    const int64_t firstDue = due;
    std::vector<int64_t> polls;
    timer.setWindow([&] { return due; },
                    [&] {
                        polls.push_back(clock.microseconds());
                        due = INT64_MAX;  // nothing more until told
                    });
    timer.start();
    ASSERT_TRUE(spinUntil([&] { return !polls.empty(); }));
    EXPECT_GE(polls[0], firstDue);

    // A command moves the next poll; the timer follows at once.
    due = clock.microseconds() + 10000;
    const int64_t expected = due;
    timer.rescheduled();
    ASSERT_TRUE(spinUntil([&] { return polls.size() == 2; }));
    EXPECT_GE(polls[1], expected);
    timer.stop();
    due = clock.microseconds();
    timer.rescheduled();
    spinUntil([] { return false; }, 50);
    EXPECT_EQ(polls.size(), 2u);
}

TEST(QtPacingTimer, TheMomentSetForIsPolledEvenWhenTheAnswerMovesOn)
{
    // A window that always answers "a little after now" must still be
    // polled, at the moment the timer was set for.
    Clock& clock = SystemClock::instance();
    QtPacingTimer timer(clock);
    std::vector<int64_t> polls;
    std::vector<int64_t> asked;
    timer.setWindow(
        [&] {
            asked.push_back(clock.microseconds() + 5000);
            return asked.back();
        },
        [&] { polls.push_back(clock.microseconds()); });
    timer.start();
    const int64_t firstDue = asked.front();
    EXPECT_TRUE(spinUntil([&] { return polls.size() >= 10; }, 1000));
    timer.stop();
    ASSERT_FALSE(polls.empty());
    EXPECT_GE(polls.front(), firstDue);
}

// A poll that gets a display ready a millisecond ahead, then the poll at
// its moment: waited for in place, nothing posted in between runs before
// the second; otherwise the event loop runs between them.
TEST(QtPacingTimer, AMomentCloseBehindIsWaitedForInPlace)
{
    for (const int64_t inPlace : {int64_t{0}, int64_t{2000}}) {
        SCOPED_TRACE(::testing::Message() << "in place " << inPlace);
        Clock& clock = SystemClock::instance();
        QtPacingTimer timer(clock);
        timer.setAwakeMicros(300);
        timer.setWaitsInPlaceMicros(inPlace);
        std::vector<int64_t> moments = {clock.microseconds() + 20000, clock.microseconds() + 21000};
        std::vector<std::string> order;
        timer.setWindow([&] { return moments.empty() ? INT64_MAX : moments.front(); },
                        [&] {
                            order.push_back("poll " + std::to_string(3 - moments.size()));
                            EXPECT_GE(clock.microseconds(), moments.front());
                            moments.erase(moments.begin());
                            if (order.size() == 1)
                                QTimer::singleShot(0, [&] { order.push_back("posted"); });
                        });
        timer.start();
        ASSERT_TRUE(spinUntil([&] { return order.size() == 3; }));
        timer.stop();
        const std::vector<std::string> inPlaceOrder = {"poll 1", "poll 2", "posted"};
        const std::vector<std::string> loopOrder = {"poll 1", "posted", "poll 2"};
        EXPECT_EQ(order, inPlace > 0 ? inPlaceOrder : loopOrder);
    }
}

TEST(QtPacingTimer, AModalPanelHoldsTheRun)
{
    Clock& clock = SystemClock::instance();
    QtPacingTimer timer(clock);
    int polls = 0;
    timer.setWindow([&] { return clock.microseconds(); }, [&] { ++polls; });
    QDialog panel;
    panel.setWindowModality(Qt::ApplicationModal);
    panel.show();
    ASSERT_TRUE(spinUntil([] { return QApplication::activeModalWidget() != nullptr; }));
    timer.start();
    spinUntil([] { return false; }, 100);
    EXPECT_EQ(polls, 0);
    panel.hide();
    EXPECT_TRUE(spinUntil([&] { return polls > 0; }));
    timer.stop();
}

// --- a spoken run on the real timer -------------------------------------------------

// A synthesizer without a sound device: on a thread of its own it reports
// the words of what it is given, one every `every`, then the end.
class MetronomeSpeech final : public SpeechEngine {
public:
    MetronomeSpeech(Clock& clock, std::chrono::milliseconds every) : m_clock(clock), m_every(every) {}
    ~MetronomeSpeech() override { stop(); }

    bool open(SpeechEvents* events) override
    {
        m_events = events;
        return true;
    }
    bool isOpen() const override { return m_events != nullptr; }
    bool hasAudio() const override { return false; }
    std::vector<SpeechVoice> voices() const override { return {{"test", "Test", "en"}}; }
    std::string defaultVoice() const override { return "test"; }
    bool setVoice(const std::string& identifier) override { return identifier == "test"; }
    void setRate(int) override {}
    bool speak(const std::string& utf8, uint32_t tag) override
    {
        stop();
        m_stopped = false;
        m_thread = std::thread([this, utf8, tag] { speakOn(utf8, tag); });
        return true;
    }
    void stop() override
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // When each word was reported, and when the end was (0 before it).
    std::vector<int64_t> reported() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_reported;
    }
    int64_t doneAt() const { return m_doneAt.load(); }

private:
    void speakOn(const std::string& text, uint32_t tag)
    {
        std::vector<int32_t> starts;
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] != ' ' && (i == 0 || text[i - 1] == ' '))
                starts.push_back(static_cast<int32_t>(i));
        std::unique_lock<std::mutex> hold(m_lock);
        for (size_t w = 0; w <= starts.size(); ++w) {
            if (w > 0 && m_wake.wait_for(hold, m_every, [this] { return m_stopped; }))
                return;
            if (m_stopped)
                return;
            if (w == starts.size()) {
                m_doneAt = m_clock.microseconds();
                hold.unlock();
                m_events->speechDone(tag);
                return;
            }
            m_reported.push_back(m_clock.microseconds());
            hold.unlock();
            m_events->speechWord(tag, starts[w]);
            hold.lock();
        }
    }

    Clock& m_clock;
    std::chrono::milliseconds m_every;
    SpeechEvents* m_events = nullptr;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stopped = false;
    std::vector<int64_t> m_reported;
    std::atomic<int64_t> m_doneAt{0};
    std::thread m_thread;
};

// The reading window on the real timer and clock, over a scripted text of
// twelve one-word runs, with speech on and a word spoken every 50 ms.
struct SpokenRun {
    SpokenRun()
    {
        s.prefs.setBOOLValue(true, prefkey::kSpeakingOn);
        s.window.reset();
        view.setRuns(std::vector<Chunk>(12, Chunk{1}));
        EXPECT_TRUE(tts.initSpeech());
        timer.setWindow([this] { return window.nextPollMicros(); }, [this] { window.myTimer(); });
    }
    ~SpokenRun() { timer.stop(); }

    Clock& clock = SystemClock::instance();
    testing_session::Session s;
    testing_session::ScriptedView view{clock};
    MetronomeSpeech* speech = new MetronomeSpeech(clock, std::chrono::milliseconds(50));
    TTS tts{std::unique_ptr<SpeechEngine>(speech)};
    QtPacingTimer timer{clock};
    QorWindow window{{view, s.options, s.prefs, tts, clock, s.bus, s.host, timer}};
};

TEST(QtPacingTimer, ASpokenRunFollowsTheSpeechWordByWord)
{
    SpokenRun r;
    r.s.post(note::kStartPlaying);
    ASSERT_TRUE(spinUntil([&] { return r.speech->doneAt() != 0; }));
    const int shownWhileSpeaking = r.view.runsShown();
    ASSERT_TRUE(spinUntil([&] { return r.view.runsShown() == 12; }));

    // Run k comes up once speech has reached its word, not before; and
    // the displays kept up with the speech rather than trailing it.
    const std::vector<int64_t> words = r.speech->reported();
    ASSERT_EQ(words.size(), 12u);
    for (size_t k = 1; k < 12; ++k)
        EXPECT_GE(r.view.onsets[k], words[k]) << "run " << k;
    EXPECT_GE(shownWhileSpeaking, 8);
}

TEST(QtPacingTimer, StoppingASpokenRunPostsItsFiguresAndEndsThePolls)
{
    SpokenRun r;
    testing::BusLog log(r.s.bus, {note::kSetWordsPerMinute});
    r.s.post(note::kStartPlaying);
    ASSERT_TRUE(spinUntil([&] { return r.view.runsShown() >= 3; }));
    r.s.post(note::kStopPlaying);
    EXPECT_TRUE(spinUntil([&] { return !r.window.stopPending(); }));
    EXPECT_FALSE(r.timer.active());
    ASSERT_EQ(log.posts.size(), 2u);
    EXPECT_EQ(log.posts[0], "SetWordsPerMinuteNotification(-1)");
    EXPECT_NE(log.posts[1], "SetWordsPerMinuteNotification(-1)");
}

}  // namespace
}  // namespace qor
