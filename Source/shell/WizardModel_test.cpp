// The launcher's rules: the pages a reader may open, the opening, the
// expert page's check box, the administrator's task table and every task
// started through the launcher.
#include "shell/WizardModel.h"

#include "shell/Messages.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "shell/WizardTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using testing_wizard::FakeWizardSettings;
using testing_wizard::LoggingWizardWindow;
namespace page = wizardpage;

struct Fixture {
    Fixture()
    {
        MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
        PlatformServices services;
        services.alerts = &alerts;
        installPlatform(services);
        for (std::string_view name : {note::kPerformMenuTask, note::kPerformAdminTask})
            subs.push_back(bus.subscribe(name, [this, name](const Notification& n) {
                log.push_back((name == note::kPerformMenuTask ? "menu:" : "admin:") + std::to_string(n.intValue()));
                settings.brs = brsAfterTask;
            }));
    }
    ~Fixture()
    {
        installPlatform({});
        MessageTables::setFolder("");
    }
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> out;
        for (const AlertRequest& r : alerts.shown)
            out.push_back(r.message);
        return out;
    }
    static std::string error(const char* key) { return MessageTables::localizedString(key, table::kError); }

    FakeWizardSettings settings;
    std::vector<std::string> log;
    LoggingWizardWindow window{log};
    NotificationBus bus;
    std::vector<Subscription> subs;
    RecordingAlerts alerts;
    int brsAfterTask = 0;
    WizardModel model{settings, window, bus};
};

// Edition x page x administrator x the site's page lockouts.
TEST(WizardPages, WhoMayOpenWhichPage)
{
    struct Case {
        int edition;
        std::string_view page;
        bool admin;
        bool menuLocked, expertLocked;
        bool allowed;
        std::string_view refusal;
    } cases[] = {
        // The course page is everyone's.
        {3, page::kCourse, false, true, true, true, ""},
        {2, page::kCourse, true, true, true, true, ""},
        // Menu and expert pages: open unless the site closes them, and
        // then still open to the administrator.
        {3, page::kMenu, false, false, false, true, ""},
        {3, page::kMenu, false, true, false, false, "AdminLockedAccess"},
        {3, page::kMenu, false, false, true, true, ""},
        {4, page::kMenu, true, true, true, true, ""},
        {3, page::kExpert, false, false, false, true, ""},
        {2, page::kExpert, false, false, true, false, "AdminLockedAccess"},
        {3, page::kExpert, false, true, false, true, ""},
        {3, page::kExpert, true, true, true, true, ""},
        // The administrator's page.
        {3, page::kAdmin, false, false, false, false, "AdminOnlyAccess"},
        {4, page::kAdmin, false, true, true, false, "AdminOnlyAccess"},
        {2, page::kAdmin, true, false, false, true, ""},
        // The single-reader edition opens every page, lockouts or not.
        {1, page::kMenu, false, true, true, true, ""},
        {1, page::kExpert, false, true, true, true, ""},
        {1, page::kAdmin, false, true, true, true, ""},
        // A label that names no page is never opened, and says nothing.
        {3, "Drills", true, false, false, false, ""},
        {1, "", true, false, false, false, ""},
        {3, "admin", true, false, false, false, ""},
    };
    for (const Case& c : cases) {
        const PageDecision d = pageRule(c.edition, c.page, c.admin, {false, c.menuLocked, c.expertLocked});
        EXPECT_EQ(d.allowed, c.allowed) << c.edition << " " << c.page << " admin " << c.admin;
        EXPECT_EQ(d.refusalKey, c.refusal) << c.edition << " " << c.page << " admin " << c.admin;
    }
}

TEST(WizardPages, ARefusedPageSaysWhyAndTheShownPageStays)
{
    Fixture f;
    f.settings.site.menuMode = true;
    f.model.open(false);
    EXPECT_FALSE(f.model.choosePage(page::kMenu));
    EXPECT_FALSE(f.model.choosePage(page::kAdmin));
    EXPECT_EQ(f.model.page(), page::kCourse);
    EXPECT_EQ(f.alertTexts(), (std::vector<std::string>{f.error("AdminLockedAccess"), f.error("AdminOnlyAccess")}));
    EXPECT_EQ(f.alerts.shown[0].severity, kSeverityInformational);
    EXPECT_TRUE(f.model.choosePage(page::kExpert));
    EXPECT_EQ(f.model.page(), page::kExpert);
}

