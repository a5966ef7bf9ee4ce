/*
 * Tests QorControl's start-up, change of reader and shutdown against LogHost, a StartupHost that
 * appends a name to a log for each call it gets, so each test compares the order of calls with an
 * expected list. Fixture builds a temporary site that holds the required folders and subscribes to
 * four bus notifications, so posts land in the same log as host calls, then builds QorControl over
 * both. kReaderAnn is the run initUserPrefs produces for one reader, and tests splice it between
 * the calls around it with concat. Host fields set before a call script the answers: who logs on,
 * whether the launcher quits, whether a frame was saved and whether a document loads.
 */
#include "app/QorControl.h"

#include "base/Files.h"
#include "base/TempFolder.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <unistd.h>
#include <string>
#include <vector>

namespace qor {
namespace {

// Logs every call by name; answers from its fields.
class LogHost final : public StartupHost {
public:
    // The folder ends in "/" as externalFolder promises, because lockedVolume, inFolder and
    // createContentFolders append names to it directly.
    explicit LogHost(std::string external) : external(std::move(external)) {}

    // Every host call and, through Fixture's subscriptions, every bus post, in the order they
    // happened; tests compare it whole, count entries or search it.
    std::vector<std::string> log;
    std::string external;
    // 3 takes logOn's branch that runs the logon panel; 1 takes the branch that sets
    // kSingleUserName, skips setTitle and makes a Quit in the launcher end the application.
    int editionNumber = 3;
    // False makes createUsersDirectory record its own alert and fail, so a test can show
    // QorControl adds no second alert.
    bool usersFolderOK = true;
    // 48 is at least kMinShippedTests (30), so checkForTests unpacks here only when outdated is
    // set.
    int tests = 48;
    bool outdated = false;
    int recoveries = 0;
    // Set at each recoverInterruptedImports call: true when no "logon" entry is in the log yet at
    // that moment.
    bool recoveredBeforeLogon = false;
    // Each runLogon takes the front name; an empty name, or a script that has run out, answers
    // Quit and leaves user empty, so an unscripted extra logon ends the run instead of inventing a
    // reader.
    std::deque<std::string> logons{"Ann"};  // who logs on each time; "" = Quit
    // Each runLauncher takes the front answer; true is a Quit that makes launcherLoop change the
    // reader, and an empty script answers false, which ends the loop.
    std::deque<bool> launcherQuits;
    // One frame address per runLauncher call; equal addresses show launcherLoop repeats its body
    // rather than calling itself.
    std::vector<void*> launcherFrames;
    // The current reader: set by runLogon and setTheUser, cleared by logoff and returned by
    // userName, so switchReader and applicationWillTerminate see what a real session would.
    std::string user;
    // Answered by launcherAtStart: true sends enterReader through launcherLoop instead of straight
    // to bringWindowForward.
    bool wizard = false;
    bool tip = false;
    // False makes initUserPrefs follow restoreFrame with centre.
    bool frameSaved = true;
    // False for either makes loadDefaultFile fall through to the next choice: the document, then
    // the example, then kFallbackText.
    bool documentOK = true;
    bool exampleOK = true;

