/*
 * Tests of LoginController, run against a temporary site from the users test support. Each test
 * builds a Site, adds readers, sets the two logon options and makes a controller. It calls
 * initialize() first, then the action methods in the order the Qt panel would. It checks the
 * outcome, focus, visible fields, the alerts that the Site records and the files left on disk.
 * Questions are answered from s.alerts.answers, where 0 is Yes and 1 is No. Failures are forced
 * with ScopedWriteFaults, the atomic-write hook, a dangling symlink and a second process made with
 * fork().
 */
#include "users/LoginController.h"

#include "base/Files.h"
#include "base/MalformedInputs.h"
#include "base/TempFolder.h"
#include "base/WriteFaults.h"
#include "users/UsersTestSupport.h"
#include "users/UsersUtils.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qor {
namespace {

using testing_site::Site;

// Reads the current misc values, changes only the two logon flags and saves them back, so other
// site options keep their values. Being in a void helper, a failing ASSERT_TRUE ends only this
// function; the calling test goes on.
void setSite(GlobalOptions& site, bool forced, bool add)
{
    MiscOptions misc = site.miscValues();
    misc.forceUsersToLogon = forced;
    misc.addUserFromLogonScreen = add;
    ASSERT_TRUE(site.saveMiscValues(misc));
}

// Gives back what the user store reports for the reader's stored password, for comparison with
// storedForm() of the text that should have been set.
std::string storedPassword(const Site& s, const std::string& user)
{
    std::string stored;
    s.admin->getPassword(stored, user);
    return stored;
}

// The optional is dereferenced directly; callers pass only short ASCII passwords such as "secret"
// and "root".
std::string storedForm(const std::string& typed)
{
    return *QorEncryption::storedFormOfTyped(typed);
}

// The logon's decision table. The reader under test is "Abe" (existing or
// not, with the password "secret" or none); "Carl" is a reader without a
// password and "Admin" has one. "Field used": "secret" was typed into the
// password field (and into the second entry when it is shown). "Second
// shown" is reached the way a reader reaches it: with typed names by taking
// Carl's name first (Return) and then typing Abe's without Return, with the
// list by choosing Abe in it; hidden is the state after the panel opens.
// A list entry with a password never shows the second entry, so those rows
// do not exist.
enum class Out { LoggedOn, AsksForSecondEntry, UserDoesNotExist, IncorrectPassword };

// One row of kRows, with its fields in the table's column order and the expected result last.
struct Row {
    bool exists, hasPassword, addAllowed, forcedLogon, fieldUsed, secondShown;
    Out outcome;
};

// Y and N keep each row of kRows to one readable line.
constexpr bool Y = true;
constexpr bool N = false;

// There are 36 rows: 12 for Abe with a password, 16 for Abe without one, and 8 for no Abe. A
// missing Abe appears only with typed names, because the list offers only existing readers. For
// example, {N,N,N,Y,...} gives UserDoesNotExist in all four variants, since new readers are not
// allowed. With adding allowed, a missing Abe is asked for a second entry, or logged on when both
// entries are filled.
const Row kRows[] = {
        {Y, Y, Y, Y, Y, Y, Out::LoggedOn},
        {Y, Y, Y, Y, Y, N, Out::LoggedOn},
        {Y, Y, Y, Y, N, Y, Out::IncorrectPassword},
        {Y, Y, Y, Y, N, N, Out::IncorrectPassword},
        {Y, Y, Y, N, Y, N, Out::LoggedOn},
        {Y, Y, Y, N, N, N, Out::IncorrectPassword},
        {Y, Y, N, Y, Y, Y, Out::LoggedOn},
        {Y, Y, N, Y, Y, N, Out::LoggedOn},
        {Y, Y, N, Y, N, Y, Out::IncorrectPassword},
        {Y, Y, N, Y, N, N, Out::IncorrectPassword},
        {Y, Y, N, N, Y, N, Out::LoggedOn},
        {Y, Y, N, N, N, N, Out::IncorrectPassword},
        {Y, N, Y, Y, Y, Y, Out::LoggedOn},
        {Y, N, Y, Y, Y, N, Out::AsksForSecondEntry},  // typed before the name was taken: shown, never PasswordsSame
        {Y, N, Y, Y, N, Y, Out::AsksForSecondEntry},
        {Y, N, Y, Y, N, N, Out::AsksForSecondEntry},
        {Y, N, Y, N, Y, Y, Out::LoggedOn},
        {Y, N, Y, N, Y, N, Out::AsksForSecondEntry},  // typed before the name was taken: shown, never PasswordsSame
        {Y, N, Y, N, N, Y, Out::AsksForSecondEntry},
        {Y, N, Y, N, N, N, Out::AsksForSecondEntry},
        {Y, N, N, Y, Y, Y, Out::LoggedOn},
        {Y, N, N, Y, Y, N, Out::AsksForSecondEntry},  // typed before the name was taken: shown, never PasswordsSame
        {Y, N, N, Y, N, Y, Out::AsksForSecondEntry},
        {Y, N, N, Y, N, N, Out::AsksForSecondEntry},
        {Y, N, N, N, Y, Y, Out::LoggedOn},
        {Y, N, N, N, Y, N, Out::AsksForSecondEntry},  // typed before the name was taken: shown, never PasswordsSame
        {Y, N, N, N, N, Y, Out::AsksForSecondEntry},
        {Y, N, N, N, N, N, Out::AsksForSecondEntry},
        {N, N, Y, Y, Y, Y, Out::LoggedOn},
        {N, N, Y, Y, Y, N, Out::AsksForSecondEntry},
        {N, N, Y, Y, N, Y, Out::AsksForSecondEntry},
        {N, N, Y, Y, N, N, Out::AsksForSecondEntry},
        {N, N, N, Y, Y, Y, Out::UserDoesNotExist},
        {N, N, N, Y, Y, N, Out::UserDoesNotExist},
        {N, N, N, Y, N, Y, Out::UserDoesNotExist},
        {N, N, N, Y, N, N, Out::UserDoesNotExist},
};

// Labels a row for SCOPED_TRACE, for example "exists Y, password N, add Y, forced Y, used Y, shown
// N", so a failure names the row that caused it.
std::string describe(const Row& r)
{
    auto b = [](bool v) { return v ? "Y" : "N"; };
    return std::string("exists ") + b(r.exists) + ", password " + b(r.hasPassword) + ", add " +
           b(r.addAllowed) + ", forced " + b(r.forcedLogon) + ", used " + b(r.fieldUsed) +
           ", shown " + b(r.secondShown);
}

TEST(LogonDecisionTable, AlgorithmOfTheStartButton)
{
    // Each row gets a fresh Site, so no lock, password file or option carries over from the row
    // before.
    for (const Row& row : kRows) {
        SCOPED_TRACE(describe(row));
        Site s;
        s.addUser("Admin", "adminpw");
        s.addUser("Carl");
        // Abe is added only for rows where he exists, and with the password "secret" only where
        // hasPassword is set.
        if (row.exists) {
            if (row.hasPassword)
                s.addUser("Abe", "secret");
            else
                s.addUser("Abe");
        }
        // The options are set after the readers exist, and before the controller reads them in
        // initialize().
        setSite(*s.site, row.forcedLogon, row.addAllowed);

        LoginController panel(*s.admin, *s.site);
        panel.initialize();
        // The list replaces the name field exactly when logon is not forced.
        ASSERT_EQ(panel.menuVisible(), !row.forcedLogon);
        // With typed names, Return on Carl, who has no password, shows the second entry. Abe is
        // then typed without Return, so the second entry stays as Carl's name left it.
        if (row.forcedLogon) {
            if (row.secondShown) {
                panel.nameEdited("Carl");
                panel.userNameEdit();
            }
            panel.nameEdited("Abe");
        } else {
            // The list holds the three readers in this order, with Abe at index 0 already current.
            ASSERT_EQ(panel.menuItems(), (std::vector<std::string>{"Abe", "Admin", "Carl"}));
            ASSERT_EQ(panel.menuIndex(), 0);
            // Choosing Abe again shows the second entry; only rows where Abe has no password reach
            // this, as the table's comment explains.
            if (row.secondShown)
                panel.userNameMenu(0);
        }
        // Checks that the setup above produced the "second shown" state that the row describes.
        ASSERT_EQ(panel.passwordAgainVisible(), row.secondShown);
        if (row.fieldUsed) {
            panel.passwordEdited("secret");
            // The second entry is filled only when it is visible, as a reader could only type into
            // a shown field.
            if (panel.passwordAgainVisible())
                panel.passwordAgainEdited("secret");
        }
        // Answers the first question that may come up (the empty-password question) with Yes, so a
        // question alone cannot stop a LoggedOn row.
        s.alerts.answers = {0};  // Yes to a question
        panel.startButton();

        std::vector<std::string> alerts = s.alertTexts();
        switch (row.outcome) {
        case Out::LoggedOn:
            EXPECT_EQ(alerts, std::vector<std::string>{});
            EXPECT_EQ(panel.outcome(), LoginController::Outcome::LoggedOn);
            EXPECT_EQ(s.admin->userName(), "Abe");
            EXPECT_EQ(s.admin->lockState("Abe"), LockState::Own);
            // For rows where Abe had no password, this shows that the typed "secret" was stored at
            // this logon.
            EXPECT_EQ(storedPassword(s, "Abe"), storedForm("secret"));
            break;
        // The panel stays open without an alert. Focus goes to the second entry when the first was
        // typed, and otherwise to the first. No password is stored and no reader is created.
        case Out::AsksForSecondEntry:
            EXPECT_EQ(alerts, std::vector<std::string>{});
            EXPECT_EQ(panel.outcome(), LoginController::Outcome::Open);
            EXPECT_TRUE(panel.passwordAgainVisible());
            EXPECT_TRUE(panel.passwordEditEntered());
            EXPECT_EQ(panel.focus(), row.fieldUsed ? LoginController::Focus::PasswordAgainField
                                                   : LoginController::Focus::PasswordField);
            EXPECT_EQ(s.admin->doesUserExist("Abe"), row.exists);
            EXPECT_FALSE(s.admin->doesPasswordExistForUser("Abe"));
            break;
        case Out::UserDoesNotExist:
        case Out::IncorrectPassword:
            EXPECT_EQ(alerts, std::vector<std::string>{row.outcome == Out::UserDoesNotExist
                                                           ? "UserDoesNotExist"
                                                           : "IncorrectPassword"});
            EXPECT_EQ(panel.outcome(), LoginController::Outcome::Open);
            EXPECT_EQ(s.admin->userName(), "");
            EXPECT_EQ(s.admin->doesUserExist("Abe"), row.exists);
            // A failed logon keeps what was typed, so the reader can correct it.
            EXPECT_EQ(panel.password(), row.fieldUsed ? "secret" : "");  // entries stay
            break;
        }
    }
}

// With no readers at all, initialize() offers "Admin" with both password fields. It also switches
// the site to typed names with new readers allowed, although the test set the opposite.
TEST(Logon, TheFirstLogonCreatesTheAdministrator)
{
    Site s;
    setSite(*s.site, false, false);
    LoginController panel(*s.admin, *s.site);
    panel.initialize();
    EXPECT_TRUE(panel.nameFieldVisible());
    EXPECT_FALSE(panel.menuVisible());
    EXPECT_EQ(panel.nameText(), "Admin");
    EXPECT_TRUE(panel.passwordAgainVisible());
    EXPECT_EQ(panel.focus(), LoginController::Focus::PasswordField);
    EXPECT_EQ(panel.messageKey(), "LogonMessageNewUser");
    // A fresh GlobalOptions over the same folder rereads the stored file, which shows that the
    // switch was saved and not only held in memory.
    MiscOptions misc = GlobalOptions(s.external, 3).miscValues();
    EXPECT_EQ(misc.forceUsersToLogon, 1u);
    EXPECT_EQ(misc.addUserFromLogonScreen, 1u);

    // Matching entries log the administrator on at the first Start, with no alert.
    panel.passwordEdited("root");
    panel.passwordAgainEdited("root");
    panel.startButton();
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::LoggedOn);
    EXPECT_TRUE(s.admin->isAdmin());
    EXPECT_EQ(storedPassword(s, "Admin"), storedForm("root"));
    EXPECT_TRUE(s.alerts.shown.empty());
}

