// The drill commands on screen, with the real panels: each modal panel is
// answered as a reader would, and each flashing run is looked at and then
// cancelled, so no test waits for a run to play out.
#include "drills/ui/QtDrillRunnerHost.h"

#include "base/Clock.h"
#include "display/CurrentOptions.h"
#include "drills/ui/DrillSessionPanels.h"
#include "drills/ui/SelectDrillPanels.h"
#include "sets/SetsTestSupport.h"
#include "shell/NotificationBus.h"
#include "testing/ui/WidgetTestSupport.h"
#include "tests/ui/TimedScreenTestPanel.h"
#include "users/CurrentPrefs.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <string>
#include <vector>

namespace qor {
namespace {

// A reader's scores: a fixed BRS, and every score the drill would log kept.
struct FixedScores : ScoreStore {
    // Every currentBRS call returns this value. The warm-up test sets it to 0 to run without a
    // base reading speed.
    int brs = 300;
    // Each score passed to addScore is kept here, so tests can check that a drill logs nothing.
    std::vector<ScoreRecord> added;
    // No past scores are ever reported for any reader.
    std::vector<ScoreRecord> scores(const std::string&) override { return {}; }
    bool addScore(const std::string&, const ScoreRecord& score) override
    {
        added.push_back(score);
        return true;
    }
    int currentBRS(const std::string&) override { return brs; }
};

DrillSession session(const std::string& textSet, const std::string& text, int speed)
{
    // Every session uses the same option set and option. Only the text set, the text and the speed
    // vary between tests.
    DrillSession s = DrillSession::makeNew(textSet, text, "# Standard Options", "Two words");
    s.speed = speed;
    return s;
}

struct DrillSite : testing_sets::SetSite {
    DrillSite()
    {
        logOn("Ann");
        prefs.loadPrefsFileForUser("Ann");
        // The host reads the reader's BRS through the admin, so the admin is pointed at the fixed
        // store.
        admin->setScoreStore(&scores);
        folder("DrillText/Texts");
        // Three plain texts, a, b and c, each containing its own name, so a flash can be matched
        // to its text.
        for (const char* t : {"a", "b", "c"})
            file(std::string("DrillText/Texts/") + t + ".txt", std::string("The words of text ") + t + ".");
        // A picture sequence of one picture, drawn under the shared-support folder.
        folder("DrillText/Pictures");
        // The header lines mark the file as a picture file. Its one entry refers to Eye/dot.png
        // under the shared-support folder, drawn just below.
        file("DrillText/Pictures/Dot.txt",
             "// Dot\n// QUORLINTH IMAGE FILE\n250,246,236\nEye/dot.png,0,5,5,400,0\n");
        fs::makeFolders(external + "Quorlinth/SharedSupport/Eye");
        QImage dot(40, 40, QImage::Format_RGB32);
        dot.fill(Qt::darkBlue);
        dot.save(QString::fromStdString(external + "Quorlinth/SharedSupport/Eye/dot.png"));
        // The same picture file under a set name containing a non-ASCII character, used to check
        // how names reach the file system.
        folder("DrillText/\xC3\x9C" "bungen");
        file("DrillText/\xC3\x9C" "bungen/Dot.txt", read("DrillText/Pictures/Dot.txt"));
    }
    // A drill set is a single .db file under Drills that holds the encoded drill.
    void drillSet(const std::string& set, const Drill& d) { file("Drills/" + set + ".db", encodeDrillSet({d})); }

    QtDrillRunnerHost host()
    {
        // The host gets the fixture's own window, prefs, options and bus, but the site's admin and
        // global options.
        return QtDrillRunnerHost({&window, SystemClock::instance(), *admin, prefs, options, *site, bus, external});
    }

