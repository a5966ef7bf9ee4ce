// The reader's game database: creation, repair, bad files kept aside,
// atomic saves.
#include "games/GameDatabase.h"

#include "base/Clock.h"
#include "base/MalformedInputs.h"
#include "base/TempFolder.h"
#include "games/FlashGame.h"
#include "games/GameOptions.h"
#include "games/GameTextFiles.h"
#include "games/GameTextLoader.h"
#include "games/GamesTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace qor {
namespace {

using testing_games::GameSite;

std::string goldenFreshRecord()
{
    std::string b(828, '\0');
    const std::string name = "# Game Text 1";
    std::copy(name.begin(), name.end(), b.begin());
    auto put = [&](size_t off, int64_t v, int n) {
        for (int i = 0; i < n; ++i)
            b[off + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put(256, 1, 2);    // level 1
    put(260, 1000, 4); // flash
    put(264, 1, 4);    // colours
    put(268, 1000, 4); // pause
    put(272, 2, 2);    // words
    put(276, 2, 4);    // width
    put(280, 1, 2);    // height
    put(284, 1, 4);    // question type
    put(288, 1, 4);    // position
    b[293] = 1;        // sound
    put(324, -1, 4);   // no item taken yet
    return b;
}

// What a load finds, through every kind of bad file: the reader always
// plays from a usable record, a file shorter than a record is kept aside
// and told, and nothing else of the site changes.
TEST(GameDatabase, TableOfWhatALoadFinds)
{
    GameValues won = GameDatabase::freshRecord(1, nullptr);
    won.options.gamelevel = 7;
    won.totalWins[6] = 3;
    const std::string valid = encodeGameValues(won);
    auto with = [&](size_t off, const std::string& bytes) {
        std::string b = valid;
        b.replace(off, bytes.size(), bytes);
        return b;
    };
    struct Case {
        std::string what;
        std::optional<std::string> bytes; // none: no file
        std::string expectedKey;
        bool fresh; // the record and the file are the fresh level-1 record
    };
    std::vector<Case> cases = {
        {"missing", std::nullopt, "", true},
        {"500 bytes", std::string(500, '\x5a'), "GameDataBaseInvalidErr", true},
        {"empty", std::string(), "GameDataBaseInvalidErr", true},
        {"huge level, time and counts", with(256, std::string(40, '\x7f')), "", false},
        {"negative wins and item", with(296, std::string(32, '\xff')), "", false},
        {"an unterminated text name", with(0, std::string(256, 'A')), "", false},
        {"a text name that climbs out of its folder", with(0, std::string("../../Users/Reader/prefs\0", 25)), "",
         false},
        {"a text name in UTF-16", with(0, std::string("G\0a\0m\0e\0\0\0", 10)), "", false},
    };
    for (malformed::BadInput& c : malformed::cuts(valid, {1, 255, 300, 827}))
        cases.push_back({c.what, c.bytes, "GameDataBaseInvalidErr", true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSite site;
        const std::string path = site.user + "game1.db";
        fs::writeFileAtomic(site.user + "prefs", "<plist><dict/></plist>");
        fs::writeFileAtomic(site.user + "game2.db", valid);
        site.putText(1, "# Game Text 1", "cat dog sun sky\r\n");
        if (c.bytes)
            fs::writeFileAtomic(path, *c.bytes);
        const std::set<std::string> allowed = {"Users/Reader/game1.db", "Users/Reader/game1.db.bad"};
        const std::string before = treeListing(site.dir.path(), allowed);
        GameValues v;
        v.options.gamelevel = 7; // what an earlier reader left in a reused record
        v.totalWins[6] = 40;
        GameDatabaseResult r = GameDatabase::load(site.user, 1, nullptr, v);
        EXPECT_EQ(r.errorKey, c.expectedKey);
        EXPECT_EQ(r.status, c.expectedKey.empty() ? 0 : -1);
        if (c.fresh) {
            // The reader plays from a fresh level-1 record, and the file holds it.
            EXPECT_EQ(encodeGameValues(v), goldenFreshRecord());
            EXPECT_EQ(site.read(path), goldenFreshRecord());
        } else {
            // Repaired in memory: a level and its values, a name within its field.
            EXPECT_GE(v.options.gamelevel, 1);
            EXPECT_LE(v.options.gamelevel, kGameLevelCount);
            EXPECT_LT(v.options.textFile.size(), kGameTextFileField);
            EXPECT_EQ(v.options.textFile.find('\0'), std::string::npos);
            for (int16_t w : v.totalWins)
                EXPECT_GE(w, 0);
            // The game plays a text of its own folder, whatever the name says.
            GameTextFileList list(1, site.external);
            list.generateGameTextFileList();
            std::vector<GameItem> items;
            EXPECT_TRUE(loadGameText(1, v.options, list, items));
            ASSERT_FALSE(items.empty());
            EXPECT_EQ(items[0].slot(1), "cat");
        }
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666u);
        if (c.expectedKey.empty())
            EXPECT_FALSE(fs::exists(path + ".bad"));
        else
            EXPECT_EQ(site.read(path + ".bad"), *c.bytes);
        EXPECT_EQ(treeListing(site.dir.path(), allowed), before);
        EXPECT_TRUE(site.alertTexts().empty()) << "the game's panel tells, from the key";
    }
}

// The record is the file's first 828 bytes: bytes after it do not cost the
// reader their wins.
TEST(GameDatabase, BytesAfterTheRecordAreIgnored)
{
    GameSite site;
    GameValues stored = GameDatabase::freshRecord(1, nullptr);
    stored.options.gamelevel = 7;
    stored.totalWins[6] = 3;
    const std::string path = site.user + "game1.db";
    ASSERT_EQ(fs::writeFileAtomic(path, encodeGameValues(stored) + "trailing junk"), fs::kNoErr);
    GameValues v;
    GameDatabaseResult r = GameDatabase::load(site.user, 1, nullptr, v);
    EXPECT_EQ(r.errorKey, "");
    EXPECT_EQ(v.options.gamelevel, 7);
    EXPECT_EQ(v.totalWins[6], 3);
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

// Every bad file is kept, each under its own name; one that cannot be kept
// is left alone and the game does not save over it. A link is not read.
TEST(GameDatabase, BadFilesAreKeptAsideAndNeverOverwritten)
{
    GameSite site;
    const std::string path = site.user + "game1.db";
    GameValues v;
    ASSERT_EQ(fs::writeFileAtomic(path, "first bad file"), fs::kNoErr);
    EXPECT_EQ(GameDatabase::load(site.user, 1, nullptr, v).errorKey, "GameDataBaseInvalidErr");
    ASSERT_EQ(fs::writeFileAtomic(path, "second bad file"), fs::kNoErr);
    EXPECT_EQ(GameDatabase::load(site.user, 1, nullptr, v).errorKey, "GameDataBaseInvalidErr");
    EXPECT_EQ(site.read(path + ".bad"), "first bad file");
    EXPECT_EQ(site.read(path + ".bad2"), "second bad file");
    EXPECT_EQ(site.read(path), goldenFreshRecord());

    // Every aside name taken: the bad file stays where it is, untouched.
    for (int i = 3; i <= 9; ++i)
        ASSERT_EQ(fs::makeFolder(path + ".bad" + std::to_string(i)), fs::kNoErr);
    ASSERT_EQ(fs::writeFileAtomic(path, "third bad file"), fs::kNoErr);
    GameDatabaseResult r = GameDatabase::load(site.user, 1, nullptr, v);
    EXPECT_EQ(r.errorKey, "GameDataBaseInvalidErr");
    EXPECT_FALSE(r.mayOverwrite);
    EXPECT_EQ(site.read(path), "third bad file");

    // A link where the record should be is refused, and neither it nor
    // what it points at is replaced.
    GameSite other;
    const std::string target = other.user + "elsewhere";
    ASSERT_EQ(fs::writeFileAtomic(target, encodeGameValues(GameDatabase::freshRecord(1, nullptr))), fs::kNoErr);
    ASSERT_EQ(::symlink(target.c_str(), (other.user + "game1.db").c_str()), 0);
    EXPECT_EQ(GameDatabase::load(other.user, 1, nullptr, v).errorKey, "GameDataBaseReadErr");
    EXPECT_TRUE(fs::isLink(other.user + "game1.db"));
}

// Whatever stands where the record should be and cannot be read (a pipe, a
// link, a folder) may hold the reader's scores: the game opens from a fresh
// record, says so, and Done leaves it exactly as it was. So does a bad
// record that could not be kept aside.
TEST(GameDatabase, ARecordThatCannotBeReadIsNeverSavedOver)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& path, GameSite& site)> plant;
        const char* loadKey;
    };
    const Case cases[] = {
        {"a named pipe", [](const std::string& path, GameSite&) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); },
         "GameDataBaseReadErr"},
        {"a link to a record",
         [](const std::string& path, GameSite& site) {
             const std::string target = site.user + "elsewhere";
             GameValues v = GameDatabase::freshRecord(3, nullptr);
             v.totalWins[0] = 5;
             ASSERT_EQ(fs::writeFileAtomic(target, encodeGameValues(v)), fs::kNoErr);
             ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
         },
         "GameDataBaseReadErr"},
        {"a folder", [](const std::string& path, GameSite&) { ASSERT_EQ(fs::makeFolder(path), fs::kNoErr); },
         "GameDataBaseReadErr"},
        {"a bad record that cannot be kept aside",
         [](const std::string& path, GameSite&) {
             for (int i = 1; i <= 9; ++i)
                 ASSERT_EQ(fs::makeFolder(path + ".bad" + (i == 1 ? std::string() : std::to_string(i))),
                           fs::kNoErr);
             ASSERT_EQ(fs::writeFileAtomic(path, "short"), fs::kNoErr);
         },
         "GameDataBaseInvalidErr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSite site;
        site.putText(3, "# Game Text 1", testing_games::crlfLines({R"("cat" "dog" "cow" "pig")"}));
        const std::string path = site.user + "game3.db";
        c.plant(path, site);
        struct stat before {};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        const std::string bytesBefore = site.read(path);

        FakeClock clock;
        FlashGame game(3, GameSetup{site.external, site.user, &clock, nullptr, nullptr, nullptr}, nullptr);
        ASSERT_TRUE(game.initialize()) << "the game opens from a fresh record";
        EXPECT_EQ(game.options().gamelevel, 1);
        EXPECT_FALSE(game.doneButton());
        EXPECT_EQ(site.alertTexts(), (std::vector<std::string>{c.loadKey, "GameDataBaseNotSavedErr"}));

        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a new one";
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        EXPECT_EQ(site.read(path), bytesBefore);
    }
}

