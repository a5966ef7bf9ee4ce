/*
 * Drives a ReadingSession in a real, shown QMainWindow with the test session's options, prefs and
 * bus. One test checks that text typed into the search field is not a command and that, after the
 * field is left by Return, Escape or a click in the text, Space again reaches the key map and
 * starts play; the other plays a short text at a fixed speed on the event loop until the timer
 * stops, then toggles the strips through the bus. Both put in a key map that records each code and
 * starts play.
 */
#include "session/ui/ReadingSession.h"

#include "controls/ui/ReadingStrips.h"
#include "display/ui/MainViewWidget.h"
#include "session/SessionTestSupport.h"
#include "shell/Notifications.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Stands in for the window's caption target: only the caption is kept, loads are dropped.
struct CaptionSink final : ReadingWindowTarget {
    std::string caption;
    void loadTextBuffer(TextBuffer, const std::string&, int32_t) override {}
    void loadTextFromClipboardBuffer(TextBuffer) override {}
    void setMaterialCaption(const std::string& c) override { caption = c; }
};

// A key map in which every key starts play.
struct PlayKeys final : KeyHandler {
    // Must be set before any key arrives; keyPressed posts on it without a check.
    NotificationBus* bus = nullptr;
    std::vector<int> codes;
    bool keyPressed(int code, bool, bool) override
    {
        codes.push_back(code);
        bus->post(note::kStartPlaying);
        return true;
    }
};

TEST(ReadingSession, KeysWorkAgainOnceTheSearchFieldIsLeft)
{
    testing_session::Session s;
    s.window.reset();
    QMainWindow window;
    CaptionSink captions;
    ReadingSession session(window, captions, s.options, s.prefs, *s.tts, SystemClock::instance(), s.bus);
    window.setCentralWidget(session.readingArea());
    const ReadingStrips strips = buildReadingStrips(&window, s.options, s.prefs, s.bus);
    session.setStrips(strips.slider, strips.control);
    session.setStripControls(strips.topButton, strips.bottomButton, strips.search);
    PlayKeys keys;
    keys.bus = &s.bus;
    session.core().setKeyHandler(&keys);
    window.resize(800, 600);
    window.show();
    window.activateWindow();
    // Key clicks sent to the window handle reach the focused widget only once the window is
    // active, so the test stops here if it never becomes so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::string text = "The river ran. The three boats went down it. Night came.";
    session.loadTextFromClipboardBuffer(TextBuffer::fromBytes(text, TextEncoding::Utf8));

    // Each way of leaving the field, then Space as the keyboard sends it:
    // to the window, which hands it to whatever holds the focus.
    QWindow* keyboard = window.windowHandle();
    enum class Leave { Search, Escape, ClickInTheText };
    for (Leave leave : {Leave::Search, Leave::Escape, Leave::ClickInTheText}) {
        SCOPED_TRACE(static_cast<int>(leave));
        // Each pass starts stopped with no recorded codes, so a play started in an earlier pass
        // cannot satisfy this pass's checks.
        session.core().stopRunNow();
        keys.codes.clear();
        QTest::mouseClick(strips.search, Qt::LeftButton);
        ASSERT_TRUE(strips.search->hasFocus());
        // Clearing first makes the text exactly "three" after typing, so the later check shows
        // that Space added nothing to the field.
        strips.search->clear();
        QTest::keyClicks(strips.search, "three");
        EXPECT_EQ(strips.search->text(), "three");
        EXPECT_TRUE(keys.codes.empty());  // typing is not a command
        switch (leave) {
        case Leave::Search: QTest::keyClick(keyboard, Qt::Key_Return); break;
        case Leave::Escape: QTest::keyClick(keyboard, Qt::Key_Escape); break;
        case Leave::ClickInTheText: QTest::mouseClick(session.viewWidget(), Qt::LeftButton); break;
        }
        // Lets the queued returnPressed connection run, which moves the focus back to the reading
        // area.
        QApplication::processEvents();
        if (leave == Leave::Search) {
            EXPECT_GT(session.view().getStart(), 0);  // the search moved the text
        }
        EXPECT_FALSE(strips.search->hasFocus());
        QTest::keyClick(keyboard, Qt::Key_Space);
        EXPECT_EQ(strips.search->text(), "three");
        // One entry, 49, the Mac key code for Space: exactly one command per pass.
        EXPECT_EQ(keys.codes, (std::vector<int>{49}));
        EXPECT_TRUE(session.core().playing());
    }
    session.core().stopRunNow();
}

TEST(ReadingSession, PlaysOnTheEventLoopAndHidesItsStrips)
{
    testing_session::Session s;
    s.withOptions([](OptionsRecord& r) {
        r.unit = kUnitWPM;
        // 60000 ms divided by 3000 words gives the 20 ms, so the ten words end well within the
        // five-second limit below.
        r.speed = 3000;  // 20 ms a word
        r.displayMode.mode = 0;
        r.displayMode.modeOpt = 0;
        r.displayMode.modeOptNum = 1;
    });
    s.window.reset();
    QMainWindow window;
    CaptionSink captions;
    ReadingSession session(window, captions, s.options, s.prefs, *s.tts, SystemClock::instance(), s.bus);
    window.setCentralWidget(session.readingArea());
    auto* slider = new QWidget;
    auto* control = new QWidget;
    session.setStrips(slider, control);
    window.resize(700, 500);
    window.show();

    std::string text = "one two three four five six seven eight nine ten";
    session.loadTextFromClipboardBuffer(TextBuffer::fromBytes(text, TextEncoding::Utf8));
    const int32_t start = session.view().getStart();
    // Space reaches the key map as its Mac key code; the map starts play.
    PlayKeys keys;
    keys.bus = &s.bus;
    session.core().setKeyHandler(&keys);
    // Sent straight to the window, where the session's filter turns it into a key code; no
    // activation or focus is needed.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&window, &space);
    EXPECT_EQ(keys.codes, (std::vector<int>{49}));
    EXPECT_TRUE(session.core().playing());
    QElapsedTimer t;
    t.start();
    // Spins the event loop, where the pacing timer fires, until the core's timer turns off at the
    // end of the text or five seconds pass.
    while (session.core().timerOn() && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(session.core().timerOn());
    EXPECT_TRUE(session.view().endOfText());
    EXPECT_GT(session.view().getStart(), start);

    // Each toggle posted on the bus flips one strip at once, with no event loop run before the
    // check.
    s.bus.post(note::kToggleControlView);
    EXPECT_TRUE(control->isHidden());
    EXPECT_FALSE(slider->isHidden());
    s.bus.post(note::kToggleSliderView);
    EXPECT_TRUE(slider->isHidden());
    s.bus.post(note::kToggleControlView);
    EXPECT_FALSE(control->isHidden());

    // The caption passes straight through to the target given to the constructor.
    session.setMaterialCaption("File: x.txt (10 Words)");
    EXPECT_EQ(captions.caption, "File: x.txt (10 Words)");
}

}  // namespace
}  // namespace qor
