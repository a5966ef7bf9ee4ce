// The Eye-Span games on a fake clock: turns, timers, answers, scores,
// wins, course runs, and the places of the words.
#include "games/EyeSpanGame.h"

#include "base/Clock.h"
#include "games/GameDatabase.h"
#include "games/GameOptions.h"
#include "games/GamesTestSupport.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"

#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

using testing_games::crlfLines;
using testing_games::GameSite;
using testing_games::RecordingSounds;
using testing_games::ScriptedRandom;

// Each line is one item, and its four words fill slots 1 to 4.
const std::vector<std::string> kGame1Lines = {"sun moon star sky", "red blue green gold",
                                              "one two three four"};
// Each line's first word is the foreign one and the other four form the group.
const std::vector<std::string> kGame2Lines = {"carrot dog cat horse cow", "piano oak elm ash pine"};

// One reader's run of a game: its site, clock, random source and sounds.
struct GameRun {
    // The engine gets pointers to this run's clock, random source, sounds and bus; those members
    // are declared before engine, so they exist first and are destroyed after it.
    explicit GameRun(int game = 1, std::vector<std::string> lines = {})
    {
        if (lines.empty())
            lines = game == 1 ? kGame1Lines : kGame2Lines;
        site.putText(game, "# Game Text 1", crlfLines(lines));
        engine = std::make_unique<EyeSpanGame>(
            game, GameSetup{site.external, site.user, &clock, &random, &sounds, &bus});
    }
    // A record stored before the game starts.
    void store(const std::function<void(GameValues&)>& change, int game = 1)
    {
        // This starts from a fresh record and saves it before initialize, which is what reads the
        // stored record.
        GameValues v = GameDatabase::freshRecord(game, nullptr);
        change(v);
        ASSERT_EQ(GameDatabase::save(site.user, game, v).status, 0);
    }
    void tick()
    {
        // Each tick is 50 ms, so the default flash of a second lasts 20 ticks.
        clock.advanceMicroseconds(50000);
        engine->tick();
    }
    // Ticks until the words are up; the number of ticks it took.
    int untilWords(int limit = 200)
    {
        // Returns -1 if the words do not appear within the limit.
        for (int n = 1; n <= limit; ++n) {
            tick();
            if (engine->board().state == 3)
                return n;
        }
        return -1;
    }
    // Ticks until the words are gone.
    void untilCleared()
    {
        for (int n = 0; n < 200 && engine->board().state == 3; ++n)
            tick();
    }
    void answerRight()
    {
        ASSERT_GT(untilWords(), 0);
        // keyDown only records the arrow; the tick that follows is the one where turnTick judges
        // it.
        engine->keyDown(engine->correctAnswer() == 3 ? GameKey::Right : GameKey::Left);
        tick();
    }
    void answerWrong()
    {
        ASSERT_GT(untilWords(), 0);
        engine->keyDown(engine->correctAnswer() == 3 ? GameKey::Left : GameKey::Right);
        tick();
    }
    void miss()
    {
        ASSERT_GT(untilWords(), 0);
        untilCleared();
    }
    GameValues stored(int game = 1) const
    {
        GameValues v;
        // This reads the file directly rather than through the engine, so it shows only what has
        // really been saved.
        decodeGameValues(site.read(site.user + "game" + std::to_string(game) + ".db"), v);
        return v;
    }

    GameSite site;
    FakeClock clock;
    ScriptedRandom random;
    RecordingSounds sounds;
    NotificationBus bus;
    std::unique_ptr<EyeSpanGame> engine;
};

// A stored text that has gone: the first text is played, and named.
TEST(EyeSpanGame, AVanishedTextIsReplacedByTheOneThatIsPlayed)
{
    GameRun run;
    // The stored record names a text that is not on disk.
    run.store([](GameValues& v) { v.options.textFile = "Gone away"; });
    ASSERT_TRUE(run.engine->initialize());
    EXPECT_EQ(run.engine->windowTitle(), "Eye-Span Game - Text: # Game Text 1");
    EXPECT_EQ(run.engine->values().options.textFile, "# Game Text 1");
}

