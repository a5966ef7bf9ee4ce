/*
 * Exercises the logon panel, the logon list, the preferences window and the two site panels with
 * real widget events. Each test uses a fresh testing_site::Site whose alert recorder captures
 * alert keys and supplies preset answers. The logon tests cover a typed name, a name chosen from a
 * list, the first-use state with no readers, and the read-ahead of the reader list, which must let
 * the pop-up be painted with one name before the rest arrive. The administrator test checks both
 * the refusal for another reader and the single panel the administrator gets. The site panel tests
 * re-read the options through a new GlobalOptions to see what reached the disk.
 */
#include "users/ui/LoginPanel.h"
#include "users/ui/PreferenceWindow.h"
#include "users/ui/SiteOptionsPanels.h"
#include "users/ui/UsersPanels.h"
#include "users/ui/ViewLogonsPanel.h"

#include "users/CurrentPrefs.h"
#include "users/UsersTestSupport.h"
#include "testing/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>
#include <functional>

namespace qor {
namespace {

using testing_site::Site;

// With QOR_PANEL_SHOTS set, each panel is also saved to /tmp as a PNG to
// look at.
void shoot(QWidget& w, const char* name)
{
    if (!std::getenv("QOR_PANEL_SHOTS"))
        return;
    // Resizing to the layout's preferred size first, so the saved image is not cut to whatever
    // size the panel happened to have.
    w.adjustSize();
    w.grab().save(QString("/tmp/quorlinth-%1.png").arg(name));
}

// Clicks a check box on its box, whatever the width its layout gave it.
void clickCheck(QCheckBox* box)
{
    // Six pixels in, at mid-height, is on the indicator even when the layout stretches the box
    // wide.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

TEST(LoginPanelWidget, ReturnInAnEmptyNameFieldAlertsOnce)
{
    Site s;
    s.addUser("Admin", "pw");
    LoginPanel panel(*s.admin, *s.site);
    panel.initialize();
    panel.show();
    ASSERT_TRUE(panel.userNameField()->isVisible());
    // With a single reader, the name field starts filled with that reader's name.
    EXPECT_EQ(panel.userNameField()->text(), "Admin");
    panel.userNameField()->setFocus();
    panel.userNameField()->selectAll();
    // Select-all followed by Backspace empties the field, so the Return that follows alerts
    // "UserNameBlank".
    QTest::keyClick(panel.userNameField(), Qt::Key_Backspace);
    QTest::keyClick(panel.userNameField(), Qt::Key_Return);
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"UserNameBlank"});
    // Leaving the field runs nothing.
    panel.passwordField()->setFocus();
    panel.userNameField()->setFocus();
    QTest::keyClick(panel.userNameField(), Qt::Key_Return);
    EXPECT_EQ(s.alerts.shown.size(), 2u);
    EXPECT_TRUE(panel.isVisible());
}

TEST(LoginPanelWidget, ANewReaderTypedWithTheKeyboard)
{
    Site s;
    s.addUser("Admin", "pw");
    LoginPanel panel(*s.admin, *s.site);
    panel.initialize();
    panel.show();
    // The repeat-password field stays hidden while the name is an existing reader's.
    EXPECT_FALSE(panel.passwordAgainField()->isVisible());
    panel.userNameField()->selectAll();
    // "Nora" is not a reader, so Return shows the repeat field and moves focus to the password
    // field instead of logging on.
    QTest::keyClicks(panel.userNameField(), "Nora");
    QTest::keyClick(panel.userNameField(), Qt::Key_Return);  // name handler, then Start
    EXPECT_TRUE(panel.passwordAgainField()->isVisible());
    EXPECT_TRUE(s.alerts.shown.empty());
    EXPECT_EQ(panel.focusWidget(), panel.passwordField());
    QTest::keyClicks(panel.passwordField(), "abc");
    QTest::keyClicks(panel.passwordAgainField(), "abc");
    shoot(panel, "login-new-reader");
    QTest::keyClick(panel.passwordAgainField(), Qt::Key_Return);
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(s.admin->userName(), "Nora");
    std::string stored;
    EXPECT_EQ(s.admin->getPassword(stored, "Nora"), PasswordRead::Read);
    EXPECT_EQ(stored, "\x01\xFC\x9C");
}

TEST(LoginPanelWidget, TheListOfReaders)
{
    Site s;
    s.addUser("Admin", "pw");
    s.addUser("Bob", "pw");
    s.addUser("Carl");
    MiscOptions misc = s.site->miscValues();
    // Turning both options off makes the panel show the reader list in place of the name field.
    misc.forceUsersToLogon = 0;
    misc.addUserFromLogonScreen = 0;
    ASSERT_TRUE(s.site->saveMiscValues(misc));
    LoginPanel panel(*s.admin, *s.site);
    panel.initialize();
    panel.show();
    EXPECT_FALSE(panel.userNameField()->isVisible());
    ASSERT_TRUE(panel.userNameMenu()->isVisible());
    ASSERT_EQ(panel.userNameMenu()->count(), 3);
    shoot(panel, "login-list");
    panel.userNameMenu()->activated(2);  // Carl, who has no password
    EXPECT_TRUE(panel.passwordAgainField()->isVisible());
    panel.userNameMenu()->setCurrentIndex(1);
    panel.userNameMenu()->activated(1);
    EXPECT_FALSE(panel.passwordAgainField()->isVisible());
    QTest::keyClicks(panel.passwordField(), "pw");
    QTest::mouseClick(panel.startButton(), Qt::LeftButton);
    EXPECT_EQ(s.admin->userName(), "Bob");
}

// A site whose readers choose their name from the list: "aBe" comes first
// (letter case ignored, ties by bytes; a file is no reader).
void listSite(Site& s)
{
    // With letter case ignored, "aBe" ties with "abe" and wins on bytes because 'B' sorts before
    // 'b'. Both sort before "Admin" ('b' before 'd') and "Zoe", which gives aBe, abe, Admin, Zoe.
    for (const char* name : {"Zoe", "abe", "Admin", "aBe"})
        s.addUser(name, "pw");
    // A plain file in the readers' folder would sort first as "Aaron", but it is not listed.
    ASSERT_EQ(fs::writeNewFile(s.users() + "Aaron", "not a reader"), fs::kNoErr);
    MiscOptions misc = s.site->miscValues();
    misc.forceUsersToLogon = 0;
    misc.addUserFromLogonScreen = 0;
    ASSERT_TRUE(s.site->saveMiscValues(misc));
}

// Notes what the pop-up holds when it is first painted.
struct FirstPaintOf : QObject {
    QString current;
    int count = -1;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The count < 0 test records only the first paint; returning false lets the paint go
        // ahead.
        if (e->type() == QEvent::Paint && count < 0) {
            auto* menu = static_cast<QComboBox*>(o);
            current = menu->currentText();
            count = menu->count();
        }
        return false;
    }
};

