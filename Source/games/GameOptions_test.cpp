// Level values, the repair of stored options and Search/Scan's flash time.
#include "games/GameOptions.h"

#include "games/GameTextFiles.h"
#include "games/GamesTestSupport.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using testing_games::GameSite;

// One row of expected level values, in the field order checked below.
struct Row {
    int game, level, flash, delay, words, width, height, qtype, pos, repeat;
};

TEST(GameOptions, LevelRowsOfEachGame)
{
    // Games 1 and 2 lower their times by equal steps per level (game 1's flash and pause by 22 ms,
    // game 2's flash by 222 ms) to 800 and 2000 at level 10; game 3 switches question type and
    // position to 2 from level 6, and game 4 switches question type from level 6 and drops repeats
    // at levels 9 and 10.
    const Row rows[] = {
        {1, 1, 1000, 1000, 2, 2, 1, 1, 1, 0},
        {1, 2, 978, 978, 2, 2, 1, 1, 1, 0},
        {1, 3, 956, 956, 2, 2, 1, 1, 1, 0},
        {1, 4, 934, 934, 3, 2, 2, 1, 1, 0},
        {1, 5, 912, 912, 3, 2, 2, 1, 1, 0},
        {1, 6, 890, 890, 3, 3, 3, 1, 1, 0},
        {1, 7, 868, 868, 3, 3, 3, 1, 1, 0},
        {1, 8, 846, 846, 4, 3, 4, 1, 1, 0},
        {1, 9, 824, 824, 4, 3, 4, 1, 1, 0},
        {1, 10, 800, 800, 4, 3, 5, 1, 1, 0},
        {2, 1, 4000, 1000, 3, 2, 1, 1, 1, 0},
        {2, 2, 3778, 978, 3, 2, 1, 1, 1, 0},
        {2, 3, 3556, 956, 3, 2, 1, 1, 1, 0},
        {2, 4, 3334, 934, 3, 2, 2, 1, 1, 0},
        {2, 5, 3112, 912, 3, 2, 2, 1, 1, 0},
        {2, 6, 2890, 890, 4, 3, 3, 1, 1, 0},
        {2, 7, 2668, 868, 4, 3, 3, 1, 1, 0},
        {2, 8, 2446, 846, 4, 3, 4, 1, 1, 0},
        {2, 9, 2224, 824, 4, 3, 4, 1, 1, 0},
        {2, 10, 2000, 800, 4, 3, 5, 1, 1, 0},
        {3, 1, 250, 1000, 2, 2, 1, 1, 1, 0},
        {3, 5, 205, 1000, 2, 2, 1, 1, 1, 0},
        {3, 6, 194, 1000, 2, 2, 1, 2, 2, 0},
        {3, 10, 150, 1000, 2, 2, 1, 2, 2, 0},
        {4, 1, 995, 1000, 2, 2, 1, 1, 1, 1},
        {4, 5, 775, 1000, 2, 2, 1, 1, 1, 1},
        {4, 6, 720, 1000, 2, 2, 1, 2, 1, 1},
        {4, 8, 610, 1000, 2, 2, 1, 2, 1, 1},
        {4, 9, 555, 1000, 2, 2, 1, 2, 1, 0},
        {4, 10, 500, 1000, 2, 2, 1, 2, 1, 0},
        // The custom level keeps the base values whatever the game.
        {1, 11, 1000, 1000, 2, 2, 1, 1, 1, 0},
        {2, 11, 1000, 1000, 2, 2, 1, 1, 1, 0},
        {4, 11, 1000, 1000, 2, 2, 1, 1, 1, 0},
    };
    for (const Row& r : rows) {
        GameOptionsRecord o;
        o.textFile = "Mine";
        o.colors = 2;
        // No list is passed, since these games' times come from the table rather than from a text.
        GameOptions::getValuesForGame(r.game, r.level, o, nullptr);
        SCOPED_TRACE("game " + std::to_string(r.game) + " level " + std::to_string(r.level));
        EXPECT_EQ(o.gamelevel, r.level);
        EXPECT_EQ(o.flashTime, r.flash);
        EXPECT_EQ(o.delayTime, r.delay);
        EXPECT_EQ(o.numWordsToFlash, r.words);
        EXPECT_EQ(o.width, r.width);
        EXPECT_EQ(o.height, r.height);
        EXPECT_EQ(o.questionType, r.qtype);
        EXPECT_EQ(o.textPosition, r.pos);
        EXPECT_EQ(o.repeatWrongAnswers, r.repeat);
        // Without defaults the text, colours and sound stay.
        EXPECT_EQ(o.textFile, "Mine");
        EXPECT_EQ(o.colors, 2);
        // The sound keeps the record's starting value of 0, because only defaults set it to 1.
        EXPECT_EQ(o.bEnableSound, 0);
    }
}

