/*
 * Tests the list import from two sides: parseUserList alone, through a table of texts with the
 * lines or the first fault each must give, and UserListImporter against a site holding the
 * administrator, Bob in class Red and Cleo. Each import test builds a fresh ImportSite, runs
 * importText or importFile, then checks the Outcome counts, the alerts shown, the reader folders
 * and the class list. Answers to the replace question are queued in s.alerts.answers before the
 * import, as 0 Replace, 1 Do Not Replace, 2 Replace All.
 */
#include "users/UserListImport.h"

#include "base/Files.h"
#include "base/TempFolder.h"
#include "shell/Messages.h"
#include "users/Classes.h"
#include "users/UsersTestSupport.h"
#include "users/UsersUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace qor {
namespace {

using testing_site::Site;

TEST(UserListParse, LinesFieldsAndFaults)
{
    // A case with an empty errorKey expects a clean parse; a fault case expects no lines at all,
    // since the first fault keeps nothing.
    struct Case {
        const char* what;
        std::string text;
        char delimiter;
        std::vector<UserListLine> lines;
        std::string errorKey = {};
        int errorLine = 0;
    };
    const std::string line255 = "ann;pw;" + std::string(248, 'c');
    const std::string line256 = line255 + "c";
    const Case cases[] = {
        {"three fields", "bob;pw;Red", ';', {{"bob", "pw", "Red"}}},
        {"LF lines, the last without its end", "a;1;x\nb;2;y", ';', {{"a", "1", "x"}, {"b", "2", "y"}}},
        {"CR lines", "a;1;x\rb;2;y\r", ';', {{"a", "1", "x"}, {"b", "2", "y"}}},
        {"CR LF ends a line and then an empty one", "a;1;x\r\nb;2;y\r\n", ';', {}, "MissingSemiColonErr", 2},
        {"an empty line", "a;1;x\n\nb;2;y", ';', {}, "MissingSemiColonErr", 2},
        {"no password and no class", "bob;none;none", ';', {{"bob", "none", "none"}}},
        {"a name and a password only", "none;none", ';', {}, "MissingSemiColonAfterNameErr", 1},
        {"no second delimiter", "bob;pw", ';', {}, "MissingSemiColonAfterNameErr", 1},
        {"an empty password and a new class", "bob;;NewClass", ';', {{"bob", "", "NewClass"}}},
        {"an empty class", "bob;pw;", ';', {{"bob", "pw", ""}}},
        {"255 characters", line255, ';', {{"ann", "pw", std::string(248, 'c')}}},
        {"256 characters", "a;b;c\n" + line256, ';', {}, "ImportLineLengthErr", 2},
        {"leading blanks go, trailing blanks stay", " Bob ; pw ; Red ", ';', {{"Bob ", "pw ", "Red "}}},
        {"blanks and delimiters, twice over", "bob;pw; ; ;x", ';', {{"bob", "pw", "x"}}},
        {"the class keeps later delimiters", "bob;pw;Red;Blue", ';', {{"bob", "pw", "Red;Blue"}}},
        {"tabs", "bob\tpw\tRed", '\t', {{"bob", "pw", "Red"}}},
        {"tabs while semicolons are asked for", "bob\tpw\tRed", ';', {}, "MissingSemiColonErr", 1},
        {"a semicolon line while tabs are asked for", "bob;pw;Red", '\t', {}, "MissingTabErr", 1},
        {"no second tab", "bob\tpw", '\t', {}, "MissingTabAfterNameErr", 1},
        {"an empty file", "", ';', {}, "MissingSemiColonErr", 1},
        {"an empty file, tabs", "", '\t', {}, "MissingTabErr", 1},
        {"Mac OS Roman", "Zo\x91;p\x8A;Cl\x8E", ';', {{"Zo\xC3\xAB", "p\xC3\xA4", "Cl\xC3\xA9"}}},
        {"the first fault keeps nothing", "a;1;x\nb;2;y\nc", ';', {}, "MissingSemiColonErr", 3},
    };
    // The case's `what` is streamed into each check so a failure names the text that broke.
    for (const auto& c : cases) {
        const UserListParse got = parseUserList(c.text, c.delimiter);
        EXPECT_EQ(got.lines, c.lines) << c.what;
        EXPECT_EQ(got.errorKey, c.errorKey) << c.what;
        EXPECT_EQ(got.errorLine, c.errorLine) << c.what;
    }
}

// A site with the administrator, "Bob" (password "old", class "Red") and
// "Cleo" (no password, no class).
struct ImportSite : Site {
    // Bob joins Red only after classes.init(), and updateClasses stores the change so that
    // classList, reading through a new Classes, sees Red with Bob.
    ImportSite()
    {
        addUser("Admin", "adminpw");
        addUser("Bob", "old");
        addUser("Cleo");
        Classes classes(*admin);
        classes.init();
        classes.addClass("Red");
        classes.addUser("Bob", "Red");
        classes.updateClasses();
    }
    ClassList classList()
    {
        Classes classes(*admin);
        return classes.init();
    }
    // True only when a password was read and matches the stored form of `typed`, so an empty
    // password ("") is told apart from having none, where getPassword does not return Read.
    bool hasPassword(const std::string& user, const std::string& typed)
    {
        std::string stored;
        return admin->getPassword(stored, user) == PasswordRead::Read &&
               stored == *QorEncryption::storedFormOfTyped(typed);
    }
    // Dereferences the optional: the users folder must be listable here.
    std::vector<std::string> readers() { return *UsersUtils::readerFolders(users()); }
};

// "larks" for Finn joins the class Dev created as "Larks", and Gus's "none" puts him in no class,
// so only two new classes appear after Red.
TEST(UserListImport, FiveReadersIntoTwoClasses)
{
    ImportSite s;
    UserListImporter importer(*s.admin);
    auto out =
        importer.importText("Ann;a1;Owls\nDev;d1;Larks\nEve;;Owls\nFinn;none;larks\nGus;g1;none\n", ';');
    EXPECT_EQ(out.added, 5);
    EXPECT_TRUE(out.complete);
    EXPECT_TRUE(s.alerts.shown.empty());
    EXPECT_EQ(s.readers(),
              (std::vector<std::string>{"Admin", "Ann", "Bob", "Cleo", "Dev", "Eve", "Finn", "Gus"}));
    EXPECT_TRUE(s.hasPassword("Ann", "a1"));
    EXPECT_TRUE(s.hasPassword("Eve", ""));                   // an empty field is the empty password
    EXPECT_FALSE(s.admin->doesPasswordExistForUser("Finn")); // "none": chosen at the first logon
    EXPECT_EQ(s.classList(),
              (ClassList{{"Red", {"Bob"}}, {"Owls", {"Ann", "Eve"}}, {"Larks", {"Dev", "Finn"}}}));
}

// Every fault must be found before anything is written: the tree listing taken before the import
// is compared with the one after.
TEST(UserListImport, TheFirstFaultAddsNobody)
{
    struct Case {
        const char* what;
        std::string text;
        std::string alert;
    };
    // In the UTF-16 case the first line holds two semicolons between NULs, but the single NUL
    // after the line feed is a last line without a delimiter, hence MissingSemiColonErr. "Dev"
    // alone lacks even the first delimiter, so it is not the after-name fault.
    const Case cases[] = {
        {"a line without delimiters", "Ann;a;Owls\nDev\n", "MissingSemiColonErr"},
        {"a line too long", "Ann;a;Owls\nDev;d;" + std::string(300, 'x'), "ImportLineLengthErr"},
        {"an empty file", "", "MissingSemiColonErr"},
        {"a name that cannot be a folder", "Ann;a;Owls\n.hidden;d;Owls\n", "UserNameInvalid"},
        {"a name too long", "Ann;a;Owls\n" + std::string(64, 'n') + ";d;Owls\n", "UserNameInvalid"},
        {"a name that climbs out of the users folder", "Ann;a;Owls\n../Dev;d;Owls\n", "UserNameInvalid"},
        {"a line cut before its password", "Ann;a;Owls\nDev", "MissingSemiColonErr"},
        {"UTF-16", std::string("A\0n\0n\0;\0a\0;\0O\0\n\0", 16), "MissingSemiColonErr"},
    };
    for (const auto& c : cases) {
        ImportSite s;
        // The list sits inside s.dir, so it is part of `before` and must not change either.
        const std::string list = s.dir / "list.txt";
        fs::writeFileAtomic(list, c.text);
        const std::string before = treeListing(s.dir.path());
        UserListImporter importer(*s.admin);
        auto out = importer.importFile(list, ';');
        EXPECT_EQ(treeListing(s.dir.path()), before) << c.what;
        EXPECT_FALSE(out.imported) << c.what;
        EXPECT_EQ(s.alertTexts(), std::vector<std::string>{c.alert}) << c.what;
        // ASSERT, not EXPECT: indexing shown[0] below needs one alert to exist.
        ASSERT_EQ(s.alerts.shown.size(), 1u);
        EXPECT_EQ(s.alerts.shown[0].severity, kSeverityCritical) << c.what;
        EXPECT_EQ(s.readers(), (std::vector<std::string>{"Admin", "Bob", "Cleo"})) << c.what;
        EXPECT_EQ(s.classList(), (ClassList{{"Red", {"Bob"}}})) << c.what;
    }
}

// "bob" and "CLEO" find the existing readers whatever their letter case, so each of them brings
// the question, while Hal is simply added.
TEST(UserListImport, AnExistingReaderIsReplacedOnlyWhenTheAdministratorSaysSo)
{
    const std::string list = "bob;new;Blue\nCLEO;c2;Blue\nHal;h;Blue\n";
    struct Case {
        const char* what;
        std::vector<int> answers; // Replace, Do Not Replace, Replace All
        // How many alerts appear: after Replace All the second existing reader is replaced without
        // asking.
        size_t asked;
        bool bobReplaced, cleoReplaced;
    };
    const Case cases[] = {
        {"Replace, then Do Not Replace", {0, 1}, 2, true, false},
        {"Do Not Replace, then Replace", {1, 0}, 2, false, true},
        {"Replace All asks no more", {2}, 1, true, true},
    };
    for (const auto& c : cases) {
        ImportSite s;
        s.alerts.answers = c.answers;
        UserListImporter importer(*s.admin);
        auto out = importer.importText(list, ';');
        ASSERT_EQ(s.alerts.shown.size(), c.asked) << c.what;
        // Asked with the reader's own spelling, with the three answers.
        EXPECT_EQ(s.alerts.shown[0].buttons, QorAlert::buttonTitles(kAlertReplace));
        EXPECT_EQ(s.alertTexts()[0], "ImportUserExists");
        EXPECT_EQ(out.added, 1) << c.what;
        EXPECT_EQ(out.replaced, int(c.bobReplaced) + int(c.cleoReplaced)) << c.what;
        EXPECT_EQ(s.hasPassword("Bob", "new"), c.bobReplaced) << c.what;
        EXPECT_EQ(s.hasPassword("Bob", "old"), !c.bobReplaced) << c.what;
        EXPECT_EQ(s.hasPassword("Cleo", "c2"), c.cleoReplaced) << c.what;
        // The existing folders, never a second one spelled otherwise.
        EXPECT_EQ(s.readers(), (std::vector<std::string>{"Admin", "Bob", "Cleo", "Hal"})) << c.what;
        // Blue lists its members in file order, Bob, Cleo, then Hal, holding only those replaced.
        std::vector<std::string> blue;
        if (c.bobReplaced)
            blue.push_back("Bob");
        if (c.cleoReplaced)
            blue.push_back("Cleo");
        blue.push_back("Hal");
        // A replaced Bob leaves Red, which stays as a class with no members.
        const ClassList want{
            {"Red", c.bobReplaced ? std::vector<std::string>{} : std::vector<std::string>{"Bob"}},
            {"Blue", blue}};
        EXPECT_EQ(s.classList(), want) << c.what;
    }
}

// The first import's Replace All covers Cleo without a second question, yet the next import starts
// without it.
TEST(UserListImport, ReplaceAllLastsForOneImportOnly)
{
    ImportSite s;
    UserListImporter importer(*s.admin);
    s.alerts.answers = {2};
    importer.importText("Bob;b2;none\nCleo;c2;none\n", ';');
    EXPECT_EQ(s.alerts.shown.size(), 1u);
    EXPECT_TRUE(importer.replaceAll());
    // The next import asks again; Escape is Do Not Replace.
    importer.importText("Bob;b3;none\n", ';');
    EXPECT_EQ(s.alerts.shown.size(), 2u);
    EXPECT_TRUE(s.hasPassword("Bob", "b2"));
}

// Lines naming the administrator in any letter case are each skipped, yet one ImportAdminSkipped
// alert covers all three; Ann's line still runs and joins Red after Bob.
TEST(UserListImport, ALineForTheAdministratorIsLeftOut)
{
    ImportSite s;
    UserListImporter importer(*s.admin);
    auto out = importer.importText("Admin;taken;Red\nadmin;x;Red\nADMIN;y;none\nAnn;a;Red\n", ';');
    EXPECT_EQ(out.added, 1);
    EXPECT_EQ(out.skipped, 3);
    EXPECT_TRUE(s.hasPassword("Admin", "adminpw"));
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"ImportAdminSkipped"});
    EXPECT_EQ(s.classList(), (ClassList{{"Red", {"Bob", "Ann"}}}));
}

