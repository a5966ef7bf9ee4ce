// Game text folders: listing, names, create, delete, export and import.
#include "games/GameTextFiles.h"

#include "games/GameTextLoader.h"
#include "games/GamesTestSupport.h"

#include "base/MalformedInputs.h"
#include "base/TempFolder.h"
#include "shell/Messages.h"
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qor {
namespace {

using testing_games::GameSite;

// The listing keeps four names, leaving out ".hidden" and game 2's text, and keeps the UTF-8 name
// as it is on disk. findFileName matches exact Mac OS Roman bytes, so "ANIMALS" misses while the
// Mac OS Roman form of the UTF-8 name finds entry 3; findNSFileName takes the UTF-8 form.
TEST(GameTextFileList, ListsTheGamesFolderAndFindsNamesExactly)
{
    GameSite site;
    site.putText(1, "# Game Text 1", "a b c d\r\n");
    site.putText(1, "animals", "x");
    site.putText(1, "Animals 2", "x");
    site.putText(1, ".hidden", "x");
    site.putText(1, "Caf\xC3\xA9", "x"); // UTF-8 on disk
    site.putText(2, "other game", "x");
    GameTextFileList list(1, site.external);
    EXPECT_EQ(list.names(),
              (std::vector<std::string>{"# Game Text 1", "animals", "Animals 2", "Caf\xC3\xA9"}));
    EXPECT_EQ(list.getGameNumber(), 1);
    EXPECT_EQ(list.findFileName("animals"), 1);
    EXPECT_EQ(list.findFileName("ANIMALS"), -1) << "exact bytes";
    EXPECT_EQ(list.findFileName("Caf\x8E"), 3) << "stored names are Mac OS Roman";
    EXPECT_EQ(list.findNSFileName("Caf\xC3\xA9"), 3);
    // With texts present, an unknown stored name falls back to entry 0; game 3 has none, so -1.
    EXPECT_EQ(list.indexForTextFile("gone"), 0) << "the first text stands in";
    EXPECT_EQ(GameTextFileList(3, site.external).indexForTextFile("x"), -1);
    // Game 4's folder was never made, so listing it again reports false.
    EXPECT_FALSE(GameTextFileList(4, site.external).generateGameTextFileList());
}

TEST(GameTextFileUtils, NamesThatCannotBecomePathsAreRefused)
{
    GameSite site;
    // Each name is refused by all four helpers: empty, a slash, the dot names, a leading dot or
    // blank, and a tab. The write helpers return kBadName before any folder is made.
    for (const char* bad : {"", "a/b", "..", ".", ".hidden", " lead", "tab\there"}) {
        std::string path;
        EXPECT_FALSE(GameTextFileUtils::textPath(site.external, 1, bad, path)) << bad;
        EXPECT_EQ(GameTextFileUtils::createFileRef(site.external, 1, bad, nullptr), fs::kBadName) << bad;
        EXPECT_EQ(GameTextFileUtils::writeGameText(site.external, 1, bad, "x\r\n"), fs::kBadName) << bad;
        EXPECT_FALSE(GameTextFileUtils::deleteGameTextFile(site.external, 1, bad)) << bad;
    }
    // "../Users" stays a name, never a way up.
    site.putText(1, "keep", "k");
    // The name contains "/", so it is refused even though it would lead back to an existing text,
    // which stays.
    EXPECT_FALSE(GameTextFileUtils::deleteGameTextFile(site.external, 1, "../Game1/keep"));
    EXPECT_TRUE(fs::exists(site.textPath(1, "keep")));
    std::string path;
    // Game 6 is outside 1 to 5, so even a plain name gets no path.
    EXPECT_FALSE(GameTextFileUtils::textPath(site.external, 6, "ok", path));
}

TEST(GameTextFileUtils, CreateWriteAndDelete)
{
    GameSite site;
    std::string ref;
    // The returned ref is the text's path under the game 3 folder.
    ASSERT_EQ(GameTextFileUtils::createFileRef(site.external, 3, "New", &ref), fs::kNoErr);
    EXPECT_EQ(ref, site.textPath(3, "New"));
    // A second create of the same name reports kDuplicateName and still fills ref.
    EXPECT_EQ(GameTextFileUtils::createFileRef(site.external, 3, "New", &ref), fs::kDuplicateName);
    EXPECT_EQ(ref, site.textPath(3, "New"));
    // writeGameText replaces the empty file just created; stat then reads the permission bits of
    // the written file.
    ASSERT_EQ(GameTextFileUtils::writeGameText(site.external, 3, "New", "\"a\" \"b\" \"c\" \"d\"\r\n"),
              fs::kNoErr);
    struct stat st {};
    ASSERT_EQ(stat(ref.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    EXPECT_EQ(GameTextFileUtils::getFileRef(site.external, 3, "New", ref), fs::kNoErr);
    EXPECT_TRUE(GameTextFileUtils::deleteGameTextFile(site.external, 3, "New"));
    // After deletion getFileRef reports kFileNotFound, and a second delete returns false.
    EXPECT_EQ(GameTextFileUtils::getFileRef(site.external, 3, "New", ref), fs::kFileNotFound);
    EXPECT_FALSE(GameTextFileUtils::deleteGameTextFile(site.external, 3, "New"));
}

TEST(GameTextFileUtils, GameNamesAndArticles)
{
    const char* names[] = {"Eye-Span", "Eye-Span Comprehension", "Tachistoscope Flash and Recall",
                           "Flash Card", "Search/Scan"};
    // Games 1 and 2 take "an" and games 3 to 5 take "a"; 0 has no name.
    for (int g = 1; g <= 5; ++g) {
        EXPECT_EQ(GameTextFileUtils::getGameNameByNumber(g), names[g - 1]);
        EXPECT_EQ(GameTextFileUtils::articleForGame(g), g <= 2 ? "an" : "a");
    }
    EXPECT_EQ(GameTextFileUtils::getGameNameByNumber(0), "");
}

// The older 5000-byte file at the target is replaced whole, so no trailing "Z" bytes remain after
// the header and the text.
TEST(GameTextExport, WritesTheHeaderThenTheTextAndReplacesALongerFileWhole)
{
    GameSite site;
    const std::string text = "\"one\" \"two\" \"three\" \"four\"\r\n";
    site.putText(3, "Sets", text);
    const std::string out = site.external + "ImportExport/Sets.exp";
    fs::makeFolders(site.external + "ImportExport");
    fs::writeFileAtomic(out, std::string(5000, 'Z')); // an older, longer export

    GameTextTransfer t = GameTextFileUtils::exportGameTextFile(site.external, 3, "Sets", out);
    ASSERT_TRUE(t.ok) << t.message;
    // The header for game 3: 0x34 is 52, that is 49 + 3, then version 3, each as four
    // little-endian bytes; 200 zero bytes bring it to 208.
    std::string header("\x34\0\0\0\x03\0\0\0", 8);
    header += std::string(200, '\0');
    EXPECT_EQ(site.read(out), header + text);
}

// Covers a missing text, a folder that does not exist, the site's own files and a pipe; each
// refusal leaves the target as it was.
TEST(GameTextExport, FailuresSayWhyAndLeaveTheOldFile)
{
    GameSite site;
    const std::string out = site.external + "old.exp";
    fs::writeFileAtomic(out, "old");
    GameTextTransfer missing = GameTextFileUtils::exportGameTextFile(site.external, 1, "absent", out);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "GameWordFileErr");

    site.putText(1, "words", "a b c d\r\n");
    TempFolder outside;
    // no/such/folder does not exist below the temporary folder, so the write fails with
    // ExportWriteErr.
    GameTextTransfer unwritable =
        GameTextFileUtils::exportGameTextFile(site.external, 1, "words", outside / "no/such/folder/x.exp");
    EXPECT_FALSE(unwritable.ok);
    EXPECT_EQ(unwritable.message, "ExportWriteErr");
    // The export of the missing text left old.exp with its "old" bytes.
    EXPECT_EQ(site.read(out), "old");

    // Never over the site's own data, nor in place of a pipe.
    site.putText(1, "other", "x y z w\r\n");
    // A record file in the user's folder stands for a reader's data. It and both game texts, the
    // exported text itself included, are refused with InvalidExport and keep their bytes.
    fs::writeFileAtomic(site.user + "game1.db", "record");
    for (const std::string& target : {site.user + "game1.db", site.textPath(1, "words"), site.textPath(1, "other")}) {
        SCOPED_TRACE(target);
        const std::string before = site.read(target);
        GameTextTransfer t = GameTextFileUtils::exportGameTextFile(site.external, 1, "words", target);
        EXPECT_FALSE(t.ok);
        EXPECT_EQ(t.message, "InvalidExport");
        EXPECT_EQ(site.read(target), before);
    }
    // The pipe exists and is not a plain file, so it is refused and no plain file takes its place.
    ASSERT_EQ(::mkfifo((outside / "pipe").c_str(), 0600), 0);
    GameTextTransfer pipe = GameTextFileUtils::exportGameTextFile(site.external, 1, "words", outside / "pipe");
    EXPECT_EQ(pipe.message, "ExportWriteErr");
    EXPECT_FALSE(fs::isPlainFile(outside / "pipe"));
}

// Each case imports into a site holding "Kept" and a prefs file. A listing of the whole tree
// before and after, with the new text's path left out, shows that a refused import changes nothing
// and an accepted one adds only that file.
TEST(GameTextImport, TableOfFiles)
{
    const std::string body = "big small tall short\r\n";
    struct Case {
        const char* what;
        int game; // importing into
        std::string file;
        bool ok;
        std::string message;
    };
    auto exportOf = [&](int game) { return GameTextFileUtils::exportHeader(game) + body; };
    std::string unknown = exportOf(1);
    // Mark 99 belongs to no game (99 - 49 = 50), so only the first sentence of the mismatch
    // message appears.
    unknown[0] = 99;
    std::string hugeVersion = exportOf(1);
    // The version bytes are set to the largest positive 32-bit value; only the mark is checked, so
    // the import still succeeds.
    hugeVersion.replace(4, 4, "\xff\xff\xff\x7f");
    const std::string mismatch1 = "Error - Specified file is not an Eye-Span import file or is not compatible with "
                                  "this version of software.";
    // "empty" and "a 100-byte file" are shorter than the 208-byte header, so each gets only the
    // first sentence of the mismatch message.
    std::vector<Case> cases = {
        {"our own mark", 1, exportOf(1), true, ""},
        {"empty", 1, "", false, mismatch1},
        {"a huge version field: the mark decides", 1, hugeVersion, true, ""},
        {"a text in UTF-16: imported, and refused when played", 1,
         GameTextFileUtils::exportHeader(1) + std::string("b\0i\0g\0\r\0\n\0", 10), true, ""},
        {"the header alone: no text to play", 2, GameTextFileUtils::exportHeader(2), false, "ImportFileReadErr"},
        {"another game's mark", 5, exportOf(1), false,
         "Error - Specified file is not a Search/Scan import file or is not compatible with this version of "
         "software. Game Text file appears to be an Eye-Span file."},
        {"an unknown mark", 2, unknown, false,
         "Error - Specified file is not an Eye-Span Comprehension import file or is not compatible with this "
         "version of software."},
        {"a 100-byte file", 1, exportOf(1).substr(0, 100), false,
         "Error - Specified file is not an Eye-Span import file or is not compatible with this version of "
         "software."},
    };
    // The cuts at 1, 4 and 207 bytes each give game 1's mismatch message.
    const std::vector<malformed::BadInput> cutFiles = malformed::cuts(exportOf(1), {1, 4, 207});
    for (const malformed::BadInput& c : cutFiles)
        cases.push_back({c.what.c_str(), 1, c.bytes, false, mismatch1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSite site;
        site.putText(c.game, "Kept", body);
        fs::writeFileAtomic(site.user + "prefs", "<plist><dict/></plist>");
        const std::string in = site.external + "in.exp";
        fs::writeFileAtomic(in, c.file);
        const std::string imported = "Library/Game" + std::to_string(c.game) + "/Imported";
        const std::string before = treeListing(site.dir.path());
        GameTextTransfer t = GameTextFileUtils::importGameTextFile(in, c.game, "Imported", site.external);
        EXPECT_EQ(t.ok, c.ok);
        EXPECT_EQ(t.message, c.message);
        if (c.ok) {
            const std::string text = site.read(site.textPath(c.game, "Imported"));
            // An accepted file is stored as its bytes after the 208-byte header, unchanged.
            EXPECT_EQ(text, c.file.substr(208));
            std::vector<GameItem> items;
            const GameTextParse played = parseGameText(c.game, text, items);
            // The UTF-16 case holds zero bytes, so it imports but parses as NotPlainText; the
            // other accepted cases parse as Ok.
            EXPECT_EQ(played, text.find('\0') == std::string::npos ? GameTextParse::Ok : GameTextParse::NotPlainText);
        } else {
            EXPECT_FALSE(fs::exists(site.textPath(c.game, "Imported")));
        }
        EXPECT_EQ(treeListing(site.dir.path(), {imported}), before);
    }
}

// Import never replaces a text: "Mine" and "MINE" are both refused as taken and the text keeps its
// bytes. A name that would climb to Users creates nothing there, and a missing import file gives
// ImportFileOpenErr.
TEST(GameTextImport, NeverReplacesATextAndRefusesBadNames)
{
    GameSite site;
    site.putText(1, "Mine", "keep me\r\n");
    const std::string in = site.external + "in.exp";
    fs::writeFileAtomic(in, GameTextFileUtils::exportHeader(1) + "a b c d\r\n");
    for (const char* name : {"Mine", "MINE"}) {
        GameTextTransfer t = GameTextFileUtils::importGameTextFile(in, 1, name, site.external);
        EXPECT_FALSE(t.ok);
        EXPECT_EQ(t.message, "GameTextFile");
    }
    EXPECT_EQ(site.read(site.textPath(1, "Mine")), "keep me\r\n");
    GameTextTransfer up = GameTextFileUtils::importGameTextFile(in, 1, "../../Users/x", site.external);
    EXPECT_FALSE(up.ok);
    EXPECT_FALSE(fs::exists(site.external + "Users/x"));
    GameTextTransfer none =
        GameTextFileUtils::importGameTextFile(site.external + "absent.exp", 1, "New", site.external);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.message, "ImportFileOpenErr");

    // With the real messages, the file is named in them.
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    none = GameTextFileUtils::importGameTextFile(site.external + "absent.exp", 1, "New", site.external);
    EXPECT_EQ(none.message, "The import file \"absent.exp\" could not be opened.");
    // The tables are reset so that later tests again get the bare keys.
    MessageTables::setFolder("");
}

} // namespace
} // namespace qor