    int edition() const override { return editionNumber; }
    // A fixed name, so alert texts that fill their blanks with it can be compared in full.
    std::string editionName() const override { return "Quorlinth Studio Max"; }
    std::string externalFolder() const override { return external; }
    void criticalAlert(const std::string& text) override { log.push_back("alert:" + text); }
    bool createUsersDirectory() override
    {
        log.push_back("createUsersDirectory");
        if (!usersFolderOK)
            log.push_back("alert:UserDirectoryCreateErr");  // as the user store does
        return usersFolderOK;
    }
    int shippedTestCount() override { return tests; }
    bool shippedTestsOutdated() override { return outdated; }
    void unpackShippedTests() override { log.push_back("unpack"); }
    void recoverInterruptedImports() override
    {
        ++recoveries;
        // std::find over the whole log at this moment; with one recovery per launch the flag tells
        // whether recovery ran before the first logon.
        recoveredBeforeLogon = std::find(log.begin(), log.end(), "logon") == log.end();
    }
    bool runLogon() override
    {
        log.push_back("logon");
        std::string next = logons.empty() ? "" : logons.front();
        if (!logons.empty())
            logons.pop_front();
        user = next;
        // True only for a non-empty name, matching "" as Quit in the logons script.
        return !next.empty();
    }
    void setTheUser(const std::string& u) override
    {
        log.push_back("setTheUser:" + u);
        user = u;
    }
    std::string userName() const override { return user; }
    void logoff() override
    {
        log.push_back("logoff");
        user.clear();
    }
    void loadOptions() override { log.push_back("options"); }
    void loadPreferences(const std::string& u) override { log.push_back("prefs:" + u); }
    void loadKeyMap(const std::string& u) override { log.push_back("keys:" + u); }
    void scoreFilterUserChanged() override { log.push_back("filter"); }
    void writeHeldScores() override { log.push_back("heldScores"); }
    void initSpeech() override { log.push_back("speech"); }
    void selectVoice() override { log.push_back("voice"); }
    void applySpeakingMode() override { log.push_back("speaking"); }
    // 75 and true come back through the bus as "post:ReadTimer(75)" and "post:Tooltips(YES)" in
    // kReaderAnn.
    int readTime() const override { return 75; }
    bool tooltips() const override { return true; }
    bool launcherAtStart() const override { return wizard; }
    bool tipAtStart() const override { return tip; }
    void stopRun() override { log.push_back("stopRun"); }
    void hideWindow() override { log.push_back("hide"); }
    // A null pointer is logged as "title:-", so a test counting "title:" entries sees any call at
    // all.
    void setTitle(const std::string* u) override { log.push_back("title:" + (u ? *u : std::string("-"))); }
    void windowInitForUser() override { log.push_back("initForUser"); }
    bool restoreWindowFrame() override
    {
        log.push_back("restoreFrame");
        return frameSaved;
    }
    void centreWindow() override { log.push_back("centre"); }
    void showWindow() override { log.push_back("show"); }
    void saveWindowFrame() override { log.push_back("saveFrame"); }
    void windowCleanup() override { log.push_back("cleanup"); }
    bool runLauncher(bool coursePage) override
    {
        log.push_back(coursePage ? "launcher:course" : "launcher");
        // Where on the call stack the launcher runs: a launcher opened from
        // inside another's way out runs deeper.
        launcherFrames.push_back(__builtin_frame_address(0));
        // A Quit only when a true is at the front; the entry is consumed either way.
        bool quit = !launcherQuits.empty() && launcherQuits.front();
        if (!launcherQuits.empty())
            launcherQuits.pop_front();
        return quit;
    }
    void showTip() override { log.push_back("tip"); }
    bool loadDocument(const std::string& path) override
    {
        log.push_back("document:" + path);
        return documentOK;
    }
    bool loadExample() override
    {
        log.push_back("example");
        return exampleOK;
    }
    void loadText(const std::string& text) override { log.push_back("text:" + text); }
    void deleteLockFile(const std::string& u) override { log.push_back("unlock:" + u); }
};

// Members are built in declaration order: dir before host, which takes dir.path(), and host and
// bus before control, which holds references to both. Destruction runs in reverse, so control and
// subs go before the bus and host they use.
struct Fixture {
    Fixture()
    {
        // Only the required folders are made, so inFolder passes and createContentFolders has
        // every content folder to make.
        for (const char* f : kRequiredFolders)
            fs::makeFolder(dir.path() + "/" + f);
        // Kept in subs for the fixture's life; each handler writes into host.log, so posts
        // interleave with host calls exactly as initUserPrefs sends them.
        subs.push_back(bus.subscribe(note::kOptionsUpdate, [this](const Notification&) { host.log.push_back("post:OptionsUpdate"); }));
        subs.push_back(bus.subscribe(note::kUserChanged, [this](const Notification&) { host.log.push_back("post:UserChanged"); }));
        subs.push_back(bus.subscribe(note::kSetReadTimer, [this](const Notification& n) {
            host.log.push_back("post:ReadTimer(" + std::to_string(n.intValue()) + ")");
        }));
        subs.push_back(bus.subscribe(note::kTurnOnToolTips, [this](const Notification& n) {
            host.log.push_back(std::string("post:Tooltips(") + (n.boolValue() ? "YES" : "NO") + ")");
        }));
    }
    TempFolder dir;
    LogHost host{dir.path() + "/"};
    NotificationBus bus;
    std::vector<Subscription> subs;
    QorControl control{host, bus};
};

// For a multi-user edition with a saved frame: options, then the reader's preferences and keys,
// the filter's restart before the two posts, the title, speech, the timer and tooltip posts with
// the host's values, then window setup and the frame restored.
const std::vector<std::string> kReaderAnn = {
    "options", "prefs:Ann", "keys:Ann", "filter", "post:OptionsUpdate", "post:UserChanged", "title:Ann",
    "speech", "voice", "speaking", "post:ReadTimer(75)", "post:Tooltips(YES)", "initForUser", "restoreFrame",
};

// Takes a by value so the caller's lists stay as they are; concat({"a"}, {"b", "c"}) gives {"a",
// "b", "c"}.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The volume probe makes a real file and logs nothing, and with 48 current tests checkForTests
// logs nothing, so the log holds only the users folder, the logon, the reader, the window and the
// example.
TEST(StartUp, RunsInItsFixedOrder)
{
    Fixture f;
    ASSERT_TRUE(f.control.awakeFromNib());
    ASSERT_TRUE(f.control.applicationDidFinishLaunching());
    // "show" follows because launcherAtStart is false, and "example" because no document was set
    // and the example loads.
    EXPECT_EQ(f.host.log, concat(concat({"createUsersDirectory", "logon"}, kReaderAnn), {"show", "example"}));
    // What an interrupted import of sets left behind is put right once, before anyone logs on.
    EXPECT_EQ(f.host.recoveries, 1);
    EXPECT_TRUE(f.host.recoveredBeforeLogon);
}

TEST(StartUp, MakesTheContentFoldersTheSiteLacks)
{
    Fixture f;
    // A Drills folder that already exists holds a reader's file, so createContentFolders must
    // leave both the folder and its content alone.
    fs::makeFolder(f.dir / "Drills");
    fs::writeFileAtomic(f.dir / "Drills/Mine.db", "kept");
    ASSERT_TRUE(f.control.applicationDidFinishLaunching());
    for (const char* name : {"DrillText", "Drills", "Courses", "ImportExport"}) {
        EXPECT_TRUE(fs::isRealFolder(f.dir / name)) << name;
        struct stat st {};
        ASSERT_EQ(::stat((f.dir / name).c_str(), &st), 0);
        // All nine permission bits must be set on every content folder, the one made beforehand
        // included.
        EXPECT_EQ(st.st_mode & 0777, 0777u) << name;
    }
    std::string kept;
    fs::readFile(f.dir / "Drills/Mine.db", kept, 100);
    EXPECT_EQ(kept, "kept");
}

TEST(StartUp, FewerThanThirtyTestsOrAnOlderPackUnpack)
{
    struct Case {
        int count;
        bool outdated;
        bool unpacked;
    };
    // The edges: 29 is under the minimum and unpacks, 30 does not, and 36 unpacks only because it
    // is outdated.
    for (const Case& c : {Case{29, false, true}, Case{30, false, false}, Case{36, true, true}}) {
        Fixture f;
        f.host.tests = c.count;
        f.host.outdated = c.outdated;
        f.control.applicationDidFinishLaunching();
        const bool unpacked = std::find(f.host.log.begin(), f.host.log.end(), "unpack") != f.host.log.end();
        EXPECT_EQ(unpacked, c.unpacked) << c.count << (c.outdated ? " outdated" : "");
    }
}

TEST(StartUp, AReadOnlyVolumeOrAMissingFolderEndsWithItsAlert)
{
    {
        Fixture f;
        // The folder does not exist, so open with O_CREAT fails, lockedVolume answers true and
        // awakeFromNib returns before createUsersDirectory.
        f.host.external = f.dir.path() + "/not-a-folder/";  // nothing can be made there
        EXPECT_FALSE(f.control.awakeFromNib());
        // The alert is the only entry because nothing after the probe runs.
        ASSERT_EQ(f.host.log.size(), 1u);
        EXPECT_EQ(f.host.log[0],
                  "alert:It appears that the volume you are running on is read-only. Please copy the \"Quorlinth "
                  "Studio Max\" folder to your \"Applications\" folder.");
    }
    {
        Fixture f;
        f.host.usersFolderOK = false;
        // awakeFromNib returns false without an alert of its own, since the users store has
        // already shown one.
        EXPECT_FALSE(f.control.awakeFromNib());
        // Said once, by the user store, and not a second time.
        EXPECT_EQ(f.host.log, (std::vector<std::string>{"createUsersDirectory", "alert:UserDirectoryCreateErr"}));
    }
    {
        Fixture f;
        ::rmdir((f.dir.path() + "/Library").c_str());
        // With Library gone inFolder fails, and the alert comes before the content folders, the
        // tests and the logon, so it is the log's only entry.
        EXPECT_FALSE(f.control.applicationDidFinishLaunching());
        ASSERT_EQ(f.host.log.size(), 1u);
        // The edition name fills both blanks; this looks for the text around the second.
        EXPECT_NE(f.host.log[0].find("has been removed from the Quorlinth Studio Max folder"), std::string::npos);
    }
}

TEST(StartUp, TheProbeLeavesAReadersOwnTestFileAlone)
{
    Fixture f;
    const std::string mine = f.dir.path() + "/test.txt";
    fs::writeFileAtomic(mine, "my notes");
    // The temporary folder is writable, so the probe's exclusive create succeeds and the answer is
    // false.
    EXPECT_FALSE(f.control.lockedVolume());
    std::string bytes;
    fs::readFile(mine, bytes, 100);
    EXPECT_EQ(bytes, "my notes");
    std::vector<fs::Entry> entries;
    // After the probe is unlinked, no entry with its prefix may remain beside the reader's file.
    fs::listFolder(f.dir.path(), entries);
    for (const fs::Entry& e : entries)
        EXPECT_EQ(e.name.find(".quorlinth-probe"), std::string::npos) << e.name;
}

TEST(StartUp, QuitAtTheFirstLogonEndsWithNothingToSave)
{
    Fixture f;
    // The first runLogon answers Quit, so logOn returns before m_loggedOn is set.
    f.host.logons = {""};
    EXPECT_FALSE(f.control.applicationDidFinishLaunching());
    // Cleared so only the shutdown's calls are compared.
    f.host.log.clear();
    f.control.applicationWillTerminate();
    // Held scores are still written, but the missing logon makes applicationWillTerminate return
    // before the lock, the frame and the window.
    EXPECT_EQ(f.host.log, (std::vector<std::string>{"heldScores"})) << "nothing of a reader";
}

TEST(StartUp, TheSingleUserEditionNeedsNoLogonAndKeepsItsTitle)
{
    Fixture f;
    f.host.editionNumber = 1;
    f.control.applicationDidFinishLaunching();
    // With awakeFromNib not called and 48 current tests, nothing logs before logOn, so setTheUser
    // is the first entry.
    EXPECT_EQ(f.host.log.front(), "setTheUser:QorUser");
    // rfind with position 0 tests whether an entry starts with "title:"; edition 1 must never set
    // a title.
    EXPECT_EQ(std::count_if(f.host.log.begin(), f.host.log.end(), [](auto& l) { return l.rfind("title:", 0) == 0; }), 0);
}

TEST(StartUp, ADocumentAskedForLoadsInPlaceOfTheExample)
{
    Fixture f;
    f.control.setDocumentToOpen("/home/ann/notes.txt");
    f.control.applicationDidFinishLaunching();
    // The document replaces the example, so it is the last entry and "example" never appears.
    EXPECT_EQ(f.host.log.back(), "document:/home/ann/notes.txt");

    Fixture g;
    g.host.documentOK = false;
    g.host.exampleOK = false;
    g.control.setDocumentToOpen("/gone.txt");
    g.control.applicationDidFinishLaunching();
    // The last three entries show each choice tried in turn once the one before it fails.
    const std::vector<std::string> tail(g.host.log.end() - 3, g.host.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"document:/gone.txt", "example", "text:This is a test and only a test"}));
}

