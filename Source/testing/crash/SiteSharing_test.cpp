// Two processes on one site: the logon lock between real processes, and
// saves of the site's shared files from two processes at once.

#include "base/Files.h"
#include "base/TempFolder.h"
#include "drills/DrillFiles.h"
#include "display/StandardOptions.h"
#include "drills/DrillSessionFiles.h"
#include "sets/CustomOptionsFiles.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "testing/crash/CrashStores.h"
#include "users/Classes.h"
#include "users/GlobalOptions.h"
#include "users/LoginController.h"
#include "users/QorAdmin.h"
#include "users/QorEncryption.h"
#include "users/UserAdmin.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qor::crash {
namespace {

// Builds a fresh site in a temporary folder, installs it with useSite and routes the platform's
// alerts into a recorder, so a test can count the warnings shown and queue the answers given to
// them; each test, or each pass of a loop, makes its own.
struct SharedSite {
    SharedSite()
    {
        useSite(site);
        services.alerts = &alerts;
        installPlatform(services);
    }
    // Installs empty services, so the process-wide platform stops referring to this object's
    // alerts once it is destroyed.
    ~SharedSite() { installPlatform({}); }

    // Makes the reader's folder and gives the reader the password "pw", which logOn types.
    void addReader(const std::string& name)
    {
        fs::makeFolders(site.usersFolder() + name);
        QorAdmin(site.external, 3).setPassword(*QorEncryption::storedFormOfTyped("pw"), name);
    }

    TempFolder dir;
    // Declared after dir because members are built in declaration order and the site's paths come
    // from dir's path; the exports folder lies inside the temporary folder.
    StoreSite site{dir.path() + "/", dir.path() + "/elsewhere/"};
    RecordingAlerts alerts;
    PlatformServices services;
};

// A second process: runs `body` in a child and lets the test wait for its
// signals and send it commands, one byte at a time.
class OtherProcess {
public:
    // Makes two pipes, one each way, then forks; the child keeps the read end of the first and the
    // write end of the second, the parent the opposite ends. Each side closes the ends it does not
    // use, so once one side's ends close, the other's read sees end of file and receive returns 0.
    // On a failed pipe m_pid stays -1, on a failed fork it becomes -1, and started is false.
    explicit OtherProcess(const std::function<void(OtherProcess&)>& body)
    {
        int toChild[2], toParent[2];
        if (::pipe(toChild) != 0 || ::pipe(toParent) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(toChild[1]);
            ::close(toParent[0]);
            m_in = toChild[0];
            m_out = toParent[1];
            // The child runs body on its copy of the parent's memory, so references captured from
            // the test frame are valid there; _exit then ends the child without returning into the
            // test or running the test framework's exit path, giving status 0 unless body exited
            // earlier.
            body(*this);
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(toParent[1]);
        m_out = toChild[1];
        m_in = toParent[0];
    }
    ~OtherProcess()
    {
        // A test that stops early on a failed assertion still kills and reaps a child left blocked
        // in receive; a child already reaped by wait or killHard is not signalled again.
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_in);
        ::close(m_out);
    }

