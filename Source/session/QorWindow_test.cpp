/*
 * Exercises QorWindow through a Session test fixture. Each test sets options with withOptions and
 * gives the fake view its runs as Chunks, then posts commands on the bus. Time moves with
 * atMillis, runUntil or runToEnd, or the clock is set directly before a myTimer call. Assertions
 * read what the view showed and when (runsShown, shownRuns, onsets), the notifications a BusLog
 * caught as strings, and what prefs and options hold in memory and on disk. Cases cover display
 * timing per unit, burst lengths and replays, how runs start, stop and report their rate, speech
 * pacing, positions and estimates, the back rule, and the window's bookmarks, strips, title, frame
 * and keys.
 */
#include "session/QorWindow.h"

#include "base/Files.h"
#include "session/SessionTestSupport.h"
#include "shell/Notifications.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using testing::BusLog;
using testing_session::Chunk;
using testing_session::Session;

// Builds one Chunk per count, each a run of that many words with its other fields left at their
// defaults. At 60 WPM, as most tests set it, every such word is one second on screen.
std::vector<Chunk> runsOfWords(std::initializer_list<int> words)
{
    std::vector<Chunk> runs;
    for (int w : words)
        runs.push_back(Chunk{w});
    return runs;
}

// --- how long a display stays ------------------------------------------------------

struct DurationCase {
    // One display's case: the speed and its unit, the run put first, and the milliseconds it must
    // stay on screen.
    int unit;
    int speed;
    Chunk run;
    int64_t ms;
};

class DisplayDuration : public ::testing::TestWithParam<DurationCase> {};

// Play shows the first run at 0 ms, so its due moment must equal its duration. One millisecond
// early nothing moves; at the moment itself the second run appears.
TEST_P(DisplayDuration, TheNextRunIsDueAtItsTimeNotBefore)
{
    const DurationCase& c = GetParam();
    Session s;
    s.withOptions([&](OptionsRecord& r) {
        r.unit = static_cast<uint16_t>(c.unit);
        r.speed = c.speed;
        r.delay.bFixed = 0;
    });
    // Two one-word runs follow, so there is a next run to show when the first falls due.
    s.view.setRuns({c.run, Chunk{1}, Chunk{1}});
    s.post(note::kStartPlaying);
    s.atMillis(0);  // Play shows the next run at once
    ASSERT_EQ(s.view.runsShown(), 1);
    // The answer is a moment of the clock in microseconds; it equals the duration only because the
    // run began at clock 0.
    EXPECT_EQ(s.window->nextPollMicros(), c.ms * 1000);
    s.atMillis(c.ms - 1);
    EXPECT_EQ(s.view.runsShown(), 1);
    s.atMillis(c.ms);
    EXPECT_EQ(s.view.runsShown(), 2);
}

// 250 WPM is 240 ms a word, so two words give 480. 1250 CPM is 48 ms a character and 10 characters
// give 480. 20 CPS is 50 ms a character, so 10 give 500. The last case is the same 480 plus the
// 150 in the run's third field.
INSTANTIATE_TEST_SUITE_P(Units, DisplayDuration,
                         ::testing::Values(DurationCase{kUnitWPM, 250, Chunk{2, 10, 0}, 480},
                                           DurationCase{kUnitCPM, 1250, Chunk{2, 10, 0}, 480},
                                           DurationCase{kUnitCPS, 20, Chunk{2, 10, 0}, 500},
                                           DurationCase{kUnitWPM, 250, Chunk{2, 10, 150}, 630}));

TEST(Pacing, FixedPacingChargesTheAverageOfTheFirstFiveDisplays)
{
    Session s;
    // 60 WPM: a charged word is one second.
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 60;
        r.delay.bFixed = 1;
    });
    s.view.setRuns(runsOfWords({1, 3, 2, 5, 4, 6, 1, 1, 1}));
    s.post(note::kStartPlaying);
    // The seven intervals checked add to 15 s, well inside the 30 s the timer is run.
    s.runUntil(30 * 1000000);
    ASSERT_GE(s.view.onsets.size(), 8u);
    std::vector<int64_t> charged;
    // The expected times fit a charge of the rounded average of the word counts shown before each
    // display. The third is charged (1+3)/2 = 2 and the fifth 11/4 = 2.75, rounded to 3. The
    // seventh stays 3 (15/5) because only the first five counts are used; all six would average
    // 3.5.
    for (size_t i = 1; i < 8; ++i)
        charged.push_back((s.view.onsets[i] - s.view.onsets[i - 1]) / 1000000);
    EXPECT_EQ(charged, (std::vector<int64_t>{1, 1, 2, 2, 3, 3, 3}));
}

// --- bursts ---------------------------------------------------------------------------

struct BurstCase {
    // name labels the instance and type is the burstType. modeOpt also picks the display mode,
    // burstNum is the count to reach, and displaysInBurst is how many one-word runs the burst
    // shows.
    const char* name;
    int type;
    int modeOpt;
    int burstNum;
    DelayCounts perRun;  // every run reports these
    int displaysInBurst;
};

class BurstLength : public ::testing::TestWithParam<BurstCase> {};

