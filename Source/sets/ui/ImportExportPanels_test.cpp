/*
 * Exercises the exchange panels as real widgets over models set up in a temporary set site. The
 * tests click buttons by object name and check which alerts the models raise, what the models
 * record, and whether each panel stays open. The export test feeds the model's save dialog a queue
 * of scripted answers. SlowJob is an ExchangeJob whose steps sleep, so the progress panel's delay
 * and its event pumping can be observed. shoot saves screenshots only when an environment variable
 * asks for them.
 */
#include "sets/ui/ImportExportPanels.h"

#include "base/TempFolder.h"
#include "sets/SetsTestSupport.h"
#include "shell/Messages.h"
#include "testing/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace qor {
namespace {

using testing_sets::SetSite;

// With QOR_SET_SHOTS set (and a real display, e.g. Xvfb), the panel is
// shown and the screen saved as /tmp/exchange-shot-N.png to look at.
void shoot(QWidget& w, int n)
{
    // Without the variable this returns at once, so ordinary runs neither show the panel nor run a
    // shell command.
    if (!std::getenv("QOR_SET_SHOTS"))
        return;
    w.adjustSize();
    w.move(40, 40);
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The wait lets painting finish before the shell command grabs the whole root window; the
    // command must exit with 0.
    QTest::qWait(300);
    std::string cmd = "import -window root /tmp/exchange-shot-" + std::to_string(n) + ".png";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    w.hide();
}

void click(QPushButton* b)
{
    // ASSERT leaves only this helper when the button is missing, so the test goes on and fails at
    // its later checks.
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

TEST(ExportSetPanelWidget, StaysOpenUntilTheSaveDialogGivesAPlaceOutsideTheSite)
{
    SetSite s;
    s.folder("DrillText/Grade 5");
    s.folder("DrillText/Grade 6");
    TempFolder elsewhere;
    ExportSetModel model;
    model.initializeList(catalogueOf(setKind(SetKindId::DrillText), s.external), "Drill Text", true);
    // One answer per OK press: a cancelled save dialog, a path inside the site, then a path
    // elsewhere without a suffix.
    std::vector<std::optional<std::string>> answers{std::nullopt, s.path("DrillText/x.exp"),
                                                    elsewhere / "g6"};
    std::vector<std::string> proposed;
    model.setSaveDialog(
        [&](const std::string& p) {
            // Only the proposed file name is recorded; every press proposes "Grade 6.exp", taken
            // from the chosen set.
            proposed.push_back(fs::lastComponent(p));
            auto a = answers.front();
            answers.erase(answers.begin());
            return a;
        },
        s.path("ImportExport/"));
    ExportSetPanel panel(model);
    EXPECT_EQ(panel.windowTitle(), "Export Drill Text Set");
    EXPECT_EQ(child<QLabel>(&panel, "mSetText")->text(), "Drill Text set that will be exported:");
    ASSERT_EQ(panel.setMenu()->count(), 2);
    // Index 1 selects "Grade 6", the set the later checks expect.
    panel.setMenu()->setCurrentIndex(1);
    shoot(panel, 1);
    panel.show();
    click(child<QPushButton>(&panel, "okButton")); // the save dialog cancelled
    // The cancelled save dialog makes the model refuse, so the panel stays up, and no alert is
    // raised.
    EXPECT_TRUE(panel.isVisible());
    click(child<QPushButton>(&panel, "okButton")); // inside the site
    EXPECT_TRUE(panel.isVisible());
    // The path inside the site draws exactly one "InvalidExport" alert and again leaves the panel
    // open.
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"InvalidExport"});
    click(child<QPushButton>(&panel, "okButton"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(proposed, std::vector<std::string>(3, "Grade 6.exp"));
    EXPECT_EQ(model.setName(), "Grade 6");
    // The scripted answer "g6" comes back from the model with ".exp" added.
    EXPECT_EQ(model.fileName(), elsewhere / "g6.exp");
}

TEST(ExportSetPanelWidget, CancelAndAnEmptyList)
{
    SetSite s;
    ExportSetModel model;
    model.initializeList(catalogueOf(setKind(SetKindId::Drill), s.external), "Drill", true);
    ExportSetPanel panel(model);
    // A fresh site has no Drill sets, so OK starts disabled.
    EXPECT_FALSE(child<QPushButton>(&panel, "okButton")->isEnabled());
    panel.show();
    click(child<QPushButton>(&panel, "cancelButton"));
    EXPECT_TRUE(model.canceled());
    // After Cancel no set name is recorded.
    EXPECT_FALSE(model.setName());
}

TEST(ImportSetPanelWidget, StartsWithTheProposedNameAndRefusesATakenOne)
{
    SetSite s;
    ImportSetModel model;
    model.initialize("Comprehension Test", "Grade 5.exp", true);
    model.setRules({"Grade 5"}, setKind(SetKindId::CompTest), 100);
    ImportSetPanel panel(model);
    EXPECT_EQ(panel.windowTitle(), "Import Comprehension Test Set");
    EXPECT_EQ(panel.nameField()->text(), "Grade 5.exp");
    shoot(panel, 2);
    panel.show();
    // "grade 5" is refused against the existing "Grade 5", so the taken-name check ignores case.
    panel.nameField()->setText("grade 5");
    click(child<QPushButton>(&panel, "okButton"));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"CompTestSetExists"});
    panel.nameField()->setText("Grade 5 from Elm Street");
    click(child<QPushButton>(&panel, "okButton"));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(model.setName(), "Grade 5 from Elm Street");
}

