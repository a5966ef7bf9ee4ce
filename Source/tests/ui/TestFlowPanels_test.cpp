/*
 * Drives the test panels through their real widgets: the flashing panel, the quiz, the self-paced
 * reading panel and both pre-test choosers. Modal panels are worked from inside their own event
 * loop by `whenModal`, which polls for the panel and then clicks or types into it; nested calls
 * chain one panel to the next. Most tests use a `Reader` fixture whose clock is advanced by hand
 * and whose alerts and score store record what the panels did, so timings and logged results are
 * exact. The flashing panel is stepped by hand through a timer that does nothing, except in one
 * test that lets it run on the system clock.
 */
#include "tests/ui/PreTestPanels.h"
#include "tests/ui/TestFlowPanels.h"
#include "tests/ui/TimedQuizPanel.h"
#include "tests/ui/TimedReadTestPanel.h"
#include "tests/ui/TimedScreenTestPanel.h"

#include "display/CurrentOptions.h"
#include "display/StandardOptions.h"
#include "session/WindowHost.h"
#include "sets/CustomOptionsFiles.h"
#include "tests/ReaderTestSupport.h"
#include "tests/TestFlows.h"
#include "tests/TestsTestSupport.h"
#include "users/CurrentPrefs.h"
#include "users/QorAdmin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include <utility>

namespace qor {
namespace {

using testing_tests::Reader;
using testing_tests::TestSite;

// With QOR_PANEL_SHOTS set, each panel is also saved to /tmp as a PNG.
void shoot(QWidget& w, const char* name)
{
    // The grab is only saved when the variable is set, so normal runs write no files.
    if (std::getenv("QOR_PANEL_SHOTS"))
        w.grab().save(QString("/tmp/quorlinth-%1.png").arg(name));
}


// Runs `act` on the next modal panel of the class once it is up.
void whenModal(const char* className, std::function<void(QWidget*)> act)
{
    // The timer is allocated on the heap because it must outlive this call: the modal loop that it
    // acts in starts only after the caller returns.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, className, act] {
        QWidget* w = QApplication::activeModalWidget();
        // A modal panel of another class, or one not yet shown, is ignored and the poll keeps
        // running.
        if (!w || !w->inherits(className) || !w->isVisible())
            return;
        // Stopping first makes the action run once; `deleteLater` frees the timer after this slot
        // returns rather than while it is running.
        poll->stop();
        poll->deleteLater();
        act(w);
    });
    poll->start();
}

// A timer that does nothing: the test steps the panel itself.
class ManualTimer final : public PacingTimer {
public:
    // Start and stop only record the state, so a test can check that the panel started and stopped
    // its timer.
    void start() override { on = true; }
    void stop() override { on = false; }
    void rescheduled() override {}
    bool on = false;
};

// Four questions with the right answer marked by a star: B, A, C and A, in order. Questions 1, 2
// and 4 have two choices and question 3 has three.
const char* kQuiz = "1. First?\rA. no\r*B. yes\r2. Second?\r*A. yes\rB. no\r3. Third?\rA. no\rB. no\r*C. yes\r"
                    "4. Fourth?\r*A. yes\rB. no\r";

// ---- the flashing panel ---------------------------------------------------------------------