TEST_P(BurstLength, TheDisplayThatReachesTheCountEndsTheBurstAfterItsTime)
{
    const BurstCase& c = GetParam();
    Session s;
    s.withOptions([&](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 60;
        r.delay.bFixed = 0;
        r.burst.burstType = c.type;
        r.burst.burstNum = c.burstNum;
        // modeOpt 6 and above goes with mode 3 and lower values with mode 0. The highlighting case
        // (modeOpt 9) then counts display lines rather than newlines.
        r.displayMode.mode = c.modeOpt >= 6 ? 3 : 0;
        r.displayMode.modeOpt = c.modeOpt;
    });
    // Twelve identical one-word runs, so at 60 WPM each display lasts one second and no case runs
    // out of text.
    std::vector<Chunk> runs(12, Chunk{1, 0, 0, c.perRun});
    s.view.setRuns(runs);
    // Only these two notifications are logged, each as a string with its argument.
    BusLog log(s.bus, {note::kForcedStopPlay, note::kSetWordsPerMinute});
    s.post(note::kBurstForward);
    // A burst whose count the first display already reaches is over at once, so bursting() is
    // false for the one-display cases.
    EXPECT_EQ(s.window->bursting(), c.displaysInBurst > 1);
    EXPECT_EQ(s.view.runsShown(), 1);  // shown at once, counted in the burst

    // (n − 1) s + 999 ms is one millisecond before the last one-second display falls due.
    s.runUntil(int64_t{c.displaysInBurst - 1} * 1000000 + 999000);
    EXPECT_EQ(s.view.runsShown(), c.displaysInBurst);
    EXPECT_FALSE(s.window->bursting());
    // The last display still has its time: no figures yet.
    EXPECT_EQ(log.posts, (std::vector<std::string>{"SetWordsPerMinuteNotification(-1)",
                                                   "ForcedStopPlayNotification(YES)",
                                                   "ForcedStopPlayNotification(NO)"}));
    // Letting the timer finish posts the burst's rate. n words in n seconds is 60 WPM in every
    // case, and the timer stops.
    s.runToEnd();
    EXPECT_EQ(s.view.runsShown(), c.displaysInBurst);  // it stays on screen
    ASSERT_EQ(log.posts.size(), 4u);
    EXPECT_EQ(log.posts.back(), "SetWordsPerMinuteNotification(60)");
    EXPECT_FALSE(s.timer.running);
}

// Builds the per-run counts a burst can be measured in, narrowing each value to the int16_t
// fields.
DelayCounts counts(int sentences, int punctuations, int flashes, int newlines, int lines)
{
    DelayCounts d;
    d.sentences = static_cast<int16_t>(sentences);
    d.punctuations = static_cast<int16_t>(punctuations);
    d.flashes = static_cast<int16_t>(flashes);
    d.newlines = static_cast<int16_t>(newlines);
    d.displayLines = static_cast<int16_t>(lines);
    return d;
}

// Each run carries one of the counted items, so most bursts end at burstNum displays. Without
// highlighting the newlines are counted; each run carries 2, so a count of 2 is reached by the
// first display. With modeOpt 9 the display lines (1 a run) are counted instead, giving 2
// displays.
INSTANTIATE_TEST_SUITE_P(
    Types, BurstLength,
    ::testing::Values(BurstCase{"sentences", 0, 0, 2, counts(1, 0, 0, 0, 0), 2},
                      BurstCase{"words", 1, 0, 3, counts(0, 0, 0, 0, 0), 3},
                      BurstCase{"displayLinesWhenHighlighting", 2, 9, 2, counts(0, 0, 0, 2, 1), 2},
                      BurstCase{"newlinesOtherwise", 2, 0, 2, counts(0, 0, 0, 2, 1), 1},
                      BurstCase{"punctuation", 3, 0, 4, counts(0, 1, 0, 0, 0), 4},
                      BurstCase{"flashes", 4, 0, 1, counts(0, 0, 1, 0, 0), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pacing, ABurstReplayPausesTwentyTicksOnItsFirstRun)
{
    Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 60;
        r.burst.burstType = 1;
        r.burst.burstNum = 2;
    });
    s.view.setRuns(runsOfWords({1, 1, 1, 1, 1, 1}));
    // A two-run burst is played out first, so the replay has a burst start to return to.
    s.post(note::kBurstForward);
    s.runToEnd();
    ASSERT_EQ(s.view.runsShown(), 2);
    const int64_t replayAt = s.clock.microseconds();
    s.post(note::kBurstRepeat);
    ASSERT_TRUE(s.window->bursting());
    EXPECT_EQ(s.view.shownRuns.back(), 0);  // back at the burst's start
    // Twenty ticks of 1/60 s are 333,333 µs. At +333 ms the replayed first run is still alone on
    // screen; by +334 ms run 1 has followed.
    s.runUntil(replayAt + 333000);
    EXPECT_EQ(s.view.runsShown(), 3);  // still the start, paused
    s.runUntil(replayAt + 334000);
    EXPECT_EQ(s.view.runsShown(), 4);
    EXPECT_EQ(s.view.shownRuns.back(), 1);
}

// --- starting, stopping and the figures ---------------------------------------------

TEST(Runs, StopThenManualStartKeepsOneTimerAndTheNewRun)
{
    Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 60;
    });
    s.view.setRuns(runsOfWords({2, 2, 2, 2, 2, 2, 2, 2}));
    BusLog log(s.bus, {note::kSetWordsPerMinute});
    s.post(note::kStartPlaying);
    s.runUntil(2500000);  // two displays done, the third on screen
    s.post(note::kStopPlaying);
    EXPECT_TRUE(s.window->stopPending());
    // A manual start while a stop is pending finishes the stopped run first, posting 2 × 60 / 2.5
    // = 48 WPM.
    s.post(note::kManualStartTimer);
    EXPECT_TRUE(s.window->manualMode());
    EXPECT_TRUE(s.window->playing());
    EXPECT_FALSE(s.window->stopPending());
    // One start and no stop: ending the pending run does not tear down the timer the manual run
    // now uses.
    EXPECT_EQ(s.timer.starts, 1);
    EXPECT_EQ(s.timer.stops, 0);
    EXPECT_TRUE(s.timer.running);
    // The stopped run's figures came first (2 words in 2.5 s), then the blank.
    EXPECT_EQ(log.posts, (std::vector<std::string>{"SetWordsPerMinuteNotification(-1)",
                                                   "SetWordsPerMinuteNotification(48)",
                                                   "SetWordsPerMinuteNotification(-1)"}));

    // The reader paces: polls do not move the text.
    const int shown = s.view.runsShown();
    // Polls up to 6 s show nothing new, because a manual run moves only on steps.
    s.runUntil(6000000);
    EXPECT_EQ(s.view.runsShown(), shown);
    s.post(note::kManualForward);
    s.post(note::kManualForward);
    EXPECT_EQ(s.view.runsShown(), shown + 2);
    // The manual run began at 2.5 s, so stopping at 8.5 s gives six seconds. Four words × 60 / 6 s
    // = 40 WPM.
    s.clock.setMicroseconds(8500000);
    s.post(note::kManualStopTimer);
    EXPECT_FALSE(s.window->manualMode());
    s.runToEnd();
    EXPECT_FALSE(s.timer.running);
    EXPECT_EQ(s.timer.starts, 1);
    EXPECT_EQ(s.timer.stops, 1);
    // Two steps of two words in six seconds; the last is not counted twice.
    EXPECT_EQ(log.posts.back(), "SetWordsPerMinuteNotification(40)");
}