TEST(GameOptions, DefaultsNameEachGamesShippedText)
{
    const std::pair<int, const char*> cases[] = {
        {1, "# Game Text 1"}, {2, "# Game Text 1"}, {3, "# Game Text 1"}, {4, "# 01 - US State Capitals 1"},
        {5, "# Reading 1"},
    };
    for (auto [game, text] : cases) {
        GameOptionsRecord o;
        // Colour scheme 2 is set first so the check shows the defaults overwrite it with 1.
        o.colors = 2;
        GameOptions::getDefaultsForGame(game, 1, o, nullptr);
        EXPECT_EQ(o.textFile, text);
        EXPECT_EQ(o.colors, 1);
        EXPECT_EQ(o.bEnableSound, 1);
    }
}

TEST(GameOptions, SearchScanFlashTime)
{
    struct Case {
        int words, lineEnds, level, ms;
    };
    const Case cases[] = {
        {300, 30, 1, 64000},   // ten words a line at level 1: 281 words a minute
        {20, 1, 5, 3000},      // two seconds is raised to three
        {300, 0, 1, 60000},    // no line end: one line of 300 words, held to 12 a line
        {0, 0, 1, 3000},       // an unreadable text
        {600, 300, 1, 172000}, // two words a line: 33 + 167 + 9 = 209 a minute
        {900, 75, 10, 60000},  // 893 words a minute at level 10 with 12 words a line
    };
    // The time is the words over the level's rate in whole seconds: 600 words at 209 a minute is
    // 172.2 seconds, giving 172000 ms.
    for (const Case& c : cases)
        EXPECT_EQ(GameOptions::gameFiveFlashTime(c.words, c.lineEnds, c.level), c.ms)
            << c.words << " words, " << c.lineEnds << " line ends, level " << c.level;
}

TEST(GameOptions, CountsWordsAndLineEndsAsTheFlashTimeDoes)
{
    struct Case {
        const char* text;
        int words, lineEnds;
    };
    // In "a\rb c" the CR counts as a line end and 'b' is skipped, leaving the words "a" and "c";
    // in "\r\n\r\n" each LF is skipped, so there are no words.
    const Case cases[] = {
        {"", 0, 0},
        {"one two  three", 3, 0},
        {"one\r\ntwo three\r\n", 3, 2},
        {"cut off at the end", 5, 0},
        {"a\rb c", 2, 1}, // the byte after a CR is skipped unread
        {"\r\n\r\n", 0, 2},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows both counts are written even for an empty text.
        int w = -1, n = -1;
        GameOptions::countWords(c.text, w, n);
        EXPECT_EQ(w, c.words) << c.text;
        EXPECT_EQ(n, c.lineEnds) << c.text;
    }
}

TEST(GameOptions, SearchScanLevelsTakeTheTimeFromTheirText)
{
    GameSite site;
    std::string text;
    for (int line = 0; line < 30; ++line)
        text += "one two three four five six seven eight nine ten\r\n";
    site.putText(5, "# Reading 1", text);
    GameTextFileList list(5, site.external);
    GameOptionsRecord o;
    GameOptions::getDefaultsForGame(5, 1, o, &list);
    // The same 300 words and 30 line ends as the first flash time case, so the result is 64000.
    EXPECT_EQ(o.flashTime, 64000);
    GameOptions::getValuesForGame(5, kCustomGameLevel, o, &list);
    // The custom level also takes its time from the text, at level 11's rate.
    EXPECT_EQ(o.flashTime, GameOptions::gameFiveFlashTime(300, 30, 11));
    // An empty folder gives the floor, with nothing shown (the game's
    // loading key says it later).
    GameTextFileList none(5, site.external + "nowhere/");
    GameOptions::getDefaultsForGame(5, 1, o, &none);
    EXPECT_EQ(o.flashTime, 3000);
    EXPECT_TRUE(site.alerts.shown.empty());
}

