// The window over the real reading view: a text plays to its end at the
// target speed and the figures come out right.

#include "display/MainView.h"
#include "display/TextMeasurer.h"
#include "session/SessionTestSupport.h"
#include "shell/Notifications.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using testing::BusLog;

TEST(MainViewSession, ATextPlaysWordByWordToItsEnd)
{
    // At 600 WPM with the fixed delay and every extra delay off, each one-word display is charged
    // 60000/600 = 100 ms.
    testing_session::Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        r.speed = 600;
        r.displayMode.mode = 0;  // centre, one word a display
        r.displayMode.modeOpt = 0;
        r.displayMode.modeOptNum = 1;
        r.delay.bFixed = 1;
        r.delay.bLongWordDelay = 0;
        r.delay.bSentenceDelay = 0;
        r.delay.bPuctuationDelay = 0;
        r.delay.bMinimumDelay = 0;
        r.delay.bBeginningOfLineDelay = 0;
        r.delay.bBeginningOfPageDelay = 0;
    });
    FixedWidthMeasurer measurer;
    MainViewExpert view(measurer, s.options, s.bus);
    // The measurer and the 600x300 view give each word room on a single line.
    view.setViewSize(600, 300);
    int redraws = 0;
    // The callback only counts redraws, so the test can check at least one redraw per word.
    MainViewSession session(view, [&] { ++redraws; });
    QorWindow window({session, s.options, s.prefs, *s.tts, s.clock, s.bus, s.host, s.timer});
    // The session's scripted window is dropped, so only this window answers the bus.
    s.window.reset();  // the scripted one stands aside
    std::string text;
    // This builds 40 words separated by single spaces, with no leading space.
    for (int i = 0; i < 40; ++i)
        text += i ? " reading" : "reading";
    window.loadTextFromClipboardBuffer(TextBuffer::fromBytes(text, TextEncoding::Utf8));
    EXPECT_EQ(window.wordCount(), 40);

    // The log records only the rate posts and the play-driven percent posts.
    BusLog log(s.bus, {note::kSetWordsPerMinute, note::kPercentUpdateViaPlay});
    s.post(note::kStartPlaying);
    // The poll loop stops at the end of the run or after an hour of clock time.
    testing_session::pollUntil(window, s.clock, s.timer, 3600LL * 1000000);
    EXPECT_FALSE(window.playing());
    EXPECT_TRUE(view.endOfText());
    EXPECT_GE(redraws, 40);
    // The first word is on screen from the load; Play goes on with the
    // other 39 at once, 100 ms each.
    EXPECT_EQ(s.clock.microseconds(), 3900000);
    ASSERT_FALSE(log.posts.empty());
    // The final rate is 39 words over 3900 ms: 39*60000/3900 = 600.
    EXPECT_EQ(log.posts.back(), "SetWordsPerMinuteNotification(600)");
    // The last percent posted is 100, which shows the position reached the end of the text.
    EXPECT_EQ(QorWindow::lastPercentPosted(), 100);
}

// Each layout must play through a page of nothing but line ends, or a word wider than the view,
// and still reach the last word.
TEST(MainViewSession, PagesOfBlankLinesAndWideWordsDoNotEndTheRun)
{
    struct Case {
        const char* name;
        int mode, opt;
        const char* text;
    };
    const Case cases[] = {
        // Three lines a page: the second page holds only line ends.
        {"formatted page", 4, 6, "aa\rbb\rcc\r\r\r\r\r\rdd ee\rff"},
        {"highlighted words", 3, 7, "go http://example.invalid/a/very/long/address/and/more on ff"},
        {"centre", 0, 0, "go http://example.invalid/a/very/long/address/and/more on ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_session::Session s;
        s.withOptions([&](OptionsRecord& r) {
            r.unit = kUnitWPM;
            r.speed = 600;
            // The short, narrow view and the wide margin are set so the long address cannot fit on
            // one line.
            r.displayMode = {c.mode, c.opt, 1, 0};
            r.font.margin = 205;
        });
        FixedWidthMeasurer measurer;
        MainViewExpert view(measurer, s.options, s.bus);
        view.setViewSize(300, 73);
        std::string seen;
        // Every redraw appends each visible line followed by "|", so the test can see everything
        // shown during the run.
        MainViewSession session(view, [&] {
            for (int i = 0; i < view.lineCount(); ++i)
                seen += std::string(view.line(i)) + "|";
        });
        QorWindow window({session, s.options, s.prefs, *s.tts, s.clock, s.bus, s.host, s.timer});
        s.window.reset();
        window.loadTextFromClipboardBuffer(TextBuffer::fromBytes(c.text, TextEncoding::Utf8));
        s.post(note::kStartPlaying);
        // The clock jumps to the next poll the window asks for and never moves back; the guard
        // ends a run that never stops.
        for (int guard = 0; s.timer.running && guard < 100000; ++guard) {
            s.clock.setMicroseconds(std::max(s.clock.microseconds(), window.nextPollMicros()));
            window.myTimer();
        }
        EXPECT_FALSE(window.playing());
        EXPECT_TRUE(view.endOfText());
        // Finding "ff" shows the run did not stop at the blank page or at the wide word.
        EXPECT_NE(seen.find("ff"), std::string::npos) << seen;
    }
}

}  // namespace
}  // namespace qor
