/*
 * Widget tests for the course page and the course chooser on a fresh temporary site. PageSite
 * makes one reader, turns forceCourseInOrder off and writes course files. The first test seeds a
 * log with 3 of 8 activities done and checks the table, progress, teacher text, Return and the
 * stored CurActivity. The second checks the chooser's set menu and a double click.
 */
#include "course/ui/CourseModePanel.h"
#include "course/ui/SelectCoursePanel.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/TempFolder.h"
#include "display/CurrentOptions.h"
#include "shell/NotificationBus.h"
#include "shell/ObjUtils.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "testing/ui/WidgetTestSupport.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qor {
namespace {

// One READING_TIPS activity: the keyword line, then three quoted lines holding the title, the
// description "About <title>" and the tips file.
std::string tips(const std::string& title, const std::string& file)
{
    return "READING_TIPS\n\"" + title + "\"\n\"About " + title + "\"\n\"" + file + "\"\n";
}

struct PageSite {
    // Members are initialized in declaration order: external comes from dir, admin and site take
    // external, and prefs takes admin.
    PageSite() : external(dir.path() + "/"), admin(external, 3), site(external, 3), prefs(admin)
    {
        AppFolders f;
        f.external = external;
        f.internal = external + "Quorlinth/Resources/";
        f.sharedSupport = external + "Quorlinth/SharedSupport/";
        // The folders and platform services are installed process-wide before the admin creates
        // the users folder.
        ObjUtils::setFolders(f);
        PlatformServices services;
        services.alerts = &alerts;
        installPlatform(services);
        admin.setSiteOptions(&site);
        admin.createUsersDirectory();
        fs::makeFolder(external + "Users/Reader");
        admin.setTheUser("Reader");
        prefs.loadPrefsFileForUser("Reader");
        MiscOptions misc = site.miscValues();
        // Saved before any page is made, so the page reads the changed value.
        misc.forceCourseInOrder = 0;
        site.saveMiscValues(misc);
    }
    // Uninstalls the services so the RecordingAlerts pointer does not outlive this object.
    ~PageSite() { installPlatform({}); }
    void put(const std::string& set, const std::string& file, const std::string& bytes) const
    {
        fs::makeFolders(external + "Courses/" + set);
        fs::writeFileAtomic(external + "Courses/" + set + "/" + file, bytes);
    }
    CourseModePanel::Deps deps()
    {
        return {admin, prefs, options, site, clock, bus, external};
    }