    bool started() const { return m_pid > 0; }
    // The negation consumes write's result only to silence an unused-result warning; a failed
    // write is ignored.
    void send(char c) { (void)!::write(m_out, &c, 1); }
    // The next byte from the other side; 0 when it has gone.
    char receive()
    {
        char c = 0;
        return ::read(m_in, &c, 1) == 1 ? c : 0;
    }
    // SIGKILL gives the child no chance to log off or remove its lock, as when the application is
    // killed.
    void killHard()
    {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_ended = true;
    }
    // The child's exit code (-1 when it did not exit by itself).
    int wait()
    {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_ended = true;
        // A child that ended through _exit(3) after a refused save returns 3 here, so the test's
        // check against 0 fails; a killed child returns -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1, m_out = -1;
    bool m_ended = false;
};

// Logs `user` on in the other process, says 'L' (or 'F' when the logon
// failed), and on 'q' logs off and removes its lock as at quit.
void holdLogon(OtherProcess& self, const StoreSite& site, const std::string& user)
{
    QorAdmin admin(site.external, 3);
    // 'L' is sent only after setTheUser returns, so a parent waiting for it knows the logon has
    // been made before it acts.
    self.send(admin.setTheUser(user) ? 'L' : 'F');
    // On any byte but 'q', including the 0 of a parent that has gone, the child returns without
    // logging off and leaves its lock in place.
    if (self.receive() == 'q') {
        admin.logoff();
        admin.deleteLockFile(user);
    }
}

// Drives a login panel as a reader would: initialize, type the name and the password "pw" set by
// addReader, press start, and return the outcome the panel reached.
LoginController::Outcome logOn(SharedSite& s, QorAdmin& admin, GlobalOptions& options, const std::string& user)
{
    LoginController panel(admin, options);
    panel.initialize();
    panel.nameEdited(user);
    panel.passwordEdited("pw");
    panel.startButton();
    return panel.outcome();
}

TEST(TwoProcesses, TwoReadersLogOnAtOnceWithoutAWarning)
{
    SharedSite s;
    s.addReader("Admin");
    s.addReader("Bob");
    s.addReader("Carl");
    OtherProcess other([&](OtherProcess& self) { holdLogon(self, s.site, "Bob"); });
    ASSERT_TRUE(other.started());
    ASSERT_EQ(other.receive(), 'L');

    QorAdmin admin(s.site.external, 3);
    GlobalOptions options(s.site.external, 3);
    EXPECT_EQ(logOn(s, admin, options, "Carl"), LoginController::Outcome::LoggedOn);
    EXPECT_TRUE(s.alerts.shown.empty());
    // Own marks the lock this process took, Live one held by a process still running, so each
    // reader holds their own lock and neither logon is warned.
    EXPECT_EQ(admin.lockState("Carl"), LockState::Own);
    EXPECT_EQ(admin.lockState("Bob"), LockState::Live);
}

TEST(TwoProcesses, ASecondLogonOfAReaderIsWarnedAndTakesTheLockOnlyWhenTheReaderAgrees)
{
    SharedSite s;
    s.addReader("Admin");
    s.addReader("Bob");
    OtherProcess other([&](OtherProcess& self) { holdLogon(self, s.site, "Bob"); });
    ASSERT_TRUE(other.started());
    ASSERT_EQ(other.receive(), 'L');

    QorAdmin admin(s.site.external, 3);
    GlobalOptions options(s.site.external, 3);
    // Alert answers are taken in order, the first replying to the first alert shown.
    s.alerts.answers = {1};  // No
    // With No, the outcome is Open rather than LoggedOn, and Bob's lock stays with the other
    // process.
    EXPECT_EQ(logOn(s, admin, options, "Bob"), LoginController::Outcome::Open);
    ASSERT_EQ(s.alerts.shown.size(), 1u);
    EXPECT_EQ(s.alerts.shown[0].message, loggedOnWarning("Bob"));
    EXPECT_EQ(admin.lockState("Bob"), LockState::Live) << "the refused logon left the other process's lock";

    s.alerts.answers = {0};  // Yes
    EXPECT_EQ(logOn(s, admin, options, "Bob"), LoginController::Outcome::LoggedOn);
    EXPECT_EQ(admin.lockState("Bob"), LockState::Own);

    // The first process logs off and quits: the lock taken since stays.
    other.send('q');
    // holdLogon removes Bob's lock on 'q', yet the lock this process took after answering Yes must
    // survive that removal.
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(admin.lockState("Bob"), LockState::Own);
    EXPECT_TRUE(admin.isLockedUser("Bob"));
}

TEST(TwoProcesses, ALogonWhoseProcessWasKilledLeavesALockNobodyHolds)
{
    SharedSite s;
    s.addReader("Admin");
    s.addReader("Bob");
    OtherProcess other([&](OtherProcess& self) { holdLogon(self, s.site, "Bob"); });
    ASSERT_TRUE(other.started());
    ASSERT_EQ(other.receive(), 'L');
    // The child is killed while holding Bob's logon, before it can log off or delete its lock
    // file.
    other.killHard();

    QorAdmin admin(s.site.external, 3);
    GlobalOptions options(s.site.external, 3);
    // Stale: the lock file remains but its process is gone, unlike Live in the previous test.
    EXPECT_EQ(admin.lockState("Bob"), LockState::Stale);
    // The lock file is still there, so the reader is asked as for any lock.
    s.alerts.answers = {0};  // Yes
    EXPECT_EQ(logOn(s, admin, options, "Bob"), LoginController::Outcome::LoggedOn);
    ASSERT_EQ(s.alerts.shown.size(), 1u);
    EXPECT_EQ(s.alerts.shown[0].message, loggedOnWarning("Bob"));
    EXPECT_EQ(admin.lockState("Bob"), LockState::Own);
}

// --- shared files saved from two processes -----------------------------------------------

// A site-wide file that a save replaces whole: writer w's content at save i.
struct SharedFile {
    const char* name;
    std::function<void(const StoreSite&)> prepare;
    std::function<std::string(const StoreSite&)> path;
    // The content depends only on writer and save, so the same call on a second site gives the
    // expected bytes.
    std::function<bool(const StoreSite&, int writer, int save)> save;
    // Reads it as the application does; "" when taken.
    std::function<std::string(const StoreSite&)> read;
};

std::vector<SharedFile> sharedFiles()
{
    return {
        {"classes", [](const StoreSite&) {}, [](const StoreSite& s) { return s.external + "classes"; },
         [](const StoreSite& s, int writer, int save) {
             QorAdmin admin(s.external, 3);
             Classes classes(admin);
             classes.readClassDB();
             // Empties whatever an earlier save stored, so the result depends on writer and save
             // alone, not on which save ran before.
             while (classes.count() > 0)
                 classes.deleteClassAtIndex(0);
             // Adds 1 + (save + writer) % 6 classes; at save 149 writer 0 gets 6 and writer 1 gets
             // 1, so the two last contents differ.
             for (int i = 0; i <= (save + writer) % 6; ++i)
                 classes.addClass("Class " + std::to_string(writer) + "." + std::to_string(save) + "." +
                                  std::to_string(i));
             return classes.writeClassDB();
         },
         [](const StoreSite& s) {
             QorAdmin admin(s.external, 3);
             Classes classes(admin);
             const int rc = classes.readClassDB();
             // A missing file is taken, since the reader may run before either writer's first
             // save.
             return rc == 0 || rc == fs::kFileNotFound ? std::string() : "status " + std::to_string(rc);
         }},
        {"site configuration", [](const StoreSite&) {},
         [](const StoreSite& s) { return GlobalOptions(s.external, 3).configPath(); },
         [](const StoreSite& s, int writer, int save) {
             MiscOptions misc = GlobalOptions::getMiscDefaults();
             misc.fontSize = 10 + writer;
             // The font name's length follows save % 40, so saves differ in size; at save 149 it
             // carries 29 'x's after the writer's number.
             misc.fontName = "Font " + std::to_string(writer) + " " + std::string(static_cast<size_t>(save % 40), 'x');
             return GlobalOptions(s.external, 3).saveMiscValues(misc);
         },
         [](const StoreSite& s) {
             GlobalOptions options(s.external, 3);
             const auto r = options.loadOptionsPlist();
             // Any result but Read or Created is reported as refused.
             return r == GlobalOptions::LoadResult::Read || r == GlobalOptions::LoadResult::Created
                        ? std::string()
                        : "refused";
         }},
        {"drill set",
         [](const StoreSite& s) {
             fs::makeFolders(s.external + "Drills");
             // An empty set file is written as the starting point the list saves over.
             fs::writeNewFile(s.external + "Drills/Shared.db", "");
         },
         [](const StoreSite& s) { return s.external + "Drills/Shared.db"; },
         [](const StoreSite& s, int writer, int save) {
             DrillSessionFilesList list("Shared", s.external);
             // Saves 1 + (save + writer) % 5 drills, drill d with d + 1 sessions; at save 149
             // writer 0 saves 5 drills and writer 1 saves one.
             std::vector<Drill> drills(static_cast<size_t>(1 + (save + writer) % 5));
             for (size_t d = 0; d < drills.size(); ++d) {
                 drills[d].name = "Drill " + std::to_string(writer) + "." + std::to_string(save) + "." + std::to_string(d);
                 drills[d].sessions.resize(1 + d);
             }
             list.setDrills(drills);
             return list.saveToFile();
         },
         [](const StoreSite& s) {
             DrillSessionFilesList list("Shared", s.external);
             // complete() returning false is reported as a drill cut short.
             return list.complete() ? std::string() : "a drill was cut short";
         }},
        {"drill text", [](const StoreSite& s) { fs::makeFolders(s.external + "DrillText/Shared"); },
         [](const StoreSite& s) { return s.external + "DrillText/Shared/Text.txt"; },
         [](const StoreSite& s, int writer, int save) {
             std::string text;
             // Writes 1 + (save * 7 + writer) % 200 lines, each ended by '\r'; at save 149 that is
             // 44 lines for writer 0 and 45 for writer 1.
             for (int line = 0; line < 1 + (save * 7 + writer) % 200; ++line)
                 text += "Line " + std::to_string(line) + " of writer " + std::to_string(writer) + ".\r";
             return DrillFiles::saveDrillTextFile(s.external, "Shared", "Text", text) == fs::kNoErr;
         },
         [](const StoreSite& s) {
             std::string bytes;
             fs::readFile(s.external + "DrillText/Shared/Text.txt", bytes, 1 << 20);
             // Since every line ends in '\r', a whole text ends in it and a text cut mid-line does
             // not; an empty read is taken as no file yet. Reads are capped at 1 MiB.
             return bytes.empty() || bytes.back() == '\r' ? std::string() : "a text cut short";
         }},
    };
}

// Returns at most 1 MiB of the file at path, for comparing whole contents.
std::string bytesOf(const std::string& path)
{
    std::string bytes;
    fs::readFile(path, bytes, 1 << 20);
    return bytes;
}

TEST(TwoProcesses, SavesOfASharedFileNeverInterleaveAndTheLastWriterWins)
{
    constexpr int kSaves = 150;
    for (const SharedFile& file : sharedFiles()) {
        SCOPED_TRACE(file.name);
        SharedSite s;
        file.prepare(s.site);

        // Each writer's last content, from a site of its own.
        std::vector<std::string> last;
        // Each writer's last save is made on a site of its own; the SharedSite constructor also
        // calls useSite, so these sites are installed after s.
        for (int writer = 0; writer < 2; ++writer) {
            SharedSite alone;
            file.prepare(alone.site);
            ASSERT_TRUE(file.save(alone.site, writer, kSaves - 1));
            last.push_back(bytesOf(file.path(alone.site)));
        }
        // If both writers' last contents matched, the final check could tell neither which writer
        // won nor whether the contents were mixed.
        ASSERT_NE(last[0], last[1]);

        std::vector<std::unique_ptr<OtherProcess>> writers;
        for (int writer = 0; writer < 2; ++writer) {
            // writer is captured by value so each child keeps its own index while the loop
            // variable moves on; s and file refer to the child's copy of this frame.
            writers.push_back(std::make_unique<OtherProcess>([&, writer](OtherProcess& self) {
                // Points the process-wide objects back at s, since the alone sites were installed
                // after it.
                useSite(s.site);
                // Both writers block here until the parent sends 'g', so their saves overlap.
                self.receive();  // both start together
                for (int i = 0; i < kSaves; ++i)
                    if (!file.save(s.site, writer, i))
                        ::_exit(3);
            }));
            ASSERT_TRUE(writers.back()->started());
        }
        for (auto& w : writers)
            w->send('g');
        // Meanwhile this process reads the file as the application does.
        int reads = 0;
        // The 2000 reads run while both children save, and each must be accepted, so no read may
        // catch a half-written file. A failed assertion here returns, and the OtherProcess
        // destructors kill the writers.
        for (; reads < 2000; ++reads) {
            const std::string why = file.read(s.site);
            ASSERT_EQ(why, "") << "read " << reads;
        }
        for (auto& w : writers)
            EXPECT_EQ(w->wait(), 0);

        const std::string final = bytesOf(file.path(s.site));
        // Anything else, such as a mix of both writers or an older save, means saves interleaved
        // or the last writer's save was lost.
        EXPECT_TRUE(final == last[0] || final == last[1]) << "the file is no writer's last content";
        std::vector<fs::Entry> entries;
        fs::listFolder(fs::folderPart(file.path(s.site)), entries);
        // rfind from position 0 is a prefix test: it returns 0 only for names starting with
        // ".qtmp", and no save may leave such a name behind.
        for (const fs::Entry& e : entries)
            EXPECT_NE(e.name.rfind(".qtmp", 0), 0u) << "a temporary was left: " << e.name;
    }
}

// The site settings hold two halves, saved by two panels (the base reading
// speed requirements and the other settings). A save of one half writes
// the other as the file holds it: one process saving the requirements while
// another saves the other settings keeps both processes' last values.
TEST(TwoProcesses, TheTwoHalvesOfTheSiteSettingsSavedAtOnceAreBothKept)
{
    constexpr int kSaves = 150;
    SharedSite s;
    // For example, brsOf(149) sets lowSpeed 169 and requiredPercent 49.
    auto brsOf = [](int save) {
        BrsRequirements brs = GlobalOptions::getBRSDefaults();
        brs.lowSpeed = static_cast<uint32_t>(20 + save);
        brs.requiredPercent = static_cast<uint32_t>(save % 100);
        return brs;
    };
    auto miscOf = [](int save) {
        MiscOptions misc = GlobalOptions::getMiscDefaults();
        misc.fontSize = 9 + save % 30;
        misc.fontName = "Font " + std::to_string(save);
        return misc;
    };
    std::vector<std::unique_ptr<OtherProcess>> writers;
    for (int writer = 0; writer < 2; ++writer) {
        // Writer 0 saves only the requirements and writer 1 only the other settings, each through
        // a new GlobalOptions per save.
        writers.push_back(std::make_unique<OtherProcess>([&, writer](OtherProcess& self) {
            useSite(s.site);
            self.receive();
            for (int i = 0; i < kSaves; ++i) {
                GlobalOptions site(s.site.external, 3);
                if (!(writer == 0 ? site.saveBRSValues(brsOf(i)) : site.saveMiscValues(miscOf(i))))
                    ::_exit(3);
            }
        }));
        ASSERT_TRUE(writers.back()->started());
    }
    for (auto& w : writers)
        w->send('g');
    for (auto& w : writers)
        EXPECT_EQ(w->wait(), 0);

    GlobalOptions site(s.site.external, 3);
    ASSERT_EQ(site.loadOptionsPlist(), GlobalOptions::LoadResult::Read);
    // Both halves must hold their writer's last values; had a save written back the other half
    // from a stale read, one writer's last change would be lost.
    EXPECT_TRUE(site.brsValues() == brsOf(kSaves - 1)) << "the requirements saved last";
    EXPECT_EQ(site.miscValues().fontName, "Font " + std::to_string(kSaves - 1)) << "the settings saved last";
}

// --- the classes panel open in two processes ---------------------------------------------

std::vector<std::string> storedClassNames(const StoreSite& site)
{
    // Reads the class list as stored now, through a new admin, and returns its names in stored
    // order.
    QorAdmin admin(site.external, 3);
    Classes classes(admin);
    classes.readClassDB();
    return classes.classNames();
}

TEST(TwoProcesses, ClassPanelsOpenInTwoProcessesKeepEachOthersChanges)
{
    SharedSite s;
    for (const char* reader : {"Ann", "Bob", "Cleo"})
        s.addReader(reader);
    {
        QorAdmin admin(s.site.external, 3);
        Classes classes(admin);
        // The stored list starts as A with Ann, then Gone, so A is index 0 and Gone index 1 for
        // both panels.
        classes.addClass("A");
        classes.addUser("Ann", "A");
        classes.addClass("Gone");
        ASSERT_TRUE(classes.writeClassDB());
    }
    QorAdmin admin(s.site.external, 3);
    ClassesController mine(admin);
    // mine reads the list now, before the other process changes it, and keeps that copy while the
    // other saves.
    mine.initialize();

    // Another administrator's panel, opened at the same time, adds a class,
    // puts Cleo into A and deletes "Gone".
    OtherProcess other([&](OtherProcess& self) {
        QorAdmin theirs(s.site.external, 3);
        ClassesController panel(theirs);
        panel.initialize();
        // Index 1 is Gone; after it is deleted, index 0 is A.
        panel.selectClass(1);
        panel.deleteClass();
        panel.selectClass(0);
        panel.selectUser(2);  // Cleo
        panel.assignUser();
        // okButton runs only if adding Red succeeded; 'd' reports that both did.
        const bool saved = panel.addClass("Red") && panel.okButton();
        self.send(saved ? 'd' : 'F');
    });
    ASSERT_TRUE(other.started());
    // Waiting for 'd' orders the saves: the other panel has stored its changes before this one
    // edits.
    ASSERT_EQ(other.receive(), 'd');
    EXPECT_EQ(other.wait(), 0);

    // This panel, still showing the list as it opened, adds Bob to A and a
    // class of its own.
    mine.selectClass(0);
    mine.selectUser(1);  // Bob
    mine.assignUser();
    ASSERT_TRUE(mine.addClass("Blue"));
    ASSERT_TRUE(mine.okButton());

    QorAdmin reader(s.site.external, 3);
    Classes stored(reader);
    stored.readClassDB();
    // Gone stays deleted and Red stays, though mine's list predates both; Blue follows, and A
    // keeps Ann, the other panel's Cleo and this panel's Bob.
    EXPECT_EQ(stored.classNames(), (std::vector<std::string>{"A", "Red", "Blue"}));
    EXPECT_EQ(stored.membersOf("A"), (std::vector<std::string>{"Ann", "Cleo", "Bob"}));
    // The panel now shows the list as stored.
    EXPECT_EQ(mine.classes().classNames(), stored.classNames());
    // The panel's members are Blue's, the class it added last.
    EXPECT_EQ(mine.members(), stored.membersOf("Blue"));
}

TEST(TwoProcesses, ClassesAddedFromTwoProcessesAtOnceAreAllKept)
{
    constexpr int kClasses = 40;
    SharedSite s;
    std::vector<std::unique_ptr<OtherProcess>> admins;
    for (int a = 0; a < 2; ++a) {
        admins.push_back(std::make_unique<OtherProcess>([&, a](OtherProcess& self) {
            useSite(s.site);
            QorAdmin admin(s.site.external, 3);
            ClassesController panel(admin);
            // Each panel reads the empty list before 'g', so both add to a list that lacks the
            // other's classes.
            panel.initialize();
            self.receive();
            for (int i = 0; i < kClasses; ++i)
                if (!panel.addClass("Class " + std::to_string(a) + "." + std::to_string(i)))
                    ::_exit(3);
        }));
        ASSERT_TRUE(admins.back()->started());
    }
    for (auto& a : admins)
        a->send('g');
    for (auto& a : admins)
        EXPECT_EQ(a->wait(), 0);

    const std::vector<std::string> names = storedClassNames(s.site);
    std::vector<std::string> lost;
    for (int a = 0; a < 2; ++a)
        for (int i = 0; i < kClasses; ++i)
            if (const std::string name = "Class " + std::to_string(a) + "." + std::to_string(i);
                std::find(names.begin(), names.end(), name) == names.end())
                lost.push_back(name);
    // The streamed message is built only when the check fails, that is when lost is not empty, so
    // front() has an element.
    EXPECT_TRUE(lost.empty()) << lost.size() << " classes lost, the first \"" << lost.front() << "\"";
    // Besides none being lost, the count must be exactly 80, so no class was stored twice.
    EXPECT_EQ(names.size(), size_t{2 * kClasses});
}

TEST(TwoProcesses, OptionsAddedToOneSetFromTwoProcessesAtOnceAreAllKept)
{
    constexpr int kOptions = 40;
    SharedSite s;
    CustomOptionsFiles files(s.site.external);
    // The options folder must exist before the set is created.
    fs::makeFolders(files.getParentFolder());
    ASSERT_EQ(files.createOptionsSet("Shared"), fs::kNoErr);
    std::vector<std::unique_ptr<OtherProcess>> admins;
    for (int a = 0; a < 2; ++a) {
        admins.push_back(std::make_unique<OtherProcess>([&, a](OtherProcess& self) {
            useSite(s.site);
            OptionsRecord options;
            StandardOptions::defaultWindowOptions(options);
            self.receive();
            // A new CustomOptionsFiles is made for each option, so each add starts from the files
            // as they stand.
            for (int i = 0; i < kOptions; ++i)
                if (CustomOptionsFiles(s.site.external)
                        .addOption("Option " + std::to_string(a) + "." + std::to_string(i), "Shared", options) !=
                    fs::kNoErr)
                    ::_exit(3);
        }));
        ASSERT_TRUE(admins.back()->started());
    }
    for (auto& a : admins)
        a->send('g');
    for (auto& a : admins)
        EXPECT_EQ(a->wait(), 0);
    // The set must hold all 80 options from both processes.
    EXPECT_EQ(CustomOptionsFilesList("Shared", s.site.external, false).count(), 2 * kOptions);
}

TEST(TwoProcesses, RemovingAnOptionKeepsOneAnotherProcessAddedSinceTheListWasRead)
{
    SharedSite s;
    CustomOptionsFiles files(s.site.external);
    fs::makeFolders(files.getParentFolder());
    ASSERT_EQ(files.createOptionsSet("Shared"), fs::kNoErr);
    OptionsRecord options;
    StandardOptions::defaultWindowOptions(options);
    ASSERT_EQ(files.addOption("Alpha", "Shared", options), fs::kNoErr);
    ASSERT_EQ(files.addOption("Beta", "Shared", options), fs::kNoErr);
    // list reads Alpha and Beta now and is not reread before the removal.
    CustomOptionsFilesList list("Shared", s.site.external, false);
    ASSERT_EQ(list.count(), 2);

    OtherProcess other([&](OtherProcess& self) {
        useSite(s.site);
        self.send(CustomOptionsFiles(s.site.external).addOption("Gamma", "Shared", options) == fs::kNoErr ? 'd'
                                                                                                          : 'F');
    });
    ASSERT_TRUE(other.started());
    ASSERT_EQ(other.receive(), 'd');
    EXPECT_EQ(other.wait(), 0);

    // Index 0 in list's stale view is Alpha; the removal must work from the file as it stands and
    // keep Gamma.
    ASSERT_EQ(list.removeOptionAtIndex(0), fs::kNoErr);  // Alpha
    CustomOptionsFilesList stored("Shared", s.site.external, false);
    ASSERT_EQ(stored.count(), 2);
    EXPECT_EQ(stored.stringAtIndex(0), "Beta");
    EXPECT_EQ(stored.stringAtIndex(1), "Gamma");
    // list itself now shows the file's two options, not its stale view less one.
    EXPECT_EQ(list.count(), 2) << "the list shows the file";
}

}  // namespace
}  // namespace qor::crash