TEST(ChangeOfReader, StopsTheRunKeepsTheFrameAndReadTimeAndAppliesTheNewReader)
{
    Fixture f;
    f.host.logons = {"Ann", "Bob"};
    // Two logons scripted: the first for launch, the second for changeUser.
    f.control.applicationDidFinishLaunching();
    f.host.log.clear();
    ASSERT_TRUE(f.control.changeUser());
    // The expected run for the second reader is kReaderAnn with the first "Ann" in each entry
    // replaced, e.g. "prefs:Ann" becomes "prefs:Bob".
    std::vector<std::string> bob = kReaderAnn;
    for (auto& l : bob)
        if (l.find("Ann") != std::string::npos)
            l.replace(l.find("Ann"), 3, "Bob");
    // The outgoing reader's frame and read time are saved while that
    // reader's preferences are still the current ones.
    EXPECT_EQ(f.host.log,
              concat(concat({"stopRun", "saveFrame", "cleanup", "hide", "logoff", "unlock:Ann", "logon"}, bob),
                     {"show", "example"}));
}

// Trace: launcherAtStart is true, so enterReader enters launcherLoop; the first two launchers
// quit, and each switchReader saves the frame and logs on the next reader; the third answers
// false, the loop breaks, the window shows once and the example loads once.
TEST(ChangeOfReader, QuitInTheLauncherLoopsWithoutNesting)
{
    Fixture f;
    f.host.wizard = true;
    f.host.logons = {"Ann", "Bob", "Cy"};
    f.host.launcherQuits = {true, true, false};
    ASSERT_TRUE(f.control.applicationDidFinishLaunching());
    // Three launchers, two changes of reader, one window and one text.
    auto count = [&](const std::string& what) { return std::count(f.host.log.begin(), f.host.log.end(), what); };
    EXPECT_EQ(count("launcher"), 3);
    EXPECT_EQ(count("logon"), 3);
    EXPECT_EQ(count("show"), 1);
    EXPECT_EQ(count("example"), 1);
    EXPECT_EQ(f.host.user, "Cy");
    EXPECT_EQ(f.host.log.back(), "example");
    EXPECT_EQ(count("saveFrame"), 2);  // once for each reader who left
    // Each launcher after the one before it, at the same depth.
    ASSERT_EQ(f.host.launcherFrames.size(), 3u);
    // Equal frame addresses: each runLauncher is called from the same launcherLoop frame.
    EXPECT_EQ(f.host.launcherFrames[1], f.host.launcherFrames[0]);
    EXPECT_EQ(f.host.launcherFrames[2], f.host.launcherFrames[0]);

    Fixture g;
    g.host.wizard = true;
    g.host.editionNumber = 1;
    g.host.launcherQuits = {true};
    // In edition 1 a launcher Quit makes launcherLoop return false, which ends the launch.
    EXPECT_FALSE(g.control.applicationDidFinishLaunching());
}