// The first logon's site settings that cannot be stored still hold for
// the run, and the administrator is told.
TEST(Logon, TheFirstLogonsSettingsThatCannotBeStoredAreTold)
{
    Site s;
    setSite(*s.site, false, false);
    std::string before;
    fs::readFile(s.external + GlobalOptions::kFileName, before, 1 << 20);
    LoginController panel(*s.admin, *s.site);
    {
        // Fails the first write inside this scope with ENOSPC. The scope closes before the checks,
        // so only initialize()'s save is hit.
        fs::ScopedWriteFaults full({fs::WriteStep::Write, 1, ENOSPC});
        panel.initialize();
    }
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"SiteSettingsNotSaved"});
    // The in-memory setting still holds for this run even though it could not be stored.
    EXPECT_EQ(s.site->miscValues().forceUsersToLogon, 1u);
    std::string after;
    fs::readFile(s.external + GlobalOptions::kFileName, after, 1 << 20);
    // The site file is byte for byte what it was, so a failed save leaves no partial file.
    EXPECT_EQ(after, before);
}

// The instruction key depends on the two options: with adding allowed it is LogonMessageNewUser
// either way. Without it, the key is LogonMessageNoNewUserForce for typed names and
// LogonMessageNoNewUser for the list. menuItems() is empty when names are typed.
TEST(Logon, InstructionLineAndList)
{
    struct Case {
        bool forced, add;
        const char* key;
    };
    const Case cases[] = {
        {true, true, "LogonMessageNewUser"},
        {true, false, "LogonMessageNoNewUserForce"},
        {false, false, "LogonMessageNoNewUser"},
        {false, true, "LogonMessageNewUser"},
    };
    for (const auto& c : cases) {
        Site s;
        s.addUser("Admin", "pw");
        s.addUser("zoe");
        setSite(*s.site, c.forced, c.add);
        LoginController panel(*s.admin, *s.site);
        panel.initialize();
        EXPECT_EQ(panel.messageKey(), c.key);
        EXPECT_EQ(panel.nameFieldVisible(), c.forced);
        using V = std::vector<std::string>;
        EXPECT_EQ(panel.menuItems(), c.forced ? V() : V({"Admin", "zoe"}));
    }
}