TEST(GameOptions, OutOfRangeValuesGetTheirLevelsValues)
{
    struct Case {
        const char* what;
        void (*spoil)(GameOptionsRecord&);
        // A bad level is repaired to level 1; any other bad field keeps level 6 and brings back
        // its values.
        int level; // the level the repair uses
    };
    const Case cases[] = {
        {"level 99", [](GameOptionsRecord& o) { o.gamelevel = 99; }, 1},
        {"level 0", [](GameOptionsRecord& o) { o.gamelevel = 0; }, 1},
        {"level -3", [](GameOptionsRecord& o) { o.gamelevel = -3; }, 1},
        {"flash 0", [](GameOptionsRecord& o) { o.flashTime = 0; }, 6},
        {"flash 9000", [](GameOptionsRecord& o) { o.flashTime = 9000; }, 6},
        {"pause 10", [](GameOptionsRecord& o) { o.delayTime = 10; }, 6},
        {"five words", [](GameOptionsRecord& o) { o.numWordsToFlash = 5; }, 6},
        {"width 7", [](GameOptionsRecord& o) { o.width = 7; }, 6},
        {"height 0", [](GameOptionsRecord& o) { o.height = 0; }, 6},
        {"question type 3", [](GameOptionsRecord& o) { o.questionType = 3; }, 6},
        {"position 0", [](GameOptionsRecord& o) { o.textPosition = 0; }, 6},
        {"repeat 2", [](GameOptionsRecord& o) { o.repeatWrongAnswers = 2; }, 6},
    };
    for (const Case& c : cases) {
        GameOptionsRecord o;
        // A valid level 6 record with its own text, colours and sound, set so the test can show
        // they survive the repair.
        GameOptions::getValuesForGame(1, 6, o, nullptr);
        o.textFile = "Mine";
        o.colors = 2;
        o.bEnableSound = 1;
        c.spoil(o);
        EXPECT_TRUE(GameOptions::validateOptionsForGame(1, o, nullptr)) << c.what;
        GameOptionsRecord want;
        want.textFile = "Mine";
        want.colors = 2;
        want.bEnableSound = 1;
        // The expected record is that level's values laid over the same text, colours and sound.
        GameOptions::getValuesForGame(1, c.level, want, nullptr);
        EXPECT_EQ(o, want) << c.what;
        EXPECT_TRUE(GameOptions::optionsInRange(1, o)) << c.what;
    }
}

TEST(GameOptions, AValidRecordIsLeftAloneAndAnEmptyNameGetsTheDefault)
{
    GameOptionsRecord o;
    GameOptions::getDefaultsForGame(2, 11, o, nullptr);
    // 30 ms is within game 2's flash range, so it counts as valid.
    o.flashTime = 30;
    o.colors = 12345; // any other value is the dark scheme
    GameOptionsRecord before = o;
    EXPECT_FALSE(GameOptions::validateOptionsForGame(2, o, nullptr));
    EXPECT_EQ(o, before);

    o.textFile.clear();
    // An empty name also brings back level 11's values, so the flash returns to 1000 while colours
    // 12345 stay.
    EXPECT_TRUE(GameOptions::validateOptionsForGame(2, o, nullptr));
    EXPECT_EQ(o.textFile, "# Game Text 1");
    EXPECT_EQ(o.gamelevel, 11);
    EXPECT_EQ(o.flashTime, 1000);
    EXPECT_EQ(o.colors, 12345);

    // Sound 9 is not a valid value, so it is replaced by the default, 1.
    o.bEnableSound = 9;
    EXPECT_TRUE(GameOptions::validateOptionsForGame(2, o, nullptr));
    EXPECT_EQ(o.bEnableSound, 1);
}

} // namespace
} // namespace qor
