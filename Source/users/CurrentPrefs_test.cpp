/*
 * Tests for CurrentPrefs and the preference window. Each test runs against a fresh Site from the
 * users test support: its admin backs a CurrentPrefs, and its userFile gives the paths in a
 * reader's folder. The tests load a reader, change values through the setters, then read the file
 * back from disk with readPrefs, so they check what was written and not only what is held in
 * memory. Damaged, unreadable and failing files are made by hand (garbage bytes, a folder, a pipe,
 * a link, injected write faults), and the alerts the Site collected are compared.
 */
#include "users/CurrentPrefs.h"

#include "base/ChildRun.h"
#include "base/Files.h"
#include "base/MalformedInputs.h"
#include "base/TempFolder.h"
#include "base/WriteFaults.h"
#include "users/PreferenceWinController.h"
#include "users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

using testing_site::Site;

// Reads the file on disk without going through CurrentPrefs, so a test sees what was saved rather
// than the dictionary in memory; the read status is not checked here.
PlistValue readPrefs(const std::string& path)
{
    PlistValue v;
    readPlistFile(path, v);
    return v;
}

// A first logon with no file on disk writes exactly the table: the same number of entries, and
// each key equal to its default.
TEST(CurrentPrefs, FirstLogonWritesEveryKey)
{
    Site s;
    CurrentPrefs prefs(*s.admin);
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    PlistValue file = readPrefs(s.userFile("Bob", "prefs"));
    ASSERT_TRUE(file.isDict());
    auto table = prefs.defaultsTable();
    EXPECT_EQ(file.entries().size(), table.size());
    for (const auto& d : table) {
        const PlistValue* v = file.find(d.key);
        ASSERT_NE(v, nullptr) << d.key;
        EXPECT_EQ(*v, d.value) << d.key;
    }
    // A sample of the table as the readers give it back.
    EXPECT_EQ(prefs.intValue("TipNumber"), 1);
    EXPECT_TRUE(prefs.boolValue("WizardScreen"));
    EXPECT_EQ(prefs.stringValue("TabLabel"), "Course Mode");
    EXPECT_EQ(prefs.intValue("LastCompSpeed"), 400);
    EXPECT_EQ(prefs.intValue("ScreenY"), -1);
    EXPECT_EQ(prefs.intValue("VoiceCreator"), 1835364215);
    EXPECT_EQ(prefs.intValue("VoiceID"), 201);
    EXPECT_EQ(prefs.intValue("BackgroundColorB"), 22282);
    EXPECT_EQ(prefs.doubleValue("ForcedSpeedSpeedFactor"), 1.5);
    EXPECT_TRUE(prefs.boolValue("ForcedSpeedForceToChar"));
    EXPECT_FALSE(prefs.boolValue("SpeakingOn"));
    EXPECT_FALSE(prefs.boolValue("FocusLetter"));
    EXPECT_TRUE(prefs.boolValue("SentenceOnPause"));
    // Pins the table at 58 keys, so adding or removing a default means changing this number too.
    EXPECT_EQ(table.size(), 58u);
}

TEST(CurrentPrefs, VoiceDefaultsComeFromTheSpeechEngine)
{
    Site s;
    CurrentPrefs prefs(*s.admin);
    // Installed before the load, so the defaults written on first logon use the engine's voice (77
    // and 200) instead of kDefaultVoiceCreator and kDefaultVoiceID.
    prefs.setVoiceDefaults([](int& creator, int& id) {
        creator = 77;
        id = 200;
    });
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    PlistValue file = readPrefs(s.userFile("Bob", "prefs"));
    EXPECT_EQ(file.find("VoiceCreator")->toInt(), 77);
    EXPECT_EQ(file.find("VoiceID")->toInt(), 200);
}