// Each Return runs userNameEdit() then startButton(), and each press adds exactly one
// UserNameBlank alert. The second pass also shows that an empty name is alerted again after a new
// Return.
TEST(Logon, ReturnInAnEmptyNameFieldAlertsOnce)
{
    Site s;
    s.addUser("Admin", "pw");
    LoginController panel(*s.admin, *s.site);
    panel.initialize();
    panel.nameEdited("");
    for (int press = 1; press <= 2; ++press) {
        // Return runs the name field's handler, then the default button.
        panel.userNameEdit();
        panel.startButton();
        EXPECT_EQ(s.alerts.shown.size(), static_cast<size_t>(press));
        EXPECT_EQ(panel.focus(), LoginController::Focus::NameField);
    }
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"UserNameBlank", "UserNameBlank"}));

    // The handler run twice for one key press still alerts once.
    panel.nameEdited(" x");
    panel.userNameEdit();
    panel.userNameEdit();
    panel.startButton();
    EXPECT_EQ(s.alertTexts().back(), "UserNameSpace");
    EXPECT_EQ(s.alerts.shown.size(), 3u);
    EXPECT_EQ(s.alerts.shown.back().severity, kSeverityWarning);
}

// displayedBlank records that the blank name was already alerted. Any edit clears it, so a later
// click on Start alerts again.
TEST(Logon, EditingTheNameEndsAnEarlierNameError)
{
    Site s;
    s.addUser("Admin", "pw");
    LoginController panel(*s.admin, *s.site);
    panel.initialize();
    panel.nameEdited("");
    panel.userNameEdit();  // alerted, no Start followed (the field lost focus)
    EXPECT_TRUE(panel.displayedBlank());
    panel.nameEdited("B");
    panel.nameEdited("");
    EXPECT_FALSE(panel.displayedBlank());
    panel.startButton();  // a click on Start: the empty name is alerted, not swallowed
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"UserNameBlank", "UserNameBlank"}));
}