// m_tipShown is set at the first bringWindowForward; changeUser's enterReader calls it again but
// the tip is not shown twice.
TEST(ChangeOfReader, TheTipShowsOncePerStart)
{
    Fixture f;
    f.host.tip = true;
    f.host.logons = {"Ann", "Bob"};
    f.control.applicationDidFinishLaunching();
    f.control.changeUser();
    EXPECT_EQ(std::count(f.host.log.begin(), f.host.log.end(), "tip"), 1);
}

TEST(Shutdown, WritesHeldScoresUnlocksSavesTheFrameAndTheReadTime)
{
    Fixture f;
    f.control.applicationDidFinishLaunching();
    f.host.log.clear();
    f.control.applicationWillTerminate();
    // Held scores first, then the run stops before the lock goes, and the frame is saved before
    // the window is cleaned up.
    EXPECT_EQ(f.host.log,
              (std::vector<std::string>{"heldScores", "stopRun", "unlock:Ann", "saveFrame", "cleanup"}));
}

TEST(StartUp, NoSavedFrameCentresTheWindow)
{
    Fixture f;
    f.host.frameSaved = false;
    f.control.applicationDidFinishLaunching();
    auto it = std::find(f.host.log.begin(), f.host.log.end(), "restoreFrame");
    ASSERT_NE(it, f.host.log.end());
    // With no saved frame, centre must come right after restoreFrame.
    EXPECT_EQ(*(it + 1), "centre");
}

}  // namespace
}  // namespace qor