// The page the launcher opens on, from the course flag and "TabLabel".
TEST(WizardOpening, OpensOnTheKeptPageWhenTheReaderMayStillOpenIt)
{
    struct Case {
        const char* stored;  // null: nothing stored
        bool coursePage;
        bool admin;
        bool menuLocked;
        std::string_view opens;
        bool tracking;
    } cases[] = {
        {nullptr, false, false, false, page::kCourse, false},
        {"Menu Mode", false, false, false, page::kMenu, true},
        {"Expert Mode", false, false, false, page::kExpert, true},
        {"Menu Mode", true, false, false, page::kCourse, false},
        {"Admin", false, true, false, page::kAdmin, false},
        // No longer allowed, or not a page at all: the course page, silently.
        {"Admin", false, false, false, page::kCourse, false},
        {"Menu Mode", false, false, true, page::kCourse, false},
        {"Menu Mode", false, true, true, page::kMenu, true},
        {"Games", false, true, false, page::kCourse, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        if (c.stored)
            f.settings.strings[std::string(wizardkey::kTabLabel)] = c.stored;
        f.settings.admin = c.admin;
        f.settings.site.menuMode = c.menuLocked;
        f.model.open(c.coursePage);
        EXPECT_EQ(f.model.page(), c.opens) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(f.model.trackingFromOpening(), c.tracking) << (c.stored ? c.stored : "(none)");
        EXPECT_TRUE(f.alerts.shown.empty());
    }
}

// "LastAdminMode" is checked against the edition's table before anything
// is shown: a row outside it selects nothing and leaves the description.
TEST(WizardOpening, TheKeptTaskRowIsCheckedBeforeItsDescriptionIsShown)
{
    struct Case {
        int edition;
        int stored;
        int row;
        const char* key;
    } cases[] = {
        {3, 0, 0, "msg316"},   // the default: the first heading
        {3, 4, 4, "msg244"},
        {4, 3, 3, "msg243"},
        {3, 67, 67, "msg276"},
        {3, 68, -1, ""},
        {3, -1, -1, ""},       // kept when nothing was selected
        {2, -2147483647 - 1, -1, ""},
        {2, 2147483647, -1, ""},
        {1, 34, 34, "msg275"},
        {1, 40, -1, ""},       // a row of the longer list only
    };
    for (const Case& c : cases) {
        Fixture f;
        f.settings.editionNumber = c.edition;
        f.settings.ints[std::string(wizardkey::kLastAdminMode)] = c.stored;
        f.model.open(false);
        EXPECT_EQ(f.model.adminRow(), c.row) << c.edition << " " << c.stored;
        EXPECT_EQ(f.model.adminMessageKey(), c.key) << c.edition << " " << c.stored;
    }

    // Reopened with a row out of range, the launcher keeps what it showed.
    Fixture f;
    f.settings.ints[std::string(wizardkey::kLastAdminMode)] = 9;
    f.model.open(false);
    f.settings.ints[std::string(wizardkey::kLastAdminMode)] = 500;
    f.model.open(false);
    EXPECT_EQ(f.model.adminRow(), 9);
    EXPECT_EQ(f.model.adminMessage(), MessageTables::localizedString("msg249", table::kWizard));
}

TEST(WizardOpening, TitleAndQuitButtonsByEdition)
{
    for (int edition : {1, 2, 3, 4}) {
        Fixture f;
        f.settings.editionNumber = edition;
        f.settings.user = "Bo \"%@\" %d";
        f.model.open(false);
        EXPECT_EQ(f.model.title(), edition == 1 ? "Wizard" : "Wizard (User - Bo \"%@\" %d)");
        EXPECT_EQ(f.model.quitTitle(), edition == 1 ? "Quit" : "Logoff");
        EXPECT_EQ(f.model.quitLogsOff(), edition != 1);
    }
}

TEST(WizardExpertCheck, StoresTheOppositeUnlessTheSiteKeepsTheLauncherOn)
{
    Fixture f;
    f.model.open(false);
    EXPECT_FALSE(f.model.expertChecked());  // "WizardScreen" is on by default
    f.model.expertCheckClicked(true);
    EXPECT_TRUE(f.model.expertChecked());
    EXPECT_FALSE(f.settings.boolValue(wizardkey::kWizardScreen));
    f.model.open(false);
    EXPECT_TRUE(f.model.expertChecked());
    f.model.expertCheckClicked(false);
    EXPECT_TRUE(f.settings.boolValue(wizardkey::kWizardScreen));
    EXPECT_TRUE(f.alerts.shown.empty());

    // Under the site's lockout the box shows the launcher on, and a click
    // springs back without touching the reader's own choice, even for the
    // administrator.
    Fixture g;
    g.settings.admin = true;
    g.settings.bools[std::string(wizardkey::kWizardScreen)] = false;
    g.settings.site.wizardScreen = true;
    g.model.open(false);
    EXPECT_FALSE(g.model.expertChecked());
    g.model.expertCheckClicked(true);
    EXPECT_FALSE(g.model.expertChecked());
    EXPECT_EQ(g.alertTexts(), std::vector<std::string>{g.error("MiscFeature")});
    EXPECT_FALSE(g.settings.boolValue(wizardkey::kWizardScreen));
    EXPECT_TRUE(g.settings.stored.empty());
}

TEST(WizardAdminTasks, PerformRunsTheSelectedTaskOnly)
{
    Fixture f;
    f.settings.admin = true;
    f.settings.ints[std::string(wizardkey::kLastAdminMode)] = -1;
    f.model.open(false);
    // Nothing selected: nothing happens.
    f.model.performAdminTask();
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.alerts.shown.empty());
    // A heading is not a task.
    ASSERT_TRUE(f.model.selectAdminRow(12));
    f.model.performAdminTask();
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.alertTexts(), std::vector<std::string>{f.error("AdminHeadingError")});
    // A task: the launcher gets out of the way while its code is posted.
    ASSERT_TRUE(f.model.selectAdminRow(18));
    EXPECT_EQ(f.model.adminMessage(), MessageTables::localizedString("msg284", table::kWizard));
    f.model.performAdminTask();
    EXPECT_EQ(f.log, (std::vector<std::string>{"hide", "admin:1483", "show"}));
    // Rows outside the table are refused and change nothing.
    EXPECT_FALSE(f.model.selectAdminRow(-1));
    EXPECT_FALSE(f.model.selectAdminRow(68));
    EXPECT_EQ(f.model.adminRow(), 18);
}