// A new reader's first Start with one entry only shows the second entry. A mismatch alerts
// PasswordsSame and creates nothing; matching entries create the reader and log on.
TEST(Logon, ANewReaderWithTwoEntries)
{
    Site s;
    s.addUser("Admin", "pw");
    LoginController panel(*s.admin, *s.site);
    panel.initialize();
    panel.nameEdited("Nora");
    panel.passwordEdited("one");
    panel.startButton();
    EXPECT_TRUE(panel.passwordAgainVisible());
    EXPECT_TRUE(s.alerts.shown.empty());
    panel.passwordAgainEdited("two");
    panel.startButton();
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"PasswordsSame"});
    EXPECT_FALSE(s.admin->doesUserExist("Nora"));
    panel.passwordAgainEdited("one");
    panel.startButton();
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::LoggedOn);
    EXPECT_EQ(storedPassword(s, "Nora"), storedForm("one"));

    // Typed later in another case, the same reader logs on (this process's
    // own lock is no reason for the logged-on warning).
    LoginController again(*s.admin, *s.site);
    again.initialize();
    again.nameEdited("NORA");
    again.userNameEdit();
    EXPECT_FALSE(again.passwordAgainVisible());
    again.passwordEdited("one");
    again.startButton();
    EXPECT_EQ(again.outcome(), LoginController::Outcome::LoggedOn);
    EXPECT_EQ(s.admin->userName(), "Nora");
    EXPECT_EQ(UsersUtils::getUserListFromType(0, false, *s.admin), std::vector<std::string>{"Nora"});
}

