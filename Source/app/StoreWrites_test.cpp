// Every store's save, with a fault planted at each step of its write (a
// failed create, write, fsync or rename, or a full disk): the save says it
// failed, the site is as it was before, byte for byte, and no temporary
// file is left anywhere. A fault in the folder's sync after the rename
// leaves the new content in place and the save succeeds.
//
// Each row sets a fresh site up with the store's old content (written by
// the store itself; none for a file the save creates) and answers the save
// of new content, which tells whether the store claimed success.

#include "base/Files.h"
#include "base/TempFolder.h"
#include "base/WriteFaults.h"
#include "controls/BookMarks.h"
#include "controls/BookmarkDialogs.h"
#include "controls/ChangeKeyMapModel.h"
#include "controls/KeyMapping.h"
#include "base/Clock.h"
#include "course/CourseLog.h"
#include "course/CourseRunner.h"
#include "controls/TextToSpeechSpeedModel.h"
#include "display/BurstOptionsModel.h"
#include "display/CurrentOptions.h"
#include "display/DisplayModeModel.h"
#include "display/FineTuneModel.h"
#include "display/FontAndColorsModel.h"
#include "display/SpeedOptionsModel.h"
#include "drills/DrillFiles.h"
#include "editors/TestEditorModel.h"
#include "editors/TextEditorModel.h"
#include "drills/DrillSessionFiles.h"
#include "games/GameBase.h"
#include "games/GameDatabase.h"
#include "games/GameTextEditor.h"
#include "games/GameTextFiles.h"
#include "session/MaterialCommands.h"
#include "sets/CustomOptionsDialogs.h"
#include "sets/CustomOptionsFiles.h"
#include "sets/SetDialogs.h"
#include "sets/ImportExport.h"
#include "sets/ImportExportDialogs.h"
#include "sets/SetKinds.h"
#include "shell/Messages.h"
#include "shell/NotificationBus.h"
#include "shell/ObjUtils.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"
#include "tests/FilterOptions.h"
#include "tests/ResultsText.h"
#include "tests/ScoresList.h"
#include "tests/TestFiles.h"
#include "tests/TestFlows.h"
#include "tests/UnpackTests.h"
#include "users/Classes.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "tests/ResultsFilterDialog.h"
#include "users/QorAdmin.h"
#include "users/SiteOptionsPanels.h"
#include "users/UserAdmin.h"
#include "users/UserListImport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qor {
namespace {

// A site with the reader "Ann" logged on, a folder outside it for exports,
// and alerts recorded.
struct Site {
    // external and outside are siblings under the temporary folder, so one snapshot of dir covers
    // both the site and the exports written outside it. dir is declared first, so it exists when
    // this list calls dir.path().
    Site() : external(dir.path() + "/site/"), outside(dir.path() + "/outside/")
    {
        // makeFolders makes the missing parents; Resources is where shipped-test packs are put.
        fs::makeFolders(external + "Quorlinth/Resources");
        fs::makeFolders(outside);
        for (const char* folder : {"CustomOptions3", "Drills", "DrillText", "Tests"})
            fs::makeFolder(external + folder);
        AppFolders f;
        f.external = external;
        f.internal = external + "Quorlinth/Resources/";
        f.sharedSupport = external + "Quorlinth/SharedSupport/";
        // Everything that asks ObjUtils for the external, internal or shared support folder
        // resolves into this site.
        ObjUtils::setFolders(f);
        PlatformServices services;
        // Alerts from any code under test are recorded in this Site's own list.
        services.alerts = &alerts;
        installPlatform(services);
        // createUsersDirectory makes Users, and Ann is logged on, whose folder ann() names.
        admin = std::make_unique<QorAdmin>(external, 3);
        admin->createUsersDirectory();
        admin->setTheUser("Ann");
    }
    ~Site()
    {
        // The destructor body runs before the members are destroyed, so logoff still reaches an
        // installed platform and recording alerts, and installPlatform({}) removes the pointer to
        // alerts before alerts is gone.
        admin->logoff();
        installPlatform({});
    }
    // Both paths end in "/", so names are appended directly.
    std::string users() const { return external + "Users/"; }
    std::string ann() const { return external + "Users/Ann/"; }