TEST(TimedScreenTestPanel, CountsDownFlashesTheStoryAndShowsProgress)
{
    Reader r;
    TimedScreenTestPanel panel(r.clock, r.options);
    ManualTimer timer;
    panel.setTimer(&timer);
    panel.initialize(r.admin);
    EXPECT_EQ(panel.progressField()->text(), "0 percent");
    EXPECT_TRUE(panel.windowTitle().endsWith("(User - Ann)"));
    panel.setText(TextBuffer::fromBytes("alpha beta gamma delta", TextEncoding::Utf8));
    panel.setStory("The Lighthouse", false);
    EXPECT_EQ(panel.caption()->text(), "The Lighthouse");
    panel.setStory("The Lighthouse", true);
    EXPECT_EQ(panel.caption()->text(), "Story: The Lighthouse");
    panel.setBanner(false);
    EXPECT_EQ(panel.banner()->text(), "DRILL SESSION IN PROGRESS");
    panel.setBanner(true);
    EXPECT_EQ(panel.banner()->text(), "COMPREHENSION TEST IN PROGRESS");

    OptionsRecord rec;
    StandardOptions::defaultWindowOptions(rec);
    rec.speed = 300;
    rec.unit = kUnitWPM;
    rec.displayMode = {0, 0, 1, 0};
    rec.windowWidth = 700;
    // The largest int as the height checks that the panel clamps it to the screen's available
    // height.
    rec.windowHeight = 0x7FFFFFFF;
    panel.setTestOptions(rec);
    panel.show();
    const QRect area = panel.screen()->availableGeometry();
    EXPECT_EQ(panel.geometry().width(), 700);
    EXPECT_EQ(panel.geometry().height(), area.height()) << "held to the screen";
    EXPECT_NEAR(panel.geometry().center().x(), area.center().x(), 1);

    panel.run();
    EXPECT_TRUE(timer.on);
    std::vector<QString> progress;
    int paintedAhead = 0;  // flashes whose words were taken and painted off screen before their moment
    while (!panel.flashRun().stopped()) {
        // The clock jumps to the panel's next poll time without ever going backwards, so each poll
        // lands exactly at its moment.
        r.clock.setMicroseconds(std::max(r.clock.microseconds(), panel.nextPollMicros()));
        panel.poll();
        // A flash counts as painted ahead when its words are taken and prepared while the next
        // poll is exactly the lead time before the present moment.
        if (panel.flashRun().chunkWaiting() && panel.viewWidget()->hasPrepared() &&
            panel.nextPollMicros() - r.clock.microseconds() == TimedScreenTestPanel::kLeadMicros)
            ++paintedAhead;
        // Only changes of the progress text are kept, so the last entry is the final percentage.
        if (progress.empty() || progress.back() != panel.progressField()->text())
            progress.push_back(panel.progressField()->text());
        if (panel.flashRun().flashes() == 2 && panel.flashRun().state() == FlashRun::State::Flashing)
            shoot(panel, "flash-panel");
    }
    EXPECT_FALSE(timer.on);
    EXPECT_FALSE(panel.isVisible()) << "the panel closes itself at the end";
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    EXPECT_FALSE(panel.canceled());
    EXPECT_EQ(panel.getWPM(), 300);
    EXPECT_EQ(progress.back(), "100 percent");
    // Four words give four flashes; only the first is not prepared ahead, which leaves three.
    EXPECT_EQ(paintedAhead, 3) << "the three flashes after the first";
}

TEST(TimedScreenTestPanel, EscapeCancelsTheRun)
{
    Reader r;
    TimedScreenTestPanel panel(r.clock, r.options);
    ManualTimer timer;
    panel.setTimer(&timer);
    panel.initialize();
    panel.setText(TextBuffer::fromBytes("alpha beta gamma delta", TextEncoding::Utf8));
    OptionsRecord rec;
    StandardOptions::defaultWindowOptions(rec);
    panel.setTestOptions(rec);
    panel.show();
    panel.run();
    panel.poll();
    // Escape must cancel, stop the run and the timer, and close the panel in one step.
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.canceled());
    EXPECT_TRUE(panel.flashRun().stopped());
    EXPECT_FALSE(timer.on);
    EXPECT_FALSE(panel.isVisible());
}

// The panel's own precise timer keeps stepping while the panel is modal,
// and the end pause lets the event loop run.
TEST(TimedScreenTestPanel, RunsModallyOnItsOwnTimer)
{
    Reader r;
    // The real system clock and the panel's own timer are used here, so this test takes real time.
    TimedScreenTestPanel panel(SystemClock::instance(), r.options);
    panel.initialize();
    panel.setText(TextBuffer::fromBytes("one two three", TextEncoding::Utf8));
    OptionsRecord rec;
    StandardOptions::defaultWindowOptions(rec);
    rec.speed = 600;
    rec.unit = kUnitWPM;
    rec.displayMode = {0, 0, 1, 0};
    panel.setTestOptions(rec);
    int ticksDuringPause = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // The ticker counts its own timeouts during the end pause; if the pause blocked the event
        // loop, none would arrive.
        if (panel.flashRun().state() == FlashRun::State::Pausing)
            ++ticksDuringPause;
    });
    ticker.start(20);
    // Each flash comes up at its moment, never before it, though its words
    // are taken ahead.
    std::vector<int64_t> earlyBy;
    panel.setShownHook([&] {
        if (panel.flashRun().state() == FlashRun::State::Flashing)
            earlyBy.push_back(panel.flashRun().chunkDueMicros() - SystemClock::instance().microseconds());
    });
    // The reject only ends the modal loop if the run hangs; a normal run closes the panel well
    // before it fires.
    QTimer::singleShot(15000, &panel, [&] { panel.reject(); });  // a safety net only
    QElapsedTimer elapsed;
    elapsed.start();
    panel.show();
    panel.run();
    panel.exec();
    EXPECT_FALSE(panel.canceled());
    EXPECT_TRUE(panel.flashRun().finished());
    EXPECT_GT(panel.getWPM(), 0);
    EXPECT_GE(elapsed.elapsed(), 4700) << "the count-down, three flashes and the pause";
    EXPECT_GT(ticksDuringPause, 5) << "the end pause does not block the event loop";
    ASSERT_GE(earlyBy.size(), 3u) << "the flashes and the end of the text";
    for (int64_t early : earlyBy)
        EXPECT_LE(early, 0);
}