TEST(CurrentPrefs, MissingKeysReadTheirDefaults)
{
    Site s;
    s.addUser("Bob");
    PlistValue partial = PlistValue::dict();
    partial.set("ReadTime", PlistValue::integer(42));
    partial.set("OverrideCustomSpeed", PlistValue::string("fast"));  // wrong type
    // A key outside the table is kept on load and read back as stored (5), not as 0.
    partial.set("Custom", PlistValue::integer(5));
    ASSERT_EQ(writePlistFile(s.userFile("Bob", "prefs"), partial), 0);

    CurrentPrefs prefs(*s.admin);
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    EXPECT_EQ(prefs.intValue("ReadTime"), 42);
    EXPECT_EQ(prefs.intValue("Custom"), 5);
    EXPECT_EQ(prefs.intValue("LastCompSpeed"), 400);
    // The string stored under OverrideCustomSpeed is passed over, and its table default, 200, is
    // returned instead.
    EXPECT_EQ(prefs.intValue("OverrideCustomSpeed"), 200);
    EXPECT_EQ(prefs.doubleValue("OverrideSpeedFactor"), 1.5);
    EXPECT_TRUE(prefs.boolValue("Tooltips"));
    EXPECT_EQ(prefs.stringValue("TabLabel"), "Course Mode");
    // Keys the table does not know read as nothing.
    EXPECT_EQ(prefs.intValue("Unknown"), 0);
    EXPECT_EQ(prefs.stringValue("Unknown"), "");
    // The file is not filled in just by loading it.
    EXPECT_FALSE(readPrefs(s.userFile("Bob", "prefs")).find("LastCompSpeed"));
}

TEST(CurrentPrefs, SpeedsAndFactorsNeverReachZero)
{
    Site s;
    CurrentPrefs prefs(*s.admin);
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    // The setter results are not checked here; only the clamped readers are under test.
    prefs.setIntValue(0, "LastCompSpeed");
    prefs.setIntValue(-30, "OverrideCustomSpeed");
    prefs.setDoubleValue(0.0, "OverrideSpeedFactor");
    prefs.setDoubleValue(std::nan(""), "ForcedSpeedSpeedFactor");
    // speedValue lifts both 0 and -30 to 1, whereas factorValue falls back to the default 1.5 for
    // 0.0 and NaN rather than clamping them.
    EXPECT_EQ(prefs.speedValue("LastCompSpeed"), 1);
    EXPECT_EQ(prefs.speedValue("OverrideCustomSpeed"), 1);
    EXPECT_EQ(prefs.factorValue("OverrideSpeedFactor"), 1.5);
    EXPECT_EQ(prefs.factorValue("ForcedSpeedSpeedFactor"), 1.5);
    prefs.setIntValue(650, "LastCompSpeed");
    EXPECT_EQ(prefs.speedValue("LastCompSpeed"), 650);
}

TEST(CurrentPrefs, EveryChangeIsWrittenAtOnce)
{
    Site s;
    CurrentPrefs prefs(*s.admin);
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    ASSERT_TRUE(prefs.setIntValue(77, "ReadTime"));
    ASSERT_TRUE(prefs.setStringValue("Drills", "TabLabel"));
    ASSERT_TRUE(prefs.setBOOLValue(false, "Tooltips"));
    ASSERT_TRUE(prefs.setDoubleValue(2.25, "OverrideSpeedFactor"));
    PlistValue file = readPrefs(s.userFile("Bob", "prefs"));
    EXPECT_EQ(file.find("ReadTime")->toInt(), 77);
    EXPECT_EQ(file.find("TabLabel")->toString(), "Drills");
    // A boolean is stored as a plist Bool, not as an integer 0 or 1.
    EXPECT_EQ(file.find("Tooltips")->type(), PlistValue::Type::Bool);
    EXPECT_FALSE(file.find("Tooltips")->toBool(true));
    EXPECT_EQ(file.find("OverrideSpeedFactor")->toReal(), 2.25);

    // Another reader's file replaces the dictionary entirely.
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Carl"));
    // Carl has no file, so defaults are loaded and ReadTime reads its default, 0, not Bob's 77.
    EXPECT_EQ(prefs.intValue("ReadTime"), 0);
    // The lowercase name still reaches the file saved for Bob, so the 77 written earlier comes
    // back.
    ASSERT_TRUE(prefs.loadPrefsFileForUser("bob"));
    EXPECT_EQ(prefs.intValue("ReadTime"), 77);
}