TEST(DrillSetImportConflictPanelWidget, ListsTheSetsAndForwardsDoneAndCancel)
{
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    // Runs twice, closing once with Done and once with Cancel; only Cancel leaves the model
    // canceled.
    for (bool done : {true, false}) {
        DrillSetImportConflictModel model;
        model.initializeBuf("Custom Option Sets:\r   Fast Reading\rDrill Text Sets:\r   Grade 5\r");
        DrillSetImportConflictPanel panel(model);
        // One line each.
        EXPECT_EQ(panel.textView()->toPlainText().toStdString(),
                  "Custom Option Sets:\n   Fast Reading\nDrill Text Sets:\n   Grade 5\n");
        // Four lines, each ending in a newline, give five blocks, the last one empty.
        EXPECT_EQ(panel.textView()->document()->blockCount(), 5);
        EXPECT_TRUE(panel.textView()->isReadOnly());
        EXPECT_EQ(panel.textView()->font().pointSize(), 16);
        if (done)
            shoot(panel, 3);
        panel.show();
        click(child<QPushButton>(&panel, done ? "doneButton" : "cancelButton"));
        EXPECT_FALSE(panel.isVisible());
        EXPECT_EQ(model.canceled(), !done);
    }
    MessageTables::setFolder("");
}

// A job of a few slow steps.
class SlowJob final : public ExchangeJob {
public:
    explicit SlowJob(int steps) : m_steps(steps) {}
    bool step() override
    {
        // Calls after the last step return false without sleeping or changing the count.
        if (m_done == m_steps)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_name = "file " + std::to_string(++m_done);
        // For 2 steps: the first call returns true with "file 1", the second returns false with
        // "file 2", so run calls step exactly twice.
        return m_done < m_steps;
    }
    int stepCount() const override { return m_steps; }
    int stepsDone() const override { return m_done; }
    const std::string& currentName() const override { return m_name; }
    const ExchangeFault& fault() const override { return m_fault; }

private:
    int m_steps;
    int m_done = 0;
    std::string m_name;
    ExchangeFault m_fault;
};

TEST(ExchangeProgressPanelWidget, KeepsTheEventLoopLiveAndShowsOnlyALongJob)
{
    ExchangeProgressPanel panel("Importing a Set");
    int ticks = 0;
    bool shownDuringRun = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        shownDuringRun = shownDuringRun || panel.isVisible();
    });
    // The 5 ms timer can tick only while run pumps events between steps.
    timer.start(5);
    SlowJob job(10);
    // Ten 20 ms steps take about 200 ms, well past the 50 ms delay, so the panel must appear
    // during the run and be hidden once it ends.
    panel.run(job, 50);
    EXPECT_EQ(job.stepsDone(), 10);
    EXPECT_GT(ticks, 3) << "timers ran while the job did";
    EXPECT_TRUE(panel.wasShown());
    EXPECT_TRUE(shownDuringRun);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.progressBar()->value(), 10);
    EXPECT_EQ(panel.titleField()->text(), "file 10");

    SlowJob quick(2);
    // Two 20 ms steps never reach a 10000 ms delay, and wasShown reports only this run.
    panel.run(quick, 10000);
    EXPECT_EQ(quick.stepsDone(), 2);
    EXPECT_FALSE(panel.wasShown());
}

} // namespace
} // namespace qor