// With no password typed, the first Start only asks for it by moving focus. The second Start asks
// PasswordEmptyQuestion: No leaves the panel open with no reader created, and Yes creates Nora
// with an empty password.
TEST(Logon, AnEmptyNewPasswordIsAskedForThenQuestioned)
{
    Site s;
    s.addUser("Admin", "pw");
    LoginController panel(*s.admin, *s.site);
    panel.initialize();
    // Return in the name field: the name handler, then Start.
    panel.nameEdited("Nora");
    panel.userNameEdit();
    ASSERT_TRUE(panel.passwordAgainVisible());
    panel.startButton();
    EXPECT_TRUE(s.alerts.shown.empty());  // asked for, not questioned yet
    EXPECT_EQ(panel.focus(), LoginController::Focus::PasswordField);

    s.alerts.answers = {1};  // No
    panel.startButton();
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"PasswordEmptyQuestion"});
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::Open);
    EXPECT_FALSE(s.admin->doesUserExist("Nora"));

    s.alerts.answers = {0};  // Yes
    panel.startButton();
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::LoggedOn);
    EXPECT_EQ(storedPassword(s, "Nora"), "");
    // Even an empty password leaves a one-byte password file, the same as the "Empty" reader at
    // the start of PasswordFiles.
    EXPECT_EQ(fs::fileSize(s.userFile("Nora", ".PSWD")), 1);
}