TEST(CurrentPrefs, ACorruptFileIsMovedAsideAndTheReaderKeepsWorking)
{
    Site s;
    s.addUser("Bob");
    // Truncated XML: the dict and plist elements are never closed, so parsing fails.
    const std::string garbage = "<?xml version=\"1.0\"?><plist><dict><key>ReadTime";
    fs::writeFileAtomic(s.userFile("Bob", "prefs"), garbage);

    CurrentPrefs prefs(*s.admin);
    // Still true, because the defaults are written over the moved file and so back the values in
    // memory.
    EXPECT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    std::string aside;
    ASSERT_EQ(fs::readFile(s.userFile("Bob", "prefs.bad"), aside, 1 << 16), 0);
    EXPECT_EQ(aside, garbage);
    EXPECT_EQ(prefs.intValue("LastCompSpeed"), 400);
    // Saving works again at once; the damaged copy does not hold writes back.
    ASSERT_TRUE(prefs.setIntValue(5, "ReadTime"));
    EXPECT_EQ(readPrefs(s.userFile("Bob", "prefs")).find("ReadTime")->toInt(), 5);

    // A property list that holds no dictionary is set aside as well.
    s.addUser("Carl");
    // A well-formed plist whose root is an array rather than a dictionary.
    ASSERT_EQ(writePlistFile(s.userFile("Carl", "prefs"), PlistValue::array()), 0);
    EXPECT_TRUE(prefs.loadPrefsFileForUser("Carl"));
    EXPECT_TRUE(fs::exists(s.userFile("Carl", "prefs.bad")));
    EXPECT_TRUE(readPrefs(s.userFile("Carl", "prefs")).isDict());
}

TEST(CurrentPrefs, AFileThatCannotBeReadIsNeverOverwritten)
{
    Site s;
    s.addUser("Bob");
    fs::makeFolder(s.userFile("Bob", "prefs"));  // exists, cannot be read as a file
    CurrentPrefs prefs(*s.admin);
    // False: the values in memory are the defaults and are not backed by the folder sitting in the
    // file's place.
    EXPECT_FALSE(prefs.loadPrefsFileForUser("Bob"));
    EXPECT_EQ(prefs.intValue("LastCompSpeed"), 400);
    // Writing is held back for this reader, so the setter reports failure while still changing the
    // value in memory.
    EXPECT_FALSE(prefs.setIntValue(9, "ReadTime"));
    EXPECT_EQ(prefs.intValue("ReadTime"), 9);  // kept in memory
    EXPECT_TRUE(fs::isFolder(s.userFile("Bob", "prefs")));
}

TEST(CurrentPrefs, EveryDamagedCopyIsKeptAndTheReaderIsTold)
{
    Site s;
    s.addUser("Bob");
    const std::string path = s.userFile("Bob", "prefs");
    const std::string first = "<plist><dict><key>ReadTime</key><integer>3600";
    const std::string second = "<plist><dict><key>ReadTime</key><integer>7200";
    CurrentPrefs prefs(*s.admin);
    // Two different damaged files in turn; the second load must not overwrite the first one's
    // aside copy.
    for (const std::string& garbage : {first, second}) {
        ASSERT_EQ(fs::writeFileAtomic(path, garbage), 0);
        EXPECT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    }
    std::vector<std::string> copies;
    std::vector<fs::Entry> entries;
    ASSERT_EQ(fs::listFolder(s.users() + "Bob", entries), 0);
    for (const auto& e : entries)
        if (e.name.rfind("prefs.bad", 0) == 0) {
            std::string bytes;
            fs::readFile(s.userFile("Bob", e.name), bytes, 1 << 16);
            copies.push_back(bytes);
        }
    // Sorting makes the check independent of the listing order and of which copy got which aside
    // name.
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{first, second})) << "each damaged copy under a name of its own";
    // One PrefsDamaged alert per damaged load, with no de-duplication across loads.
    EXPECT_EQ(s.alertTexts(), std::vector<std::string>(2, "PrefsDamaged"));
}