    FixedScores scores;
    CurrentPrefs prefs{*admin};
    CurrentOptions options;
    NotificationBus bus;
    // The window the host hides while a drill runs and must show again afterwards.
    QWidget window;
};

// What a flashing run was given.
struct Flash {
    std::string caption;
    std::string banner;
    bool pictures = false;
    int speed = 0;
    int unit = 0;
    int width = 0;
    int height = 0;
};

Flash flashOf(TimedScreenTestPanel* panel)
{
    Flash f;
    f.caption = panel->caption()->text().toStdString();
    f.banner = panel->banner()->text().toStdString();
    // A non-null graphics list marks a picture run rather than a text run.
    f.pictures = panel->view().graphicsList() != nullptr;
    f.speed = panel->view().getOptions().speed;
    f.unit = panel->view().getOptions().unit;
    // The panel's size, kept so the test can check that a picture run gets a frame at least as
    // large as the picture view.
    f.width = panel->width();
    f.height = panel->height();
    return f;
}

void click(QWidget* panel, const char* button)
{
    // Buttons are found by object name, so the tests depend on the names set in the panels'
    // constructors.
    auto* b = panel->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

TEST(QtDrillRunnerHost, ADrillOfThreeSessionsRunsEachAtItsSpeedAndComesBackToTheChooser)
{
    DrillSite s;
    Drill d;
    d.name = "Three";
    d.sessions = {session("Texts", "a", 250), session("Texts", "b", 300), session("Texts", "c", 350)};
    s.drillSet("Class", d);
    s.window.show();

    std::vector<std::string> seen;
    std::vector<Flash> flashes;
    int choosers = 0;
    bool windowHidden = true;
    // ModalWatch calls this for each modal panel as it opens. Sampling the window at every panel
    // shows it stayed hidden for the whole run.
    ModalWatch watch([&](QWidget* panel) {
        windowHidden = windowHidden && !s.window.isVisible();
        if (qobject_cast<SelectDrillPanel*>(panel)) {
            seen.push_back("chooser");
            // Begin on the first chooser and Done on the second, which ends the command.
            click(panel, ++choosers == 1 ? "mBeginButton" : "mDoneButton");
        } else if (auto* info = qobject_cast<DrillSessionInfoPanel*>(panel)) {
            seen.push_back("session " + info->counterLabel()->text().toStdString());
            click(panel, "mBeginButton");
        } else if (auto* flash = qobject_cast<TimedScreenTestPanel*>(panel)) {
            seen.push_back("flash");
            flashes.push_back(flashOf(flash));
        }
    });
    QtDrillRunnerHost host = s.host();
    DrillRunner(host).performDrill();

    // Each session panel comes before its flash, and the chooser returns only after all three
    // sessions.
    EXPECT_EQ(seen, (std::vector<std::string>{"chooser", "session Session 1 of 3", "flash", "session Session 2 of 3",
                                              "flash", "session Session 3 of 3", "flash", "chooser"}));
    ASSERT_EQ(flashes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Expected speeds are 250, 300 and 350 in session order, so each flash ran at its own
        // session's speed.
        EXPECT_EQ(flashes[i].speed, 250 + 50 * static_cast<int>(i));
        EXPECT_FALSE(flashes[i].pictures);
        EXPECT_EQ(flashes[i].banner, "DRILL SESSION IN PROGRESS");
    }
    EXPECT_EQ(flashes[1].caption, "Drill Text Set: Texts, Drill Text: b");
    EXPECT_TRUE(windowHidden) << "the reading window hides while the drill runs";
    EXPECT_TRUE(s.window.isVisible()) << "and comes back after";
    EXPECT_TRUE(s.scores.added.empty()) << "a drill logs nothing";
}

TEST(QtDrillRunnerHost, AbortAtSessionTwoOfFiveBringsBackTheChooserAndLogsNothing)
{
    DrillSite s;
    Drill d;
    d.name = "Five";
    for (const char* t : {"a", "b", "c", "a", "b"})
        d.sessions.push_back(session("Texts", t, 250));
    s.drillSet("Class", d);

    std::vector<std::string> seen;
    int choosers = 0;
    ModalWatch watch([&](QWidget* panel) {
        if (qobject_cast<SelectDrillPanel*>(panel)) {
            seen.push_back("chooser");
            click(panel, ++choosers == 1 ? "mBeginButton" : "mDoneButton");
        } else if (auto* info = qobject_cast<DrillSessionInfoPanel*>(panel)) {
            const std::string counter = info->counterLabel()->text().toStdString();
            seen.push_back("session " + counter);
            // Aborting at session 2 means its flash never runs, and the runner goes straight back
            // to the chooser without playing sessions 3 to 5.
            click(panel, counter == "Session 2 of 5" ? "mAbortButton" : "mBeginButton");
        } else if (qobject_cast<TimedScreenTestPanel*>(panel)) {
            seen.push_back("flash");
        }
    });
    QtDrillRunnerHost host = s.host();
    DrillRunner(host).performDrill();

    EXPECT_EQ(seen, (std::vector<std::string>{"chooser", "session Session 1 of 5", "flash", "session Session 2 of 5",
                                              "chooser"}));
    EXPECT_TRUE(s.scores.added.empty()) << "a drill logs nothing";
}

TEST(QtDrillRunnerHost, AWarmUpPictureDrillRunsWithoutABaseReadingSpeedInItsOwnFrame)
{
    DrillSite s;
    // A BRS of 0, yet the warm-up drill must still run.
    s.scores.brs = 0;
    Drill d;
    d.name = "Eyes";
    d.sessions = {session("Pictures", "Dot", 250), session("Pictures", "Dot", 250)};
    s.drillSet("# Warm-up", d);

    std::vector<std::string> seen;
    std::vector<Flash> flashes;
    int choosers = 0;
    ModalWatch watch([&](QWidget* panel) {
        if (qobject_cast<SelectWarmupDrillPanel*>(panel)) {
            seen.push_back("chooser");
            click(panel, ++choosers == 1 ? "mBeginButton" : "mDoneButton");
        } else if (qobject_cast<DrillSessionInfoPanel*>(panel)) {
            // Recorded only so that the expected sequence can show it never appears: a warm-up
            // drill has no session panel.
            seen.push_back("session panel");
        } else if (auto* flash = qobject_cast<TimedScreenTestPanel*>(panel)) {
            seen.push_back("flash");
            flashes.push_back(flashOf(flash));
        }
    });
    QtDrillRunnerHost host = s.host();
    DrillRunner(host).performWarmupDrill();

    // Two flashes with no session panel between them, then the chooser again.
    EXPECT_EQ(seen, (std::vector<std::string>{"chooser", "flash", "flash", "chooser"}));
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_TRUE(flashes[0].pictures);
    EXPECT_EQ(flashes[0].caption, "Drill Text Set: Pictures, Drill Text: Dot");
    EXPECT_GE(flashes[0].width, kPictureViewWidth) << "a frame of its own, never empty";
    EXPECT_GE(flashes[0].height, kPictureViewHeight);
    // No alert was raised anywhere in the run.
    EXPECT_TRUE(s.alertTexts().empty());
}

TEST(QtDrillRunnerHost, WhatTheHostReadsForTheRunner)
{
    DrillSite s;
    QtDrillRunnerHost host = s.host();
    EXPECT_TRUE(host.isPictureSequence("Pictures", "Dot"));
    EXPECT_TRUE(host.isPictureSequence("\xC3\x9C" "bungen", "Dot")) << "names come as UTF-8";
    EXPECT_FALSE(host.isPictureSequence("Texts", "a"));
    // A text that doesn't exist is not a picture sequence either.
    EXPECT_FALSE(host.isPictureSequence("Texts", "missing"));
    TextBuffer text;
    ASSERT_TRUE(host.readDrillText("Texts", "b", text));
    EXPECT_EQ(text.view(), "The words of text b.");
    // A missing option set gives the default options, never a zero record.
    OptionsRecord o = host.optionsFor("No Such Set", "None");
    EXPECT_GT(o.speed, 0);
    EXPECT_GT(o.windowWidth, 0);
    // The call goes through the admin to FixedScores::currentBRS and gives 300.
    EXPECT_EQ(host.currentBRS(), 300);
    // The reader's stored speed, with a missing key read as its default.
    s.prefs.setIntValue(0, "OverrideCustomSpeed");
    // The 0 just written does not come back as 0: the override settings report a customSpeed of 1.
    EXPECT_EQ(host.overrideSettings().customSpeed, 1);
}

}  // namespace
}  // namespace qor