// Each name is refused with UserNameInvalid, and no second entry is shown after Return. No reader
// is listed and no "Tests" entry appears in the site folder, which the first name, "../Tests",
// would reach.
TEST(Logon, NamesThatCannotBecomeReaders)
{
    const char* names[] = {"../Tests", "a/b", ".hidden", "\xD0\x96uk"};
    for (const char* name : names) {
        Site s;
        s.addUser("Admin", "pw");
        LoginController panel(*s.admin, *s.site);
        panel.initialize();
        panel.nameEdited(name);
        panel.userNameEdit();
        EXPECT_FALSE(panel.passwordAgainVisible()) << name;
        panel.passwordEdited("x");
        panel.passwordAgainEdited("x");
        panel.startButton();
        EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"UserNameInvalid"}) << name;
        EXPECT_EQ(panel.outcome(), LoginController::Outcome::Open);
        EXPECT_EQ(UsersUtils::getUserListFromType(0, false, *s.admin), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(s.external + "Tests"));
    }
}

// Covers passwords with bytes that, as the test's name says, MacOS Roman cannot hold. For an
// existing reader with an empty password the result is IncorrectPassword, and for a new reader it
// is PasswordNotEncodable, with no reader created.
TEST(Logon, PasswordsMacOSRomanCannotHold)
{
    Site s;
    s.addUser("Admin", "pw");
    s.addUser("Empty", "");
    LoginController panel(*s.admin, *s.site);
    panel.initialize();
    // Never taken as the empty password of a reader who has one.
    panel.nameEdited("Empty");
    panel.passwordEdited("\xD0\x96");
    panel.startButton();
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"IncorrectPassword"});
    // Nor stored as the empty password of a new reader.
    panel.nameEdited("Nora");
    panel.userNameEdit();
    panel.passwordEdited("\xD0\x96");
    panel.passwordAgainEdited("\xD0\x96");
    panel.startButton();
    EXPECT_EQ(s.alertTexts().back(), "PasswordNotEncodable");
    EXPECT_FALSE(s.admin->doesUserExist("Nora"));
}