// A count at the largest value its two bytes hold stays there.
TEST(GameDatabase, AnswerCountsStopAtTheirLargestValue)
{
    int16_t n = INT16_MAX - 1;
    countAnswer(n);
    EXPECT_EQ(n, INT16_MAX);
    countAnswer(n);
    EXPECT_EQ(n, INT16_MAX);
}

TEST(GameDatabase, RepairsValuesOutOfRangeAndKeepsTheWins)
{
    GameSite site;
    GameValues stored = GameDatabase::freshRecord(2, nullptr);
    stored.options.gamelevel = 99;
    stored.options.textFile = "Class words";
    stored.totalWins = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    stored.numCorrect = 4;
    stored.numIncorrect = 1;
    stored.currentTextIdx = 17;
    ASSERT_EQ(GameDatabase::save(site.user, 2, stored).status, 0);

    GameValues v;
    GameDatabaseResult r = GameDatabase::load(site.user, 2, nullptr, v);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.errorKey.empty());
    EXPECT_TRUE(r.repaired);
    EXPECT_EQ(v.options.gamelevel, 1);
    EXPECT_EQ(v.options.flashTime, 4000);
    EXPECT_EQ(v.options.textFile, "Class words");
    EXPECT_EQ(v.totalWins, stored.totalWins);
    EXPECT_EQ(v.numCorrect, 4);
    EXPECT_EQ(v.currentTextIdx, 17);

    // Negative counts cannot be a game in progress.
    stored.options.gamelevel = 3;
    stored.numCorrect = -2;
    GameDatabase::save(site.user, 2, stored);
    GameDatabase::load(site.user, 2, nullptr, v);
    EXPECT_EQ(v.numCorrect, 0);
    EXPECT_EQ(v.numIncorrect, 0);
    EXPECT_EQ(v.options.gamelevel, 3);
}

