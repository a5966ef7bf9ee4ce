/*
 * Tests the administrator panel controllers on a scratch site that AdminSite builds: the
 * administrator with a password, Ann and Cleo with passwords, and Bob without one. Each test
 * drives a controller the way its panel would. It then compares what the controller lists, which
 * alerts the site records, and what is on disk. The disk is read back through fresh Classes
 * objects, so an unwritten change held by a controller cannot pass for a stored one. Scripted
 * entries in s.alerts.answers stand in for the replies to confirmations.
 */
#include "users/UserAdmin.h"

#include "base/Files.h"
#include "users/UsersTestSupport.h"
#include "users/UsersUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace qor {
namespace {

using testing_site::Site;

using Names = std::vector<std::string>;

// Four reader folders, the administrator among them; the controllers leave the administrator out
// of their lists, so the tests expect three names from users().
struct AdminSite : Site {
    AdminSite()
    {
        addUser("Admin", "adminpw");
        addUser("Ann", "a");
        addUser("Bob");
        addUser("Cleo", "c");
    }
    // Reads the reader folders straight from disk, the administrator included, so it shows what
    // was really created or removed.
    Names readers() { return *UsersUtils::readerFolders(users()); }
    // A fresh Classes reads the class file as it is now, untouched by any controller's pending
    // changes.
    ClassList stored()
    {
        Classes classes(*admin);
        return classes.init();
    }
    // Seeds the class file: each class is added, then its members, and one updateClasses call
    // writes the whole list.
    void storeClasses(const ClassList& list)
    {
        Classes classes(*admin);
        classes.init();
        for (const auto& c : list) {
            classes.addClass(c.name);
            for (const auto& u : c.users)
                classes.addUser(u, c.name);
        }
        classes.updateClasses();
    }
};

// Ann is refused with a single informational "AdminOnly" alert; Admin then passes, and the count
// stays at one, proving no second alert was shown.
TEST(UserAdmin, OnlyTheAdministratorGetsThrough)
{
    AdminSite s;
    ASSERT_TRUE(s.admin->setTheUser("Ann"));
    EXPECT_FALSE(adminCheckOK(*s.admin));
    ASSERT_EQ(s.alerts.shown.size(), 1u);
    EXPECT_EQ(s.alerts.shown[0].message, "AdminOnly");
    EXPECT_EQ(s.alerts.shown[0].severity, kSeverityInformational);
    ASSERT_TRUE(s.admin->setTheUser("Admin"));
    EXPECT_TRUE(adminCheckOK(*s.admin));
    EXPECT_EQ(s.alerts.shown.size(), 1u);
}

// Each case gets a fresh site, so a Dev added by one case never makes the next case's name a
// duplicate.
TEST(AddUser, NamesAndPasswordsAreCheckedBeforeAnythingIsMade)
{
    struct Case {
        const char* name;
        bool adminPassword;
        const char* pw1;
        const char* pw2;
        std::string alert; // "" when added
    };
    // Names are compared ignoring case, so "bob" and "ADMIN" collide with existing folders; with
    // the reader choosing, typed passwords are ignored and none is stored.
    const Case cases[] = {
        {"", false, "", "", "UserNameBlank"},
        {" Dev", false, "", "", "UserNameSpace"},
        {"bob", false, "", "", "UserNameExists"},    // "Bob" exists
        {"ADMIN", false, "", "", "UserNameExists"},  // never a second administrator folder
        {"Admin", true, "x", "x", "UserNameExists"}, // nor the administrator's password
        {".dev", false, "", "", "UserNameInvalid"},
        {"a/b", false, "", "", "UserNameInvalid"},
        {"Dev", true, "one", "two", "PasswordsSame"},
        {"Dev", true, "\xD0\x96", "\xD0\x96", "PasswordNotEncodable"},
        {"Dev", true, "pw", "pw", ""},
        {"Dev", true, "", "", ""},         // an empty password, stored as such
        {"Dev", false, "ignored", "", ""}, // the reader chooses it
    };
    for (const auto& c : cases) {
        AdminSite s;
        AddUserController panel(*s.admin);
        panel.initialize();
        EXPECT_FALSE(panel.passwordFieldsEnabled());
        EXPECT_EQ(panel.users(), (Names{"Ann", "Bob", "Cleo"}));
        panel.userName = c.name;
        panel.adminCreatesPassword = c.adminPassword;
        panel.password1 = c.pw1;
        panel.password2 = c.pw2;
        // Success and silence go together: a case with an empty alert key must add the reader and
        // show no alert, any other must fail with exactly that key.
        const bool added = panel.addUserButton();
        EXPECT_EQ(added, c.alert.empty()) << c.name << " " << c.alert;
        EXPECT_EQ(s.alertTexts(), c.alert.empty() ? Names{} : Names{c.alert}) << c.name << " " << c.alert;
        // After every case, including "Admin" with a password, the administrator's stored password
        // must still be the stored form of "adminpw".
        EXPECT_TRUE(s.admin->doesPasswordExistForUser("Admin"));
        std::string stored;
        ASSERT_EQ(s.admin->getPassword(stored, "Admin"), PasswordRead::Read);
        EXPECT_EQ(stored, *QorEncryption::storedFormOfTyped("adminpw"));
        // On refusal no folder appears, and the name field keeps the typed name so it can be
        // corrected.
        if (!added) {
            EXPECT_EQ(s.readers(), (Names{"Admin", "Ann", "Bob", "Cleo"})) << c.name;
            EXPECT_EQ(panel.userName, c.name); // kept to be corrected
            continue;
        }
        EXPECT_EQ(panel.users(), (Names{"Ann", "Bob", "Cleo", "Dev"}));
        EXPECT_EQ(panel.userName, "");
        EXPECT_EQ(panel.password1, "");
        // A password exists for Dev exactly when the administrator set one; even an empty typed
        // password is stored and compared through storedFormOfTyped.
        EXPECT_EQ(s.admin->doesPasswordExistForUser("Dev"), c.adminPassword);
        if (c.adminPassword) {
            ASSERT_EQ(s.admin->getPassword(stored, "Dev"), PasswordRead::Read);
            EXPECT_EQ(stored, *QorEncryption::storedFormOfTyped(c.pw1));
        }
    }
}

// Two failures: a plain file where Dev's folder would go gives "UserNotAdded", and a failed
// password write gives "PasswordNotSaved" with no folder left for Eve.
TEST(AddUser, FailuresAreToldAndOnlyWhatExistsIsListed)
{
    AdminSite s;
    AddUserController panel(*s.admin);
    panel.initialize();
    // Something that is no folder stands where Dev's folder would go.
    fs::writeFileAtomic(s.users() + "Dev", "x");
    panel.userName = "Dev";
    EXPECT_FALSE(panel.addUserButton());
    EXPECT_EQ(s.alertTexts(), Names{"UserNotAdded"});

    // The password cannot be stored: no reader without it.
    s.alerts.shown.clear();
    panel.userName = "Eve";
    panel.adminCreatesPassword = true;
    panel.password1 = panel.password2 = "pw";
    // The hook unlinks each atomic write's temporary file, so storing the password fails; it is
    // cleared at once so later writes behave normally.
    fs::setAtomicWriteHookForTesting([](const std::string& temp) { ::unlink(temp.c_str()); });
    EXPECT_FALSE(panel.addUserButton());
    fs::setAtomicWriteHookForTesting(nullptr);
    EXPECT_EQ(s.alertTexts(), Names{"PasswordNotSaved"});
    EXPECT_FALSE(s.admin->doesUserExist("Eve"));
    // The failed add leaves the panel's list at three readers, Eve not among them.
    EXPECT_EQ(panel.users(), (Names{"Ann", "Bob", "Cleo"}));
}

// checkClassName gives "" for a usable name; "owls" clashes with "Owls" ignoring case, while "Owls
// 2" counts as a different name.
TEST(CreateClass, TheNameIsChecked)
{
    AdminSite s;
    Classes classes(*s.admin);
    classes.init();
    classes.addClass("Owls");
    struct Case {
        const char* name;
        const char* key;
    };
    const Case cases[] = {
        {"", "EmptyName"}, {" Larks", "StartWithBlank1"}, {"owls", "DuplicateName"}, {"Larks", ""},
        {"Owls 2", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkClassName(c.name, classes), c.key) << c.name;
}

// Assigning Bob to B takes him out of A; assigning him again changes nothing, and the file keeps
// the old classes until okButton.
TEST(ClassesPanel, AssigningMovesAReaderFromClassAToB)
{
    AdminSite s;
    s.storeClasses({{"A", {"Ann", "Bob"}}, {"B", {}}});
    ClassesController panel(*s.admin);
    panel.initialize();
    EXPECT_EQ(panel.users(), (Names{"Ann", "Bob", "Cleo"}));
    EXPECT_EQ(panel.selectedUser(), 0);
    EXPECT_EQ(panel.selectedClass(), 0);
    EXPECT_EQ(panel.selectedMember(), 0);
    EXPECT_EQ(panel.members(), (Names{"Ann", "Bob"}));

    // Rows follow the listed order: reader row 1 is Bob, class row 1 is B.
    panel.selectUser(1);  // Bob
    panel.selectClass(1); // B
    // B has no members yet, so removing a member stays disabled until Bob joins.
    EXPECT_FALSE(panel.deleteMemberEnabled());
    panel.assignUser();
    EXPECT_EQ(panel.members(), Names{"Bob"});
    EXPECT_TRUE(panel.deleteMemberEnabled());
    panel.assignUser(); // a member already: nothing
    EXPECT_EQ(panel.classes().list(), (ClassList{{"A", {"Ann"}}, {"B", {"Bob"}}}));
    EXPECT_EQ(s.stored(), (ClassList{{"A", {"Ann", "Bob"}}, {"B", {}}})); // not written before OK
    EXPECT_TRUE(panel.okButton());
    EXPECT_EQ(s.stored(), (ClassList{{"A", {"Ann"}}, {"B", {"Bob"}}}));
}

// Deleting a class waits for OK, but addClass writes at once with every change made so far, the
// deletion included.
TEST(ClassesPanel, AddingWritesAtOnceDeletingWaitsForOK)
{
    AdminSite s;
    s.storeClasses({{"A", {"Ann"}}, {"B", {"Bob"}}});
    {
        // Cancel after deleting a class keeps it.
        ClassesController panel(*s.admin);
        panel.initialize();
        // The panel is destroyed without OK, so the deletion of A is never written.
        panel.deleteClass();
        EXPECT_EQ(panel.classes().classNames(), Names{"B"});
        EXPECT_EQ(panel.members(), Names{"Bob"});
    }
    EXPECT_EQ(s.stored(), (ClassList{{"A", {"Ann"}}, {"B", {"Bob"}}}));
    {
        // ... unless a class was added later in the same run.
        ClassesController panel(*s.admin);
        panel.initialize();
        panel.deleteClass();
        // An empty name is the cancelled name panel: false, and nothing is written.
        EXPECT_FALSE(panel.addClass("")); // the name panel was cancelled
        EXPECT_TRUE(panel.addClass("C"));
        // C is appended after B, the only class left, so it sits at row 1 and is selected.
        EXPECT_EQ(panel.selectedClass(), 1);
    }
    EXPECT_EQ(s.stored(), (ClassList{{"B", {"Bob"}}, {"C", {}}}));
}

// With a member selected, that member leaves the class and the selection moves to row 0, or to -1
// once the class is empty.
TEST(ClassesPanel, TakingAReaderOutOfItsClass)
{
    AdminSite s;
    s.storeClasses({{"A", {"Ann", "Bob"}}, {"B", {"Cleo"}}});
    ClassesController panel(*s.admin);
    panel.initialize();
    panel.selectMember(1); // Bob, the member selected
    panel.deleteUserFromClass();
    EXPECT_EQ(panel.members(), Names{"Ann"});
    EXPECT_EQ(panel.selectedMember(), 0);
    panel.deleteUserFromClass();
    EXPECT_EQ(panel.members(), Names{});
    EXPECT_EQ(panel.selectedMember(), -1);
    EXPECT_FALSE(panel.deleteMemberEnabled());
    // No member selected: the reader selected in the readers' table.
    panel.selectUser(2); // Cleo, in B
    panel.deleteUserFromClass();
    EXPECT_EQ(panel.classes().list(), (ClassList{{"A", {}}, {"B", {}}}));
}

// With only the administrator left, every button is disabled, and calling the actions anyway
// changes nothing and shows no alert.
TEST(ClassesPanel, ButtonsWithNothingToActOnDoNothing)
{
    AdminSite s;
    for (const char* name : {"Ann", "Bob", "Cleo"})
        s.admin->deleteTheUser(name);
    ClassesController panel(*s.admin);
    panel.initialize();
    EXPECT_FALSE(panel.assignEnabled());
    EXPECT_FALSE(panel.deleteClassEnabled());
    EXPECT_FALSE(panel.deleteMemberEnabled());
    panel.assignUser();
    panel.deleteClass();
    panel.deleteUserFromClass();
    EXPECT_TRUE(panel.classes().list().empty());
    EXPECT_TRUE(s.alerts.shown.empty());
}

// Bob's folder is removed outside the panel; initialize drops him both from the members shown and
// from the stored file.
TEST(ClassesPanel, AMemberWhoseFolderWasRemovedIsGoneWhenThePanelOpens)
{
    AdminSite s;
    s.storeClasses({{"A", {"Ann", "Bob"}}});
    ASSERT_TRUE(ObjUtils::removeFolder(s.users() + "Bob", false));
    ClassesController panel(*s.admin);
    panel.initialize();
    EXPECT_EQ(panel.members(), Names{"Ann"});
    EXPECT_EQ(s.stored(), (ClassList{{"A", {"Ann"}}}));
}

// Each mode asks once and reads its reply from answers; after Yes, the removed readers leave the
// disk and their classes, the classes themselves stay, and the administrator keeps its folder and
// password.
TEST(RemoveUsers, EachModeAsksThenRemovesAndTheAdministratorStays)
{
    struct Case {
        const char* what;
        int mode;
        std::vector<int> answers; // 0 Yes, 1 No
        Names readersAfter;
        ClassList classesAfter;
        Names alerts;
    };
    const Case cases[] = {
        {"the selected reader",
         RemoveUsersController::kSelectedUser,
         {0},
         {"Admin", "Bob", "Cleo"},
         {{"A", {"Bob"}}, {"B", {"Cleo"}}},
         {"RemoveUser"}},
        {"No removes nothing",
         RemoveUsersController::kSelectedUser,
         {1},
         {"Admin", "Ann", "Bob", "Cleo"},
         {{"A", {"Ann", "Bob"}}, {"B", {"Cleo"}}},
         {"RemoveUser"}},
        {"the members of a class: the class stays",
         RemoveUsersController::kClassUsers,
         {0},
         {"Admin", "Cleo"},
         {{"A", {}}, {"B", {"Cleo"}}},
         {"RemoveUsersInClass"}},
        {"everybody",
         RemoveUsersController::kAllUsers,
         {0},
         {"Admin"},
         {{"A", {}}, {"B", {}}},
         {"RemoveAllUsers"}},
    };
    for (const auto& c : cases) {
        AdminSite s;
        s.storeClasses({{"A", {"Ann", "Bob"}}, {"B", {"Cleo"}}});
        RemoveUsersController panel(*s.admin);
        panel.initialize();
        EXPECT_EQ(panel.selectedUser(), 0);
        EXPECT_EQ(panel.selectedClass(), 0);
        panel.mode = c.mode;
        s.alerts.answers = c.answers;
        panel.performRemoveButton();
        EXPECT_EQ(s.alertTexts(), c.alerts) << c.what;
        EXPECT_EQ(s.readers(), c.readersAfter) << c.what;
        EXPECT_EQ(s.stored(), c.classesAfter) << c.what;
        // The panel lists everyone but the administrator, the first name of readersAfter: {Admin,
        // Bob, Cleo} gives {Bob, Cleo} with row 0 selected, {Admin} gives an empty list with -1.
        Names listed(c.readersAfter.begin() + 1, c.readersAfter.end());
        EXPECT_EQ(panel.users(), listed) << c.what;
        EXPECT_EQ(panel.selectedUser(), listed.empty() ? -1 : 0) << c.what;
        EXPECT_TRUE(s.admin->doesPasswordExistForUser("Admin")) << c.what;
    }
}

// With only the administrator left, modes 0 and 2 find no reader and mode 1 no class; all three
// alerts are informational and no confirmation is asked.
TEST(RemoveUsers, NothingSelectedIsTold)
{
    AdminSite s;
    for (const char* name : {"Ann", "Bob", "Cleo"})
        s.admin->deleteTheUser(name);
    RemoveUsersController panel(*s.admin);
    panel.initialize();
    for (int mode : {0, 1, 2}) {
        panel.mode = mode;
        EXPECT_FALSE(panel.performRemoveButton());
    }
    EXPECT_EQ(s.alertTexts(), (Names{"NoUsersToRemoveErr", "NoClassesErr", "NoUsersToRemoveErr"}));
    for (const auto& a : s.alerts.shown)
        EXPECT_EQ(a.severity, kSeverityInformational);
    EXPECT_EQ(s.readers(), Names{"Admin"});
}

// Bob has no password, so only Ann and Cleo are listed; row 1 is Cleo.
TEST(RemovePassword, TheReaderLeavesTheListOfReadersWithAPassword)
{
    AdminSite s;
    RemovePasswordController panel(*s.admin);
    panel.initialize();
    EXPECT_EQ(panel.users(), (Names{"Ann", "Cleo"}));
    panel.selectUser(1);
    // No keeps the password; Yes clears it but keeps Cleo's folder, and Cleo leaves the list; each
    // press asks "RemoveUserPassword" once.
    s.alerts.answers = {1}; // No
    EXPECT_FALSE(panel.removePasswordButton());
    EXPECT_TRUE(s.admin->doesPasswordExistForUser("Cleo"));
    s.alerts.answers = {0}; // Yes
    EXPECT_TRUE(panel.removePasswordButton());
    EXPECT_FALSE(s.admin->doesPasswordExistForUser("Cleo"));
    EXPECT_TRUE(s.admin->doesUserExist("Cleo"));
    EXPECT_EQ(panel.users(), Names{"Ann"});
    EXPECT_EQ(s.alertTexts(), (Names{"RemoveUserPassword", "RemoveUserPassword"}));

    // With no row selected, the button fails with "UserNotSelectedErr" instead of asking.
    panel.selectUser(-1);
    EXPECT_FALSE(panel.removePasswordButton());
    EXPECT_EQ(s.alertTexts().back(), "UserNotSelectedErr");
}

} // namespace
} // namespace qor