// A password file of bad bytes never lets anyone in without the password
// it was written for, and a failed logon changes nothing of the site.
TEST(Logon, MalformedPasswordFilesLetNobodyInAndChangeNothing)
{
    // The file bytes that a valid "secret" password would be stored as. The UTF-16 case follows
    // each of these bytes with a zero byte.
    const std::string valid = QorEncryption::passwordFileBytes(*QorEncryption::storedFormOfTyped("secret"));
    std::string utf16;
    for (char c : valid) {
        utf16 += c;
        utf16 += '\0';
    }
    struct Case {
        std::string what;
        std::string bytes;
        std::string key; // shown for the typed password "secret", and for ""
    };
    std::vector<Case> cases = {
        {"empty", "", "PasswordFileUnreadable"},
        {"unterminated", valid.substr(0, valid.size() - 1) + "x", "IncorrectPassword"},
        {"UTF-16", utf16, "IncorrectPassword"},
        {"a kilobyte", std::string(1024, 'k'), "IncorrectPassword"},
    };
    // Adds the truncated inputs that malformed::cuts derives from the valid bytes at 1 and at half
    // their length; each is expected to give IncorrectPassword.
    for (malformed::BadInput& c : malformed::cuts(valid, {1, valid.size() / 2}))
        cases.push_back({c.what, c.bytes, "IncorrectPassword"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Site s;
        s.addUser("Admin", "pw");
        s.addUser("Bob", "other");
        s.addUser("Ann");
        fs::writeFileAtomic(s.userFile("Ann", ".PSWD"), c.bytes);
        LoginController panel(*s.admin, *s.site);
        panel.initialize();
        // The whole site tree is listed before the attempts and compared after them, so any file
        // that a failed logon wrote or removed would show.
        const std::string before = treeListing(s.dir.path());
        // Both a typed password and an empty one are refused, so a broken file never stands for
        // "no password".
        for (const char* typed : {"secret", ""}) {
            s.alerts.shown.clear();
            panel.nameEdited("Ann");
            panel.passwordEdited(typed);
            panel.startButton();
            EXPECT_EQ(panel.outcome(), LoginController::Outcome::Open) << typed;
            ASSERT_FALSE(s.alertTexts().empty()) << typed;
            EXPECT_EQ(s.alertTexts().back(), c.key) << typed;
        }
        EXPECT_EQ(treeListing(s.dir.path()), before);
    }
}

// A 0-byte password file is refused as PasswordFileUnreadable on both Starts, even after the
// second entry was touched. The file is not rewritten, and a reader whose file holds the empty
// password still logs on.
TEST(Logon, PasswordFiles)
{
    Site s;
    s.addUser("Admin", "pw");
    s.addUser("Empty", "");     // the file holds only the zero byte
    s.addUser("Broken");
    fs::writeFileAtomic(s.userFile("Broken", ".PSWD"), "");  // 0 bytes

    LoginController panel(*s.admin, *s.site);
    panel.initialize();
    panel.nameEdited("Broken");
    panel.startButton();
    panel.passwordAgainEdited("");
    panel.startButton();
    EXPECT_EQ(s.alertTexts(),
              (std::vector<std::string>{"PasswordFileUnreadable", "PasswordFileUnreadable"}));
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::Open);
    EXPECT_EQ(fs::fileSize(s.userFile("Broken", ".PSWD")), 0);

    panel.nameEdited("Empty");
    panel.passwordEdited("");
    panel.startButton();
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::LoggedOn);
    EXPECT_EQ(s.admin->userName(), "Empty");
}

// A second QorAdmin over the same site holds Bob's lock. Logging on as Bob asks the Yes/No
// warning: No leaves the panel open and the other lock untouched, and Yes logs on with this admin
// holding the lock.
TEST(Logon, TheLoggedOnWarning)
{
    Site s;
    s.addUser("Admin", "pw");
    s.addUser("Bob", "pw");
    QorAdmin elsewhere(s.external, 3);
    ASSERT_TRUE(elsewhere.setTheUser("Bob"));

    LoginController panel(*s.admin, *s.site);
    panel.initialize();
    panel.nameEdited("Bob");
    panel.passwordEdited("pw");
    s.alerts.answers = {1};  // No
    panel.startButton();
    ASSERT_EQ(s.alerts.shown.size(), 1u);
    EXPECT_EQ(s.alerts.shown[0].message, loggedOnWarning("Bob"));
    EXPECT_EQ(s.alerts.shown[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::Open);
    EXPECT_EQ(elsewhere.lockState("Bob"), LockState::Own);

    s.alerts.answers = {0};  // Yes
    panel.startButton();
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::LoggedOn);
    EXPECT_EQ(s.admin->lockState("Bob"), LockState::Own);
    EXPECT_NE(loggedOnWarning("Bob").find("The user \"Bob\" appears to be logged on."), std::string::npos);
}