// ---- the quiz -----------------------------------------------------------------------------------

TEST(TimedQuizPanel, RadioRowsKeyboardAnswersAndTheResult)
{
    Reader r;
    QuizModel quiz(kQuiz);
    TimedQuizPanel panel(quiz, "Level 3", "The Lighthouse", false, false);
    panel.setCompTime(245);
    QuizView* view = panel.quizView();
    // Question 3 is the only one with a third choice, so choice (2, 2) exists and (1, 2) does not.
    ASSERT_NE(view->choiceButton(2, 2), nullptr);
    EXPECT_EQ(view->choiceButton(2, 2)->text(), "C. yes");
    EXPECT_EQ(view->choiceButton(1, 2), nullptr);
    EXPECT_EQ(view->questionLabel(3)->text(), "4. Fourth?");

    whenModal("qor::TimedQuizPanel", [&](QWidget* w) {
        EXPECT_TRUE(panel.backButton()->isVisible());
        // Letter keys answer the current question and move on; question 1's right answer is B.
        QTest::keyClick(w, Qt::Key_B);  // 1: right
        QTest::keyClick(w, Qt::Key_A);  // 2: right
        EXPECT_TRUE(view->choiceButton(1, 0)->isChecked());
        // With questions 3 and 4 unanswered, Return raises the NotAnswered alert and leaves the
        // quiz unscored.
        QTest::keyClick(w, Qt::Key_Return);  // 3 and 4 open
        ASSERT_EQ(r.alerts.shown.size(), 1u);
        EXPECT_EQ(r.alerts.shown[0].message, "NotAnswered");
        EXPECT_FALSE(quiz.scored());
        QTest::keyClick(w, Qt::Key_1);            // 3: wrong
        view->choiceButton(3, 0)->click();  // 4: right, by the mouse
        shoot(*w, "quiz");
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_TRUE(quiz.scored());
        EXPECT_EQ(panel.resultSpeed()->text(), "245 Words Per Minute");
        // Three of four right (questions 1, 2 and 4) gives 75%; the speed line shows the 245 set
        // by `setCompTime`.
        EXPECT_EQ(panel.resultPercent()->text(), "75%");
        EXPECT_TRUE(view->arrow(2)->isVisible());
        EXPECT_FALSE(panel.cancelButton()->isVisible());
        EXPECT_FALSE(panel.backButton()->isVisible());
        shoot(*w, "quiz-scored");
        // After scoring, the Cancel and Back buttons are hidden, and the second Return closes the
        // panel.
        QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_EQ(panel.runQuiz(), QuizEnd::Done);
    EXPECT_EQ(panel.percent(), 75);
}

// A quiz file is UTF-8 or Mac OS Roman; the panel shows either as written.
TEST(TimedQuizPanel, ShowsTheQuizInTheEncodingOfItsFile)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"UTF-8", "1. Caf\xC3\xA9 au lait?\rA. non\r*B. d\xC3\xA9j\xC3\xA0 vu\r"},
        {"Mac OS Roman", "1. Caf\x8E au lait?\rA. non\r*B. d\x8Ej\x88 vu\r"},
    };
    // Each case gets a fresh `Reader`, so the quiz file is written and loaded through the site as
    // a real test would be.
    for (const Case& c : cases) {
        Reader r;
        QuizModel quiz;
        ASSERT_TRUE(TestFlows::loadQuiz(r.test("Set", "Story", "Some words.", c.bytes), quiz)) << c.what;
        TimedQuizPanel panel(quiz, "Set", "Story", false, false);
        EXPECT_EQ(panel.quizView()->questionLabel(0)->text(), QString::fromUtf8("1. Caf\xC3\xA9 au lait?")) << c.what;
        EXPECT_EQ(panel.quizView()->choiceButton(0, 1)->text(), QString::fromUtf8("B. d\xC3\xA9j\xC3\xA0 vu"))
            << c.what;
    }
}

