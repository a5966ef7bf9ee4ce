/*
 * Drives the administrator's reader panels with real QTest mouse and key events on a throwaway
 * site from testing_site::Site, then checks both the tables and what was stored on disk. AdminSite
 * seeds an administrator with a password and a reader Bob without one, and makes the administrator
 * current. ModalWatch handles the dialogs that panels open modally: its callback acts inside the
 * child while it runs, and titles() lists the dialogs that opened. The site's alert recorder gives
 * the alert keys through alertTexts(), and alerts.answers preset the replies to confirmations.
 */
#include "users/ui/UserAdminPanels.h"

#include "users/ui/UsersPanels.h"

#include "base/Files.h"
#include "testing/ui/WidgetTestSupport.h"
#include "users/UsersTestSupport.h"
#include "users/UsersUtils.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <cstdlib>

namespace qor {
namespace {

using testing_site::Site;
using Names = std::vector<std::string>;

// Reads column 0 of every model row, so it reflects the model's contents even for rows scrolled
// out of view.
Names rows(const QTableView* table)
{
    Names out;
    const QAbstractItemModel* model = table->model();
    for (int r = 0; r < model->rowCount(); ++r)
        out.push_back(model->index(r, 0).data().toString().toStdString());
    return out;
}

// visualRect is in viewport coordinates, so the click goes to the viewport; clicking the table
// widget itself would be offset by its header.
void clickRow(QTableView* table, int row)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row, 0)).center());
}

// With QOR_PANEL_SHOTS set, the panel is also saved to /tmp as a PNG.
void shoot(QWidget& w, const char* name)
{
    // Writes nothing unless the variable is set; for example, the name "assign-users-to-classes"
    // becomes /tmp/quorlinth-assign-users-to-classes.png.
    if (std::getenv("QOR_PANEL_SHOTS"))
        w.grab().save(QString("/tmp/quorlinth-%1.png").arg(name));
}

struct AdminSite : Site {
    AdminSite()
    {
        addUser("Admin", "adminpw");
        addUser("Bob");
        // The panels refuse anyone but the administrator (see the last test), so the fixture logs
        // on as Admin.
        admin->setTheUser("Admin");
    }
    ClassList stored()
    {
        // A fresh Classes whose init() reads what is on disk, so stored() reports what was written
        // rather than what the panel holds.
        Classes classes(*admin);
        return classes.init();
    }
};

TEST(AddUserPanelWidget, TheRadioButtonsEnableThePasswordFieldsAndAddKeepsTheFocusInTheName)
{
    AdminSite s;
    // An empty chooser is enough here because this test never presses Import.
    AddUserPanel panel(*s.admin, {});
    panel.initialize();
    panel.show();
    EXPECT_FALSE(panel.password1Field()->isEnabled());
    EXPECT_TRUE(panel.userCreatesRadio()->isChecked());
    // Clicking 6 pixels in, at mid-height, lands on the radio indicator whatever width the layout
    // gave the button.
    QTest::mouseClick(panel.adminCreatesRadio(), Qt::LeftButton, {},
                      QPoint(6, panel.adminCreatesRadio()->height() / 2));
    EXPECT_TRUE(panel.password1Field()->isEnabled());
    EXPECT_TRUE(panel.password2Field()->isEnabled());

    QTest::keyClicks(panel.userNameField(), "Dana");
    QTest::keyClicks(panel.password1Field(), "pw");
    QTest::keyClicks(panel.password2Field(), "pw");
    QTest::mouseClick(panel.addButton(), Qt::LeftButton);
    EXPECT_TRUE(s.alerts.shown.empty());
    // Admin exists but is not listed, so the user table leaves the administrator out.
    EXPECT_EQ(rows(panel.userTable()), (Names{"Bob", "Dana"}));
    EXPECT_EQ(panel.userNameField()->text(), "");
    EXPECT_EQ(panel.password1Field()->text(), "");
    EXPECT_TRUE(s.admin->doesPasswordExistForUser("Dana"));
    EXPECT_EQ(panel.focusWidget(), panel.userNameField());

    // A name taken ignoring case: told, kept to correct, nothing made.
    QTest::keyClicks(panel.userNameField(), "bob");
    QTest::mouseClick(panel.addButton(), Qt::LeftButton);
    // "bob" matches Bob ignoring case, so the add is refused and the typed name stays in the field
    // for correcting.
    EXPECT_EQ(s.alertTexts(), Names{"UserNameExists"});
    EXPECT_EQ(panel.userNameField()->text(), "bob");
    EXPECT_EQ(rows(panel.userTable()), (Names{"Bob", "Dana"}));
}