TEST(EyeSpanGame, TheWordsAppearOnTheTickAfterTheStartLine)
{
    GameRun run;
    ASSERT_TRUE(run.engine->initialize());
    EXPECT_EQ(run.engine->windowTitle(), "Eye-Span Game - Text: # Game Text 1");
    // Before Space, ticks leave the board empty.
    run.tick();
    EXPECT_EQ(run.engine->board().state, 0) << "nothing before Space";
    run.engine->keyDown(GameKey::Space);
    // The first tick after Space enters state 1 with the line at full length.
    run.tick();
    EXPECT_EQ(run.engine->board().state, 1);
    EXPECT_EQ(run.engine->board().linePercent, 100);
    EXPECT_FALSE(run.engine->optionsEnabled());
    // 25 more ticks shrink the line by 4 each; the next one shows the words.
    for (int n = 0; n < 25; ++n)
        run.tick();
    EXPECT_EQ(run.engine->board().state, 1);
    EXPECT_EQ(run.engine->board().linePercent, 0);
    // After 25 ticks starting has returned true, so the engine is in state 3 while the board still
    // shows the empty line.
    EXPECT_EQ(run.engine->state(), 3);
    run.tick();
    EXPECT_EQ(run.engine->board().state, 3);
    EXPECT_EQ(run.engine->values().currentTextIdx, 0);
}

TEST(EyeSpanGame, AFlashExpiresAtTheFirstTickAtOrAfterTheFlashTime)
{
    GameRun run;
    ASSERT_TRUE(run.engine->initialize());
    run.engine->keyDown(GameKey::Space);
    // The 27 ticks are the state-1 entry, 25 shrinking ticks and the tick that draws the words.
    ASSERT_EQ(run.untilWords(), 27);
    // The timer started on the tick that drew the words.
    for (int n = 0; n < 19; ++n) // 950 ms
        run.tick();
    EXPECT_EQ(run.engine->board().state, 3);
    EXPECT_EQ(run.engine->values().numIncorrect, 0);
    run.tick(); // 1000 ms
    EXPECT_EQ(run.engine->board().state, 0);
    EXPECT_EQ(run.engine->state(), 2);
    EXPECT_EQ(run.engine->values().numIncorrect, 1);
    EXPECT_EQ(run.engine->shownIncorrect(), 1);
    EXPECT_EQ(run.sounds.played, std::vector<GameSound>{GameSound::Incorrect});

    // With 30 ms a flash still lasts until the next tick.
    GameRun fast;
    fast.store([](GameValues& v) {
        // At level 11 the stored flash time of 30 ms is played as it is.
        v.options.gamelevel = 11;
        v.options.flashTime = 30;
    });
    ASSERT_TRUE(fast.engine->initialize());
    fast.engine->keyDown(GameKey::Space);
    fast.untilWords();
    // One 50 ms tick already passes 30 ms, so the first tick after the words counts the miss.
    fast.tick();
    EXPECT_EQ(fast.engine->values().numIncorrect, 1);
}