TEST(GameDatabase, SaveReplacesTheFileWhole)
{
    GameSite site;
    GameValues v = GameDatabase::freshRecord(1, nullptr);
    v.numCorrect = 6;
    v.totalWins[0] = 2;
    ASSERT_EQ(GameDatabase::save(site.user, 1, v).status, 0);
    GameValues back;
    GameDatabase::load(site.user, 1, nullptr, back);
    EXPECT_EQ(back, v);

    // A write that fails leaves the old file as it was.
    static std::string seen;
    fs::setAtomicWriteHookForTesting([](const std::string& temp) {
        seen = temp;
        fs::removeFile(temp); // the rename then fails
    });
    v.numCorrect = 9;
    GameDatabaseResult r = GameDatabase::save(site.user, 1, v);
    fs::setAtomicWriteHookForTesting(nullptr);
    EXPECT_EQ(r.errorKey, "GameDataBaseWriteErr");
    EXPECT_NE(seen, site.user + "game1.db");
    GameDatabase::load(site.user, 1, nullptr, back);
    EXPECT_EQ(back.numCorrect, 6);
}

TEST(GameDatabase, AMissingReaderFolderIsReportedNotCreatedElsewhere)
{
    GameSite site;
    GameValues v;
    EXPECT_EQ(GameDatabase::load(site.user + "nobody/", 1, nullptr, v).errorKey, "GameDataBaseCreateErr");
    EXPECT_EQ(v, GameDatabase::freshRecord(1, nullptr));
    EXPECT_EQ(GameDatabase::load("", 1, nullptr, v).status, -1);
    EXPECT_EQ(GameDatabase::save(site.user + "nobody/", 1, v).errorKey, "GameDataBaseWriteErr");
}

} // namespace
} // namespace qor