// With the readers read ahead, the panel is painted with the current name
// the whole list gives, the other names put in after that paint.
TEST(LoginPanelWidget, AListReadAheadIsPaintedBeforeItsOtherNames)
{
    Site s;
    listSite(s);
    const QStringList whole{"aBe", "abe", "Admin", "Zoe"};
    // The read-ahead starts before the panel is built, as runLoginPanel does.
    ReadersReadAhead ahead(s.admin->usersFolder());
    LoginPanel panel(*s.admin, *s.site);
    panel.initialize();
    FirstPaintOf seen;
    panel.userNameMenu()->installEventFilter(&seen);
    panel.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return seen.count >= 0 && panel.userNameMenu()->count() == whole.size(); }));
    EXPECT_EQ(seen.current, "aBe");
    EXPECT_EQ(seen.count, 1);  // the other names did not hold the paint up
    QStringList shown;
    for (int i = 0; i < panel.userNameMenu()->count(); ++i)
        shown << panel.userNameMenu()->itemText(i);
    EXPECT_EQ(shown, whole);
    EXPECT_EQ(panel.userNameMenu()->currentText(), "aBe");
    EXPECT_EQ(panel.controller().menuItems(), (std::vector<std::string>{"aBe", "abe", "Admin", "Zoe"}));
}