TEST(Runs, AManualStepOutsideManualModeStopsTheRunAsStopDoes)
{
    struct Case {
        std::string_view step;
        int shownAfter;  // the run the step puts on screen
    };
    // From run 1, Forward shows run 2 and Back shows run 0.
    for (const Case& c : {Case{note::kManualForward, 2}, Case{note::kManualBack, 0}}) {
        SCOPED_TRACE(std::string(c.step));
        Session s;
        s.withOptions([](OptionsRecord& r) {
            r.unit = kUnitWPM;
            r.speed = 60;
        });
        s.view.setRuns(runsOfWords({2, 2, 2, 2}));
        BusLog log(s.bus, {note::kSetWordsPerMinute});
        s.post(note::kStartPlaying);
        s.runUntil(2500000);  // run 0 had its two seconds, run 1 is on screen
        s.post(c.step);
        EXPECT_FALSE(s.window->playing());
        EXPECT_EQ(s.view.shownRuns.back(), c.shownAfter);
        // The run's figures wait for the display on screen to have its time.
        EXPECT_TRUE(s.window->stopPending());
        EXPECT_EQ(log.posts, (std::vector<std::string>{"SetWordsPerMinuteNotification(-1)"}));
        // At 3.999 s the run is still pending: this is 1 ms before the 4 s mark its figures are
        // timed to.
        s.runUntil(3999000);
        EXPECT_TRUE(s.window->stopPending());
        s.runToEnd();
        EXPECT_FALSE(s.timer.running);
        // Run 0 and the run the step showed: four words in four seconds.
        EXPECT_EQ(log.posts.back(), "SetWordsPerMinuteNotification(60)");
        EXPECT_EQ(s.view.shownRuns.back(), c.shownAfter);
    }
}

TEST(Runs, FortyThousandWordsGiveTheirRateAndTheAveragesGrowPastAnInt)
{
    Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 40000;
    });
    // At 40000 WPM the 40000-word run takes exactly 60 s, stored in kAveTotalTime as 60000 ms.
    // Seeding the total at three billion pushes it to 3,000,040,000, above the 2,147,483,647 a
    // 32-bit int holds.
    s.prefs.setInt64Value(3000000000LL, prefkey::kAveTotalWords);
    s.view.setRuns({Chunk{40000}, Chunk{1}});
    BusLog log(s.bus, {note::kSetWordsPerMinute});
    s.post(note::kStartPlaying);
    s.atMillis(0);
    // Stop comes at once, but the run's figures wait until its 60 s are up, which runToEnd
    // reaches.
    s.post(note::kStopPlaying);
    s.runToEnd();
    ASSERT_EQ(log.posts.size(), 2u);
    EXPECT_EQ(log.posts[1], "SetWordsPerMinuteNotification(40000)");
    EXPECT_EQ(s.prefs.int64Value(prefkey::kAveTotalWords), 3000040000LL);
    EXPECT_EQ(s.prefs.int64Value(prefkey::kAveTotalTime), 60000);
    // And on disk, read back by a fresh holder.
    CurrentPrefs again(*s.site.admin);
    again.loadPrefsFileForUser("Ann");
    EXPECT_EQ(again.int64Value(prefkey::kAveTotalWords), 3000040000LL);
}

TEST(Runs, ARunOfNoTimeGivesNoRate)
{
    Session s;
    s.view.setRuns(runsOfWords({3, 3, 3}));
    BusLog log(s.bus, {note::kSetWordsPerMinute, note::kSetAverageActual});
    s.post(note::kManualStartTimer);
    s.post(note::kManualForward);
    s.post(note::kStopPlaying);
    // A poll in the same microsecond ends the stopped run with zero elapsed time. Only the -1
    // blank is posted, with no rate or average, and no time is added.
    s.window->myTimer();  // same microsecond
    EXPECT_FALSE(s.timer.running);
    EXPECT_EQ(log.posts, (std::vector<std::string>{"SetWordsPerMinuteNotification(-1)"}));
    EXPECT_EQ(s.prefs.int64Value(prefkey::kAveTotalTime), 0);
}