TEST(AddUserPanelWidget, ImportingAListOfFiveReadersIntoTwoClasses)
{
    AdminSite s;
    const std::string list = s.external + "readers.txt";
    // Each line holds name;password;class. The five readers go into two classes: Owls gets Ann,
    // Dana and Fay, and Larks gets Carl and Eli, with Owls stored first because it appears first
    // in the list.
    fs::writeFileAtomic(list, "Ann;a1;Owls\nCarl;c1;Larks\nDana;;Owls\nEli;none;Larks\nFay;f1;Owls\n");
    // The chooser returns the path just written, so no file dialog opens.
    AddUserPanel panel(*s.admin, [&](QWidget*) { return std::optional<std::string>(list); });
    panel.initialize();
    panel.show();
    QString result;
    ModalWatch watch([&](QWidget* w) {
        auto* import = qobject_cast<ImportUserListPanel*>(w);
        // An ASSERT inside the lambda returns only from the lambda, not from the test.
        ASSERT_NE(import, nullptr);
        EXPECT_TRUE(import->semicolonRadio()->isChecked());
        shoot(*import, "import-user-list");
        QTest::mouseClick(import->browseButtonWidget(), Qt::LeftButton);
        result = import->resultLabel()->text();
        import->accept();
    });
    QTest::mouseClick(panel.importButton(), Qt::LeftButton);
    EXPECT_EQ(watch.titles(), std::vector<QString>{"Import User List"});
    EXPECT_EQ(result, "Added: 5. Replaced: 0. Left out: 0.");
    EXPECT_TRUE(s.alerts.shown.empty());
    // The list is read again from the disk.
    EXPECT_EQ(rows(panel.userTable()), (Names{"Ann", "Bob", "Carl", "Dana", "Eli", "Fay"}));
    EXPECT_EQ(s.stored(), (ClassList{{"Owls", {"Ann", "Dana", "Fay"}}, {"Larks", {"Carl", "Eli"}}}));
}

TEST(ClassesPanelWidget, NewClassAssignAndOK)
{
    AdminSite s;
    // Class A with Bob in it is written before the panel opens, so the panel starts from a stored
    // state.
    s.addUser("Cleo");
    {
        Classes classes(*s.admin);
        classes.init();
        classes.addClass("A");
        classes.addUser("Bob", "A");
        classes.updateClasses();
    }
    AddToClassesPanel panel(*s.admin);
    panel.initialize();
    panel.show();
    EXPECT_EQ(rows(panel.userTable()), (Names{"Bob", "Cleo"}));
    EXPECT_EQ(rows(panel.classTable()), Names{"A"});
    EXPECT_EQ(rows(panel.memberTable()), Names{"Bob"});
    // The first class starts selected, which is why the member table already shows A's members.
    EXPECT_EQ(panel.classTable()->currentIndex().row(), 0);

    // The name panel: a duplicate is shown in its error line until the next edit.
    ModalWatch watch([](QWidget* w) {
        auto* create = qobject_cast<CreateClassPanel*>(w);
        ASSERT_NE(create, nullptr);
        // "a" clashes with "A" ignoring case; the backspace hides the error, and "B" is then
        // accepted.
        QTest::keyClicks(create->nameField(), "a");
        QTest::mouseClick(create->createButton(), Qt::LeftButton);
        EXPECT_TRUE(create->errorLine()->isVisibleTo(create));
        EXPECT_EQ(create->errorLine()->text(), "DuplicateName");
        QTest::keyClick(create->nameField(), Qt::Key_Backspace);
        EXPECT_FALSE(create->errorLine()->isVisibleTo(create));
        QTest::keyClicks(create->nameField(), "B");
        QTest::mouseClick(create->createButton(), Qt::LeftButton);
    });
    QTest::mouseClick(panel.addClassButton(), Qt::LeftButton);
    EXPECT_EQ(watch.titles(), std::vector<QString>{"New Class"});
    EXPECT_EQ(rows(panel.classTable()), (Names{"A", "B"}));
    // The new class is on disk before OK is pressed.
    EXPECT_EQ(s.stored(), (ClassList{{"A", {"Bob"}}, {"B", {}}})); // written at once
    EXPECT_FALSE(panel.deleteMemberButton()->isEnabled());

    // Bob moves from A to B.
    clickRow(panel.userTable(), 0);
    clickRow(panel.classTable(), 1);
    QTest::mouseClick(panel.assignButton(), Qt::LeftButton);
    EXPECT_EQ(rows(panel.memberTable()), Names{"Bob"});
    EXPECT_TRUE(panel.deleteMemberButton()->isEnabled());
    clickRow(panel.classTable(), 0);
    // After the assignment A is empty, so a reader moves to the new class rather than being added
    // to it as well.
    EXPECT_EQ(rows(panel.memberTable()), Names{});
    shoot(panel, "assign-users-to-classes");
    // OK writes the moves and closes the panel.
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(s.stored(), (ClassList{{"A", {}}, {"B", {"Bob"}}}));
    EXPECT_TRUE(s.alerts.shown.empty());
}

