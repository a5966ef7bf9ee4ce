/*
 * Exercises drill text storage against a temporary site. The tests cover listing sets and texts,
 * reading through the loader with names matched ignoring letter case, refusing links and special
 * files, atomic saving, set operations through SetStorage, and the shipped texts. Each test builds
 * its own DrillSite, whose helpers create set folders and texts under the site's external folder.
 * Alerts the code shows are collected in the site, so tests can count and read them.
 */
#include "drills/DrillFiles.h"

#include "base/Files.h"
#include "base/NameRule.h"
#include "base/TempFolder.h"
#include "sets/SetKinds.h"
#include "tests/TestsTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace qor {
namespace {

using testing_tests::TestSite;

// Adds drill-set paths and a SetStorage of the drill text kind to the shared test site; text
// creates the set folder before writing, so a text can be the first entry of a new set.
struct DrillSite : TestSite {
    std::string drillSet(const std::string& name) const { return external + "DrillText/" + name + "/"; }
    SetStorage drillSets() const { return SetStorage(setKind(SetKindId::DrillText), external); }
    void text(const std::string& setName, const std::string& file, const std::string& bytes) const
    {
        fs::makeFolders(drillSet(setName));
        fs::writeFileAtomic(drillSet(setName) + file, bytes);
    }
};

TEST(DrillFilesList, ListsTextFilesByNameIgnoringTheSuffixCase)
{
    DrillSite s;
    s.text("Set", "alpha.txt", "a");
    s.text("Set", "beta.TXT", "b");
    s.text("Set", "notes.rtf", "n");
    s.text("Set", ".hidden.txt", "h");
    s.text("Set", "memotxt", "m");
    fs::makeFolders(s.drillSet("Set") + "folder.txt");
    // The list is asked for "set" while the folder is "Set". Only alpha and beta qualify: notes
    // has another extension, .hidden starts with a dot, memotxt has no dot before the suffix, and
    // folder.txt is a folder.
    DrillFilesList list("set", s.external);
    EXPECT_EQ(list.names(), (std::vector<std::string>{"alpha", "beta"}));
    // The reference keeps the file's own spelling, suffix case included.
    EXPECT_EQ(list.getFSRefAtIndex(1), s.drillSet("Set") + "beta.TXT");
    EXPECT_EQ(list.getSetName(), "set");
    EXPECT_EQ(DrillFilesList("Absent", s.external).count(), 0);
    // ".." is refused by the name rule instead of leading out of DrillText, so the list is empty.
    EXPECT_EQ(DrillFilesList("..", s.external).count(), 0);
    EXPECT_EQ(DrillTextSets(s.external).names(), std::vector<std::string>{"Set"});
    EXPECT_EQ(DrillTextSets(s.external + "none/").count(), 0);
}

TEST(DrillFilesIo, ReadsWithAtSignCleaningAndOpensTheRealFile)
{
    DrillSite s;
    s.text("Set", "beta.TXT", "@Hello there.  \r\nA\x01 line @2 go.\r\n");
    // Both names differ in case from the disk, so the lookup must find Set/beta.TXT.
    TextBuffer text = DrillFiles::getDrillTextBySetName(s.external, "SET", "Beta.txt");
    ASSERT_TRUE(text);
    // The expectation traces the cleaning: at-signs removed, trailing blanks dropped, CRLF turned
    // into CR, the control byte removed and the final line break dropped.
    EXPECT_EQ(text.view(), "Hello there.\rA line 2 go.");
    // The buffer keeps a zero byte just past its size.
    EXPECT_EQ(text.data()[text.size()], 0);

    // A missing text shows the loader's message and reads as none.
    EXPECT_FALSE(DrillFiles::getDrillTextBySetName(s.external, "Set", "gone.txt"));
    ASSERT_EQ(s.alerts.shown.size(), 1u);
    EXPECT_NE(s.alerts.shown[0].message.find("could not be found"), std::string::npos);
    // Names that would walk out of the set or out of the drill text root are refused.
    EXPECT_FALSE(DrillFiles::getDrillTextBySetName(s.external, "Set", "../Set/beta.txt"));
    EXPECT_FALSE(DrillFiles::getDrillTextBySetName(s.external, "../DrillText/Set", "beta.txt"));
}

// Damaged drill texts, read as a drill reads them: each gives the text it
// holds or the loader's message, and nothing of the site changes.
TEST(DrillFilesIo, MalformedTextsGiveWhatTheyHoldOrTheLoadersMessageAndChangeNothing)
{
    // Each case gives the bytes written, the expected text or nullopt for a refusal, and the exact
    // alert or an empty string for none.
    struct Case {
        std::string what;
        std::string bytes;
        std::optional<std::string> text;  // what the drill shows; none when refused
        std::string alert;                // a part of the message shown, "" for none
    };
    const std::vector<Case> cases = {
        {"empty", "", "", ""},
        {"UTF-8 cut inside a character", "Caf\xC3", "Caf\xC3", ""},
        {"UTF-16 with its byte order mark", std::string("\xFF\xFEH\0i\0.\0", 8), "Hi.", ""},
        {"UTF-16 without a byte order mark", std::string("H\0i\0.\0", 6), "Hi.", ""},
        {"a zero byte", std::string("One\0two.", 8), "Onetwo.", ""},
        {"a line of 200,000 bytes", std::string(200000, 'w'), "200000 letters", ""},
        {"larger than any text", "huge", std::nullopt, "Err021"},
        {"a link to a reader's file", "link", std::nullopt, "FileNotPlain"},
        {"a named pipe", "pipe", std::nullopt, "FileNotPlain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrillSite s;
        // A private file outside DrillText is what a planted link would reveal.
        fs::makeFolders(s.external + "Users/Ann");
        fs::writeFileAtomic(s.external + "Users/Ann/prefs", "private");
        const std::string path = s.drillSet("Set") + "Text.txt";
        s.text("Set", "Text.txt", c.bytes);
        // Extending the file to one byte past the text limit makes it too large without writing
        // its content.
        if (c.bytes == "huge") {
            ASSERT_EQ(::truncate(path.c_str(), off_t(TextBuffer::maxTextSize()) + 1), 0);
        } else if (c.bytes == "link" || c.bytes == "pipe") {
            fs::removeFile(path);
            // The relative link climbs from DrillText/Set back to the external folder and points
            // at the private file; the pipe stands for a special file a plain read could block on.
            ASSERT_EQ(c.bytes == "link" ? ::symlink("../../Users/Ann/prefs", path.c_str()) : ::mkfifo(path.c_str(), 0666), 0);
        }
        // The listing taken before the read is compared at the end, so any file a read creates or
        // changes fails the case.
        const std::string before = treeListing(s.dir.path());
        const TextBuffer text = DrillFiles::getDrillTextBySetName(s.external, "Set", "Text");
        if (c.text) {
            ASSERT_TRUE(text);
            // The long line must come back nearly whole but broken, so that no run of w exceeds
            // 255 bytes.
            if (*c.text == "200000 letters") {  // no word longer than 255 bytes, as in every reading text
                EXPECT_GT(text.size(), 190000);
                size_t run = 0;
                for (char ch : text.view())
                    run = ch == 'w' ? run + 1 : 0;
                EXPECT_LE(run, 255u);
            } else
                EXPECT_EQ(text.view(), *c.text);
        } else {
            EXPECT_FALSE(text);
        }
        if (c.alert.empty()) {
            EXPECT_TRUE(s.alerts.shown.empty());
        } else {
            ASSERT_EQ(s.alerts.shown.size(), 1u);
            EXPECT_EQ(s.alerts.shown[0].message, c.alert);
        }
        EXPECT_EQ(treeListing(s.dir.path()), before);
    }
}

// The hook lambda captures nothing, so the path to watch and what was read during the write travel
// through these globals.
std::string g_targetDuringWrite;
std::string g_targetPath;

TEST(DrillFilesIo, SavingReplacesTheTextWholeAndAtomically)
{
    DrillSite s;
    s.text("Set", "Old.TXT", "the old text");
    g_targetPath = s.drillSet("Set") + "Old.TXT";
    // The hook runs inside the atomic write, before the new file takes the target's place; reading
    // the target at that moment shows whether the old text is still whole.
    fs::setAtomicWriteHookForTesting([](const std::string&) {
        g_targetDuringWrite.clear();
        fs::readFile(g_targetPath, g_targetDuringWrite, 1 << 20);
    });
    const int saved = DrillFiles::saveDrillTextFile(s.external, "set", "old", "new");
    // The hook is cleared before any ASSERT can return early, so later code writes without it.
    fs::setAtomicWriteHookForTesting(nullptr);
    ASSERT_EQ(saved, fs::kNoErr);
    EXPECT_EQ(g_targetDuringWrite, "the old text") << "the old text stays whole until the new one is in place";
    EXPECT_EQ(s.read(g_targetPath), "new");
    // Saving "old" in "set" wrote into Old.TXT; no second file in lower case may appear.
    EXPECT_FALSE(fs::exists(s.drillSet("Set") + "old.txt")) << "one file per text, in its own spelling";

    ASSERT_EQ(DrillFiles::saveDrillTextFile(s.external, "Set", "Fresh", "fresh text"), fs::kNoErr);
    struct stat st {};
    ASSERT_EQ(::stat((s.drillSet("Set") + "Fresh.txt").c_str(), &st), 0);
    // A newly created text must have mode 0666.
    EXPECT_EQ(st.st_mode & 0777, 0666u);

    // Each bad name is refused as a text name, as a set name, and by SetStorage create and remove.
    for (const char* bad : {"", "../x", "a/b", "..", ".dot", " lead"}) {
        EXPECT_EQ(DrillFiles::saveDrillTextFile(s.external, "Set", bad, "x"), fs::kBadName) << bad;
        EXPECT_EQ(DrillFiles::saveDrillTextFile(s.external, bad, "T", "x"), fs::kFolderNotFound) << bad;
        EXPECT_EQ(s.drillSets().create(bad), fs::kBadName) << bad;
        EXPECT_EQ(s.drillSets().remove(bad), fs::kBadName) << bad;
    }
    EXPECT_EQ(DrillFiles::saveDrillTextFile(s.external, "Absent", "T", "x"), fs::kFolderNotFound);
    // A save into a missing set fails without creating the folder.
    EXPECT_FALSE(fs::exists(s.drillSet("Absent")));
}

TEST(DrillSetOperations, CreateDuplicateAndRemoveStayInTheirSets)
{
    DrillSite s;
    s.text("# Shipped", "One.txt", "one");
    s.text("Other", "Keep.txt", "keep");
    ::chmod((s.drillSet("# Shipped") + "One.txt").c_str(), 0444);

    // The shipped text is read-only, yet its duplicate is expected with mode 0666 and the new
    // folder with 0777.
    SetStorage sets = s.drillSets();
    EXPECT_EQ(sets.create("New"), fs::kNoErr);
    EXPECT_EQ(sets.create("new"), fs::kDuplicateName) << "names of one kind ignore case";
    ASSERT_EQ(sets.duplicate("# shipped", "Mine"), fs::kNoErr);
    struct stat st {};
    ASSERT_EQ(::stat((s.drillSet("Mine") + "One.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    ASSERT_EQ(::stat(s.drillSet("Mine").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0777u);

    EXPECT_EQ(sets.remove("MINE"), fs::kNoErr);
    EXPECT_FALSE(fs::exists(s.drillSet("Mine")));
    EXPECT_TRUE(fs::exists(s.drillSet("Other") + "Keep.txt"));
    // A set named with a leading "# " is refused removal with kAccessDenied and keeps its text,
    // while a missing set gives kFileNotFound.
    EXPECT_EQ(sets.remove("# Shipped"), fs::kAccessDenied) << "a shipped set stays";
    EXPECT_TRUE(fs::exists(s.drillSet("# Shipped") + "One.txt"));
    EXPECT_EQ(sets.remove("Absent"), fs::kFileNotFound);
}

TEST(ShippedDrillTexts, TwoSetsOfEightThatRead)
{
    for (const char* set : {"# Warm-Up Drills", "# Phrase Reading Drills"}) {
        // Shipped sets are read from QOR_RESOURCES_DIR rather than from a test site.
        std::string folder = std::string(QOR_RESOURCES_DIR) + "/content/drilltext/" + set + "/";
        QorCat texts;
        ASSERT_TRUE(texts.generateFileList(folder, "txt", true)) << set;
        EXPECT_EQ(texts.count(), 8) << set;
        for (int i = 0; i < texts.count(); ++i) {
            std::string raw;
            // Each text must read within 1 MiB, hold more than 200 bytes and have a name the name
            // rule accepts.
            ASSERT_EQ(fs::readFile(texts.getFSRefAtIndex(i), raw, 1 << 20), 0);
            EXPECT_GT(raw.size(), 200u) << set << "/" << texts.getStringAtIndex(i);
            EXPECT_TRUE(isValidName(texts.getStringAtIndex(i))) << texts.getStringAtIndex(i);
        }
    }
}

}  // namespace
}  // namespace qor