// Every task started from the launcher reads the base reading speed again
// afterwards: a forced-speed test can start a self-paced one, and results,
// site requirements or a drill's test can all change it.
TEST(WizardTasks, EveryTaskRefreshesTheBaseReadingSpeedLine)
{
    for (int item = 0; item < 10; ++item) {
        Fixture f;
        f.model.open(false);
        EXPECT_EQ(f.model.brsLine(), "Your current Personal Base Reading Speed is: Undefined");
        f.brsAfterTask = 300 + item;
        f.model.performMenuItem(item);
        EXPECT_EQ(f.log, (std::vector<std::string>{"hide", "menu:" + std::to_string(100 + item), "show"}));
        EXPECT_EQ(f.model.brsLine(),
                  "Your current Personal Base Reading Speed is: " + std::to_string(300 + item) + " Words Per Minute.");
    }
    Fixture f;
    f.settings.admin = true;
    f.model.open(false);
    f.brsAfterTask = 275;
    ASSERT_TRUE(f.model.selectAdminRow(10));  // clearing results
    f.model.performAdminTask();
    EXPECT_EQ(f.model.brsLine(), personalBrsLine(275));
    // Items outside the ten post nothing.
    f.log.clear();
    f.model.performMenuItem(-1);
    f.model.performMenuItem(10);
    EXPECT_TRUE(f.log.empty());
}

TEST(WizardTasks, ArrivingOnTheCourseOrMenuPageRefreshesTheLine)
{
    Fixture f;
    f.model.open(false);
    f.settings.brs = 410;
    EXPECT_TRUE(f.model.choosePage(page::kExpert));
    EXPECT_EQ(f.model.brsLine(), personalBrsLine(0));
    EXPECT_TRUE(f.model.choosePage(page::kMenu));
    EXPECT_EQ(f.model.brsLine(), personalBrsLine(410));
    f.settings.brs = 0;
    EXPECT_TRUE(f.model.choosePage(page::kCourse));
    EXPECT_EQ(f.model.brsLine(), "Your current Personal Base Reading Speed is: Undefined");
}

TEST(WizardClosing, BothWaysOutKeepThePageAndTheTaskRow)
{
    Fixture f;
    f.settings.admin = true;
    f.model.open(false);
    EXPECT_FALSE(f.model.didQuit());
    ASSERT_TRUE(f.model.choosePage(page::kAdmin));
    ASSERT_TRUE(f.model.selectAdminRow(7));
    f.model.quit();
    EXPECT_TRUE(f.model.didQuit());
    EXPECT_EQ(f.settings.stringValue(wizardkey::kTabLabel), page::kAdmin);
    EXPECT_EQ(f.settings.intValue(wizardkey::kLastAdminMode), 7);

    // The next opening starts afresh and opens where the reader left.
    f.model.open(false);
    EXPECT_FALSE(f.model.didQuit());
    EXPECT_EQ(f.model.page(), page::kAdmin);
    EXPECT_EQ(f.model.adminRow(), 7);
    ASSERT_TRUE(f.model.choosePage(page::kExpert));
    f.model.clearAdminSelection();
    f.model.enterReadingWindow();
    EXPECT_FALSE(f.model.didQuit());
    EXPECT_EQ(f.settings.stringValue(wizardkey::kTabLabel), page::kExpert);
    EXPECT_EQ(f.settings.intValue(wizardkey::kLastAdminMode), -1);
}

TEST(WizardPictures, OneByEditionAndTheHomePictureOtherwise)
{
    EXPECT_EQ(wizardPictureName(1), "qhm_wizard.png");
    EXPECT_EQ(wizardPictureName(2), "qst_wizard.png");
    EXPECT_EQ(wizardPictureName(3), "qsx_wizard.png");
    EXPECT_EQ(wizardPictureName(4), "qcm_wizard.png");
    EXPECT_EQ(wizardPictureName(0), "qhm_wizard.png");
    EXPECT_EQ(wizardPictureName(7), "qhm_wizard.png");
}

}  // namespace
}  // namespace qor