// A reader who uses the list or presses Start before the other names are
// in gets what the whole list gives.
TEST(LoginPanelWidget, AListUsedBeforeItsOtherNamesAreInActsAsTheWholeList)
{
    struct Row {
        const char* action;
        std::function<void(QComboBox*)> act;
        const char* loggedOn;
    };
    // Each row acts while the pop-up holds a single name. Down selects the second name of the
    // whole list, and typing "zo" finds Zoe, although neither abe nor Zoe was loaded yet.
    const std::vector<Row> rows = {
        {"Start at once", [](QComboBox*) {}, "aBe"},
        {"Down in the list", [](QComboBox* m) { QTest::keyClick(m, Qt::Key_Down); }, "abe"},
        {"a name typed", [](QComboBox* m) { QTest::keyClicks(m, "zo"); }, "Zoe"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        // A fresh site for each row, so a logon from one row cannot carry over to the next.
        Site s;
        listSite(s);
        ReadersReadAhead ahead(s.admin->usersFolder());
        LoginPanel panel(*s.admin, *s.site);
        panel.initialize();
        ASSERT_EQ(panel.userNameMenu()->count(), 1);  // before any paint
        row.act(panel.userNameMenu());
        QTest::keyClicks(panel.passwordField(), "pw");
        QTest::mouseClick(panel.startButton(), Qt::LeftButton);
        EXPECT_TRUE(s.alerts.shown.empty());
        EXPECT_EQ(s.admin->userName(), row.loggedOn);
        EXPECT_EQ(panel.result(), QDialog::Accepted);
    }
}

TEST(LoginPanelWidget, FirstUseAndQuit)
{
    Site s;
    LoginPanel panel(*s.admin, *s.site);
    panel.initialize();
    panel.show();
    EXPECT_TRUE(panel.passwordAgainField()->isVisible());
    EXPECT_EQ(panel.userNameField()->text(), "Admin");
    shoot(panel, "login-first-use");
    // Only the Quit button closes the panel, and the controller then reports quit.
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.isVisible());  // Escape does not quit
    QTest::mouseClick(panel.quitButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(panel.controller().quit());
}

TEST(ViewLogonsWidget, ClearALogon)
{
    Site s;
    s.addUser("Admin", "pw");
    s.addUser("Bob");
    s.addUser("Carl");
    // Three lock files are made but the table shows two rows, so the administrator's own lock is
    // not listed.
    fs::createFile(s.userFile("Bob", "LockFile"));
    fs::createFile(s.userFile("Carl", "LockFile"));
    fs::createFile(s.userFile("Admin", "LockFile"));
    ViewLogonsPanel panel(*s.admin);
    panel.initialize();
    panel.show();
    ASSERT_EQ(panel.table()->rowCount(), 2);
    shoot(panel, "view-logons");
    // Nothing is selected, so the alert "UserNotSelectedErr" is shown and nothing is cleared.
    QTest::mouseClick(panel.logoffButton(), Qt::LeftButton);
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"UserNotSelectedErr"});
    // Row 1 is Carl; a reply of 0 confirms "LogoffUser" and deletes only his lock.
    panel.table()->setCurrentCell(1, 0);
    s.alerts.answers = {0};
    QTest::mouseClick(panel.logoffButton(), Qt::LeftButton);
    EXPECT_EQ(s.alertTexts().back(), "LogoffUser");
    EXPECT_FALSE(fs::exists(s.userFile("Carl", "LockFile")));
    EXPECT_TRUE(fs::exists(s.userFile("Bob", "LockFile")));
    ASSERT_EQ(panel.table()->rowCount(), 1);
    EXPECT_EQ(panel.table()->item(0, 0)->text(), "Bob");
}

// The logon list and the two site panels are the administrator's: any
// other reader is told "AdminOnly", sees no panel, and no lock is cleared.
TEST(AdministratorPanels, OpenOnlyForTheAdministrator)
{
    struct Entry {
        const char* name;
        std::function<void(QorAdmin&, GlobalOptions&)> run;
    } entries[] = {
        {"view logons", [](QorAdmin& a, GlobalOptions&) { runViewLogonsPanel(nullptr, a); }},
        {"base reading speed", [](QorAdmin& a, GlobalOptions& g) { runBaseReadingSpeedPanel(nullptr, a, g); }},
        {"miscellaneous", [](QorAdmin& a, GlobalOptions& g) { runMiscellaneousOptionsPanel(nullptr, a, g); }},
    };
    for (const Entry& e : entries) {
        Site s;
        s.addUser("Admin", "pw");
        s.addUser("Ann");
        s.addUser("Bob");
        fs::createFile(s.userFile("Bob", "LockFile"));
        ASSERT_TRUE(s.admin->setTheUser("Ann"));
        {
            ModalWatch panels([](QWidget* panel) {
                // Whatever opens is asked to clear every logon it lists.
                auto* logons = qobject_cast<ViewLogonsPanel*>(panel);
                // At most four tries, so a panel whose rows do not go away cannot loop forever.
                for (int left = 4; logons && logons->table()->rowCount() > 0 && left > 0; --left) {
                    logons->table()->setCurrentCell(0, 0);
                    QTest::mouseClick(logons->logoffButton(), Qt::LeftButton);
                }
            });
            // Answers are ready in case a confirmation is asked.
            s.alerts.answers = {0, 0, 0, 0};
            e.run(*s.admin, *s.site);
            EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"AdminOnly"}) << e.name;
            EXPECT_TRUE(panels.titles().empty()) << e.name;
        }
        // Bob's lock surviving shows that no logon was cleared for the refused reader.
        EXPECT_TRUE(fs::exists(s.userFile("Bob", "LockFile"))) << e.name;

        s.alerts.shown.clear();
        // The same entry point, run as the administrator, opens exactly one panel without any
        // alert.
        ASSERT_TRUE(s.admin->setTheUser("Admin"));
        ModalWatch panels;
        e.run(*s.admin, *s.site);
        EXPECT_TRUE(s.alerts.shown.empty()) << e.name;
        EXPECT_EQ(panels.titles().size(), 1u) << e.name;
    }
}