TEST(UserListImport, AnEmptyClassFieldIsNoClassAndNoneKeepsWhatAReaderHas)
{
    ImportSite s;
    // Replace All answers the question for Bob, so Cleo is replaced without one being asked.
    s.alerts.answers = {2};
    UserListImporter importer(*s.admin);
    // Bob's "none" password and empty class leave him as he was; Cleo's " " loses its leading
    // blank and becomes the empty password.
    importer.importText("Ann;a;\nBob;none;\nCleo; ;none\n", ';');
    EXPECT_EQ(s.classList(), (ClassList{{"Red", {"Bob"}}})); // no class with an empty name
    EXPECT_TRUE(s.hasPassword("Bob", "old"));
    EXPECT_TRUE(s.hasPassword("Cleo", "")); // a blank field is an empty password
}

TEST(UserListImport, FailuresStopTheImportAndAreTold)
{
    {
        // Something that is no folder stands where Dev's folder would go.
        ImportSite s;
        // A plain file takes the name Dev's folder needs: Ann is stored first, Dev fails, and Eve
        // is never reached.
        fs::writeFileAtomic(s.users() + "Dev", "x");
        UserListImporter importer(*s.admin);
        auto out = importer.importText("Ann;a;Owls\nDev;d;Owls\nEve;e;Owls\n", ';');
        EXPECT_FALSE(out.complete);
        EXPECT_EQ(out.added, 1);
        EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"ImportStopped"});
        EXPECT_EQ(s.readers(), (std::vector<std::string>{"Admin", "Ann", "Bob", "Cleo"}));
        EXPECT_EQ(s.classList(), (ClassList{{"Red", {"Bob"}}, {"Owls", {"Ann"}}})); // what was added is kept
    }
    {
        // The password cannot be stored: the new reader is not left without it.
        ImportSite s;
        UserListImporter importer(*s.admin);
        // The hook deletes the temporary file of each atomic write, so storing Ann's password
        // fails; it is cleared at once so the checks and later tests write normally.
        fs::setAtomicWriteHookForTesting([](const std::string& temp) { ::unlink(temp.c_str()); });
        auto out = importer.importText("Ann;a;Owls\n", ';');
        fs::setAtomicWriteHookForTesting(nullptr);
        EXPECT_FALSE(out.complete);
        EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"ImportStopped"});
        // A new reader whose password could not be stored is removed again instead of being kept
        // without one.
        EXPECT_FALSE(s.admin->doesUserExist("Ann"));
    }
    {
        // The classes cannot be saved.
        ImportSite s;
        // A folder where the classes file should be makes both reading and saving the classes
        // fail, giving two alerts, and the folder is left standing.
        fs::removeFile(s.external + "classes");
        fs::makeFolder(s.external + "classes");
        UserListImporter importer(*s.admin);
        auto out = importer.importText("Ann;a;Owls\n", ';');
        EXPECT_FALSE(out.complete);
        EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"ClassesUnreadable", "ClassesNotSaved"}));
        EXPECT_TRUE(fs::isFolder(s.external + "classes"));
    }
}