TEST(TimedQuizPanel, CancelAndTheWayBackToTheStory)
{
    struct Case {
        bool forced;
        bool siteHides;
        bool backShown;
    };
    // Back is shown only when the quiz is neither forced nor hidden by the site; in every case
    // Escape ends with Canceled.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        Reader r;
        QuizModel quiz(kQuiz);
        TimedQuizPanel panel(quiz, "Set", "Story", c.forced, c.siteHides);
        whenModal("qor::TimedQuizPanel", [&](QWidget* w) {
            EXPECT_EQ(panel.backButton()->isVisible(), c.backShown);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_EQ(panel.runQuiz(), QuizEnd::Canceled);
    }
    Reader r;
    QuizModel quiz(kQuiz);
    TimedQuizPanel panel(quiz, "Set", "Story", false, false);
    // The same panel and quiz are run again below: `runQuiz` can be called more than once on one
    // panel.
    whenModal("qor::TimedQuizPanel", [&](QWidget*) { panel.backButton()->click(); });
    EXPECT_EQ(panel.runQuiz(), QuizEnd::BackToStory);

    // Once the results show, the score stands: closing the panel is Done.
    whenModal("qor::TimedQuizPanel", [&](QWidget* w) {
        // B, A, C and A are all right, so the quiz scores before the panel is closed by the window
        // rather than by a button.
        for (char k : {'B', 'A', 'C', 'A'})
            QTest::keyClick(w, static_cast<Qt::Key>(k));
        QTest::keyClick(w, Qt::Key_Return);
        ASSERT_TRUE(quiz.scored());
        w->close();
    });
    EXPECT_EQ(panel.runQuiz(), QuizEnd::Done);
}

// ---- the self-paced reading panel ----------------------------------------------------------------

// 60 s of reading, the quiz, back to the story for 30 s, the quiz again:
// the score is logged with the speed over 90 s.
TEST(TimedReadTestPanel, ReadingQuizBackToTheStoryAndQuizAgain)
{
    Reader r;
    QuizModel quiz(kQuiz);
    std::string story;
    for (int i = 0; i < 300; ++i)
        story += i % 12 == 11 ? "word\r" : "word ";
    TimedReadTest test(r.clock, r.admin);
    test.start("Level 3", "The Lighthouse", 300);
    TimedReadTestPanel panel(test, quiz, TextBuffer::fromBytes(story, TextEncoding::Utf8), StoryFont{}, false);
    EXPECT_EQ(panel.textView()->toPlainText().count('\n'), 25);

    whenModal("qor::TimedReadTestPanel", [&](QWidget* w) {
        EXPECT_TRUE(panel.doneButton()->isVisible());
        EXPECT_FALSE(panel.backToQuizButton()->isVisible());
        shoot(*w, "reading");
        // 3600 ticks are the first 60 s of reading, at 60 ticks a second.
        r.clock.advanceTicks(3600);
        QTest::keyClick(w, Qt::Key_Return);  // Done
        whenModal("qor::TimedQuizPanel", [&](QWidget* q) {
            QTest::keyClick(q, Qt::Key_B);
            panel.quizPanel()->backButton()->click();
            // 600 ticks spent in the quiz are left out of the reading time.
            r.clock.advanceTicks(600);  // the quiz's time does not count
            whenModal("qor::TimedReadTestPanel", [&](QWidget* w2) {
                EXPECT_FALSE(panel.doneButton()->isVisible());
                EXPECT_FALSE(panel.cancelButton()->isVisible());
                EXPECT_TRUE(panel.backToQuizButton()->isVisible());
                // Cancel is gone here, and so is its key: a stray Escape
                // must not throw away the answers given so far.
                QTest::keyClick(w2, Qt::Key_Escape);
                EXPECT_TRUE(w2->isVisible());
                // 1800 ticks add 30 s of reading, for a total of 90 s.
                r.clock.advanceTicks(1800);
                QTest::keyClick(w2, Qt::Key_Return);  // Back to Quiz
                whenModal("qor::TimedQuizPanel", [&](QWidget* q2) {
                    // The first visit answered B to question 1, choice index 1, and it is still
                    // set after the trip back to the story.
                    EXPECT_EQ(quiz.chosen(0), 1) << "the answers were kept";
                    for (char k : {'A', 'C', 'B'})
                        QTest::keyClick(q2, static_cast<Qt::Key>(k));
                    QTest::keyClick(q2, Qt::Key_Return);
                    // 300 words over 90 s is 300 / 1.5 = 200 words per minute; B, A, C and B give
                    // three right of four, 75%.
                    EXPECT_EQ(panel.quizPanel()->resultSpeed()->text(), "200 Words Per Minute");
                    QTest::keyClick(q2, Qt::Key_Return);
                });
            });
        });
    });
    panel.runTest();
    ASSERT_EQ(r.store.list.size(), 1u);
    EXPECT_EQ(r.store.list[0].speed, 200);
    EXPECT_EQ(r.store.list[0].percent, 75);
    EXPECT_EQ(r.store.list[0].name, "The Lighthouse");
}

// The story's text area holds whole lines: at the top of the story and
// wherever the reader scrolls to, no line is cut at the bottom.
TEST(TimedReadTestPanel, TheStoryShowsWholeLinesOnly)
{
    // The default font and two named fonts at different sizes are all checked, since the line
    // height differs for each.
    for (const StoryFont& font : {StoryFont{}, StoryFont{"TimesNewRomanPSMT", 13}, StoryFont{"CourierNewPSMT", 23}}) {
        Reader r;
        QuizModel quiz(kQuiz);
        std::string story;
        for (int i = 0; i < 200; ++i)
            story += "Line " + std::to_string(i) + "\r";
        TimedReadTest test(r.clock, r.admin);
        test.start("Set", "Story", 400);
        TimedReadTestPanel panel(test, quiz, TextBuffer::fromBytes(story, TextEncoding::Utf8), font, false);
        panel.show();
        QApplication::processEvents();
        QPlainTextEdit* text = panel.textView();
        const int height = text->viewport()->height();
        // Scroll offsets of 0, 1, 7 and 40 put different lines at the top of the view.
        for (const int scrolled : {0, 1, 7, 40}) {
            text->verticalScrollBar()->setValue(scrolled);
            QApplication::processEvents();
            // Each line of the story is a block of its own, as high as a line.
            QTextBlock b = text->cursorForPosition(QPoint(0, 0)).block();
            const double line = text->document()->documentLayout()->blockBoundingRect(b).height();
            ASSERT_GT(line, 0);
            // The first visible line must start at or below the top of the viewport, not be cut
            // off above it.
            EXPECT_GE(text->cursorRect(QTextCursor(b)).top(), 0) << font.name << " scrolled " << scrolled;
            int whole = 0;
            for (; b.isValid(); b = b.next()) {
                const int top = text->cursorRect(QTextCursor(b)).top();
                if (top >= height)
                    break;
                // The half-pixel allowance absorbs fractional layout heights.
                EXPECT_LE(top + line, height + 0.5)
                    << font.name << " scrolled " << scrolled << ": a line cut at the bottom";
                ++whole;
            }
            EXPECT_GE(whole, 3) << font.name;
        }
        panel.hide();
    }
}

TEST(TimedReadTestPanel, CancelWhileReadingLogsACancelledTest)
{
    Reader r;
    QuizModel quiz(kQuiz);
    TimedReadTest test(r.clock, r.admin);
    test.start("Set", "Story", 300);
    TimedReadTestPanel panel(test, quiz, TextBuffer::fromBytes("some words here", TextEncoding::Utf8), StoryFont{},
                             false);
    whenModal("qor::TimedReadTestPanel", [&](QWidget* w) {
        r.clock.advanceTicks(600);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    panel.runTest();
    ASSERT_EQ(r.store.list.size(), 1u);
    // A cancelled test is logged with percent -1 and speed 0.
    EXPECT_EQ(r.store.list[0].percent, -1);
    EXPECT_EQ(r.store.list[0].speed, 0);
}

// ---- the pre-test panels ---------------------------------------------------------------------------

struct TestsSite : Reader {
    TestsSite()
    {
        // Five stories, each with its story file and a quiz, all in one set named Level 3.
        for (const char* t : {"Story 1", "Story 2", "Story 3", "Story 4", "Story 5"}) {
            put("Level 3", std::string(t) + ".sty", "a story");
            put("Level 3", std::string(t) + ".tst", kQuiz);
        }
        // Option sets written directly: the shipped ones are read-only.
        OptionsRecord rec;
        StandardOptions::defaultWindowOptions(rec);
        const std::string folder = external + "CustomOptions3/";
        fs::makeFolders(folder);
        for (const char* set : {"# Standard Options", "# Standard Voice Options"})
            fs::writeFileAtomic(folder + set + ".db", CustomOptionsFiles::convertToPCRec({"Single words", rec}));
        fs::writeFileAtomic(folder + "Class.db", CustomOptionsFiles::convertToPCRec({"Two words", rec}));
    }
};

TEST(PreTestSelfTestPanel, OpensAfterTheLastTestAndMarksTheTakenOnes)
{
    TestsSite s;
    s.prefs.setStringValue("Level 3", "LastCompTestSet");
    s.prefs.setStringValue("Story 4", "LastCompTest");
    // One score record for Story 2 in Level 3 is the only test already read.
    PreTestChooser chooser(s.prefs, {{250, 80, 1, "Story 2", "Level 3", {}, {}, true}}, s.external);
    PreTestSelfTestPanel panel(chooser);
    panel.initialize();
    panel.show();
    shoot(panel, "pretest-self");
    QTableWidget* table = panel.tests()->table();
    ASSERT_EQ(table->rowCount(), 5);
    // The last test was Story 4, row 3, so the table opens on the row after it.
    EXPECT_EQ(table->currentRow(), 4);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Read");
    // The taken mark is kept in the cell's user data: Story 2 (row 1) is marked and Story 4 (row
    // 3) is not.
    EXPECT_TRUE(table->item(1, 1)->data(Qt::UserRole).toBool());
    EXPECT_FALSE(table->item(3, 1)->data(Qt::UserRole).toBool());
    table->setCurrentCell(2, 0);
    panel.beginButton()->click();
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    const ChosenTest t = panel.chosenTest();
    EXPECT_EQ(t.storyName, "Story 3");
    EXPECT_EQ(t.setName, "Level 3");
    // Beginning a test also stores it as the last one chosen.
    EXPECT_EQ(s.prefs.stringValue("LastCompTest"), "Story 3");
}

TEST(PreTestForcedSpeedPanel, SpeedControlsFollowTheChoices)
{
    TestsSite s;
    s.prefs.setIntValue(1500, "ForcedSpeedCustomSpeed");
    s.prefs.setIntValue(kUnitCPM, "ForcedSpeedSpeedType");
    s.prefs.setStringValue("Class", "LastCustOptSet");
    PreTestChooser chooser(s.prefs, {}, s.external);
    OptionSetChoice sets(s.prefs, s.external);
    // A base reading speed of 250 and a speech speed of 11.
    ForcedSpeedChoice speed(s.prefs, 250, 11);
    PreTestForcedSpeedPanel panel(chooser, sets, speed);
    panel.initialize();
    panel.show();
    shoot(panel, "pretest-forced");
    EXPECT_TRUE(panel.explicitRow()->isChecked());
    EXPECT_EQ(panel.optionSetMenu()->currentText(), "Class");
    EXPECT_EQ(panel.optionMenu()->currentText(), "Two words");
    EXPECT_TRUE(panel.approximation()->isVisible());
    // 1500 characters per minute at five characters a word is about 300 words per minute; the
    // approximation shows only for a character unit.
    EXPECT_EQ(panel.approximation()->text(), "Approximately 300 Words Per Minute");
    panel.unitMenu()->setCurrentIndex(kUnitWPM);
    EXPECT_FALSE(panel.approximation()->isVisible());

    panel.relativeRow()->click();
    EXPECT_TRUE(panel.factor()->isVisible());
    EXPECT_FALSE(panel.explicitSpeed()->isVisible());
    panel.factor()->setValue(1.5);
    panel.forceToChar()->setChecked(true);
    // The relative speed is the base 250 times 1.5, or 375 WPM; forced to characters it is 375 × 5
    // = 1875 CPM.
    EXPECT_EQ(panel.relativeLine()->text(), "1875 CPM (Approximately 375 WPM)");
    panel.forceToChar()->setChecked(false);
    EXPECT_EQ(panel.relativeLine()->text(), "375 Words Per Minute");

    panel.optionSetMenu()->setCurrentText("# Standard Voice Options");
    // A voice option set swaps the relative row and its factor for a speech speed.
    EXPECT_TRUE(panel.speechSpeed()->isVisible());
    EXPECT_FALSE(panel.relativeRow()->isVisible());
    EXPECT_FALSE(panel.factor()->isVisible());
    panel.speechSpeed()->setValue(14);
    panel.beginButton()->click();
    const ForcedTestChoice c = panel.choice();
    ASSERT_EQ(c.end, ForcedTestChoice::End::Begin);
    // The speed of 375 chosen on the relative row is still the one returned after switching to the
    // voice set.
    EXPECT_EQ(c.speed.speed, 375);
    EXPECT_TRUE(c.speed.voice);
    EXPECT_EQ(c.speed.speechSpeed, 14);
    EXPECT_EQ(c.optionSet, "# Standard Voice Options");
    EXPECT_EQ(c.option, "Single words");
    EXPECT_EQ(s.prefs.stringValue("LastCustOptSet"), "# Standard Voice Options");
}

// Whichever row the reader picks, even the explicit one it opens on.
TEST(PreTestForcedSpeedPanel, WithoutABaseReadingSpeedItOffersASelfPacedTest)
{
    // A base reading speed of 0 means there is nothing to pace from; each row is tried with each
    // answer.
    for (const auto& [answer, relative] : {std::pair{0, true}, {0, false}, {1, true}, {1, false}}) {  // 0 Yes, 1 No
        SCOPED_TRACE(relative ? "the relative row" : "the explicit row");
        TestsSite s;
        s.alerts.answers = {answer};
        PreTestChooser chooser(s.prefs, {}, s.external);
        OptionSetChoice sets(s.prefs, s.external);
        ForcedSpeedChoice speed(s.prefs, 0, 11);
        PreTestForcedSpeedPanel panel(chooser, sets, speed);
        panel.initialize();
        panel.show();
        (relative ? panel.relativeRow() : panel.explicitRow())->click();
        ASSERT_EQ(s.alerts.shown.size(), 1u);
        EXPECT_EQ(s.alerts.shown[0].message, "TakeSelfPaceTest");
        if (answer == 0) {
            // Yes ends the choice with a self-paced test and closes the panel.
            EXPECT_EQ(panel.choice().end, ForcedTestChoice::End::TakeSelfPaced);
            EXPECT_FALSE(panel.isVisible());
        } else {
            // Once the click is over (a slow machine may take its time).
            for (int i = 0; i < 500 && !panel.explicitRow()->isChecked(); ++i)
                QTest::qWait(10);
            EXPECT_TRUE(panel.explicitRow()->isChecked()) << "back to the explicit row";
            EXPECT_TRUE(panel.isVisible());
        }
    }
}

TEST(PreTestForcedSpeedPanel, BeginRefusesASpeedBelowOne)
{
    TestsSite s;
    PreTestChooser chooser(s.prefs, {}, s.external);
    OptionSetChoice sets(s.prefs, s.external);
    ForcedSpeedChoice speed(s.prefs, 250, 11);
    PreTestForcedSpeedPanel panel(chooser, sets, speed);
    panel.initialize();
    panel.show();
    // An explicit speed of 0 is refused with the ForcedSpeedTooLow alert; the panel stays open and
    // the choice stays Canceled.
    panel.explicitSpeed()->setValue(0);
    panel.beginButton()->click();
    ASSERT_EQ(s.alerts.shown.size(), 1u);
    EXPECT_EQ(s.alerts.shown[0].message, "ForcedSpeedTooLow");
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.choice().end, ForcedTestChoice::End::Canceled);
}

}  // namespace
}  // namespace qor