TEST(Logon, FailuresAreReportedAndThePanelStaysOpen)
{
    Site s;
    s.addUser("Admin", "pw");
    s.addUser("Carl");
    LoginController panel(*s.admin, *s.site);
    panel.initialize();

    // The password cannot be stored: the reader is not made current.
    fs::setAtomicWriteHookForTesting([](const std::string& temp) { ::unlink(temp.c_str()); });
    panel.nameEdited("Carl");
    panel.userNameEdit();
    panel.passwordEdited("pw");
    panel.passwordAgainEdited("pw");
    panel.startButton();
    fs::setAtomicWriteHookForTesting(nullptr);
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"PasswordNotSaved"});
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::Open);
    EXPECT_EQ(s.admin->userName(), "");
    EXPECT_FALSE(s.admin->isLockedUser("Carl"));
    // The entries were kept, so the next Start succeeds once writes work again.
    panel.startButton();
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::LoggedOn);

    // The folder of a new reader cannot be made.
    LoginController second(*s.admin, *s.site);
    second.initialize();
    // A dangling symlink where Dan's folder would go makes creating the reader fail. This gives
    // LogonFailed, and Carl stays the current reader.
    ASSERT_EQ(::symlink("/nonexistent/target", (s.users() + "Dan").c_str()), 0);
    second.nameEdited("Dan");
    second.userNameEdit();
    second.passwordEdited("pw");
    second.passwordAgainEdited("pw");
    second.startButton();
    EXPECT_EQ(s.alertTexts().back(), "LogonFailed");
    EXPECT_EQ(second.outcome(), LoginController::Outcome::Open);
    EXPECT_EQ(s.admin->userName(), "Carl");
}

// Quit sets the outcome to Quit, and the next initialize() clears the quit flag for a new run.
TEST(Logon, QuitEndsTheRun)
{
    Site s;
    s.addUser("Admin", "pw");
    LoginController panel(*s.admin, *s.site);
    panel.initialize();
    panel.quitButton();
    EXPECT_TRUE(panel.quit());
    EXPECT_EQ(panel.outcome(), LoginController::Outcome::Quit);
    panel.initialize();
    EXPECT_FALSE(panel.quit());
}

// Exit codes of the second process.
enum : int { kChildOk = 0, kChildNoWarning = 10, kChildLoggedOn, kChildLockNotLive, kChildLockGone };

// The parent logs Bob on, then forks a child with its own alerts, services, QorAdmin and
// GlobalOptions over the same folder. The child sees the lock as Live and types "bob". It expects
// the warning naming "Bob", answers No, and expects the panel to stay open with the lock still
// Live.
TEST(Logon, ASecondProcessSeesTheLockAndIsWarned)
{
    Site s;
    s.addUser("Admin", "pw");
    s.addUser("Bob", "pw");
    LoginController first(*s.admin, *s.site);
    first.initialize();
    first.nameEdited("Bob");
    first.passwordEdited("pw");
    first.startButton();
    ASSERT_EQ(first.outcome(), LoginController::Outcome::LoggedOn);

    // Each check in the child ends it with _exit() and a distinct code, so no test-framework or
    // static teardown runs twice in the copy. The parent reads the code to learn which check
    // failed.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A process of its own over the same site.
        RecordingAlerts alerts;
        alerts.answers = {1};  // No
        PlatformServices services;
        services.alerts = &alerts;
        installPlatform(services);
        QorAdmin admin(s.external, 3);
        GlobalOptions site(s.external, 3);
        if (admin.lockState("Bob") != LockState::Live)
            ::_exit(kChildLockNotLive);
        LoginController second(admin, site);
        second.initialize();
        second.nameEdited("bob");
        second.passwordEdited("pw");
        second.startButton();
        if (alerts.shown.size() != 1 || alerts.shown[0].message != loggedOnWarning("Bob"))
            ::_exit(kChildNoWarning);
        if (second.outcome() != LoginController::Outcome::Open)
            ::_exit(kChildLoggedOn);
        if (admin.lockState("Bob") != LockState::Live)
            ::_exit(kChildLockGone);
        ::_exit(kChildOk);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kChildOk);
    // After the child's attempt, the parent still holds Bob's lock as its own.
    EXPECT_EQ(s.admin->lockState("Bob"), LockState::Own);
}

}  // namespace
}  // namespace qor