TEST(CurrentPrefs, MalformedFilesAreKeptAsideAndNothingElseOfTheSiteChanges)
{
    // A file from a real save with TipNumber 7. It seeds the malformed variants and serves as
    // Carl's untouched file.
    std::string valid;
    {
        Site s;
        s.addUser("Bob");
        CurrentPrefs prefs(*s.admin);
        ASSERT_TRUE(prefs.loadPrefsFileForUser("Bob"));
        ASSERT_TRUE(prefs.setIntValue(7, "TipNumber"));
        ASSERT_EQ(fs::readFile(s.userFile("Bob", "prefs"), valid, 1 << 20), 0);
    }
    for (const malformed::BadInput& c : malformed::propertyLists(valid)) {
        SCOPED_TRACE(c.what);
        Site s;
        s.addUser("Bob");
        s.addUser("Carl");
        // The site options file is created first, so it is already in the before listing.
        ASSERT_EQ(s.site->loadOptionsPlist(), GlobalOptions::LoadResult::Created);
        ASSERT_EQ(fs::writeFileAtomic(s.userFile("Carl", "prefs"), valid), 0);
        ASSERT_EQ(fs::writeFileAtomic(s.userFile("Bob", "prefs"), c.bytes), 0);
        // Only Bob's file and its aside copy may change; comparing treeListing before and after
        // shows nothing else under the site was touched.
        const std::set<std::string> allowed = {"Users/Bob/prefs", "Users/Bob/prefs.bad"};
        const std::string before = treeListing(s.dir.path(), allowed);

        CurrentPrefs prefs(*s.admin);
        EXPECT_TRUE(prefs.loadPrefsFileForUser("Bob"));
        std::string kept;
        // Inputs that still parse, such as bytes that are not UTF-8, are loaded as they stand,
        // with no alert and no aside copy.
        if (c.parses) {
            // Bytes that are no UTF-8 stay as they are, and so does the file.
            EXPECT_TRUE(s.alertTexts().empty());
            EXPECT_EQ(fs::readFile(s.userFile("Bob", "prefs"), kept, 1 << 20), 0);
        } else {
            EXPECT_EQ(s.alertTexts(), std::vector<std::string>{"PrefsDamaged"});
            EXPECT_EQ(fs::readFile(s.userFile("Bob", "prefs.bad"), kept, 1 << 20), 0);
        }
        EXPECT_EQ(kept, c.bytes);
        // The reader goes on with the standard preferences, saved whole.
        EXPECT_EQ(prefs.intValue("TipNumber"), 1);
        EXPECT_TRUE(prefs.setIntValue(3, "TipNumber"));
        EXPECT_EQ(readPrefs(s.userFile("Bob", "prefs")).find("TipNumber")->toInt(), 3);
        EXPECT_EQ(treeListing(s.dir.path(), allowed), before);
    }
}

TEST(CurrentPrefs, APipeOrALinkIsNeitherReadNorReplaced)
{
    Site s;
    s.addUser("Bob");
    s.addUser("Carl");
    // Bob's prefs is a named pipe, which would block a plain open for reading.
    ASSERT_EQ(::mkfifo(s.userFile("Bob", "prefs").c_str(), 0666), 0);
    // Carl's prefs is a symbolic link to Bob's pipe.
    ASSERT_EQ(::symlink(s.userFile("Bob", "prefs").c_str(), s.userFile("Carl", "prefs").c_str()), 0);
    CurrentPrefs prefs(*s.admin);
    for (const char* reader : {"Bob", "Carl"}) {
        SCOPED_TRACE(reader);
        // The load runs in a child process, so a read that blocks on the pipe shows up as no
        // result instead of hanging the test. 10 is the bound passed to runInChild.
        auto ended = runInChild([&] { return prefs.loadPrefsFileForUser(reader) ? 1 : 0; }, 10);
        ASSERT_TRUE(ended.has_value()) << "reading the preferences hung";
        EXPECT_EQ(*ended, 0);
        // Repeated in this process, so the state and alerts of prefs itself are checked.
        EXPECT_FALSE(prefs.loadPrefsFileForUser(reader));
        EXPECT_FALSE(prefs.setIntValue(9, "ReadTime"));
        EXPECT_FALSE(fs::isPlainFile(s.userFile(reader, "prefs")));
    }
    EXPECT_TRUE(fs::isLink(s.userFile("Carl", "prefs")));
    // Two PrefsUnreadable alerts in all, one for each reader.
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"PrefsUnreadable", "PrefsUnreadable"}));
}