    TempFolder dir;
    std::string external;
    RecordingAlerts alerts;
    FakeClock clock;
    NotificationBus bus;
    QorAdmin admin;
    GlobalOptions site;
    CurrentPrefs prefs;
    CurrentOptions options;
};

TEST(CoursePage, ShowsTheCourseAndBeginsTheSelectedActivityWithReturn)
{
    PageSite s;
    std::string eight;
    for (int i = 0; i < 8; ++i)
        eight += tips("Tip " + std::to_string(i), "tips.txt");
    // Eight tips activities, all pointing at the same tips.txt in the same set.
    s.put("# Double Reading Speed", "Text Level 03.crs", eight);
    s.put("# Double Reading Speed", "tips.txt", "Look ahead.");
    {
        // The log is filled and goes out of scope before the page is made, so the page reads what
        // it stored: activities 0 to 2 done and CurActivity 3.
        CourseLog log(s.external + "Users/Reader/");
        log.loadLog();
        log.addActivityCourse("Text Level 03", "# Double Reading Speed", 8);
        for (int i : {0, 1, 2})
            log.setActivityAtIndex(i);
        s.prefs.setIntValue(3, "CurActivity");
    }

    QWidget launcher;
    auto* layout = new QVBoxLayout(&launcher);
    auto* page = new CourseModePanel(s.deps(), &launcher);
    layout->addWidget(page);
    launcher.show();
    launcher.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&launcher));

    QTableWidget* table = page->activityTable();
    ASSERT_EQ(table->rowCount(), 8);
    EXPECT_EQ(table->item(0, 0)->text(), "Tip 0");
    EXPECT_EQ(table->item(2, 1)->data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(table->item(3, 1)->data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(table->currentRow(), 3);
    // 3 of 8 done is 37.5, shown as 37.
    EXPECT_EQ(page->percentLabel()->text(), "37 %");
    EXPECT_EQ(page->progressBar()->value(), 37);
    EXPECT_EQ(page->teacherText()->toPlainText(), "ACTIVITY:\nTip 3\n\nAbout Tip 3");
    // No test has been taken, so the base reading speed is still undefined.
    EXPECT_EQ(page->brsLabel()->text(), "Your current Personal Base Reading Speed is: Undefined");

    // Selecting a row updates only the teacher text. Row 3 is selected again so that Return begins
    // activity 3.
    table->selectRow(5);
    EXPECT_EQ(page->teacherText()->toPlainText(), "ACTIVITY:\nTip 5\n\nAbout Tip 5");
    table->selectRow(3);

    // Return on the page begins activity 3: the tips come up over a
    // hidden launcher, and the launcher comes back with 3 marked.
    bool launcherHidden = false;
    QString shownText;
    // Runs for each modal panel shown. It records whether the launcher was hidden at that moment
    // and the text of the tips panel.
    ModalWatch watch([&](QWidget* panel) {
        launcherHidden = !launcher.isVisible();
        if (auto* text = panel->findChild<QPlainTextEdit*>("mText"))
            shownText = text->toPlainText();
    });
    table->setFocus();
    // Return on the table reaches the page's shortcut, because the focus is inside the page.
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_EQ(watch.titles().size(), 1u);
    EXPECT_EQ(watch.titles()[0], "Reading Tips");
    EXPECT_EQ(shownText, "Look ahead.");
    EXPECT_TRUE(launcherHidden);
    EXPECT_TRUE(launcher.isVisible());
    EXPECT_EQ(table->item(3, 1)->data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // With 4 of 8 done, the selection moves to row 4 and the progress reads 50.
    EXPECT_EQ(table->currentRow(), 4);
    EXPECT_EQ(page->percentLabel()->text(), "50 %");
    EXPECT_TRUE(s.alerts.shown.empty());

    // Destroying the page stores the first activity not done.
    delete page;
    EXPECT_EQ(s.prefs.intValue("CurActivity"), 4);
}

TEST(CoursePage, TheCourseChooserTakesTheCourseDoubleClicked)
{
    PageSite s;
    // Empty course files are enough for the chooser to list them.
    s.put("# Double Reading Speed", "Text Level 01.crs", "");
    s.put("# Double Reading Speed", "Text Level 02.crs", "");
    s.put("Week Courses", "Monday.crs", "");
    // With LastCourseSet stored, the chooser opens on "Week Courses" with its one course.
    s.prefs.setStringValue("Week Courses", "LastCourseSet");
    CourseChooser chooser(s.prefs, s.external);
    SelectCoursePanel panel(chooser);
    panel.initialize();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_EQ(panel.setMenu()->currentText(), "Week Courses");
    EXPECT_EQ(panel.courseList()->count(), 1);
    // Index 0 lists the two Text Level courses, with the first row current.
    panel.setMenu()->setCurrentIndex(0);
    ASSERT_EQ(panel.courseList()->count(), 2);
    EXPECT_EQ(panel.courseList()->currentRow(), 0);
    QListWidget* list = panel.courseList();
    const QRect second = list->visualItemRect(list->item(1));
    // A double click is a click followed by a double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    // The dialog accepted, and the names come from the row that was double clicked.
    EXPECT_TRUE(panel.result());
    EXPECT_EQ(panel.courseSetName(), "# Double Reading Speed");
    EXPECT_EQ(panel.courseName(), "Text Level 02");
}

}  // namespace
}  // namespace qor