TEST(Runs, TheEndOfTheTextEndsTheRunAtOnceAndTheNextStartRewinds)
{
    Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 60;
        r.delay.bFixed = 1;
    });
    s.view.setRuns(runsOfWords({1, 1, 1}));
    BusLog log(s.bus, {note::kSetWordsPerMinute, note::kForcedStopPlay});
    s.post(note::kStartPlaying);
    // Fixed pacing with three one-word runs: the run ends at the end of the text after three
    // one-second displays.
    s.runToEnd();
    EXPECT_FALSE(s.timer.running);
    // Three displays of a second; the end adds no display of its own.
    EXPECT_EQ(log.posts.back(), "SetWordsPerMinuteNotification(60)");

    log.posts.clear();
    // Start at the end refuses to play. It shows an alert, rewinds to the first run and posts
    // ForcedStopPlay(NO); the following Start plays from there.
    s.post(note::kStartPlaying);
    EXPECT_FALSE(s.window->playing());
    ASSERT_EQ(s.site.alertTexts().size(), 1u);
    EXPECT_NE(s.site.alertTexts()[0].find("end of the text"), std::string::npos);
    EXPECT_EQ(s.view.shownRuns.back(), 0);  // rewound, the first run shown
    EXPECT_EQ(log.posts, (std::vector<std::string>{"ForcedStopPlayNotification(NO)"}));
    s.post(note::kStartPlaying);
    EXPECT_TRUE(s.window->playing());
}

TEST(Runs, AManualStartAtTheEndLeavesManualModeOff)
{
    Session s;
    s.view.setRuns(runsOfWords({1, 1}));
    // Two page steps show both runs and reach the end of the text.
    s.post(note::kPageForward);
    s.post(note::kPageForward);
    ASSERT_TRUE(s.view.endOfText());
    // A manual start at the end rewinds like Start does and leaves manual mode off.
    s.post(note::kManualStartTimer);
    EXPECT_FALSE(s.window->manualMode());
    EXPECT_FALSE(s.window->playing());
    EXPECT_EQ(s.view.shownRuns.back(), 0);
    s.post(note::kStartPlaying);
    // The four shows are the two page steps, the rewind's run 0, and the run Play shows at once.
    s.runUntil(100);
    EXPECT_FALSE(s.window->manualMode());
    EXPECT_EQ(s.view.runsShown(), 4);  // paced: the next run at once
}

TEST(Runs, StartIsIgnoredDuringARunAndABurstSaysItStarted)
{
    Session s;
    s.view.setRuns(runsOfWords({1, 1, 1, 1, 1, 1}));
    BusLog log(s.bus, {note::kForcedStopPlay});
    // Starting a burst announces itself with ForcedStopPlay(YES).
    s.post(note::kBurstForward);
    EXPECT_EQ(log.posts, (std::vector<std::string>{"ForcedStopPlayNotification(YES)"}));
    // A Start during a burst leaves the burst running and does not set playing.
    s.post(note::kStartPlaying);
    EXPECT_TRUE(s.window->bursting());
    EXPECT_FALSE(s.window->playing());
    s.post(note::kBurstForward);  // ignored as well
    EXPECT_EQ(s.view.runsShown(), 1);
}

TEST(Runs, NothingShownEndsTheRun)
{
    Session s;
    // The second run has zero words. Nothing is shown for it, so only run 0 is recorded and the
    // run ends.
    s.view.setRuns({Chunk{1}, Chunk{0}, Chunk{1}, Chunk{1}});
    s.post(note::kStartPlaying);
    s.runToEnd();
    EXPECT_EQ(s.view.shownRuns, (std::vector<int>{0}));
    EXPECT_FALSE(s.window->playing());
}

TEST(Runs, TheReadTimerCountsSecondsOfRunningAndIsSavedAtEachRunsEnd)
{
    Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 60;
    });
    s.view.setRuns(runsOfWords({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    BusLog log(s.bus, {note::kSetReadTimer});
    s.post(note::kStartPlaying);
    // 3.5 s of running counts three whole seconds.
    s.runUntil(3500000);
    EXPECT_EQ(s.window->readTime(), 3);
    EXPECT_EQ(log.posts.back(), "SetReadTimerNotification(3)");
    // Stop keeps the count at 3, although the display on screen still has its time to 4 s. The end
    // of the run writes the count to the reader's prefs file.
    s.post(note::kStopPlaying);
    s.runToEnd();
    EXPECT_EQ(s.window->readTime(), 3);  // no counting after the stop
    CurrentPrefs disk(*s.site.admin);
    disk.loadPrefsFileForUser("Ann");
    EXPECT_EQ(disk.intValue(prefkey::kReadTime), 3);

    // The value 0 on kSetReadTimer resets the count; cleanup then writes the reset value to disk.
    s.post(note::kSetReadTimer, 0);  // the strip's reset
    EXPECT_EQ(s.window->readTime(), 0);
    s.window->cleanup();
    CurrentPrefs again(*s.site.admin);
    again.loadPrefsFileForUser("Ann");
    EXPECT_EQ(again.intValue(prefkey::kReadTime), 0);
}

TEST(Runs, LoadingATextEndsTheRunAndItsSpeech)
{
    Session s;
    // With speaking on, Start hands the rest of the text to the engine as one utterance.
    s.prefs.setBOOLValue(true, prefkey::kSpeakingOn);
    s.view.setRuns(runsOfWords({1, 1, 1}));
    s.post(note::kStartPlaying);
    ASSERT_EQ(s.engine->spoken.size(), 1u);
    const int stops = s.engine->stops;
    // Loading ends the run and stops both the engine and the timer. The position -5 lands at 0,
    // and the new three-word text is counted.
    s.window->loadTextBuffer(TextBuffer::fromBytes("new text here", TextEncoding::Utf8), "/x/new.txt", -5);
    EXPECT_FALSE(s.window->playing());
    EXPECT_FALSE(s.timer.running);
    EXPECT_GT(s.engine->stops, stops);
    EXPECT_EQ(s.view.position(), 0);
    EXPECT_EQ(s.window->wordCount(), 3);
    // A position past the end lands at 13, the byte length of the new text.
    s.window->loadTextBuffer(TextBuffer::fromBytes("new text here", TextEncoding::Utf8), "/x/new.txt", 9999);
    EXPECT_EQ(s.view.position(), 13);
}

TEST(Runs, AStoppedRunPausesTheViewUntilTheNextStartOrText)
{
    Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 60;
        r.burst.burstType = 1;
        r.burst.burstNum = 2;
    });
    s.view.setRuns(runsOfWords({1, 1, 1, 1, 1, 1, 1}));
    // Polls until nothing more happens without a command.
    auto settle = [&s] { s.runUntil(s.clock.microseconds() + 60000000); };
    s.post(note::kStartPlaying);
    EXPECT_FALSE(s.view.paused);
    s.runUntil(1500000);
    s.post(note::kStopPlaying);
    EXPECT_TRUE(s.view.paused) << "at Stop, while the last display still has its time";
    // settle advances a minute past now, long enough at 60 WPM for any one-word run or short burst
    // to end.
    settle();
    s.post(note::kWordForward);
    EXPECT_TRUE(s.view.paused) << "steps keep the pause";
    s.post(note::kStartPlaying);
    EXPECT_FALSE(s.view.paused);
    s.post(note::kStopPlaying);
    settle();
    // A burst of two is unpaused while it shows and paused once it has reached its count.
    s.post(note::kBurstForward);
    EXPECT_FALSE(s.view.paused);
    settle();
    EXPECT_TRUE(s.view.paused) << "a burst that reached its count";
    // Start then plays the remaining runs to the end of the text, which pauses the view as well.
    s.post(note::kStartPlaying);
    settle();
    EXPECT_TRUE(s.view.endOfText());
    EXPECT_TRUE(s.view.paused) << "the end of the text";
    s.window->loadTextBuffer(TextBuffer::fromBytes("a new text", TextEncoding::Utf8), "/x/new.txt", 0);
    EXPECT_FALSE(s.view.paused);
}