TEST(CurrentPrefs, AFailedSaveKeepsTheValuesInMemory)
{
    Site s;
    CurrentPrefs prefs(*s.admin);
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    // The reader's folder disappears under us (another process removed it).
    ASSERT_TRUE(ObjUtils::removeFolder(s.users() + "Bob", false));
    // A plain file now stands where the folder was, so the atomic write cannot create prefs inside
    // it.
    ASSERT_EQ(fs::writeFileAtomic(s.users() + "Bob", "a file in its place"), 0);
    EXPECT_FALSE(prefs.setIntValue(12, "ReadTime"));
    EXPECT_EQ(prefs.intValue("ReadTime"), 12);
    EXPECT_EQ(prefs.intValue("LastCompSpeed"), 400);
    EXPECT_EQ(prefs.doubleValue("OverrideSpeedFactor"), 1.5);
    // The reader is told, once for a run of failed saves, and again after a
    // save that worked.
    EXPECT_FALSE(prefs.setIntValue(13, "ReadTime"));
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"PrefsNotSaved"}));
    // Restoring the folder lets the next save succeed, which clears the flag so a later failure is
    // told again.
    ASSERT_EQ(fs::removeFile(s.users() + "Bob"), 0);
    ASSERT_EQ(fs::makeFolder(s.users() + "Bob"), 0);
    EXPECT_TRUE(prefs.setIntValue(14, "ReadTime"));
    {
        // The first write step fails with ENOSPC for as long as this scope lasts, starting a new
        // run of failures and so a second alert.
        fs::ScopedWriteFaults full({fs::WriteStep::Write, 1, ENOSPC});
        EXPECT_FALSE(prefs.setIntValue(15, "ReadTime"));
    }
    EXPECT_EQ(s.alertTexts(), (std::vector<std::string>{"PrefsNotSaved", "PrefsNotSaved"}));
}

// A stub key map with two rows. Its reset swaps F1 and F2 for Space and Left, so the effect of
// resetAllButton can be seen.
class FakeKeyMap final : public KeyMapTable {
public:
    int functionCount() const override { return static_cast<int>(keys.size()); }
    std::string functionByIndex(int i) const override { return "Function " + std::to_string(i); }
    std::string keyStrokeByIndex(int i) const override { return keys[static_cast<size_t>(i)]; }
    void defaultValues() override { keys = {"Space", "Left"}; }
    std::vector<std::string> keys{"F1", "F2"};
};

TEST(PreferenceWindow, SwitchesAreStoredAtOnceAndTooltipsAnnounced)
{
    Site s;
    CurrentPrefs prefs(*s.admin);
    ASSERT_TRUE(prefs.loadPrefsFileForUser("Bob"));
    // Stored before the window exists, so windowDidLoad must show it unchecked from the file.
    prefs.setBOOLValue(false, "MenuSound");
    PreferenceWinController win(prefs);
    std::vector<bool> announced;
    win.setTooltipsChanged([&](bool on) { announced.push_back(on); });
    FakeKeyMap keys;
    win.setKeyMap(&keys);

    // A tab chosen before the window loads is not kept: windowDidLoad shows tab 0.
    win.selectTab(1);
    win.windowDidLoad();
    EXPECT_EQ(win.currentTab(), 0);
    EXPECT_TRUE(win.tooltipsChecked());
    EXPECT_FALSE(win.menuSoundChecked());

    // Each switch is saved at once; only the tooltips switch calls the callback, with its new
    // state false.
    EXPECT_TRUE(win.showTooltipsCheck(false));
    EXPECT_TRUE(win.enableWizardSoundCheck(true));
    EXPECT_EQ(announced, std::vector<bool>{false});
    PlistValue file = readPrefs(s.userFile("Bob", "prefs"));
    EXPECT_FALSE(file.find("Tooltips")->toBool(true));
    EXPECT_TRUE(file.find("MenuSound")->toBool(false));

    ASSERT_EQ(win.rowCount(), 2);
    EXPECT_EQ(win.functionAt(1), "Function 1");
    EXPECT_EQ(win.keyStrokeAt(0), "F1");
    // An index past the rows reads as an empty key stroke, and a row at or past rowCount cannot be
    // edited.
    EXPECT_EQ(win.keyStrokeAt(5), "");
    EXPECT_FALSE(win.canEditRow(2));
    win.resetAllButton();
    EXPECT_EQ(win.keyStrokeAt(0), "Space");
}

}  // namespace
}  // namespace qor