// The flash and the pause end to the microsecond, at the moments the
// engine names for the panel's single-shot timer.
TEST(EyeSpanGame, TheTimersEndToTheMicrosecondAtTheMomentsTheyName)
{
    GameRun run;
    ASSERT_TRUE(run.engine->initialize());
    // Nothing is due before Space.
    EXPECT_EQ(run.engine->nextDueMicros(), GameBase::kNothingDue);
    run.engine->keyDown(GameKey::Space);
    run.untilWords();
    const int64_t shown = run.clock.microseconds();
    // The flash ends exactly one second after the tick that drew the words.
    EXPECT_EQ(run.engine->nextDueMicros(), shown + 1'000'000);
    run.clock.advanceMicroseconds(999'999); // 999.999 ms is not yet a second
    run.engine->tick();
    EXPECT_EQ(run.engine->board().state, 3);
    run.clock.advanceMicroseconds(1);
    run.engine->tick();
    EXPECT_EQ(run.engine->board().state, 0);
    ASSERT_EQ(run.engine->state(), 2);
    // The expiring tick switches to state 2, but the pause timer is only started on the next tick,
    // when state 2 is entered.
    EXPECT_EQ(run.engine->nextDueMicros(), GameBase::kNothingDue) << "the pause starts on the next tick";

    // An odd amount of time shows that the pause is measured from its own first tick, not from the
    // end of the flash.
    run.clock.advanceMicroseconds(1234);
    run.engine->tick();
    const int64_t paused = run.clock.microseconds();
    EXPECT_EQ(run.engine->nextDueMicros(), paused + 1'000'000);
    run.clock.setMicroseconds(paused + 999'999);
    run.engine->tick();
    EXPECT_EQ(run.engine->state(), 2);
    run.clock.setMicroseconds(paused + 1'000'000);
    run.engine->tick();
    // Ending the pause enters state 3 but draws nothing yet.
    EXPECT_EQ(run.engine->state(), 3);
    EXPECT_EQ(run.engine->nextDueMicros(), GameBase::kNothingDue);
    run.tick();
    EXPECT_EQ(run.engine->board().state, 3) << "the next tick flashes";
}

TEST(EyeSpanGame, TenMissesStopTheGameEvenWithRightAnswersBetween)
{
    GameRun run;
    ASSERT_TRUE(run.engine->initialize());
    run.engine->keyDown(GameKey::Space);
    // Five misses, two right answers and four more misses come to nine misses, so the game is
    // still running.
    for (int n = 0; n < 5; ++n)
        run.miss();
    run.answerRight();
    run.answerRight();
    for (int n = 0; n < 4; ++n)
        run.miss();
    EXPECT_NE(run.engine->state(), 0);
    // The tenth miss stops it, because right answers do not reset the miss count.
    run.miss();
    EXPECT_EQ(run.engine->state(), 0);
    EXPECT_TRUE(run.engine->optionsEnabled());
    EXPECT_EQ(run.engine->values().numIncorrect, 10);
    EXPECT_EQ(run.engine->values().numCorrect, 2);
    EXPECT_EQ(run.untilWords(60), -1) << "stopped: no more flashes";
}

TEST(EyeSpanGame, ArrowsCountOnlyWhileTheWordsAreShown)
{
    GameRun run;
    ASSERT_TRUE(run.engine->initialize());
    // An arrow in state 0 leaves the answer at 1, meaning none.
    run.engine->keyDown(GameKey::Right);
    EXPECT_EQ(run.engine->userAnswer(), 1) << "state 0";
    run.engine->keyDown(GameKey::Space);
    run.tick();
    run.engine->keyDown(GameKey::Left);
    EXPECT_EQ(run.engine->userAnswer(), 1) << "state 1";
    // answerRight leaves the engine in the pause, state 2.
    run.answerRight();
    EXPECT_EQ(run.engine->state(), 2);
    run.engine->keyDown(GameKey::Right);
    EXPECT_EQ(run.engine->userAnswer(), 1) << "state 2";
    // The arrow pressed during the pause was not scored.
    run.tick();
    EXPECT_EQ(run.engine->values().numCorrect, 1);
    EXPECT_EQ(run.engine->values().numIncorrect, 0);
    // keyDown returns false for a key the game does not handle.
    EXPECT_EQ(run.engine->keyDown(GameKey::Other), false);
}

TEST(EyeSpanGame, AnArrowBeforeTheWordsAreDrawnIsNotJudged)
{
    GameRun run;
    ASSERT_TRUE(run.engine->initialize());
    run.engine->keyDown(GameKey::Space);
    // One entry tick and 25 shrinking ticks put the engine in state 3 before the words are drawn.
    for (int n = 0; n < 26; ++n)
        run.tick();
    ASSERT_EQ(run.engine->state(), 3);
    ASSERT_EQ(run.engine->board().state, 1) << "the start line is still up";
    run.engine->keyDown(GameKey::Right);
    // The tick that draws the words resets the answer to 1, which drops the earlier arrow.
    run.tick(); // the words appear
    run.tick();
    EXPECT_EQ(run.engine->board().state, 3);
    // Neither score changes, because no answer was judged.
    EXPECT_EQ(run.engine->values().numCorrect + run.engine->values().numIncorrect, 0);
}

TEST(EyeSpanGame, RightAndWrongAnswersScoreAndSound)
{
    GameRun run;
    ASSERT_TRUE(run.engine->initialize());
    run.engine->keyDown(GameKey::Space);
    run.answerRight();
    run.answerWrong();
    run.answerRight();
    EXPECT_EQ(run.engine->values().numCorrect, 2);
    EXPECT_EQ(run.engine->values().numIncorrect, 1);
    // Two right and one wrong leave a lead of one.
    EXPECT_EQ(run.engine->smileyCount(), 1);
    EXPECT_EQ(run.sounds.played,
              (std::vector<GameSound>{GameSound::Correct, GameSound::Incorrect, GameSound::Correct}));

    GameRun quiet;
    quiet.store([](GameValues& v) { v.options.bEnableSound = 0; });
    ASSERT_TRUE(quiet.engine->initialize());
    quiet.engine->keyDown(GameKey::Space);
    quiet.answerRight();
    quiet.miss();
    EXPECT_TRUE(quiet.sounds.played.empty());
}

TEST(EyeSpanGame, SmileysShowTheLead)
{
    struct Case {
        int correct, incorrect, smileys;
    };
    // The cases fit the lead held between 0 and 10: 12 - 3 gives 9, a lead of 24 gives 10, and no
    // lead gives 0.
    for (const Case& c : {Case{12, 3, 9}, Case{3, 5, 0}, Case{25, 1, 10}, Case{4, 4, 0}}) {
        GameRun run;
        run.store([&](GameValues& v) {
            v.numCorrect = static_cast<int16_t>(c.correct);
            v.numIncorrect = static_cast<int16_t>(c.incorrect);
        });
        ASSERT_TRUE(run.engine->initialize());
        EXPECT_EQ(run.engine->smileyCount(), c.smileys) << c.correct << "/" << c.incorrect;
    }
}

TEST(EyeSpanGame, WinsMoveUpALevel)
{
    struct Case {
        int game, level;
        int newLevel, flashTime, words, height;
    };
    // Each case gives a game, a stored level, and the expected level, flash time, word count and
    // height after one win.
    const Case cases[] = {
        {1, 1, 2, 978, 2, 1},   {1, 3, 4, 934, 3, 2},  // the next level's options at once
        {1, 8, 9, 824, 4, 4},   {1, 9, 10, 824, 4, 4}, // level 10 keeps level 9's values
        {1, 10, 11, 800, 4, 5},                        // the custom level keeps level 10's
        {1, 11, 11, 800, 4, 5}, {2, 9, 10, 2224, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game) + " level " + std::to_string(c.level));
        GameRun run(c.game);
        run.store(
            [&](GameValues& v) {
                GameOptions::getValuesForGame(c.game, std::min(c.level, 10), v.options, nullptr);
                v.options.gamelevel = static_cast<int16_t>(c.level);
                // Four wins at this level, so the win makes five.
                v.totalWins[static_cast<size_t>(c.level - 1)] = 4;
            },
            c.game);
        ASSERT_TRUE(run.engine->initialize());
        run.engine->keyDown(GameKey::Space);
        // Ten right with none wrong is the lead of ten that wins.
        for (int n = 0; n < 10; ++n)
            run.answerRight();
        EXPECT_EQ(run.engine->state(), 0);
        EXPECT_TRUE(run.engine->completed());
        EXPECT_EQ(run.site.alertTexts(), std::vector<std::string>{"GameCongratulations"});
        const GameValues& v = run.engine->values();
        EXPECT_EQ(v.totalWins[static_cast<size_t>(c.level - 1)], 5);
        EXPECT_EQ(v.options.gamelevel, c.newLevel);
        EXPECT_EQ(v.options.flashTime, c.flashTime);
        EXPECT_EQ(v.options.numWordsToFlash, c.words);
        EXPECT_EQ(v.options.height, c.height);
        // The scores start again after the win.
        EXPECT_EQ(v.numCorrect + v.numIncorrect, 0);
        EXPECT_EQ(run.engine->levelText(), c.newLevel == 11 ? "Challenge" : std::to_string(c.newLevel));
        EXPECT_FALSE(run.engine->backToCourseRequested());
        // Winning does not save; Done does.
        EXPECT_EQ(run.stored(c.game).options.gamelevel, c.level);
        ASSERT_TRUE(run.engine->doneButton());
        EXPECT_EQ(run.stored(c.game), v);
    }
}

TEST(EyeSpanGame, AWinFromACourseEndsTheRunWithoutSaving)
{
    GameRun run;
    int changes = 0;
    // Counts kChangeGameButton notifications; setFromCourse posts one.
    Subscription sub = run.bus.subscribe(note::kChangeGameButton, [&](const Notification&) { ++changes; });
    ASSERT_TRUE(run.engine->initialize());
    const std::string before = run.site.read(run.site.user + "game1.db");
    run.engine->setFromCourse();
    EXPECT_EQ(changes, 1);
    // This sets the text, level 4 and colour 2; level 4's options flash three words.
    ASSERT_TRUE(run.engine->setGameOptionsTextFile("# Game Text 1", 4, 2));
    EXPECT_EQ(run.engine->options().gamelevel, 4);
    EXPECT_EQ(run.engine->options().colors, 2);
    EXPECT_EQ(run.engine->options().numWordsToFlash, 3);
    // From a course, Done reads Cancel and both the options and the games-won reset are disabled.
    EXPECT_EQ(run.engine->doneButtonTitle(), "Cancel");
    EXPECT_TRUE(run.engine->doneEnabled());
    EXPECT_FALSE(run.engine->optionsEnabled());
    EXPECT_FALSE(run.engine->resetGamesWonEnabled());
    run.engine->keyDown(GameKey::Space);
    for (int n = 0; n < 10; ++n)
        run.answerRight();
    EXPECT_TRUE(run.engine->completed());
    EXPECT_TRUE(run.engine->backToCourseRequested());
    EXPECT_EQ(run.site.alertTexts(), std::vector<std::string>{"GameFinishedFromCourse"});
    // The database file is unchanged byte for byte.
    EXPECT_EQ(run.site.read(run.site.user + "game1.db"), before);
    // Nothing moves once the run is over.
    run.tick();
    // Once the run is over, a tick draws nothing.
    EXPECT_EQ(run.engine->board().state, 0);
}

TEST(EyeSpanGame, ACourseTextThatCannotBePlayedAnswersNo)
{
    GameRun run;
    // A line of three words cannot fill an item's four slots, so the text does not load.
    run.site.putText(1, "broken", crlfLines({"only three words"}));
    ASSERT_TRUE(run.engine->initialize());
    run.engine->setFromCourse();
    EXPECT_FALSE(run.engine->setGameOptionsTextFile("broken", 2, 1));
    EXPECT_EQ(run.site.alertTexts(), std::vector<std::string>{"EyeSpanLoadingErr"});
    // The engine keeps the text and items it already had.
    EXPECT_EQ(run.engine->options().textFile, "# Game Text 1");
    EXPECT_EQ(run.engine->items().size(), kGame1Lines.size());
}

TEST(EyeSpanGame, AnEmptyFolderShowsTheLoadingKeyAndDoesNotOpen)
{
    for (int game : {1, 2}) {
        GameSite site;
        FakeClock clock;
        NotificationBus bus;
        // There is no random source, no sounds and no text in the folder.
        EyeSpanGame engine(game, GameSetup{site.external, site.user, &clock, nullptr, nullptr, &bus});
        EXPECT_FALSE(engine.initialize());
        EXPECT_EQ(site.alertTexts(),
                  std::vector<std::string>{game == 1 ? "EyeSpanLoadingErr" : "EyeSpanCompLoadingErr"});
        engine.keyDown(GameKey::Space);
        // Space starts nothing without items.
        EXPECT_EQ(engine.state(), 0) << "nothing to flash";
    }
}

TEST(EyeSpanGame, AFailedReloadKeepsTheItemsInUse)
{
    GameRun run;
    // A single short line makes the whole text fail, even with a good line before it.
    run.site.putText(1, "broken", crlfLines({"a b c d", "only three words"}));
    ASSERT_TRUE(run.engine->initialize());
    GameOptionsRecord o = run.engine->options();
    o.textFile = "broken";
    o.gamelevel = 5;
    // The options are applied with a text that cannot load.
    run.engine->applyOptions(o);
    EXPECT_EQ(run.site.alertTexts(), std::vector<std::string>{"EyeSpanLoadingErr"});
    EXPECT_EQ(run.engine->options().textFile, "# Game Text 1");
    // The level change still takes effect while the text stays the old one.
    EXPECT_EQ(run.engine->options().gamelevel, 5);
    ASSERT_EQ(run.engine->items().size(), kGame1Lines.size());
    run.engine->keyDown(GameKey::Space);
    EXPECT_GT(run.untilWords(), 0);
}

TEST(EyeSpanGame, EachLoadStartsFromAFreshRecord)
{
    // The same engine, reused for a second reader whose database is bad,
    // must not carry the first reader's level into the second's file.
    GameRun run;
    run.store([](GameValues& v) {
        GameOptions::getValuesForGame(1, 8, v.options, nullptr);
        v.totalWins[7] = 3;
    });
    ASSERT_TRUE(run.engine->initialize());
    EXPECT_EQ(run.engine->options().gamelevel, 8);
    // 500 bytes of junk replace the saved database.
    fs::writeFileAtomic(run.site.user + "game1.db", std::string(500, 'x'));
    ASSERT_TRUE(run.engine->initialize());
    EXPECT_EQ(run.site.alertTexts(), std::vector<std::string>{"GameDataBaseInvalidErr"});
    // The reload gives a fresh record, not level 8 carried over from the first load.
    EXPECT_EQ(run.engine->values(), GameDatabase::freshRecord(1, nullptr));
    run.engine->doneButton();
    // Done saves that fresh record over the bad file.
    EXPECT_EQ(run.stored(), GameDatabase::freshRecord(1, nullptr));
}

TEST(EyeSpanGame, ResettingGamesWonClearsOnlyTheCurrentLevel)
{
    GameRun run;
    run.store([](GameValues& v) {
        GameOptions::getValuesForGame(1, 3, v.options, nullptr);
        // Wins are stored per level, with index k - 1 for level k, so level 3 shows 3.
        v.totalWins = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    });
    ASSERT_TRUE(run.engine->initialize());
    EXPECT_EQ(run.engine->shownGamesWon(), 3);
    run.site.alerts.answers = {1}; // No
    run.engine->resetGamesWonButton();
    EXPECT_EQ(run.engine->shownGamesWon(), 3);
    run.site.alerts.answers = {0}; // Yes
    run.engine->resetGamesWonButton();
    EXPECT_EQ(run.engine->shownGamesWon(), 0);
    // Only index 2, level 3, is cleared.
    EXPECT_EQ(run.engine->values().totalWins, (std::array<int16_t, 11>{1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(EyeSpanGame, LinesAreUsedInOrderRoundAndRound)
{
    struct Case {
        int stored, next;
    };
    for (const Case& c :
         {Case{-1, 0}, Case{0, 1}, Case{2, 0}, Case{40, 0}, Case{-7, 0}, Case{INT32_MAX, 0}}) {
        GameRun run;
        run.store([&](GameValues& v) { v.currentTextIdx = c.stored; });
        ASSERT_TRUE(run.engine->initialize());
        std::array<std::string, 4> words;
        // The odd 1 picks copies, and 0 % 4 = 0 picks slot 1.
        run.random.script = {1, 0}; // all four places get the first word of the line
        run.engine->getAnswerAndWords(words);
        EXPECT_EQ(run.engine->values().currentTextIdx, c.next) << c.stored;
        std::string first = kGame1Lines[static_cast<size_t>(c.next)].substr(
            0, kGame1Lines[static_cast<size_t>(c.next)].find(' '));
        EXPECT_EQ(words[0], first) << c.stored;
    }
}

TEST(EyeSpanGame, EyeSpanFlashesCopiesOrShuffledWords)
{
    GameRun run;
    ASSERT_TRUE(run.engine->initialize());
    std::array<std::string, 4> words;
    // 2 % 4 = 2 picks slot 3.
    run.random.script = {7, 2}; // odd: copies of word 3
    EXPECT_EQ(run.engine->getAnswerAndWords(words), 3);
    EXPECT_EQ(words, (std::array<std::string, 4>{"star", "star", "star", "star"}));
    run.random.script = {4, 2, 2, 2, 0, 3, 1}; // even: places 3, then 1 (after two repeats), then 4, then 2
    EXPECT_EQ(run.engine->getAnswerAndWords(words), 2);
    EXPECT_EQ(words, (std::array<std::string, 4>{"green", "red", "gold", "blue"}));
    // With any random numbers, a left-arrow flash shows four different words.
    for (int seed = 1; seed < 50; ++seed) {
        SeededGameRandom r(static_cast<uint32_t>(seed));
        run.random.script.clear();
        for (int n = 0; n < 40; ++n)
            run.random.script.push_back(r.next());
        // Clearing the low bit forces the left-arrow flash, code 2.
        run.random.script.front() &= ~1;
        run.engine->getAnswerAndWords(words);
        std::sort(words.begin(), words.end());
        // After sorting, unique returning end means no word is repeated.
        EXPECT_EQ(std::unique(words.begin(), words.end()), words.end()) << seed;
    }
}

TEST(EyeSpanGame, ComprehensionHidesOrShowsTheForeignWord)
{
    for (int numWords : {2, 3, 4}) {
        GameRun run(2);
        run.store(
            [&](GameValues& v) {
                // At level 11 the stored word count is kept.
                v.options.gamelevel = 11;
                v.options.numWordsToFlash = static_cast<int16_t>(numWords);
            },
            2);
        ASSERT_TRUE(run.engine->initialize());
        for (int seed = 1; seed < 40; ++seed) {
            SeededGameRandom r(static_cast<uint32_t>(seed));
            run.random.script.clear();
            for (int n = 0; n < 60; ++n)
                run.random.script.push_back(r.next());
            std::array<std::string, 4> words;
            const int answer = run.engine->getAnswerAndWords(words);
            // The foreign word depends on which line this call drew.
            const std::string foreign = run.engine->values().currentTextIdx == 0 ? "carrot" : "piano";
            int shown = 0;
            for (int k = 0; k < numWords; ++k)
                shown += words[static_cast<size_t>(k)] == foreign;
            // Counting all four places against only the flashed ones shows the foreign word never
            // lands in a place that is not flashed.
            EXPECT_EQ(std::count(words.begin(), words.end(), foreign), shown) << "only in a flashed place";
            // Code 2 shows the foreign word exactly once, and code 3 never shows it.
            EXPECT_EQ(shown, answer == 2 ? 1 : 0) << "seed " << seed << ", " << numWords << " words";
        }
    }
}

TEST(EyeSpanGame, DoneSavesTheTurnsPlayed)
{
    GameRun run;
    ASSERT_TRUE(run.engine->initialize());
    run.engine->keyDown(GameKey::Space);
    run.answerRight();
    run.answerWrong();
    run.answerRight();
    run.engine->keyDown(GameKey::Space);
    ASSERT_TRUE(run.engine->doneButton());
    GameValues v = run.stored();
    EXPECT_EQ(v.numCorrect, 2);
    EXPECT_EQ(v.numIncorrect, 1);
    EXPECT_EQ(v.currentTextIdx, 2);
}

TEST(EyeSpanGame, TicksThatArriveDuringATickAreIgnored)
{
    // The win's alert runs the event loop, which fires the timer again.
    GameRun run;
    // The presenter ticks the game from inside the alert, and nested counts any board change that
    // tick causes.
    struct Reentrant final : AlertPresenter {
        GameRun* game = nullptr;
        int nested = 0;
        int run(const AlertRequest&) override
        {
            int before = game->engine->board().state;
            game->tick();
            nested += game->engine->board().state != before;
            return 0;
        }
    } presenter;
    presenter.game = &run;
    PlatformServices services;
    services.alerts = &presenter;
    // This routes the win's alert through the presenter.
    installPlatform(services);
    ASSERT_TRUE(run.engine->initialize());
    run.engine->keyDown(GameKey::Space);
    for (int n = 0; n < 10; ++n)
        run.answerRight();
    EXPECT_TRUE(run.engine->completed());
    // The nested tick changed nothing, and the win was counted once.
    EXPECT_EQ(presenter.nested, 0);
    EXPECT_EQ(run.engine->values().totalWins[0], 1);
}

// --- word places ----------------------------------------------------------------------

TEST(EyeSpanTextPoints, ThePlacesOfEveryWidthAndNumberOfWords)
{
    EyeSpanMetrics m;
    m.widths = {30, 40, 20, 50};
    m.space = 10;
    m.lineHeight = 20;
    // With widths 30, 40, 20 and 50, space 10 and a 600-wide view, the centre is at 300.
    const Rect view{0, 0, 600, 300};
    struct Case {
        int width, n;
        std::vector<double> xs;
    };
    // For example, width 1 with two words gives 300 - 10/2 - 30 = 265 and 300 + 5 = 305.
    const Case cases[] = {
        {1, 2, {265, 305}},
        {1, 3, {240, 280, 330}},
        {1, 4, {215, 255, 305, 335}},
        {2, 2, {176.666666, 383.333333}},
        {2, 3, {127.5, 285, 452.5}},
        {2, 4, {92, 214, 346, 458}},
        {3, 2, {5, 555}},
        {3, 3, {5, 280, 575}},
        {3, 4, {5, 188.333333, 381.666666, 545}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(eyeSpanTextPoints(m, view, c.width, 1, c.n, false)[i].x, c.xs[i], 1e-3)
                << "width " << c.width << ", " << c.n << " words, word " << i + 1;
}

TEST(EyeSpanTextPoints, TheRowsOfEveryHeight)
{
    EyeSpanMetrics m;
    m.widths = {30, 40, 20, 50};
    m.space = 10;
    m.lineHeight = 20;
    // Row k is at k × 300 / 6 - 20 / 2.
    const Rect view{0, 0, 600, 300};
    // Rows 1 to 5 lie at 40, 90, 140, 190 and 240.
    struct Case {
        int height, n;
        bool odd;
        std::vector<double> ys;
    };
    const Case cases[] = {
        {1, 2, false, {140, 140}},          {1, 4, false, {140, 140, 140, 140}},
        {2, 2, false, {90, 140}},           {2, 3, false, {90, 90, 140}},
        {2, 3, true, {90, 140, 140}},       {2, 4, false, {90, 90, 140, 140}},
        {3, 2, false, {90, 190}},           {3, 3, true, {90, 140, 190}},
        {3, 4, false, {90, 140, 140, 190}}, {4, 2, false, {40, 190}},
        {4, 3, false, {40, 140, 190}},      {4, 3, true, {40, 90, 190}},
        {4, 4, false, {40, 90, 140, 190}},  {5, 2, false, {40, 240}},
        {5, 3, true, {40, 140, 240}},       {5, 4, false, {40, 90, 190, 240}},
    };
    for (const Case& c : cases) {
        auto p = eyeSpanTextPoints(m, view, 2, c.height, c.n, c.odd);
        for (size_t i = 0; i < c.ys.size(); ++i)
            EXPECT_DOUBLE_EQ(p[i].y, c.ys[i])
                << "height " << c.height << ", " << c.n << " words, word " << i + 1;
    }
    // The example of a 600 x 300 view: width 2 and height 4 with four words.
    auto p = eyeSpanTextPoints(m, view, 2, 4, 4, false);
    EXPECT_EQ(p, (std::array<TextPoint, 4>{TextPoint{92, 40}, TextPoint{214, 90}, TextPoint{346, 140},
                                           TextPoint{458, 190}}));
    // The view's origin moves every place; out-of-range options are held.
    auto moved = eyeSpanTextPoints(m, Rect{10, 20, 600, 300}, 2, 4, 4, false);
    // The origin adds 10 to x and 20 to y: 92 + 10 and 40 + 20.
    EXPECT_EQ(moved[0], (TextPoint{102, 60}));
    // The 9s are held to width 3, height 5 and 4 words; the 0s are held to 1, 1 and 2.
    EXPECT_EQ(eyeSpanTextPoints(m, view, 9, 9, 9, false), eyeSpanTextPoints(m, view, 3, 5, 4, false));
    EXPECT_EQ(eyeSpanTextPoints(m, view, 0, 0, 0, false), eyeSpanTextPoints(m, view, 1, 1, 2, false));
}

} // namespace
} // namespace qor