TEST(Window, TheFocusLetterKeyTurnsTheAidOnAndOffForTheReader)
{
    Session s;
    BusLog log(s.bus, {note::kOptionsUpdate});
    EXPECT_FALSE(s.prefs.boolValue(prefkey::kFocusLetter));
    // Each toggle flips kFocusLetter, saves the prefs file and posts OptionsUpdate so the view
    // follows.
    s.post(note::kToggleFocusLetter);
    EXPECT_TRUE(s.prefs.boolValue(prefkey::kFocusLetter));
    CurrentPrefs onDisk(*s.site.admin);
    onDisk.loadPrefsFileForUser("Ann");
    EXPECT_TRUE(onDisk.boolValue(prefkey::kFocusLetter));
    s.post(note::kToggleFocusLetter);
    EXPECT_FALSE(s.prefs.boolValue(prefkey::kFocusLetter));
    EXPECT_EQ(log.posts, (std::vector<std::string>{"OptionsUpdateNotification", "OptionsUpdateNotification"}));
}

// --- speech pacing ------------------------------------------------------------------

TEST(SpeechPacing, ADisplayAdvancesWhenSpeechPassesItsEndOrIsDone)
{
    Session s;
    s.prefs.setBOOLValue(true, prefkey::kSpeakingOn);
    s.view.setRuns(runsOfWords({1, 2, 1, 1}));  // bytes 0, 5, 15, 20, 25
    s.post(note::kPageForward);                  // run 0 on screen
    s.post(note::kStartPlaying);
    ASSERT_EQ(s.engine->spoken.size(), 1u);
    // The utterance is the text from run 0 on: the five words of the four runs.
    EXPECT_EQ(s.engine->spoken[0].text, "word word word word word ");
    // This utterance's tag is kept so a stale event can be sent with it later.
    const uint32_t firstTag = s.engine->lastTag();

    s.runUntil(50000);
    EXPECT_EQ(s.view.runsShown(), 1);  // speech is still on run 0
    // A word event at byte 5, the start of run 1, moves the display on at the next sample. Byte 10
    // lies inside run 1 and moves nothing.
    s.engine->word(5);                 // the first word of run 1
    s.runUntil(60000);
    EXPECT_EQ(s.view.runsShown(), 2);
    s.engine->word(10);  // inside run 1
    s.runUntil(70000);
    EXPECT_EQ(s.view.runsShown(), 2);

    // Speech switched off mid-run: the run keeps following speech.
    s.prefs.setBOOLValue(false, prefkey::kSpeakingOn);
    // Almost five seconds without a word event still leaves run 1 on screen, because the run keeps
    // the speaking mode it started with.
    s.runUntil(5000000);
    EXPECT_EQ(s.view.runsShown(), 2);

    // The end of the utterance lets the run on screen go at the next poll.
    s.engine->done();
    s.window->myTimer();
    EXPECT_EQ(s.view.runsShown(), 3);

    // A new run; a late event of the old utterance moves nothing.
    s.post(note::kStopPlaying);
    s.runToEnd();
    s.prefs.setBOOLValue(true, prefkey::kSpeakingOn);
    s.post(note::kStartPlaying);
    ASSERT_NE(s.engine->lastTag(), firstTag);
    // An event carrying the first utterance's tag, at byte 20, is ignored by the new run.
    s.engine->word(firstTag, 20);
    s.runUntil(s.clock.microseconds() + 50000);
    EXPECT_EQ(s.view.runsShown(), 3);
}