TEST(UserListImport, AFileThatCannotBeReadShowsThePlatformsError)
{
    ImportSite s;
    UserListImporter importer(*s.admin);
    // The alert text is the description QorAlert gives for code 260, not a message key.
    auto out = importer.importFile(s.external + "no-such-list.txt", ';');
    EXPECT_FALSE(out.imported);
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{QorAlert::errorForCode(260).description});

    // The same importer, after its failed read, takes a tab list whose one line ends in a carriage
    // return.
    fs::writeFileAtomic(s.external + "list.txt", "Ann\ta\tOwls\r");
    out = importer.importFile(s.external + "list.txt", '\t');
    EXPECT_EQ(out.added, 1);
    EXPECT_EQ(s.classList(), (ClassList{{"Red", {"Bob"}}, {"Owls", {"Ann"}}}));
}

TEST(UserListImport, TheMessagesHaveTheirTexts)
{
    // Pointed at the real message tables so keys turn into their texts; the folder is set back to
    // "" at the end so it does not carry into other tests.
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    EXPECT_EQ(MessageTables::localizedString("MissingSemiColonAfterNameErr", table::kError),
              "The line of data was missing the ';' delimiter after the user name.");
    EXPECT_EQ(
        localizedFormat("ImportUserExists", table::kError, {"Bob"}),
        "Warning - The user \"Bob\" already exists. Do you want to continue and overwrite existing "
        "password and class association?\nNote: if you proceed, this will not affect any user/test data.");
    MessageTables::setFolder("");
}

} // namespace
} // namespace qor