TEST(RemoveUserPanelWidget, TheModeChosenActsOnItsTable)
{
    AdminSite s;
    s.addUser("Cleo");
    {
        Classes classes(*s.admin);
        classes.init();
        classes.addClass("A");
        classes.addUser("Cleo", "A");
        classes.updateClasses();
    }
    RemoveUserPanel panel(*s.admin);
    panel.initialize();
    panel.show();
    EXPECT_TRUE(panel.modeRadio(0)->isChecked());
    EXPECT_EQ(rows(panel.userTable()), (Names{"Bob", "Cleo"}));
    EXPECT_EQ(rows(panel.classTable()), Names{"A"});
    // Mode 1 removes the readers of the selected class; the class itself stays.
    QTest::mouseClick(panel.modeRadio(1), Qt::LeftButton, {}, QPoint(6, panel.modeRadio(1)->height() / 2));
    EXPECT_EQ(panel.controller().mode, RemoveUsersController::kClassUsers);
    // A reply of 0 answers the "RemoveUsersInClass" confirmation so that the removal goes ahead.
    s.alerts.answers = {0};
    QTest::mouseClick(panel.removeButton(), Qt::LeftButton);
    EXPECT_EQ(s.alertTexts(), Names{"RemoveUsersInClass"});
    // Cleo, the only member of A, is gone; Bob remains, and Admin is untouched.
    EXPECT_EQ(rows(panel.userTable()), Names{"Bob"});
    EXPECT_EQ(rows(panel.classTable()), Names{"A"}); // the class stays
    EXPECT_TRUE(s.admin->doesUserExist("Admin"));
}

TEST(RemoveUserPasswordPanelWidget, ListsOnlyReadersWithAPassword)
{
    AdminSite s;
    // Admin and Cleo have passwords and Bob has none, yet only Cleo is listed.
    s.addUser("Cleo", "c");
    RemoveUserPasswordPanel panel(*s.admin);
    panel.initialize();
    panel.show();
    EXPECT_EQ(rows(panel.userTable()), Names{"Cleo"});
    s.alerts.answers = {0};
    QTest::mouseClick(panel.removeButton(), Qt::LeftButton);
    EXPECT_EQ(rows(panel.userTable()), Names{});
    EXPECT_FALSE(s.admin->doesPasswordExistForUser("Cleo"));
}

TEST(UserAdminEntryPoints, AnyoneButTheAdministratorIsRefused)
{
    AdminSite s;
    ASSERT_TRUE(s.admin->setTheUser("Bob"));
    // A watch with no callback only records which dialogs opened.
    ModalWatch watch;
    runAddUserPanel(nullptr, *s.admin);
    runAddToClassesPanel(nullptr, *s.admin);
    runRemoveUserPanel(nullptr, *s.admin);
    runRemoveUserPasswordPanel(nullptr, *s.admin);
    EXPECT_TRUE(watch.titles().empty());
    // Each of the four entry points alerts once and opens no panel.
    EXPECT_EQ(s.alertTexts(), (Names{"AdminOnly", "AdminOnly", "AdminOnly", "AdminOnly"}));
}

} // namespace
} // namespace qor