TEST(SpeechPacing, WithoutASpeechChannelTheRunIsTimed)
{
    Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 60;
    });
    s.prefs.setBOOLValue(true, prefkey::kSpeakingOn);
    // This fake engine reports no speech channel. The window built on it takes the session's
    // place, and the session's window is reset so only this one handles the bus.
    auto silent = std::make_unique<SpeechEngineFake>();
    silent->available = false;
    TTS none(std::move(silent));
    none.initSpeech();
    QorWindow window({s.view, s.options, s.prefs, none, s.clock, s.bus, s.host, s.timer});
    s.window.reset();
    s.view.setRuns(runsOfWords({1, 1, 1, 1}));
    s.post(note::kStartPlaying);
    // Polls by hand at 0, 0.5 and 1 s. At 60 WPM a one-word run is due only at 1 s.
    s.clock.setMicroseconds(0);
    window.myTimer();
    s.clock.setMicroseconds(500000);
    window.myTimer();
    EXPECT_EQ(s.view.runsShown(), 1);  // a second a word, not a race
    s.clock.setMicroseconds(1000000);
    window.myTimer();
    EXPECT_EQ(s.view.runsShown(), 2);
}

TEST(SpeechPacing, StopEndsSpeechAndTheRunAtOnce)
{
    Session s;
    s.prefs.setBOOLValue(true, prefkey::kSpeakingOn);
    s.view.setRuns(runsOfWords({1, 1, 1}));
    s.post(note::kStartPlaying);
    const int stops = s.engine->stops;
    // Speech is turned off after Start, but the run still speaks. Stop must still stop the engine,
    // and the timer is off within a millisecond.
    s.prefs.setBOOLValue(false, prefkey::kSpeakingOn);
    s.post(note::kStopPlaying);
    EXPECT_GT(s.engine->stops, stops);
    s.runUntil(s.clock.microseconds() + 1000);
    EXPECT_FALSE(s.timer.running);
}

// --- positions, the estimate and the back rule ---------------------------------------

TEST(Position, TheSliderMovesTheTextWithoutItsValueComingBack)
{
    Session s;
    s.view.setRuns(runsOfWords({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    BusLog log(s.bus, {note::kPercentUpdateViaPlay});
    // The slider sets 50%, and no PercentUpdateViaPlay echoes back to it. Ten one-word runs are
    // 10% each, and the run shown there is recorded as 60%.
    s.post(note::kPercentUpdateViaSlider, 50);
    EXPECT_EQ(s.view.percentSet, 50);
    EXPECT_TRUE(log.posts.empty());
    EXPECT_EQ(QorWindow::lastPercentPosted(), 60);  // the run shown there
    // A page step posts the next run's 70%.
    s.post(note::kPageForward);
    EXPECT_EQ(log.posts, (std::vector<std::string>{"PercentUpdateViaPlayNotification(70)"}));
    // Finishing the slide adds nothing new: the last post is still 70.
    s.post(note::kFinishedSliding);
    EXPECT_EQ(log.posts.back(), "PercentUpdateViaPlayNotification(70)");
}

struct EstimateCase {
    int64_t words;
    int percent;
    int speed;
    int unit;
    int64_t seconds;
};

TEST(Estimate, SecondsLeftInAnyUnit)
{
    // 12000 words at 40% leave 7200, which at 300 WPM is 24 minutes, or 1440 s. 25 CPS and 1500
    // CPM give the same 1440, both being 300 WPM at five characters a word. 400000 words at 1 WPM
    // take 400000 minutes, or 24,000,000 s.
    const EstimateCase cases[] = {
        {12000, 40, 300, kUnitWPM, 1440},
        {12000, 100, 300, kUnitWPM, 0},
        {0, 0, 300, kUnitWPM, 0},
        {400000, 0, 1, kUnitWPM, 24000000},  // past 32 bits on the way
        {12000, 40, 25, kUnitCPS, 1440},     // 25 CPS is 300 WPM
        {12000, 40, 1500, kUnitCPM, 1440},   // so is 1500 CPM
    };
    for (const EstimateCase& c : cases)
        EXPECT_EQ(completionSeconds(c.words, c.percent, c.speed, c.unit), c.seconds)
            << c.words << " " << c.percent << " " << c.speed << " " << c.unit;
}

TEST(Estimate, EveryDisplayAndSpeedChangePostsIt)
{
    Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 300;
    });
    std::string text;
    for (int i = 0; i < 12000; ++i)
        text += "word ";
    // Loads 12000 words of "word " without a file name.
    s.window->loadTextFromClipboardBuffer(TextBuffer::fromBytes(text, TextEncoding::Utf8));
    BusLog log(s.bus, {note::kSetCompletionETA});
    s.view.setPercent(40);
    // A speed change posts the estimate for 40%: 7200 words at 300 WPM is 1440 s. The page step
    // after it posts the estimate once more.
    s.post(note::kUpdateTargetSpeed);
    EXPECT_EQ(log.posts, (std::vector<std::string>{"SetCompletionETANotification(1440)"}));
    s.post(note::kPageForward);
    EXPECT_EQ(log.posts.size(), 2u);
}

struct BackCase {
    int mode;
    int opt;
    bool highlightOnly;
    int displays;    // runs shown by the step back
    bool resetLine;  // how
};

TEST(BackRule, RedisplayByModeAndHighlight)
{
    // When the view reports a highlight-only step back, modes 3/8 and 4/7 show no run and only
    // post the percentage, while 2/1 and 3/6 redisplay despite the flag. Of the redisplays, 3/7
    // and 4/9 do so without resetting the line and the rest reset it.
    const BackCase cases[] = {
        {0, 0, false, 1, true}, {2, 1, true, 1, true},  {3, 6, true, 1, true}, {4, 6, false, 1, true},
        {3, 7, false, 1, false}, {4, 9, false, 1, false}, {3, 8, true, 0, false}, {4, 7, true, 0, false},
    };
    for (const BackCase& c : cases) {
        Session s;
        s.withOptions([&](OptionsRecord& r) {
            r.displayMode.mode = c.mode;
            r.displayMode.modeOpt = c.opt;
        });
        s.view.setRuns(runsOfWords({1, 1, 1, 1}));
        // Two page steps put run 1 on screen, so a step back redisplays run 0.
        s.post(note::kPageForward);
        s.post(note::kPageForward);
        s.view.backHighlightOnly = c.highlightOnly;
        const int before = s.view.runsShown();
        BusLog log(s.bus, {note::kPercentUpdateViaPlay});
        s.post(note::kWordBack);
        EXPECT_EQ(s.view.runsShown() - before, c.displays) << c.mode << "/" << c.opt;
        if (c.displays) {
            EXPECT_EQ(s.view.resetLines.back(), c.resetLine) << c.mode << "/" << c.opt;
            EXPECT_EQ(s.view.shownRuns.back(), 0);
        } else {
            EXPECT_EQ(log.posts.size(), 1u) << "the percentage follows the highlight";
        }
    }
}

TEST(BackRule, AStepBackAtTheStartDoesNothing)
{
    Session s;
    s.view.setRuns(runsOfWords({1, 1}));
    s.post(note::kPageForward);
    // Run 0 has nothing before it, so the step back shows no further run.
    s.post(note::kPageBack);
    EXPECT_EQ(s.view.runsShown(), 1);
}

TEST(Position, WordForwardCountsForTheRateAndPageForwardDoesNot)
{
    Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 60;
    });
    s.view.setRuns(runsOfWords({1, 5, 5, 1, 1, 1, 1, 1}));
    BusLog log(s.bus, {note::kSetWordsPerMinute});
    s.post(note::kManualStartTimer);
    s.post(note::kManualForward);  // 1 word
    s.clock.setMicroseconds(1000000);
    // A word step shows run 1's five words and counts them for the rate; the page step to run 2
    // does not count.
    s.post(note::kWordForward);    // 5 more
    s.post(note::kPageForward);    // not counted
    s.clock.setMicroseconds(2000000);
    // Stop at 2 s: (1 + 5) words × 60 / 2 s = 180 WPM.
    s.post(note::kStopPlaying);
    s.window->myTimer();
    EXPECT_EQ(log.posts.back(), "SetWordsPerMinuteNotification(180)");  // 6 words in 2 s
}