// A two-row key map: functions Play and Stop with keys P and S; defaultValues() changes them to
// Space and Escape.
class TwoKeys final : public KeyMapTable {
public:
    int functionCount() const override { return 2; }
    std::string functionByIndex(int i) const override { return i ? "Stop" : "Play"; }
    std::string keyStrokeByIndex(int i) const override { return keys[static_cast<size_t>(i)]; }
    void defaultValues() override { keys = {"Space", "Escape"}; }
    std::vector<std::string> keys{"P", "S"};
};

TEST(PreferenceWindowWidget, ChecksAndKeys)
{
    Site s;
    CurrentPrefs prefs(*s.admin);
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    PreferenceWinController controller(prefs);
    TwoKeys keys;
    controller.setKeyMap(&keys);
    std::vector<bool> announced;
    controller.setTooltipsChanged([&](bool on) { announced.push_back(on); });
    std::vector<int> edited;
    PreferenceWindow window(controller, [&](QWidget*, int row) {
        edited.push_back(row);
        keys.keys[static_cast<size_t>(row)] = "F9";
    });
    window.windowDidLoad();
    window.show();
    // A newly loaded preferences file has the tooltips check on.
    EXPECT_TRUE(window.tooltipsCheck()->isChecked());
    shoot(window, "preferences");
    // Unchecking it reports false once through the hook and stores Tooltips as false.
    clickCheck(window.tooltipsCheck());
    EXPECT_EQ(announced, std::vector<bool>{false});
    EXPECT_FALSE(prefs.boolValue("Tooltips"));

    window.tabs()->setCurrentIndex(1);
    shoot(window, "preferences-keys");
    ASSERT_EQ(window.keyTable()->rowCount(), 2);
    window.keyTable()->setCurrentCell(1, 0);
    // Emitting the double-click signal runs the edit hook for row 1, whose stub sets F9; the table
    // then shows F9, so it is refreshed from the key map.
    emit window.keyTable()->cellDoubleClicked(1, 0);
    EXPECT_EQ(edited, std::vector<int>{1});
    EXPECT_EQ(window.keyTable()->item(1, 1)->text(), "F9");
}

TEST(SitePanelWidgets, BaseReadingSpeed)
{
    Site s;
    BaseReadingSpeedPanel panel(*s.site);
    panel.initialize();
    panel.show();
    shoot(panel, "base-reading-speed");
    EXPECT_TRUE(panel.lowWordsPerMinute()->isEnabled());
    // After the click the spin box is disabled, yet the 33 set into it is still stored as
    // lowSpeed, and the stored bExcludeLowSpeed reads 0.
    clickCheck(panel.excludeLowSpeeds());
    EXPECT_FALSE(panel.lowWordsPerMinute()->isEnabled());
    panel.lowWordsPerMinute()->setValue(33);
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    // A new GlobalOptions reads the options back from the disk rather than from the panel's
    // object.
    BrsRequirements stored = GlobalOptions(s.external, 3).brsValues();
    EXPECT_EQ(stored.bExcludeLowSpeed, 0u);
    EXPECT_EQ(stored.lowSpeed, 33u);
}

TEST(SitePanelWidgets, Miscellaneous)
{
    Site s;
    MiscellaneousOptionsPanel panel(*s.site, false);
    panel.initialize();
    panel.show();
    shoot(panel, "miscellaneous");
    EXPECT_TRUE(panel.allowNewUsers()->isEnabled());
    // The click unchecks and disables the new-readers box, and both values are stored as 0 when OK
    // is pressed.
    clickCheck(panel.forceUsersToLogon());
    EXPECT_FALSE(panel.allowNewUsers()->isChecked());
    EXPECT_FALSE(panel.allowNewUsers()->isEnabled());
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    MiscOptions stored = GlobalOptions(s.external, 3).miscValues();
    EXPECT_EQ(stored.forceUsersToLogon, 0u);
    EXPECT_EQ(stored.addUserFromLogonScreen, 0u);

    // Passing true builds the reduced panel, in which the force-logon box is hidden.
    MiscellaneousOptionsPanel reduced(*s.site, true);
    reduced.initialize();
    reduced.show();
    shoot(reduced, "miscellaneous-reduced");
    EXPECT_FALSE(reduced.forceUsersToLogon()->isVisible());
}

}  // namespace
}  // namespace qor