    TempFolder dir;
    std::string external, outside;
    RecordingAlerts alerts;
    NotificationBus bus;
    std::unique_ptr<QorAdmin> admin;
};

using Save = std::function<bool()>;

// One row per store: its name for the trace, the setup that returns the save, and what alert the
// store itself shows when the save fails.
struct Store {
    const char* name;
    // Writes the old content into a fresh site and answers the save of the
    // new content (whatever the save needs lives in the closure).
    std::function<Save(Site&)> prepare;
    // The message a failed save shows through the alert seam itself (a key
    // of the "Error" table), or null for a store whose caller tells the
    // reader; "*" when the save alerts with a text of the system's error.
    const char* alertKey = nullptr;
};

// Starts from the defaults and changes only the speed, so two records differ by speed alone, e.g.
// 250 against 400.
OptionsRecord someOptions(int32_t speed)
{
    CurrentOptions defaults;
    OptionsRecord rec = defaults.options();
    rec.speed = speed;
    return rec;
}

// An option set "Mine" exported to mine.exp outside the site, for an
// import to read.
void exportAnOptionSet(const Site& s)
{
    // A set "Mine" holding one option "Slow", exported through SetExport to mine.exp outside the
    // site; runToEnd runs the job to completion before failed() is checked.
    CustomOptionsFiles f(s.external);
    EXPECT_EQ(f.createOptionsSet("Mine"), fs::kNoErr);
    EXPECT_EQ(f.addOption("Slow", "Mine", someOptions(200)), fs::kNoErr);
    SetExport out(SetKindId::CustomOptions, s.external);
    EXPECT_TRUE(out.begin("Mine", s.outside + "mine.exp"));
    out.runToEnd();
    EXPECT_FALSE(out.failed());
}

// Only the speed is meant to vary between the old and the new score.
ScoreRecord someScore(int32_t speed)
{
    ScoreRecord s;
    s.speed = speed;
    s.percent = 80;
    s.seconds = 8e8;
    s.name = "Story";
    s.setName = "Set";
    return s;
}

// Built once as a static. Each prepare runs on a fresh Site: it writes the old content with the
// store's own calls, checks that these setup writes succeed, and returns a closure that makes only
// the one save under test. Closures own what they need through shared_ptr captures; those that
// capture the Site by reference rely on it outliving the save, which both tests ensure.
const std::vector<Store>& stores()
{
    static const std::vector<Store> all = {
        {"options", [](Site& s) -> Save {
             // The user folder is given as a function that is called when needed; the options are
             // loaded, saved at speed 250, and the save writes speed 400.
             auto o = std::make_shared<CurrentOptions>();
             o->setUserFolderSource([&s] { return s.ann(); });
             o->loadOptionsFile();
             EXPECT_EQ(o->setOptions(someOptions(250)), fs::kNoErr);
             return [o] { return o->setOptions(someOptions(400)) == fs::kNoErr; };
         }},
        {"preferences", [](Site& s) -> Save {
             // Ann's preferences loaded, "Probe" set to "old"; the save sets it to "new". This
             // store shows "PrefsNotSaved" itself when the save fails.
             auto p = std::make_shared<CurrentPrefs>(*s.admin);
             p->loadPrefsFileForUser("Ann");
             EXPECT_TRUE(p->setStringValue("old", "Probe"));
             return [p] { return p->setStringValue("new", "Probe"); };
         }, "PrefsNotSaved"},
        {"key map", [](Site& s) -> Save {
             // The users folder is given as a function; the save is one setKey on the first key
             // value.
             auto k = std::make_shared<KeyMapping>(s.bus, [&s] { return s.users(); });
             EXPECT_TRUE(k->loadPrefsFileForUser("Ann"));
             return [k] { return k->setKey(KeyMapping::valueByIndex(0), true, true, 0); };
         }},
        {"bookmarks", [](Site& s) -> Save {
             // filePathFor names Ann's bookmark file; the first bookmark is the old content and
             // the save adds a second at another position.
             auto b = std::make_shared<BookMarks>(BookMarks::filePathFor(s.users(), "Ann"));
             b->loadDictionary();
             EXPECT_TRUE(b->addBookMark("first", "/texts/a.txt", 10));
             return [b] { return b->addBookMark("second", "/texts/a.txt", 20); };
         }},
        {"site configuration", [](Site& s) -> Save {
             // The site's miscellaneous values saved with font size 20; the closure is mutable so
             // it changes its own copy to 24 before each save.
             auto g = std::make_shared<GlobalOptions>(s.external, 3);
             MiscOptions misc = g->miscValues();
             misc.fontSize = 20;
             EXPECT_TRUE(g->saveMiscValues(misc));
             return [g, misc]() mutable {
                 misc.fontSize = 24;
                 return g->saveMiscValues(misc);
             };
         }},
        {"classes", [](Site& s) -> Save {
             // The class "Morning" written by updateClasses; the save adds "Evening" and writes
             // again.
             auto c = std::make_shared<Classes>(*s.admin);
             c->init();
             c->addClass("Morning");
             EXPECT_TRUE(c->updateClasses());
             return [c] {
                 c->addClass("Evening");
                 return c->updateClasses();
             };
         }},
        {"scores", [](Site& s) -> Save {
             // The store the application reaches scores through.
             auto site = std::make_shared<GlobalOptions>(s.external, 3);
             // The GlobalOptions is captured with the store, so both live as long as the save.
             // "*": a failed save alerts with a text of the system's error.
             auto store = std::make_shared<ScoresFileStore>(s.external, *site);
             EXPECT_TRUE(store->addScore("Ann", someScore(250)));
             return [site, store] { return store->addScore("Ann", someScore(300)); };
         }, "*"},
        {"filter", [](Site& s) -> Save {
             // userChanged points the filter at Ann's files; view option 1 is saved first and the
             // save writes 3.
             auto f = std::make_shared<FilterOptions>();
             f->userChanged(s.external, "Ann");
             ResultsFilter filter;
             filter.viewOption = 1;
             EXPECT_TRUE(f->saveViewFilterValues(filter));
             return [f, filter]() mutable {
                 filter.viewOption = 3;
                 return f->saveViewFilterValues(filter);
             };
         }},
        {"course log", [](Site& s) -> Save {
             // One course activity logged and saved at index 0; the save is the one at index 1.
             auto c = std::make_shared<CourseLog>(s.ann());
             c->loadLog();
             c->addActivityCourse("Course One", "Set", 5);
             EXPECT_TRUE(c->setActivityAtIndex(0));
             return [c] { return c->setActivityAtIndex(1); };
         }},
        {"game records", [](Site& s) -> Save {
             // A fresh record of game 1 saved with 3 correct; status 0 is success, and the save
             // writes 9.
             GameValues v = GameDatabase::freshRecord(1, nullptr);
             v.numCorrect = 3;
             EXPECT_EQ(GameDatabase::save(s.ann(), 1, v).status, 0);
             return [&s, v]() mutable {
                 v.numCorrect = 9;
                 return GameDatabase::save(s.ann(), 1, v).status == 0;
             };
         }},
        {"drill sets", [](Site& s) -> Save {
             // An empty Set.db is written first so the list has a set file to load; drill "First"
             // is the old content and the save adds "Second".
             fs::writeFileAtomic(s.external + "Drills/Set.db", "");
             auto l = std::make_shared<DrillSessionFilesList>("Set", s.external);
             l->addNewDrillFromSession(DrillSession::makeNew("T", "t", "O", "o"), "First");
             EXPECT_TRUE(l->saveToFile());
             return [l] {
                 l->addNewDrillFromSession(DrillSession::makeNew("T", "u", "O", "o"), "Second");
                 return l->saveToFile();
             };
         }, "*"},
        {"custom option sets", [](Site& s) -> Save {
             // Set "Mine" holding "Slow"; the save adds "Fast".
             auto f = std::make_shared<CustomOptionsFiles>(s.external);
             EXPECT_EQ(f->createOptionsSet("Mine"), fs::kNoErr);
             EXPECT_EQ(f->addOption("Slow", "Mine", someOptions(200)), fs::kNoErr);
             return [f] { return f->addOption("Fast", "Mine", someOptions(600)) == fs::kNoErr; };
         }},
        {"custom option set copied", [](Site& s) -> Save {
             // The save duplicates "Mine" as "Copy" through a CustomOptionsFiles made inside the
             // closure, so nothing from setup is kept.
             CustomOptionsFiles f(s.external);
             EXPECT_EQ(f.createOptionsSet("Mine"), fs::kNoErr);
             EXPECT_EQ(f.addOption("Slow", "Mine", someOptions(200)), fs::kNoErr);
             return [&s] { return CustomOptionsFiles(s.external).duplicateOptionsSet("Mine", "Copy") == fs::kNoErr; };
         }},
        {"drill text set copied", [](Site& s) -> Save {
             // A drill text set of two texts, so its duplicate "Copy" has more than one file to
             // write.
             fs::makeFolders(s.external + "DrillText/Set");
             EXPECT_EQ(DrillFiles::saveDrillTextFile(s.external, "Set", "One", "first words"), fs::kNoErr);
             EXPECT_EQ(DrillFiles::saveDrillTextFile(s.external, "Set", "Two", "more words"), fs::kNoErr);
             return [&s] {
                 return SetStorage(setKind(SetKindId::DrillText), s.external).duplicate("Set", "Copy") == fs::kNoErr;
             };
         }},
        {"drill texts", [](Site& s) -> Save {
             // A drill text rewritten in place: "old words" becomes "new words".
             fs::makeFolders(s.external + "DrillText/Set");
             EXPECT_EQ(DrillFiles::saveDrillTextFile(s.external, "Set", "Text", "old words"), fs::kNoErr);
             return [&s] { return DrillFiles::saveDrillTextFile(s.external, "Set", "Text", "new words") == fs::kNoErr; };
         }},
        {"tests (quiz and story)", [](Site& s) -> Save {
             // A test's story and quiz rewritten in place.
             fs::makeFolders(s.external + "Tests/Set");
             EXPECT_EQ(TestFiles::saveTest(s.external, "Old story.", "Old quiz", "Test", "Set"), fs::kNoErr);
             return [&s] {
                 return TestFiles::saveTest(s.external, "New story.", "New quiz", "Test", "Set") == fs::kNoErr;
             };
         }},
        {"a new test", [](Site& s) -> Save {
             // Nothing is written first: the save creates the test, so a failed save must leave no
             // file for it at all.
             fs::makeFolders(s.external + "Tests/Set");
             return [&s] {
                 return TestFiles::saveTest(s.external, "A story.", "A quiz", "Test", "Set") == fs::kNoErr;
             };
         }},
        {"game texts", [](Site& s) -> Save {
             // Game texts use "\r" line ends; the save rewrites the text "Words" of game 1.
             EXPECT_EQ(GameTextFileUtils::writeGameText(s.external, 1, "Words", "old\rwords\r"), fs::kNoErr);
             return [&s] { return GameTextFileUtils::writeGameText(s.external, 1, "Words", "new\rwords\r") == fs::kNoErr; };
         }},
        {"game text export", [](Site& s) -> Save {
             // An earlier export stands at the target outside the site, so a failed export must
             // leave it as it was.
             EXPECT_EQ(GameTextFileUtils::writeGameText(s.external, 1, "Words", "some\rwords\r"), fs::kNoErr);
             EXPECT_TRUE(fs::writeFileAtomic(s.outside + "words.exp", "an earlier export") == fs::kNoErr);
             return [&s] { return GameTextFileUtils::exportGameTextFile(s.external, 1, "Words", s.outside + "words.exp").ok; };
         }},
        {"game text import", [](Site& s) -> Save {
             // The import reads an export made during setup and writes the game text "More words"
             // into the site.
             EXPECT_EQ(GameTextFileUtils::writeGameText(s.external, 1, "Words", "some\rwords\r"), fs::kNoErr);
             EXPECT_TRUE(
                 GameTextFileUtils::exportGameTextFile(s.external, 1, "Words", s.outside + "words.exp").ok);
             return [&s] {
                 return GameTextFileUtils::importGameTextFile(s.outside + "words.exp", 1, "More words", s.external).ok;
             };
         }},
        {"results export", [](Site& s) -> Save {
             // The results export overwrites an earlier one; only an outcome of Written counts as
             // saved.
             EXPECT_EQ(writeResultsExport(s.outside + "results.txt", "old;1\r", s.external).outcome,
                       ExportOutcome::Written);
             return [&s] {
                 return writeResultsExport(s.outside + "results.txt", "new;2\r", s.external).outcome ==
                        ExportOutcome::Written;
             };
         }},
        {"set export", [](Site& s) -> Save {
             // Set "Mine" exported over an earlier file; begin can refuse, and only a job that ran
             // to its end without failing counts as saved.
             CustomOptionsFiles f(s.external);
             EXPECT_EQ(f.createOptionsSet("Mine"), fs::kNoErr);
             EXPECT_EQ(f.addOption("Slow", "Mine", someOptions(200)), fs::kNoErr);
             EXPECT_TRUE(fs::writeFileAtomic(s.outside + "mine.exp", "an earlier export") == fs::kNoErr);
             return [&s] {
                 SetExport job(SetKindId::CustomOptions, s.external);
                 if (!job.begin("Mine", s.outside + "mine.exp"))
                     return false;
                 job.runToEnd();
                 return !job.failed();
             };
         }},
        {"set import", [](Site& s) -> Save {
             // The import loads the export made by exportAnOptionSet and writes it as "Copy".
             exportAnOptionSet(s);
             return [&s] {
                 SetImport job(SetKindId::CustomOptions, s.external);
                 if (!job.load(s.outside + "mine.exp") || !job.begin("Copy"))
                     return false;
                 job.runToEnd();
                 return !job.failed();
             };
         }},
        {"shipped tests unpacked", [](Site& s) -> Save {
             // A set unpacked from an older pack, and a newer pack beside it.
             auto putPack = [&s](const std::string& words) {
                 // A pack of two stories, each with its quiz, written into the resources under
                 // kFirstTestPack.
                 std::string pack;
                 EXPECT_TRUE(writeTestPack({{"One.sty", words + "\n"}, {"One.tst", "1. Q\r\n  *A. x\r\n"},
                                            {"Two.sty", words + " too\n"}, {"Two.tst", "1. R\r\n  *A. y\r\n"}},
                                           pack));
                 EXPECT_EQ(fs::writeFileAtomic(s.external + "Quorlinth/Resources/" + kFirstTestPack, pack), 0);
             };
             // The first pack is unpacked so a set exists; the second pack, written under the same
             // name, is what the save unpacks over it. 1 is the answer the closure takes as
             // success. This store shows "TestUnpackWriteErr" itself.
             putPack("old words");
             EXPECT_EQ(unpackShippedTests(s.external + "Quorlinth/Resources/", s.external, 1), 1);
             putPack("new words");
             return [&s] { return unpackShippedTests(s.external + "Quorlinth/Resources/", s.external, 1) == 1; };
         }, "TestUnpackWriteErr"},
        {"password", [](Site& s) -> Save {
             // Ann's password set once, then changed by the save.
             EXPECT_TRUE(s.admin->setPassword("old secret", "Ann"));
             return [&s] { return s.admin->setPassword("new secret", "Ann"); };
         }},
        {"text saved as", [](Site& s) -> Save {
             // The count passed is the text's length, 8 and then 12; the save overwrites a file
             // outside the site.
             EXPECT_TRUE(saveTextAs("old text", 8, s.outside + "text.txt"));
             return [&s] { return saveTextAs("the new text", 12, s.outside + "text.txt"); };
         }},
    };
    return all;
}

// Whether any name below the folder is a temporary file of a rewrite.
bool temporaryLeft(const std::map<std::string, std::string>& tree)
{
    // A rewrite's temporary file is any name whose last component starts with ".qtmp", as rfind at
    // position 0 tests.
    for (const auto& [path, what] : tree)
        if (fs::lastComponent(path).rfind(".qtmp", 0) == 0)
            return true;
    return false;
}

// The paths whose entries differ between two snapshots.
std::string changedPaths(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b)
{
    // Paths changed or gone from a, then paths new in b, each after a space, so an empty result
    // means the snapshots match. E.g. a {x:1, y:2} and b {x:1, y:3, z:4} give " y z".
    std::string out;
    for (const auto& [path, what] : a)
        if (auto it = b.find(path); it == b.end() || it->second != what)
            out += " " + path;
    for (const auto& [path, what] : b)
        if (!a.count(path))
            out += " " + path;
    return out;
}

// For each store, a run with no fault counts the write steps its save takes; writeFaultCases turns
// them into cases, and each case reruns the save on a fresh site with that one step made to fail.
// Each case's result is added to a table printed at the end.
TEST(StoreWrites, EveryStoreSurvivesAFaultAtEveryStepOfItsSave)
{
    std::string table;
    for (const Store& store : stores()) {
        SCOPED_TRACE(store.name);
        std::vector<fs::WriteFaultCase> cases;
        {
            // The counting site lives only in this block, so its folders and platform are gone
            // before the cases run.
            Site site;
            Save save = store.prepare(site);
            // treeOf maps each path under the site to its content, so before and after compare
            // byte for byte.
            const auto before = treeOf(site.dir.path());
            // A ScopedWriteFaults made with no case only counts the steps.
            fs::ScopedWriteFaults counting;
            ASSERT_TRUE(save()) << "the save succeeds without a fault";
            // Counting stops here, before the snapshot after the save.
            fs::setWriteFaultsForTesting(nullptr);
            ASSERT_NE(changedPaths(before, treeOf(site.dir.path())), "") << "the save changes its file";
            cases = fs::writeFaultCases(counting.faults);
            // At least one create step shows the save goes through the shared write routine whose
            // steps can be made to fail.
            ASSERT_GE(counting.faults.count(fs::WriteStep::Create), 1) << "the save goes through the one write path";
        }
        for (const fs::WriteFaultCase& c : cases) {
            SCOPED_TRACE(c.label());
            Site site;
            Save save = store.prepare(site);
            const auto before = treeOf(site.dir.path());
            bool saved;
            {
                // Scoped, so the planted fault is removed before the snapshot after.
                fs::ScopedWriteFaults planted(c);
                saved = save();
                // fired shows the save reached the planted step, so the case tested something.
                EXPECT_TRUE(planted.faults.fired());
            }
            const auto after = treeOf(site.dir.path());
            std::string result;
            // A fault after the rename: the new content is already in place, so the save must
            // succeed and leave no temporary file.
            if (c.step == fs::WriteStep::FolderSync) {
                EXPECT_TRUE(saved) << "the new content is in place";
                EXPECT_NE(changedPaths(before, after), "");
                EXPECT_FALSE(temporaryLeft(after));
                // "WRONG" marks a row of the printed table that broke an expectation.
                result = saved && after != before && !temporaryLeft(after) ? "saved, new content" : "WRONG";
            } else {
                EXPECT_FALSE(saved) << "a failed save never claims it saved";
                EXPECT_EQ(changedPaths(before, after), "")
                    << "the old content stays byte for byte and nothing is left beside it";
                result = !saved && after == before ? "failure reported, old kept" : "WRONG";
            }
            if (!site.alerts.shown.empty())
                result += " (alert)";
            // A store that alerts for itself must show exactly one alert; for a named key, the
            // message must start with the first 20 characters of that key's text in the "Error"
            // table. "*" texts vary with the system's error, so only the count is checked.
            if (store.alertKey && c.step != fs::WriteStep::FolderSync) {
                // The reader learns that the save failed, and is told nothing else.
                EXPECT_EQ(site.alerts.shown.size(), 1u) << "one alert says the save failed";
                if (site.alerts.shown.size() == 1u && std::string(store.alertKey) != "*") {
                    EXPECT_EQ(site.alerts.shown[0].message.rfind(
                                  MessageTables::localizedString(store.alertKey, table::kError).substr(0, 20), 0),
                              0u)
                        << site.alerts.shown[0].message;
                }
            } else if (store.alertKey) {
                // After a fault in the folder's sync the save worked, so the store must show no
                // alert.
                EXPECT_TRUE(site.alerts.shown.empty()) << "a save in place claims no failure";
            }
            table += std::string("  ") + store.name + " | " + c.label() + " | " + result + "\n";
        }
    }
    std::printf("store | fault | result\n%s", table.c_str());
}

// The editor panel's seam: the text typed, and the save dialog's OK.
struct TypedEditor : EditorHost {
    std::string typed;
    // The typed text is the editor's content, and showText writes into it; the save dialog answers
    // with the names given, or "Set" and "Text" for an item without them; open is cancelled and
    // readability does nothing.
    std::string text() const override { return typed; }
    void showText(const std::string& utf8) override { typed = utf8; }
    std::optional<EditorItem> runSaveDialog(const std::optional<std::string>& set,
                                            const std::optional<std::string>& name) override
    {
        return EditorItem{set.value_or("Set"), name.value_or("Text")};
    }
    std::optional<EditorOpenChoice> runOpenDialog() override { return std::nullopt; }
    void runReadability(const std::string&) override {}
};

// The action of the reader that ends in a store's save, driven through the
// core model of its panel or its command. It answers what the caller claims:
// saved or not, or nothing when the caller makes no claim.
using CallerAction = std::function<std::optional<bool>()>;

struct Caller {
    const char* store;  // a name of the store table
    std::function<CallerAction(Site&)> prepare;
    // The "Error" message the caller shows on a failed save; "*" for a text
    // of the system's error; keys apart by "|" when the fault decides which
    // (a file that could not be made, or a write that failed).
    const char* alertKey;
};

// A game as its panel runs it, without turns of its own: Done saves the record.
struct StillGame final : GameBase {
    using GameBase::GameBase;
    // Turns do nothing; the caller row only presses Done, which saves the game's record.
    void turnTick(int, bool, int64_t) override {}
};

// The launcher of a course whose activities are games: each game is won.
struct WinningCourseHost final : CourseActivityHost {
    // Every game is won and no course is chosen; tests and drills abort the process, since a
    // course of games must never reach them.
    void hideLauncher() override {}
    void showLauncher() override {}
    void showReadingTips(const std::string&) override {}
    // A course of games runs neither tests nor drills.
    TestFlowHost& tests() override { std::abort(); }
    DrillRunnerHost& drills() override { std::abort(); }
    bool runGame(int, const std::string&, int, int) override { return true; }
    bool chooseCourse(std::string&, std::string&) override { return false; }
};

// The course page of "Ann" on a course of three games, the first marked done.
// Its preferences stay in memory, so Begin Activity writes the log alone.
struct CoursePage {
    // The course file lists the same game three times; the last course and its set are stored in
    // the preferences, and a first Begin Activity marks activity 0 done, so the row's Begin
    // Activity makes the next write of the log. clock and host are declared before runner, which
    // is built from references to them.
    explicit CoursePage(Site& s) : site(s.external, 3), prefs(*s.admin)
    {
        const std::string game = "\"Game\"\n\"Play.\"\n\"Words\"\n\"BLACK_ON_WHITE\"\n\"3\"\n";
        fs::makeFolders(s.external + "Courses/Mine");
        const std::string games = "GAME1\n" + game + "GAME1\n" + game + "GAME1\n" + game;
        EXPECT_EQ(fs::writeFileAtomic(s.external + "Courses/Mine/Games.crs", games), 0);
        prefs.setStringValue("Mine", prefkey::kLastCourseSet);
        prefs.setStringValue("Games", prefkey::kLastCourse);
        runner = std::make_unique<CourseRunner>(
            CourseRunner::Deps{host, *s.admin, prefs, site, clock, s.bus, s.external});
        runner->beginActivity();
        EXPECT_TRUE(runner->activityDone(0));
    }
    GlobalOptions site;
    CurrentPrefs prefs;
    FakeClock clock;
    WinningCourseHost host;
    std::unique_ptr<CourseRunner> runner;
};

// The text "Words" of game 1.
void putWords(Site& s)
{
    // Game 1's text "Words" with four words and "\r\n" ends, written straight through the file
    // calls.
    EXPECT_EQ(GameTextFileUtils::writeGameText(s.external, 1, "Words", "ab cd ef gh\r\n"), fs::kNoErr);
}

// The administrator's game text commands, their dialogs answered: the text
// "Words" of game 1 exported to `exportPath`, an export file imported as
// "More words".
std::shared_ptr<GameTextCommands> gameTextCommands(Site& s, const std::string& exportPath)
{
    // The commands run as the administrator; the export dialog presses OK on the row named
    // "Words", both file dialogs answer exportPath, and the import dialog names the text "More
    // words".
    EXPECT_TRUE(s.admin->setTheUser(kAdminUserName));
    GameTextCommandHooks hooks;
    hooks.runExport = [](ExportSetModel& m) {
        for (size_t i = 0; i < m.setNames().size(); ++i)
            if (m.setNames()[i] == "Words") {
                EXPECT_TRUE(m.ok(static_cast<int>(i)));
            }
    };
    hooks.saveDialog = [exportPath](const std::string&) { return std::optional<std::string>(exportPath); };
    hooks.openDialog = [exportPath](const std::string&) { return std::optional<std::string>(exportPath); };
    hooks.runImport = [](ImportSetModel& m) { EXPECT_TRUE(m.ok("More words")); };
    return std::make_shared<GameTextCommands>(*s.admin, hooks, s.external);
}

// The administrator's export and import commands, their dialogs answered:
// the set "Mine" exported to `exportPath`, an export file imported as "Copy".
std::shared_ptr<ExchangeCommands> exchangeCommands(Site& s, const std::string& exportPath)
{
    // As for the game texts: the administrator, OK on the row named "Mine", exportPath for both
    // file dialogs, and "Copy" for the import.
    EXPECT_TRUE(s.admin->setTheUser(kAdminUserName));
    ExchangeHooks hooks;
    hooks.runExport = [](ExportSetModel& m) {
        for (size_t i = 0; i < m.setNames().size(); ++i) {
            if (m.setNames()[i] == "Mine") {
                EXPECT_TRUE(m.ok(static_cast<int>(i)));
            }
        }
    };
    hooks.saveDialog = [exportPath](const std::string&) { return std::optional<std::string>(exportPath); };
    hooks.openDialog = [exportPath](const std::string&) { return std::optional<std::string>(exportPath); };
    hooks.runImport = [](ImportSetModel& m) { EXPECT_TRUE(m.ok("Copy")); };
    return std::make_shared<ExchangeCommands>(*s.admin, hooks, nullptr, s.external);
}

// The administrator's Duplicate command of a kind, the first set copied as "Copy".
CallerAction copyFirstSet(Site& s, SetKindId kind)
{
    // The Duplicate dialog copies its first set as "Copy"; duplicateSet answers an optional, and
    // one with a value counts as a claim of success.
    EXPECT_TRUE(s.admin->setTheUser(kAdminUserName));
    SetCommandHooks hooks;
    hooks.runDuplicate = [](DuplicateSetModel& m) { EXPECT_TRUE(m.ok(0, "Copy")); };
    auto commands = std::make_shared<SetCommands>(*s.admin, hooks, s.external);
    return [commands, kind] { return std::optional<bool>(commands->duplicateSet(kind).has_value()); };
}

// The options of "Ann", loaded and saved once.
std::shared_ptr<CurrentOptions> savedOptions(Site& s)
{
    // Saved once at speed 250, so a panel's save overwrites a file that exists.
    auto o = std::make_shared<CurrentOptions>();
    o->setUserFolderSource([&s] { return s.ann(); });
    o->loadOptionsFile();
    EXPECT_EQ(o->setOptions(someOptions(250)), fs::kNoErr);
    return o;
}

// An options panel's model over "Ann"'s options; `ok` changes a control
// and presses OK, which saves the options and claims nothing.
template <class Model>
CallerAction optionsPanel(Site& s, std::function<void(Model&)> ok)
{
    // The panel works on "Ann"'s options; its action answers nothing, so only the alerts and the
    // site's files judge it.
    auto o = savedOptions(s);
    auto m = std::make_shared<Model>(*o, s.bus);
    m->initialize();
    return [o, m, ok] {
        ok(*m);
        return std::optional<bool>();
    };
}

// A forced-speed test read aloud at a new speaking speed, which the flow
// stores in the options before the run; the reader then cancels the run.
struct SpokenTestHost final : TestFlowHost {
    // The reading window is not hidden, the forced pre-test answers the scripted choice, flash
    // succeeds, and the quiz is cancelled, so the run stops after the speaking speed has been
    // stored.
    bool hideReadingWindow() override { return false; }
    void showReadingWindow() override {}
    bool runSelfPacedPreTest(ChosenTest&) override { return false; }
    ForcedTestChoice runForcedPreTest() override { return choice; }
    void runReadingTest(TimedReadTest&, const TextBuffer&, QuizModel&) override {}
    FlashResult runFlash(FlashSetup) override { return {true, 0}; }
    QuizEnd runForcedQuiz(QuizModel&, int32_t, const ChosenTest&) override { return QuizEnd::Canceled; }
    void setSpeechSpeed(int) override {}
    ForcedTestChoice choice;
};

// "Bob", a reader of the class "Morning".
void putBobInMorning(Site& s)
{
    // Bob's folder, the class "Morning" and his place in it are written, for the row that removes
    // him.
    EXPECT_TRUE(s.admin->createDirectoryForUser("Bob"));
    Classes c(*s.admin);
    c.init();
    c.addClass("Morning");
    c.addUser("Bob", "Morning");
    EXPECT_TRUE(c.updateClasses());
}

// Each row reaches one store's save through the panel model or command a reader uses, names that
// store as in stores(), and gives the "Error" key the caller shows when the save fails.
const std::vector<Caller>& callers()
{
    static const std::vector<Caller> all = {
        {"site configuration", [](Site& s) -> CallerAction {
             // The panel's OK saves font size 20 during setup; re-initialized, it reads the values
             // back before the action sets 24 and presses OK again.
             auto g = std::make_shared<GlobalOptions>(s.external, 3);
             auto m = std::make_shared<MiscellaneousOptionsModel>(*g, false);
             m->initialize();
             m->fontSize = 20;
             EXPECT_TRUE(m->okButton());
             m->initialize();
             m->fontSize = 24;
             return [g, m] { return std::optional<bool>(m->okButton() || m->done()); };
         }, "SiteSettingsNotSaved"},
        {"classes", [](Site& s) -> CallerAction {
             // The first addClass writes "Morning"; the action's addClass writes "Evening", and
             // its answer is the claim.
             auto c = std::make_shared<ClassesController>(*s.admin);
             c->initialize();
             EXPECT_TRUE(c->addClass("Morning"));
             return [c] { return std::optional<bool>(c->addClass("Evening")); };
         }, "ClassesNotSaved"},
        {"classes", [](Site& s) -> CallerAction {
             // The class panel's OK writes the changes made since the last write.
             auto c = std::make_shared<ClassesController>(*s.admin);
             // A class added and then deleted, so the panel has a change not yet written for OK to
             // write.
             c->initialize();
             EXPECT_TRUE(c->addClass("Morning"));
             c->deleteClass();
             return [c] { return std::optional<bool>(c->okButton()); };
         }, "ClassesNotSaved"},
        {"classes", [](Site& s) -> CallerAction {
             // A reader removed, and so taken out of its class; the question answered Yes.
             putBobInMorning(s);
             // Bob is selected for removal; the answer 0 to the question is set inside the action,
             // and told() leaves that question out of the messages.
             auto c = std::make_shared<RemoveUsersController>(*s.admin);
             c->initialize();
             for (size_t i = 0; i < c->users().size(); ++i)
                 if (c->users()[i] == "Bob")
                     c->selectUser(static_cast<int>(i));
             return [&s, c] {
                 s.alerts.answers = {0};
                 EXPECT_TRUE(c->performRemoveButton());
                 return std::optional<bool>();
             };
         }, "ClassesNotSaved"},
        {"classes", [](Site& s) -> CallerAction {
             // A list of readers that puts a new reader into a new class.
             return [&s] {
                 // A list of one reader, Bob, whose class "Morning" does not yet exist; complete
                 // is the claim.
                 return std::optional<bool>(
                     UserListImporter(*s.admin).importText("Bob;none;Morning\r", kSemicolonDelimiter).complete);
             };
         }, "ClassesNotSaved"},
        {"filter", [](Site& s) -> CallerAction {
             // Row 0 is saved once during setup; the action saves row 1 and claims nothing.
             auto g = std::make_shared<GlobalOptions>(s.external, 3);
             auto f = std::make_shared<FilterOptions>();
             f->userChanged(s.external, "Ann");
             auto m = std::make_shared<ResultsFilterDialogModel>(*f, *g, ResultsFilterDialogModel::Records::View);
             m->initialize();
             m->setRow(0);
             m->ok();
             m->setRow(1);
             return [g, f, m] {
                 m->ok();
                 return std::optional<bool>();
             };
         }, "FilterNotSaved"},
        {"options", [](Site& s) -> CallerAction {
             // Each options panel changes one control and presses OK, which saves "Ann"'s options;
             // a failure alerts with a text of the system's error.
             return optionsPanel<FineTuneModel>(s, [](FineTuneModel& m) {
                 m.setFlag(FineTuneModel::kSentence, true);
                 m.ok();
             });
         }, "*"},
        {"options", [](Site& s) -> CallerAction {
             return optionsPanel<DisplayModeModel>(s, [](DisplayModeModel& m) {
                 m.selectMode(1);
                 m.finish(true);
             });
         }, "*"},
        {"options", [](Site& s) -> CallerAction {
             return optionsPanel<FontAndColorsModel>(s, [](FontAndColorsModel& m) {
                 m.setColor(FontAndColorsModel::kFontColor, 0, 0, 65535);
                 m.ok();
             });
         }, "*"},
        {"options", [](Site& s) -> CallerAction {
             return optionsPanel<SpeedOptionsModel>(s, [](SpeedOptionsModel& m) {
                 m.setFieldText(SpeedOptionsModel::kTarget, "300");
                 EXPECT_TRUE(m.ok());
             });
         }, "*"},
        {"options", [](Site& s) -> CallerAction {
             return optionsPanel<BurstOptionsModel>(s, [](BurstOptionsModel& m) {
                 m.setAmount(5);
                 m.ok();
             });
         }, "*"},
        {"options", [](Site& s) -> CallerAction {
             return optionsPanel<TextToSpeechSpeedModel>(s, [](TextToSpeechSpeedModel& m) {
                 m.sliderUpdate(15);
                 m.ok();
             });
         }, "*"},
        {"options", [](Site& s) -> CallerAction {
             // A test with a story and a one-question quiz is made; choosing Begin starts the
             // forced-speed test, and the flow stores the new speaking speed in the options before
             // the run.
             auto o = savedOptions(s);
             fs::makeFolders(s.external + "Tests/Set");
             EXPECT_EQ(TestFiles::saveTest(s.external, "A story of words.", "1. Q?\r*A. yes\rB. no\r", "Test", "Set"),
                       fs::kNoErr);
             auto host = std::make_shared<SpokenTestHost>();
             host->choice.end = ForcedTestChoice::End::Begin;
             const std::string set = s.external + "Tests/Set/";
             host->choice.test = {set + "Test.sty", set + "Test.tst", "Set", "Test"};
             // The speaking speed is 16 when the options already hold 15, else 15, so the flow
             // always has a different value to store.
             host->choice.speed = {300, kUnitWPM, true, o->options().speechSpeed == 15 ? 16 : 15};
             auto clock = std::make_shared<FakeClock>();
             auto flows = std::make_shared<TestFlows>(TestFlows::Deps{*host, *s.admin, *o, *clock, s.bus, s.external});
             return [o, host, clock, flows] {
                 flows->forcedSpeedTest();
                 return std::optional<bool>();
             };
         }, "*"},
        {"custom option sets", [](Site& s) -> CallerAction {
             // The same write as the store row, made through storeCustomOption, whose caller shows
             // the system's error.
             auto f = std::make_shared<CustomOptionsFiles>(s.external);
             EXPECT_EQ(f->createOptionsSet("Mine"), fs::kNoErr);
             EXPECT_EQ(storeCustomOption(*f, "Slow", "Mine", someOptions(200)), fs::kNoErr);
             return [f] { return std::optional<bool>(storeCustomOption(*f, "Fast", "Mine", someOptions(600)) == fs::kNoErr); };
         }, "*"},
        {"custom option set copied", [](Site& s) -> CallerAction {
             // Setup writes "Mine" with one option; the administrator's Duplicate copies it.
             CustomOptionsFiles f(s.external);
             EXPECT_EQ(f.createOptionsSet("Mine"), fs::kNoErr);
             EXPECT_EQ(f.addOption("Slow", "Mine", someOptions(200)), fs::kNoErr);
             return copyFirstSet(s, SetKindId::CustomOptions);
         }, "SetStorageFailed"},
        {"drill text set copied", [](Site& s) -> CallerAction {
             // A drill text set of two texts, copied by the administrator's Duplicate.
             fs::makeFolders(s.external + "DrillText/Set");
             EXPECT_EQ(DrillFiles::saveDrillTextFile(s.external, "Set", "One", "first words"), fs::kNoErr);
             EXPECT_EQ(DrillFiles::saveDrillTextFile(s.external, "Set", "Two", "more words"), fs::kNoErr);
             return copyFirstSet(s, SetKindId::DrillText);
         }, "SetStorageFailed"},
        {"key map", [](Site& s) -> CallerAction {
             // The last row of the descriptions, with Shift and Control; only an OK answer of
             // Stored counts as saved.
             auto k = std::make_shared<KeyMapping>(s.bus, [&s] { return s.users(); });
             EXPECT_TRUE(k->loadPrefsFileForUser("Ann"));
             auto m = std::make_shared<ChangeKeyMapModel>(*k);
             m->initializeWithIndex(0);
             m->selectRow(KeyMapping::descriptionCount() - 1);
             m->setShift(true);
             m->setControl(true);
             return [k, m] { return std::optional<bool>(m->ok() == ChangeKeyMapModel::OkResult::Stored); };
         }, "KeyMapNotSaved"},
        {"bookmarks", [](Site& s) -> CallerAction {
             // The first bookmark is saved in setup; the action names a second at another position
             // of the same file.
             auto m = std::make_shared<BookMarkNameModel>(BookMarks::filePathFor(s.users(), "Ann"));
             m->initializeWithFilePath("/texts/a.txt", 10);
             EXPECT_TRUE(m->ok("first"));
             m->initializeWithFilePath("/texts/a.txt", 20);
             return [m] { return std::optional<bool>(m->ok("second")); };
         }, "BookmarkNotSaved"},
        {"drill texts", [](Site& s) -> CallerAction {
             // Save As in setup gives the text its set and name through TypedEditor's dialog; the
             // action types new words and presses Save, claiming success when Save answers true or
             // nothing is left unsaved.
             fs::makeFolders(s.external + "DrillText/Set");
             auto host = std::make_shared<TypedEditor>();
             auto m = std::make_shared<TextEditorModel>(*host, s.external);
             m->initialize();
             host->typed = "old words";
             m->textChanged();
             EXPECT_TRUE(m->saveAsButton());
             return [host, m] {
                 host->typed = "new words";
                 m->textChanged();
                 return std::optional<bool>(m->saveButton() || !m->textIsChanged());
             };
         }, "DrillTextSaveErr"},
        {"tests (quiz and story)", [](Site& s) -> CallerAction {
             fs::makeFolders(s.external + "Tests/Set");
             // A story, one question and two choices with the first as answer saved by Save As;
             // the action changes the story and question and presses Save.
             auto host = std::make_shared<TypedEditor>();
             auto m = std::make_shared<TestEditorModel>(*host, s.external);
             m->initialize();
             host->typed = "Old story.";
             m->questionEdited("Old question?");
             m->choiceEdited(0, "old answer");
             m->choiceEdited(1, "another answer");
             m->answerRadio(0);
             EXPECT_TRUE(m->saveAsButton()) << (s.alerts.shown.empty() ? "" : s.alerts.shown[0].message);
             return [host, m] {
                 host->typed = "New story.";
                 m->questionEdited("New question?");
                 return std::optional<bool>(m->saveButton() || !m->textIsChanged());
             };
         }, "TestSaveErr"},
        {"password", [](Site& s) -> CallerAction {
             // Adding Bob with a password the administrator types writes that password;
             // addUserButton's answer is the claim.
             auto c = std::make_shared<AddUserController>(*s.admin);
             c->initialize();
             return [c] {
                 c->userName = "Bob";
                 c->adminCreatesPassword = true;
                 c->password1 = c->password2 = "secret";
                 return std::optional<bool>(c->addUserButton());
             };
         }, "PasswordNotSaved"},
        {"game records", [](Site& s) -> CallerAction {
             // A saved record to start from; Done in the game writes it again.
             GameValues v = GameDatabase::freshRecord(1, nullptr);
             v.numCorrect = 3;
             EXPECT_EQ(GameDatabase::save(s.ann(), 1, v).status, 0);
             auto game = std::make_shared<StillGame>(1, GameSetup{s.external, s.ann()});
             EXPECT_TRUE(game->initialize());
             return [game] { return std::optional<bool>(game->doneButton()); };
         }, "GameDataBaseWriteErr"},
        {"course log", [](Site& s) -> CallerAction {
             // The page from CoursePage; the second Begin Activity writes the course log and
             // claims nothing.
             auto page = std::make_shared<CoursePage>(s);
             return [page] {
                 page->runner->beginActivity();
                 return std::optional<bool>();
             };
         }, "CourseLogNotSaved"},
        {"game texts", [](Site& s) -> CallerAction {
             // The editor opens "Words" and is marked modified; the action saves the text with a
             // line added, and only Saved counts.
             putWords(s);
             auto editor = std::make_shared<GameTextEditorModel>(1, s.external);
             std::string text;
             EXPECT_TRUE(editor->open("Words", text));
             editor->setModified(true);
             return [editor, text] {
                 return std::optional<bool>(editor->save(text + "ij kl mn op\n") ==
                                            GameTextEditorModel::SaveResult::Saved);
             };
         }, "*"},
        {"game text export", [](Site& s) -> CallerAction {
             // An earlier export at the target, overwritten by the administrator's export of game
             // 1's texts.
             putWords(s);
             EXPECT_EQ(fs::writeFileAtomic(s.outside + "words.exp", "an earlier export"), fs::kNoErr);
             auto commands = gameTextCommands(s, s.outside + "words.exp");
             return [commands] { return std::optional<bool>(commands->exportGameTextFileFromGameNumber(1)); };
         }, "ExportWriteErr"},
        {"game text import", [](Site& s) -> CallerAction {
             // An export made in setup, imported as "More words" by the administrator's command.
             putWords(s);
             EXPECT_TRUE(
                 GameTextFileUtils::exportGameTextFile(s.external, 1, "Words", s.outside + "words.exp").ok);
             auto commands = gameTextCommands(s, s.outside + "words.exp");
             return [commands] { return std::optional<bool>(commands->importGameTextFileFromGameNumber(1)); };
         }, "GameTextCreateErr"},
        {"results export", [](Site& s) -> CallerAction {
             // The earlier results file the export overwrites.
             EXPECT_EQ(fs::writeFileAtomic(s.outside + "results.txt", "old;1\r"), fs::kNoErr);
             return [&s] {
                 // The save dialog, answered once and cancelled when it is asked again.
                 int asked = 0;
                 // asked lives in each run of the action, so every run answers the path first and
                 // an empty string after, which cancels a second ask.
                 auto choose = [&s, &asked](const std::string&) {
                     return ++asked == 1 ? s.outside + "results.txt" : std::string();
                 };
                 auto build = [] { return std::string("new;2\r"); };
                 return std::optional<bool>(exportResultsWhereChosen(choose, s.outside, build, s.external));
             };
         }, "ExportNotSaved"},
        {"set export", [](Site& s) -> CallerAction {
             // Two keys: which message shows depends on whether the fault stopped the file's
             // create or a later write.
             CustomOptionsFiles f(s.external);
             EXPECT_EQ(f.createOptionsSet("Mine"), fs::kNoErr);
             EXPECT_EQ(f.addOption("Slow", "Mine", someOptions(200)), fs::kNoErr);
             EXPECT_EQ(fs::writeFileAtomic(s.outside + "mine.exp", "an earlier export"), fs::kNoErr);
             auto commands = exchangeCommands(s, s.outside + "mine.exp");
             return [commands] {
                 return std::optional<bool>(commands->exportSet(SetKindId::CustomOptions).has_value());
             };
         }, "ExportCreateErr|ExportWriteErr"},
        {"set import", [](Site& s) -> CallerAction {
             // The import's message likewise depends on whether the set's file could not be made
             // or could not be written.
             exportAnOptionSet(s);
             auto commands = exchangeCommands(s, s.outside + "mine.exp");
             return [commands] {
                 return std::optional<bool>(commands->importSet(SetKindId::CustomOptions).has_value());
             };
         }, "CustomOptSetCreateErr|CustomOptSetWriteErr"},
        {"text saved as", [](Site& s) -> CallerAction {
             // saveTextAs writes the old file in setup; the action is the command whose caller
             // shows "SaveFileError".
             EXPECT_TRUE(saveTextAs("old text", 8, s.outside + "text.txt"));
             return [&s] {
                 return std::optional<bool>(saveTextAsCommand("the new text", 12, s.outside + "text.txt"));
             };
         }, "SaveFileError"},
    };
    return all;
}

// The text of an "Error" message up to its first blank to fill in.
std::string fixedStartOf(const char* key)
{
    const std::string text = MessageTables::localizedString(key, table::kError);
    // With no '%' find answers npos and the minimum is 40, so at most 40 characters are taken;
    // e.g. a text "Could not save %@." gives "Could not save ".
    return text.substr(0, std::min(text.find('%'), size_t{40}));
}

std::vector<std::string> splitKeys(const std::string& keys)
{
    std::vector<std::string> out;
    // Cuts at each '|': "A|B" gives {"A", "B"}, a text with no bar gives itself, and an empty text
    // gives one empty key.
    for (size_t from = 0;;) {
        const size_t bar = keys.find('|', from);
        // When bar is npos, bar - from is huge and substr takes the rest of the text.
        out.push_back(keys.substr(from, bar - from));
        if (bar == std::string::npos)
            return out;
        from = bar + 1;
    }
}

// The messages an action showed, without the questions the reader answered
// on the way (those have more than one button).
std::vector<std::string> told(const RecordingAlerts& alerts)
{
    std::vector<std::string> out;
    // Alerts with more than one button are questions the action answered, so they are left out.
    for (const AlertRequest& a : alerts.shown)
        if (a.buttons.size() <= 1)
            out.push_back(a.message);
    return out;
}

// For each caller: a run without faults must claim no failure, show nothing and pass through the
// write path; then each planted fault but the folder's sync must end with no claim of success and
// exactly one message, which for a named key starts as one of its keys' texts do.
TEST(StoreWrites, EveryFailedSaveReachesTheReaderThroughItsCaller)
{
    for (const Caller& caller : callers()) {
        // A store saved from several places has a row for each caller.
        SCOPED_TRACE(std::string(caller.store) + ", row " + std::to_string(&caller - callers().data() + 1));
        bool known = false;
        // Every caller row must name a store of the store table.
        for (const Store& store : stores())
            known = known || std::string(store.name) == caller.store;
        EXPECT_TRUE(known) << "a caller row names a store of the store table";
        std::vector<fs::WriteFaultCase> cases;
        {
            Site site;
            CallerAction act = caller.prepare(site);
            // Cleared after setup so messages shown while setting up do not count.
            site.alerts.shown.clear();
            fs::ScopedWriteFaults counting;
            // An action that claims nothing answers nullopt, which passes as well as true.
            EXPECT_NE(act(), std::optional<bool>(false)) << "the action succeeds without a fault";
            fs::setWriteFaultsForTesting(nullptr);
            EXPECT_TRUE(told(site.alerts).empty()) << "a save that worked shows nothing";
            cases = fs::writeFaultCases(counting.faults);
            ASSERT_FALSE(cases.empty()) << "the action saves through the one write path";
        }
        for (const fs::WriteFaultCase& c : cases) {
            // After a fault in the folder's sync the save succeeds, so there is no failure to
            // report.
            if (c.step == fs::WriteStep::FolderSync)
                continue;
            SCOPED_TRACE(c.label());
            Site site;
            CallerAction act = caller.prepare(site);
            site.alerts.shown.clear();
            std::optional<bool> claim;
            {
                fs::ScopedWriteFaults planted(c);
                claim = act();
            }
            // No claim passes; only a claim of true fails.
            EXPECT_NE(claim, std::optional<bool>(true)) << "a failed save is never claimed as saved";
            const std::vector<std::string> messages = told(site.alerts);
            EXPECT_EQ(messages.size(), 1u) << "one alert tells the reader the save failed";
            // Without exactly one message the key check is skipped and the next case still runs,
            // so each silent caller is reported.
            if (messages.size() != 1u)
                continue;  // on to the next case: every silent caller is listed
            // "*" texts vary with the system's error, so only their count is checked.
            if (std::string(caller.alertKey) != "*") {
                const std::string& shown = messages[0];
                bool documented = false;
                for (const std::string& key : splitKeys(caller.alertKey))
                    documented = documented || shown.rfind(fixedStartOf(key.c_str()), 0) == 0;
                EXPECT_TRUE(documented) << shown;
            }
        }
    }
}

}  // namespace
}  // namespace qor