// --- bookmarks, search, strips, title, frame -----------------------------------------

TEST(Bookmarks, NeedAFileAndJumpStraightToAnOnlyOne)
{
    Session s;
    // Clipboard text has no file, so setting and going to a bookmark each show an alert and store
    // nothing.
    s.window->loadTextFromClipboardBuffer(TextBuffer::fromBytes("one two three four", TextEncoding::Utf8));
    s.post(note::kSetBookMark);
    s.post(note::kGotoBookMark);
    EXPECT_EQ(s.site.alerts.shown.size(), 2u);
    EXPECT_TRUE(s.bookmarks.added.empty());

    // A file is loaded at byte 4, which becomes the place a bookmark stores.
    s.window->loadTextBuffer(TextBuffer::fromBytes("one two three four", TextEncoding::Utf8), "/t/a.txt", 4);
    s.site.alerts.shown.clear();
    s.post(note::kGotoBookMark);
    EXPECT_EQ(s.site.alertTexts().size(), 1u);  // none yet
    s.post(note::kSetBookMark);
    ASSERT_EQ(s.bookmarks.added.size(), 1u);
    EXPECT_EQ(s.bookmarks.added[0], (std::pair<std::string, int32_t>{"/t/a.txt", 4}));

    // A single stored place jumps straight there, with no panel and one percentage post.
    s.bookmarks.positions = {8};
    BusLog log(s.bus, {note::kPercentUpdateViaPlay});
    s.post(note::kGotoBookMark);
    EXPECT_EQ(s.bookmarks.panels, 0);
    EXPECT_EQ(s.view.position(), 8);
    EXPECT_EQ(log.posts.size(), 1u);

    // With two places a panel asks. A choice past the end lands at 18, the text's byte length, and
    // -1 from the panel leaves the position as it was.
    s.bookmarks.positions = {4, 99999};
    s.bookmarks.choice = 99999;  // past a text that has since grown shorter
    s.post(note::kGotoBookMark);
    EXPECT_EQ(s.bookmarks.panels, 1);
    EXPECT_EQ(s.view.position(), 18);
    s.bookmarks.choice = -1;  // cancelled
    s.post(note::kGotoBookMark);
    EXPECT_EQ(s.view.position(), 18);
}

TEST(Window, SearchUsesTheFieldsString)
{
    Session s;
    s.view.setRuns(runsOfWords({1, 1}));
    // The search string is taken from the host's field and passed on unchanged, non-ASCII
    // included.
    s.host.search = "Café";
    s.post(note::kSentenceSearch);
    EXPECT_EQ(s.view.searched, "Café");
}

TEST(Window, HidingBothStripsGivesTheReadingArea257PointsAndIsStored)
{
    Session s;
    // Hiding the slider strip grows the reading area by its 35 points and shows the down arrow.
    // Hiding the control strip too adds 222, for 257. Both are stored in the options as 1.
    s.post(note::kToggleSliderView);
    EXPECT_TRUE(s.host.sliderHidden);
    EXPECT_EQ(s.host.topImage, "downArrow.png");
    EXPECT_EQ(s.window->readingAreaGrowth(), 35);
    s.post(note::kToggleControlView);
    EXPECT_EQ(s.window->readingAreaGrowth(), 257);
    EXPECT_EQ(s.options.record().hideProgress, 1);
    EXPECT_EQ(s.options.record().hideControls, 1);
    // Options that say "shown" bring them back.
    s.withOptions([](OptionsRecord& r) {
        r.hideProgress = 0;
        r.hideControls = 0;
    });
    // OptionsUpdate applies the hide flags whichever way they point.
    s.post(note::kOptionsUpdate);
    EXPECT_FALSE(s.host.sliderHidden);
    EXPECT_FALSE(s.host.controlHidden);
    EXPECT_EQ(s.host.bottomImage, "upArrow.png");
    EXPECT_EQ(s.window->readingAreaGrowth(), 0);
}

