/*
 * Widget tests for the result panels: each test builds the panels on a fresh PanelSite, finds
 * their controls by object name, drives them by click, key or signal, and checks labels, text,
 * enabled and visible states, alerts and the files written. PanelSite joins a test site, a score
 * store, the reader's filter loaded from the external folder, and a file chooser that answers from
 * a script and logs each name it offers. Panels opened by a button or command are checked through
 * the titles that ModalWatch collects. Setting QOR_PANEL_SHOTS also saves screenshots of some
 * panels.
 */
#include "tests/ui/ResultsGraphView.h"
#include "tests/ui/ResultsMenus.h"
#include "tests/ui/ResultsPanels.h"

#include "base/Files.h"
#include "testing/ui/WidgetTestSupport.h"
#include "tests/ScoresList.h"
#include "users/Classes.h"
#include "users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <cstdlib>

namespace qor {
namespace {

// With QOR_PANEL_SHOTS set, each panel is also saved to /tmp as a PNG to
// look at.
void shoot(QWidget& w, const char* name)
{
    // Without the variable nothing is written, so ordinary runs leave /tmp untouched.
    if (!std::getenv("QOR_PANEL_SHOTS"))
        return;
    // For example, shoot(panel, "results-view") writes /tmp/quorlinth-results-view.png.
    w.grab().save(QString("/tmp/quorlinth-%1.png").arg(name));
}

// Records built here appear in the panels' text as "Self-Paced (Non-Flashing)" with Story Set "Set
// One", as the expected lines below show; `seconds` is the time the panels format as Date and
// Time.
ScoreRecord selfPaced(const char* story, int speed, int percent, double seconds)
{
    return {speed, percent, seconds, story, "Set One", {}, {}, true};
}

// A site with readers, the reader's filter and a file chooser that
// answers from a script (and records the folders it was opened in).
struct PanelSite {
    // TZ is fixed to UTC and applied with tzset, so the Date and Time the tests expect do not
    // depend on the machine's time zone.
    PanelSite()
    {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        // The filter file is read from the external folder; the Escape test compares its bytes
        // before and after.
        filter.load(site.external + "filter");
        // The Saved folder exists so export targets under it can be written; "Missing" is never
        // created, which gives the failed-write case.
        fs::makeFolder(site.external + "Saved");
        // The source points into this object, so the PanelSite must outlive every panel built from
        // `context`.
        context.source = {&store, site.site.get(), &filter};
        context.externalFolder = site.external;
        // The lambda captures `this`, so a copied or moved PanelSite would still feed the
        // original's queues. Each call logs the offered name, then pops the front answer; with
        // answers {scores, target}, the first call returns the score file and the second returns
        // target. An empty queue returns "", which is a dismissal.
        context.chooseFile = [this](QWidget*, const std::string&, const std::string& name, ExportFormat) {
            offered.push_back(name);
            if (answers.empty())
                return std::string();
            std::string a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
    }
    // The destructor unsets TZ and calls tzset again, so later tests use the default zone.
    ~PanelSite()
    {
        ::unsetenv("TZ");
        ::tzset();
    }
    // The reader is added before the scores, which are written to that reader's score list in the
    // external folder.
    void give(const std::string& user, const std::vector<ScoreRecord>& scores)
    {
        site.addUser(user);
        ScoresList(site.external, user).addScores(scores);
    }
    std::string read(const std::string& path) const
    {
        std::string out;
        // Reads are capped at 1 << 20 = 1048576 bytes, well above any file these tests write.
        fs::readFile(path, out, 1 << 20);
        return out;
    }

    // Members are built in declaration order, so `site` must stay above `store`, which is built
    // from site.external and *site.site.
    testing_site::Site site;
    ScoresFileStore store{site.external, *site.site};
    FilterOptions filter;
    ResultsContext context;
    // `answers` is consumed front first by the chooser; `offered` logs every name the chooser was
    // offered, including dismissed calls.
    std::vector<std::string> answers;
    std::vector<std::string> offered;
};

TEST(ResultsFilterPanel, TypedNumbersAreHeldToTheirRangesAndOkStoresThem)
{
    PanelSite s;
    ResultsFilter own = s.filter.getViewFilterValues();
    // Always-match is turned off first; while it is on, the self-paced fields are disabled, as the
    // next test shows, and typing into them would test nothing.
    own.alwaysMatchBRS = 0;
    s.filter.saveViewFilterValues(own);
    ResultsFilterDialogModel model(s.filter, *s.site.site, ResultsFilterDialogModel::Records::View);
    ResultsFilterPanel panel(model);
    panel.initialize();
    panel.show();
    auto* percent = child<QLineEdit>(&panel, "mRequiredPercentEdt");
    auto* high = child<QLineEdit>(&panel, "mHighWordsPerMinuteEdt");
    // Ending an edit holds the field at once; OK holds what was not ended.
    percent->setText("0");
    // setText does not emit editingFinished, so the signal is sent by hand; the 0 is raised at
    // once to the minimum of 10.
    Q_EMIT percent->editingFinished();
    EXPECT_EQ(percent->text(), "10");
    // This edit is left unfinished on purpose, so only OK clamps it, here to 20000.
    high->setText("25000");
    shoot(panel, "results-filter");
    child<QPushButton>(&panel, "mOKButton")->click();
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    // Both values are read back from the filter, which shows that OK stored them and not just the
    // controls.
    EXPECT_EQ(s.filter.getViewSelfPacedValues(s.site.site->brsValues()).requiredPercent, 10u);
    EXPECT_EQ(s.filter.getViewSelfPacedValues(s.site.site->brsValues()).highSpeed, 20000u);
}

TEST(ResultsFilterPanel, AlwaysMatchLocksTheSelfPacedGroupAndEscapeCancels)
{
    PanelSite s; // the defaults: always match on
    ResultsFilterDialogModel model(s.filter, *s.site.site, ResultsFilterDialogModel::Records::Export);
    ResultsFilterPanel panel(model);
    panel.initialize();
    panel.show();
    // With always-match on, radio 1 is checked and radio 0 cannot be chosen.
    EXPECT_TRUE(child<QRadioButton>(&panel, "mRadio1Button1")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(&panel, "mRadio1Button0")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(&panel, "mLowWordsPerMinuteEdt")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(&panel, "mPartialNameFSEdt")->isVisible());
    // The Export records build no date controls at all, so findChild finds nothing.
    EXPECT_EQ(panel.findChild<QCheckBox*>("mFromChk"), nullptr) << "exports have no date range";

    // Off: the radio moves; the forced-speed group replaces the self-paced one.
    child<QCheckBox>(&panel, "mAlwaysMatchBRSButtonChk")->click();
    // Once always-match is off, choosing radio 2 swaps the visible groups.
    child<QRadioButton>(&panel, "mRadio1Button2")->click();
    EXPECT_TRUE(child<QLineEdit>(&panel, "mPartialNameFSEdt")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(&panel, "mLowWordsPerMinuteEdt")->isVisible());

    // The filter file is taken as bytes, so Escape must both mark the model canceled and leave the
    // file exactly as it was.
    const std::string before = s.read(s.site.external + "filter");
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(model.canceled());
    EXPECT_EQ(s.read(s.site.external + "filter"), before);
}

TEST(ViewTestResultsPanel, ShowsTheLinesAndFollowsTheFilter)
{
    PanelSite s;
    s.site.addUser("Bob");
    ViewTestResultsPanel empty(s.context);
    empty.initializeWithUser("Bob");
    // Bob has no scores, so his base speed is Undetermined and there is nothing to graph.
    EXPECT_EQ(child<QLabel>(&empty, "mWordsPerMinuteTxt")->text(), "Undetermined");
    EXPECT_FALSE(child<QPushButton>(&empty, "mViewGraphButton")->isEnabled());

    // Under the default filter only the 80 % test is listed, and its 312 becomes the base reading
    // speed; the 40 % test is held back.
    s.give("Ann", {selfPaced("Level 03 Story 2", 312, 80, 227178300), selfPaced("B", 280, 40, 227178400)});
    ViewTestResultsPanel panel(s.context);
    panel.initializeWithUser("Ann");
    EXPECT_EQ(child<QLabel>(&panel, "mTitleTxt")->text(), "Test Results For: Ann");
    EXPECT_EQ(child<QLabel>(&panel, "mWordsPerMinuteTxt")->text(), "312 Words/Minute");
    EXPECT_TRUE(child<QPushButton>(&panel, "mViewGraphButton")->isEnabled());
    auto* text = child<QPlainTextEdit>(&panel, "mTextView");
    EXPECT_EQ(text->toPlainText(),
              "Words/Min = 312; Comprehension Score =  80%; Date = 03/14/2008; Time = 09:05; Read Mode = "
              "Self-Paced (Non-Flashing); Story Set = Set One; Story Name = Level 03 Story 2");
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    shoot(panel, "results-view");

    // Filter Options: all results, OK: the 40 % test is listed too.
    ModalWatch watch([](QWidget* filter) {
        child<QCheckBox>(filter, "mAlwaysMatchBRSButtonChk")->click();
        child<QRadioButton>(filter, "mRadio1Button0")->click();
        child<QPushButton>(filter, "mOKButton")->click();
    });
    child<QPushButton>(&panel, "mFilterOptionsButton")->click();
    EXPECT_EQ(watch.titles(), std::vector<QString>{"View Filter Options"});
    // The text has no trailing newline, so one '\n' means two lines: the 40 % test is now listed
    // too.
    EXPECT_EQ(text->toPlainText().count('\n'), 1);
}

TEST(ViewTestResultsOnlyPanel, OneLinePerReader)
{
    PanelSite s;
    s.give("Ann", {selfPaced("A", 312, 80, 1)});
    s.site.addUser("Bob");
    ViewTestResultsOnlyPanel panel(s.context);
    panel.initializeWithDescription("Test Results for ALL users", {"Ann", "Bob"});
    EXPECT_EQ(child<QLabel>(&panel, "mTitleTxt")->text(), "Test Results for ALL users");
    // Unlike the one-reader view, each line here ends in "\n", and a reader with no scores reads
    // "Undetermined".
    EXPECT_EQ(child<QPlainTextEdit>(&panel, "mTextView")->toPlainText(),
              "User:  Ann, BRS = 312\nUser:  Bob, BRS = Undetermined\n");
    EXPECT_TRUE(child<QLabel>(&panel, "mRangeTxt")->isHidden());
}

// The pixels of a graph: black behind, red ticks up from the bottom edge,
// the yellow stroke through the points.
TEST(ResultsGraphView, DrawsTheSceneItLaysOut)
{
    // The view is 300 by 100 and its top value is 450, so a single score of 450 sits just below
    // the top edge.
    ResultsGraphView view(ResultsGraphView::Kind::Speed);
    view.resize(300, 100);
    view.setHighSpeed(450);
    view.setList({selfPaced("A", 450, 90, 1)});
    QImage img = view.grab().toImage();
    auto isYellow = [&](int x, int y) {
        const QColor c = img.pixelColor(x, y);
        return c.red() > 100 && c.green() > 100 && c.blue() < 60;
    };
    // One score at x = 150, one point below the top edge: a 2-point stroke.
    EXPECT_TRUE(isYellow(148, 1));
    EXPECT_TRUE(isYellow(149, 1));
    EXPECT_FALSE(isYellow(146, 1));
    EXPECT_FALSE(isYellow(151, 1));
    // The red tick runs from y = 99 up to y = 94, six pixels, and y = 93 above it is black.
    EXPECT_EQ(img.pixelColor(150, 99), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(150, 94), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(150, 93), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(10, 50), QColor(Qt::black));

    // No score: the black background alone.
    view.setList({});
    img = view.grab().toImage();
    EXPECT_EQ(img.pixelColor(150, 99), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(149, 1), QColor(Qt::black));
}

TEST(TestResultsGraphPanel, AxisLabelsAndReadersWrapRound)
{
    PanelSite s;
    s.give("Ann", {selfPaced("A", 200, 80, 1), selfPaced("B", 300, 90, 2), selfPaced("C", 450, 95, 3)});
    s.give("Bob", {selfPaced("A", 250, 90, 1)});
    s.site.addUser("Cy");

    TestResultsGraphPanel one(s.context);
    one.initializeUser("Ann");
    one.show();
    // Ann's speeds 200, 300 and 450 give a top of 450 and a middle of 450 / 2 = 225; the bottom
    // label is always 0 here.
    EXPECT_EQ(child<QLabel>(&one, "mMinValueTxt")->text(), "0");
    EXPECT_EQ(child<QLabel>(&one, "mMidValueTxt")->text(), "225");
    EXPECT_EQ(child<QLabel>(&one, "mMaxValueText")->text(), "450");
    // A single reader has no list to step through, so Previous is hidden.
    EXPECT_FALSE(child<QPushButton>(&one, "mPreviousUserButton")->isVisible());
    shoot(one, "results-graphs");

    TestResultsGraphPanel many(s.context);
    many.initializeWithList({"Ann", "Bob", "Cy"});
    many.show();
    auto* title = child<QLabel>(&many, "mTitleTxt");
    EXPECT_EQ(title->text(), "Test Result Graphs (completed tests only) for: Ann");
    // Previous from the first reader wraps to the last, Cy, who has no scores, so the top label is
    // 0.
    child<QPushButton>(&many, "mPreviousUserButton")->click();
    EXPECT_EQ(title->text(), "Test Result Graphs (completed tests only) for: Cy");
    EXPECT_EQ(child<QLabel>(&many, "mMaxValueText")->text(), "0");
    // Two Next clicks from Cy go round to Ann and then Bob, whose one score of 250 sets the top
    // label.
    child<QPushButton>(&many, "mNextUserButton")->click();
    child<QPushButton>(&many, "mNextUserButton")->click();
    EXPECT_EQ(title->text(), "Test Result Graphs (completed tests only) for: Bob");
    EXPECT_EQ(child<QLabel>(&many, "mMaxValueText")->text(), "250");
}

TEST(ExportTestResultsPanel, WritesTheChosenFormatAndNeverIntoTheDataFolders)
{
    PanelSite s;
    s.give("Ann", {selfPaced("A", 312, 80, 227178300)});
    // The reader's own score file is used below as a target that must be refused.
    const std::string scores = s.site.userFile("Ann", "Testres3m.db");
    const std::string storeBefore = s.read(scores);
    const std::string target = s.site.external + "Saved/ann.txt";

    ExportTestResultsPanel panel(s.context);
    panel.initialize("Ann");
    // Delimiter row 1 is tab.
    child<QRadioButton>(&panel, "mDelimiterRadioButton1")->click();
    // Dismissed: nothing written, the panel stays.
    child<QPushButton>(&panel, "mPerformButton")->click();
    // With no answer queued, the chooser returns "", so nothing is written and the panel is not
    // accepted.
    EXPECT_NE(panel.result(), QDialog::Accepted);
    // The reader's own score file is refused; asked again, a good place.
    s.answers = {scores, target};
    child<QPushButton>(&panel, "mPerformButton")->click();
    // Only one alert is shown: the first answer is refused, and the second is taken without
    // complaint.
    EXPECT_EQ(s.site.alertTexts(), std::vector<std::string>{"ExportTargetRefused"});
    EXPECT_EQ(s.read(scores), storeBefore);
    // Tab-separated with "\r" line ends: a header line, then one row per score, with the percent
    // padded to three characters (" 80").
    EXPECT_EQ(s.read(target), "Words/Min\tComprehension Score\tDate\tTime\tRead Mode\tStory Set\tStory Name\r"
                              "312\t 80\t03/14/2008\t09:05\tSelf-Paced (Non-Flashing)\tSet One\tA\r");
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    // Three offers: the dismissed run, the refused target, and the retry that was written.
    EXPECT_EQ(s.offered, (std::vector<std::string>{"Untitled.txt", "Untitled.txt", "Untitled.txt"}));

    // CSV offers its own name; a failed write says where.
    ExportTestResultsPanel csv(s.context);
    csv.initialize("Ann");
    child<QRadioButton>(&csv, "mDelimiterRadioButton2")->click();
    // Earlier alerts are cleared so the check below sees only this panel's alert.
    s.site.alerts.shown.clear();
    s.answers = {s.site.external + "Missing/ann.csv"};
    child<QPushButton>(&csv, "mPerformButton")->click();
    EXPECT_EQ(s.offered.back(), "Untitled.csv");
    EXPECT_EQ(s.site.alertTexts(), std::vector<std::string>{"ExportNotSaved"});
}

TEST(ClearTestResultsPanel, RemoveSelectedRemovesThatRowsScore)
{
    PanelSite s;
    // B's percent of -1 is shown as "---%", as the check after the first removal expects.
    s.give("Ann", {selfPaced("A", 200, 80, 1), selfPaced("B", 300, -1, 2), selfPaced("C", 400, 90, 3)});
    ClearTestResultsPanel panel(s.context);
    panel.initializeWithUser("Ann");
    auto* table = child<QTableWidget>(&panel, "mTextView");
    ASSERT_EQ(table->rowCount(), 3);
    // The single column is at least 546 wide, even with rows present.
    EXPECT_GE(table->columnWidth(0), 546);
    // Row 2 is C; once it is removed, row 1 is still B.
    table->setCurrentCell(2, 0);
    s.site.alerts.answers = {0}; // Yes
    child<QPushButton>(&panel, "mRemoveItemButton")->click();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_TRUE(table->item(1, 0)->text().startsWith("Words/Min = 300; Comprehension Score = ---%"));
    s.site.alerts.answers = {0};
    // After Remove All the table is empty, Remove Selected is disabled, and the column keeps its
    // width of 546.
    child<QPushButton>(&panel, "mRemoveAllButton")->click();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>(&panel, "mRemoveItemButton")->isEnabled());
    EXPECT_EQ(table->columnWidth(0), 546);
}

// The administrator exports a class's results; a class whose members have
// no results has nothing to export.
TEST(UserResultsChooserPanel, ExportsTheClassChosen)
{
    PanelSite s;
    s.give("Admin", {selfPaced("A", 500, 90, 227178300)});
    s.give("Ann", {selfPaced("A", 312, 80, 227178300)});
    s.give("Bob", {selfPaced("B", 280, 90, 227178300)});
    s.site.addUser("Cy");
    {
        Classes c(*s.site.admin);
        c.init();
        c.addClass("Blue");
        c.addClass("Green");
        // Class 0 (Blue) holds Bob and Ann in that order; class 1 (Green) holds only Cy.
        c.addUser("Bob", 0);
        c.addUser("Ann", 0);
        c.addUser("Cy", 1);
        c.updateClasses();
    }
    UserResultsChooserPanel panel(s.context, ResultsChooserModel::Kind::Export, *s.site.admin);
    panel.initialize();
    // Ann, Bob and Cy are listed; Admin has scores but is left out.
    EXPECT_EQ(child<QTableWidget>(&panel, "mUserListTableView")->rowCount(), 3) << "no administrator";
    auto* classes = child<QTableWidget>(&panel, "mClassesListTableView");
    ASSERT_EQ(classes->rowCount(), 2);
    // Type row 1 exports by class, and delimiter row 1 is tab.
    child<QRadioButton>(&panel, "mTypeRadioButton1")->click();
    child<QRadioButton>(&panel, "mDelimiterRadioButton1")->click();

    // Green's only member, Cy, has no results, so an alert is shown and the file chooser is never
    // called.
    classes->setCurrentCell(1, 0);
    child<QPushButton>(&panel, "mActionButton")->click();
    EXPECT_EQ(s.site.alertTexts(), std::vector<std::string>{"NoTestResultsToExportErr"});
    EXPECT_TRUE(s.offered.empty()) << "no file is asked for";

    classes->setCurrentCell(0, 0);
    const std::string target = s.site.external + "Saved/blue.txt";
    s.answers = {target};
    child<QPushButton>(&panel, "mActionButton")->click();
    // The class export adds a User Name column and lists readers in class order (Bob before Ann),
    // not in alphabetical order.
    EXPECT_EQ(s.read(target),
              "User Name\tWords/Min\tComprehension Score\tDate\tTime\tRead Mode\tStory Set\tStory Name\r"
              "Bob\t280\t 90\t03/14/2008\t09:05\tSelf-Paced (Non-Flashing)\tSet One\tB\r"
              "Ann\t312\t 80\t03/14/2008\t09:05\tSelf-Paced (Non-Flashing)\tSet One\tA\r");
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    shoot(panel, "results-chooser");
}

// The same from the keyboard alone, as the keys come to the window: Tab
// leaves each table (the arrow keys choose in it), the arrow keys choose
// whose results, and Alt+E exports.
TEST(UserResultsChooserPanel, TheKeyboardAloneChoosesAClassAndExportsIt)
{
    PanelSite s;
    s.give("Ann", {selfPaced("A", 312, 80, 227178300)});
    s.give("Bob", {selfPaced("B", 280, 90, 227178300)});
    {
        Classes c(*s.site.admin);
        c.init();
        c.addClass("Blue");
        c.addClass("Green");
        c.addUser("Ann", 0);
        c.addUser("Bob", 1);
        c.updateClasses();
    }
    UserResultsChooserPanel panel(s.context, ResultsChooserModel::Kind::Export, *s.site.admin);
    panel.initialize();
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QWindow* keyboard = panel.windowHandle();
    // The reader list has the focus when the window opens, so the first Tab moves to the class
    // list.
    ASSERT_EQ(panel.focusWidget(), child<QTableWidget>(&panel, "mUserListTableView"));

    QTest::keyClick(keyboard, Qt::Key_Tab);
    ASSERT_EQ(panel.focusWidget(), child<QTableWidget>(&panel, "mClassesListTableView"));
    // Down selects the second class, Green, whose only member is Bob, as the file below shows.
    QTest::keyClick(keyboard, Qt::Key_Down);
    QTest::keyClick(keyboard, Qt::Key_Tab);
    EXPECT_EQ(panel.focusWidget(), child<QRadioButton>(&panel, "mTypeRadioButton0"));
    // Down on the focused type radio checks the next row, 1, which is the class export.
    QTest::keyClick(keyboard, Qt::Key_Down);
    EXPECT_TRUE(child<QRadioButton>(&panel, "mTypeRadioButton1")->isChecked());

    const std::string target = s.site.external + "Saved/green.txt";
    s.answers = {target};
    QTest::keyClick(keyboard, Qt::Key_E, Qt::AltModifier);
    // A mnemonic clicks its button a moment later, as the button is seen down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.result() == QDialog::Accepted; })) << "Alt+E did nothing";
    // No delimiter was chosen, so row 0, ";", is used.
    EXPECT_EQ(s.read(target), "User Name;Words/Min;Comprehension Score;Date;Time;Read Mode;Story Set;Story Name\r"
                              "Bob;280; 90;03/14/2008;09:05;Self-Paced (Non-Flashing);Set One;B\r");
}

TEST(UserResultsChooserPanel, ViewRowsOpenTheirPanels)
{
    PanelSite s;
    s.give("Ann", {selfPaced("A", 312, 80, 1)});
    UserResultsChooserPanel panel(s.context, ResultsChooserModel::Kind::View, *s.site.admin);
    panel.initialize();
    ModalWatch watch;
    // View rows 0, 2 and 4 each open a panel; row 4 opens the graphs.
    for (int row : {0, 2, 4}) {
        child<QRadioButton>(&panel, QString("mTypeRadioButton%1").arg(row).toUtf8().constData())->click();
        child<QPushButton>(&panel, "mActionButton")->click();
    }
    EXPECT_EQ(watch.titles(), (std::vector<QString>{"Test Results", "Test Results", "Test Result Graphs"}));
    // No class: the class rows say so and open nothing.
    child<QRadioButton>(&panel, "mTypeRadioButton3")->click();
    child<QPushButton>(&panel, "mActionButton")->click();
    // Row 3 needs a class; with none defined it shows "NoClasses" and opens no panel, so the count
    // stays at three.
    EXPECT_EQ(s.site.alertTexts(), std::vector<std::string>{"NoClasses"});
    EXPECT_EQ(watch.titles().size(), 3u);
}

// The commands: the reader's own results over the hidden window; the
// administrator's choosers, or in the single-user edition the panels of
// the reader logged on; "AdminOnly" for anyone else.
TEST(ResultsCommands, EachOpensItsPanelForWhoMayUseIt)
{
    // `edition` builds the QorAdmin, and `panel` is the title expected from the modal dialog.
    struct Case {
        int edition;
        const char* user;
        void (*command)(QWidget*, const ResultsContext&, QorAdmin&);
        const char* panel; // nullptr: refused
    };
    const Case cases[] = {
        {3, "Ann", viewOwnTestResults, "Test Results"},
        {3, "Admin", viewUserTestResults, "View User Test Results"},
        {3, "Admin", clearUserTestResults, "Clear User Test Results"},
        {3, "Admin", exportUserTestResults, "Export User Test Results"},
        {3, "Ann", viewUserTestResults, nullptr},
        {3, "Ann", clearUserTestResults, nullptr},
        {3, "Ann", exportUserTestResults, nullptr},
        {1, "QorUser", clearUserTestResults, "Remove Test Results"},
        {1, "QorUser", exportUserTestResults, "Export Test Results"},
    };
    for (const Case& c : cases) {
        PanelSite s;
        QorAdmin admin(s.site.external, c.edition);
        s.site.addUser(c.user);
        // The command checks the reader who is logged on, so the login must succeed first.
        ASSERT_TRUE(admin.setTheUser(c.user));
        QWidget window;
        window.show();
        std::vector<bool> windowShown;
        // Each opened dialog records whether the parent window was visible at that moment.
        ModalWatch watch([&](QWidget*) { windowShown.push_back(window.isVisible()); });
        c.command(&window, s.context, admin);
        admin.logoff();
        // A refused command opens nothing and shows exactly one "AdminOnly".
        if (!c.panel) {
            EXPECT_TRUE(watch.titles().empty()) << c.user;
            EXPECT_EQ(s.site.alertTexts(), std::vector<std::string>{"AdminOnly"});
            continue;
        }
        EXPECT_EQ(watch.titles(), std::vector<QString>{c.panel});
        EXPECT_TRUE(s.site.alertTexts().empty()) << c.panel;
        // Every command leaves its parent window visible once its panel is closed.
        EXPECT_TRUE(window.isVisible()) << c.panel;
        // Only the reader's own results open over a hidden parent, which shows again afterwards.
        if (c.command == viewOwnTestResults) {
            EXPECT_EQ(windowShown, std::vector<bool>{false});
        }
    }
}

} // namespace
} // namespace qor