TEST(Window, TooltipsComeFromTheTableAndGoDuringARun)
{
    Session s;
    s.prefs.setBOOLValue(true, prefkey::kTooltips);
    // Tooltip text comes from a table, not from the control's key name.
    s.post(note::kTurnOnToolTips, true);
    EXPECT_FALSE(s.host.tooltips[0].empty());
    EXPECT_NE(s.host.tooltips[0], "TopControl");
    s.view.setRuns(runsOfWords({1, 1}));
    s.post(note::kStartPlaying);
    // During a run all three tooltips are blank; Stop brings them back.
    EXPECT_EQ(s.host.tooltips, (std::vector<std::string>{"", "", ""}));
    s.post(note::kStopPlaying);
    EXPECT_FALSE(s.host.tooltips[2].empty());
}

TEST(Window, TitleNamesTheReader)
{
    Session s;
    const std::string edition = s.host.title;
    EXPECT_FALSE(edition.empty());
    const std::string ann = "Ann";
    // A reader's name is appended as " (User - name)"; null returns to the bare title.
    s.window->setTitleLogon(&ann);
    EXPECT_EQ(s.host.title, edition + " (User - Ann)");
    s.window->setTitleLogon(nullptr);
    EXPECT_EQ(s.host.title, edition);
}

TEST(Window, MovesAreHeldAndSavedOnceTheySettle)
{
    Session s;
    const std::string file = s.options.optionsFilePath();
    std::string before;
    fs::readFile(file, before, 1 << 16);
    // The visible area starts 24 points down, so a window at y 84 is stored as 60. Positions are
    // kept relative to the visible area, so x stays 40 − 0 = 40.
    s.host.visible = {0, 24, 1280, 776};
    s.host.window = {30, 74, 640, 480};
    s.window->windowDidMove();
    s.host.window = {40, 84, 700, 500};
    s.window->windowDidResize();
    EXPECT_EQ(s.options.record().windowX, 40);
    EXPECT_EQ(s.options.record().windowY, 60);
    EXPECT_EQ(s.options.record().windowWidth, 700);
    // The options file stays as it was until flushFrame writes the held frame. A fresh options
    // holder then reads it back from the reader's folder.
    std::string during;
    fs::readFile(file, during, 1 << 16);
    EXPECT_EQ(during, before);
    EXPECT_TRUE(s.window->framePending());
    EXPECT_TRUE(s.window->flushFrame());
    CurrentOptions fresh;
    fresh.setUserFolderSource([&] { return s.site.users() + "Ann/"; });
    fresh.loadOptionsFile();
    EXPECT_EQ(fresh.record().windowX, 40);
    EXPECT_EQ(fresh.record().windowHeight, 500);
}

TEST(Window, ScreenSizeUpdateCutsToTheScreenAndCentresUnlessAtTheTop)
{
    struct Case {
        int x, y, w, h;
        WindowRect frame;
    } cases[] = {
        {-1, 0, 800, 600, {240, 100, 800, 600}},
        {10, 40, 800, 600, {240, 100, 800, 600}},
        {10, 0, 800, 600, {10, 0, 800, 600}},
        {10, 0, 2000, 900, {0, 0, 1280, 800}},
    };
    // The cut in the last case shows a 1280×800 screen. An 800×600 window not at the top, or at x
    // -1, is centred at ((1280 − 800)/2, (800 − 600)/2) = (240, 100). One at y 0 keeps its place.
    for (const Case& c : cases) {
        Session s;
        s.withOptions([&](OptionsRecord& r) {
            r.windowX = c.x;
            r.windowY = c.y;
            r.windowWidth = c.w;
            r.windowHeight = c.h;
        });
        s.post(note::kScreenSizeUpdate);
        EXPECT_EQ(s.host.window, c.frame) << c.x << "," << c.y;
        EXPECT_EQ(s.options.record().windowX, c.frame.x);
        EXPECT_EQ(s.options.record().windowWidth, c.frame.width);
    }
}

TEST(Window, KeysGoToTheKeyMapAndClosingQuits)
{
    struct Keys final : KeyHandler {
        std::vector<int> seen;
        bool keyPressed(int code, bool shift, bool control) override
        {
            // Packs code, shift and control into one number so each call's key and flags can be
            // checked; only key 49 is taken.
            seen.push_back(code * 4 + (shift ? 2 : 0) + (control ? 1 : 0));
            return code == 49;
        }
    } keys;
    Session s;
    EXPECT_FALSE(s.window->keyDown(49, false, false));  // no key map yet
    s.window->setKeyHandler(&keys);
    EXPECT_TRUE(s.window->keyDown(49, true, false));
    EXPECT_FALSE(s.window->keyDown(12, false, true));
    EXPECT_EQ(keys.seen, (std::vector<int>{49 * 4 + 2, 12 * 4 + 1}));
    // close asks the host to quit, once.
    s.window->close();
    EXPECT_EQ(s.host.quits, 1);
}

TEST(Window, ALogonRestoresTheReadTimerAndBlanksTheFigures)
{
    Session s;
    s.prefs.setIntValue(125, prefkey::kReadTime);
    BusLog log(s.bus, {note::kSetWordsPerMinute, note::kSetLastTraditional, note::kSetAverageActual});
    // initForUser restores the read time from prefs (125) and blanks the last rate, the last
    // traditional figure and the average.
    s.window->initForUser();
    EXPECT_EQ(s.window->readTime(), 125);
    EXPECT_EQ(log.posts, (std::vector<std::string>{"SetWordsPerMinuteNotification(-1)",
                                                   "SetLastTraditionalNotification(-1)",
                                                   "SetAverageActualNotification"}));
}

}  // namespace
}  // namespace qor
