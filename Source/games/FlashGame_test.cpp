// The Tachistoscope and Flash Card games on a fake clock: turns, the
// question, judging, repeated cards, the order of items, the place of the
// flash, and texts that cannot be played.
#include "games/FlashGame.h"

#include "base/Clock.h"
#include "games/GameDatabase.h"
#include "games/GameOptions.h"
#include "games/GamesTestSupport.h"
#include "shell/NotificationBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qor {
namespace {

using testing_games::crlfLines;
using testing_games::FixedMeasurer;
using testing_games::GameSite;
using testing_games::RecordingSounds;
using testing_games::ScriptedRandom;

// Three Tachistoscope lines of four quoted texts each; a run's random script picks which of the
// four is flashed, so the draw 2 flashes "cow" from the first line.
const std::vector<std::string> kTachLines = {R"("cat" "dog" "cow" "pig")",
                                             R"("red car" "red cap" "bed car" "red cat")",
                                             R"("sand" "hand" "band" "land")"};

// Card n: front "Front n", description "Say n", answer "Right n".
std::vector<std::string> cards(int count)
{
    // Each line holds six quoted fields: the front, the description, the right answer and three
    // wrong ones, which together with the right answer make the four choices the repeat test
    // checks.
    std::vector<std::string> lines;
    for (int n = 0; n < count; ++n) {
        const std::string s = std::to_string(n);
        lines.push_back("\"Front " + s + "\" \"Say " + s + "\" \"Right " + s + "\" \"Wrong " + s +
                        "a\" \"Wrong " + s + "b\" \"Wrong " + s + "c\"");
    }
    return lines;
}

// One reader's run of game 3 or 4 in a view of 400 x 200 points where
// every byte is 10 points wide and a line 20 high.
struct FlashRun {
    // An empty `lines` takes the defaults, but a test passing {""} gets one empty line and so a
    // text without items. The text is stored under the game's name before the engine is built, so
    // initialize() finds it, and the engine gets this run's fake clock, scripted random source,
    // recorded sounds and own bus.
    explicit FlashRun(int game = 3, std::vector<std::string> lines = {})
    {
        if (lines.empty())
            lines = game == 3 ? kTachLines : cards(3);
        site.putText(game, game == 3 ? "# Game Text 1" : "# 01 - US State Capitals 1", crlfLines(lines));
        engine = std::make_unique<FlashGame>(
            game, GameSetup{site.external, site.user, &clock, &random, &sounds, &bus},
            std::make_unique<FixedMeasurer>(10, 20));
        engine->setViewSize(400, 200);
    }
    // Writes a fresh record for the game, altered by `change`, to the reader's database; it must
    // run before initialize(), which loads that record. A failing ASSERT here only leaves this
    // helper, not the test.
    void store(const std::function<void(GameValues&)>& change)
    {
        const int game = engine->getGameBaseNumber();
        GameValues v = GameDatabase::freshRecord(game, nullptr);
        change(v);
        ASSERT_EQ(GameDatabase::save(site.user, game, v).status, 0);
    }
    void tick()
    {
        // 50 000 microseconds is the panel's 50 ms tick; the engine reads the fake clock, so game
        // time moves only here.
        clock.advanceMicroseconds(50000);
        engine->tick();
    }
    // Space, then ticks until the question is up; the ticks the flash
    // was on the view.
    int untilQuestion()
    {
        engine->keyDown(GameKey::Space);
        int flashed = 0;
        // Capped at 400 ticks, 20 seconds of fake time, so a run that never asks ends the loop
        // instead of hanging; the sum counts the ticks that ended with the flash (board state 3)
        // on the view.
        for (int n = 0; n < 400 && engine->board().question == FlashQuestion::None; ++n) {
            tick();
            flashed += engine->board().state == 3;
        }
        return flashed;
    }
    // A whole turn answered with `answer`; true when it counted right.
    bool turn(const std::string& answer)
    {
        // Right is judged by numCorrect rising, so a turn whose answer is ignored returns false;
        // the tick after the answer lets the engine run once in the state the answer left.
        const int before = engine->values().numCorrect;
        untilQuestion();
        engine->questionAnswered(answer);
        tick();
        return engine->values().numCorrect > before;
    }
    const FlashBoard& board() const { return engine->board(); }

    GameSite site;
    FakeClock clock;
    ScriptedRandom random;
    RecordingSounds sounds;
    NotificationBus bus;
    // Declared last so it is destroyed first, while the clock, random source, sounds and bus it
    // points to still exist.
    std::unique_ptr<FlashGame> engine;
};

TEST(FlashGame, ATachistoscopeTurnFlashesForTheFlashTimeThenAsksOnce)
{
    FlashRun run;
    run.random.script = {2}; // the third text is flashed
    ASSERT_TRUE(run.engine->initialize());
    EXPECT_EQ(run.engine->windowTitle(), "Tachistoscope Flash & Recall Game - Text: # Game Text 1");
    run.engine->keyDown(GameKey::Space);
    // A started turn turns the main buttons off, so the options button is disabled until the turn
    // ends.
    EXPECT_FALSE(run.engine->optionsEnabled());
    run.tick();
    EXPECT_EQ(run.board().state, 0) << "Space's tick only enters the turn";
    run.tick();
    // The second tick enters the shown state, and the flash goes up at once.
    ASSERT_EQ(run.board().state, 3);
    // "cow" is 3 bytes, so 30 points wide at 10 per byte: (400 − 30) / 2 = 185 and (200 − 20) / 2
    // = 90.
    EXPECT_EQ(run.board().flashText, "cow");
    // Centred at level 1: 30 x 20 points in 400 x 200.
    EXPECT_EQ(run.board().flashBox, (Rect{185, 90, 30, 20}));
    // 250 ms: up for four more ticks, gone at the fifth.
    for (int n = 0; n < 4; ++n) {
        run.tick();
        EXPECT_EQ(run.board().state, 3) << n;
    }
    // This tick comes 250 ms after the flash went up; it takes the flash down and puts the
    // question up in the same tick.
    run.tick();
    EXPECT_EQ(run.board().state, 0);
    ASSERT_EQ(run.board().question, FlashQuestion::Choices);
    // The buttons show the line's texts in file order, not shuffled.
    EXPECT_EQ(run.board().choices, (std::array<std::string, 4>{"cat", "dog", "cow", "pig"}));
    // The board's state is the flash and the engine's is the turn: the flash is off (0) while the
    // turn still waits in state 3.
    EXPECT_EQ(run.engine->state(), 3) << "the turn waits for its answer";

    // The answer ends the turn within this call, with no tick: the count, the shown score, the
    // sound, the stopped state and the buttons all change here.
    run.engine->questionAnswered("cow");
    EXPECT_EQ(run.engine->values().numCorrect, 1);
    EXPECT_EQ(run.engine->shownCorrect(), 1);
    EXPECT_EQ(run.sounds.played, std::vector<GameSound>{GameSound::Correct});
    EXPECT_EQ(run.engine->state(), 0);
    EXPECT_EQ(run.board().question, FlashQuestion::None);
    EXPECT_TRUE(run.engine->optionsEnabled());
    // A second answer to the same turn counts nothing.
    run.engine->questionAnswered("cat");
    EXPECT_EQ(run.engine->values().numIncorrect, 0);
    // The next turn waits for Space.
    for (int n = 0; n < 10; ++n)
        run.tick();
    EXPECT_EQ(run.board().state, 0);
}

TEST(FlashGame, TheButtonsKeepTheLinesOrderWhicheverTextIsFlashed)
{
    // One line, so every turn uses the same four texts, and the loop flashes each of the four
    // positions once.
    FlashRun run(3, {R"("cat" "dog" "cow" "pig")"});
    ASSERT_TRUE(run.engine->initialize());
    for (int first : {3, 0, 1, 2}) {
        // The first draw chooses the flashed position: 3, 0, 1 and 2 in turn.
        run.random.script = {first, 0, 1, 2};
        run.untilQuestion();
        EXPECT_EQ(run.board().choices, (std::array<std::string, 4>{"cat", "dog", "cow", "pig"}));
        // answerText() follows the flashed position while the buttons stay in file order.
        EXPECT_EQ(run.engine->answerText(), run.board().choices[size_t(first)]);
        run.engine->questionAnswered(run.engine->answerText());
    }
    // Each pass answers right, and Space in the next untilQuestion() starts the next turn, so four
    // turns count four.
    EXPECT_EQ(run.engine->values().numCorrect, 4);
}

TEST(FlashGame, TheNextItemWrapsToTheFirst)
{
    struct Case {
        int items, storedIndex, expected;
    };
    // Traced: 3 items at 2 is the last item, so 0; 40 and the negative indexes are out of range,
    // so 0; 3 items at 0 move to 1. The index is advanced before the first flash and stored back
    // in the record.
    for (const Case& c : {Case{3, 2, 0}, Case{5, 40, 0}, Case{3, -1, 0}, Case{3, 0, 1}, Case{5, -7, 0}}) {
        SCOPED_TRACE(std::to_string(c.items) + " items at " + std::to_string(c.storedIndex));
        FlashRun run(4, cards(c.items));
        run.store([&](GameValues& v) { v.currentTextIdx = c.storedIndex; });
        ASSERT_TRUE(run.engine->initialize());
        run.untilQuestion();
        EXPECT_EQ(run.board().flashText, "Front " + std::to_string(c.expected));
        EXPECT_EQ(run.engine->values().currentTextIdx, c.expected);
    }
}

TEST(FlashGame, AnswersAreJudgedByBytesInGameThreeAndIgnoringCaseInGameFour)
{
    struct Case {
        int game;
        std::string line;
        std::string answer; // as typed, UTF-8
        bool right;
    };
    const std::string paris = R"("France" "Its capital?" "Paris" "Lyon" "Nice" "Lille")";
    // Game 3 compares exact bytes, so case, a trailing space, an empty answer, a character with no
    // Mac OS Roman byte and an answer that runs on all miss, while typed UTF-8 matches the stored
    // byte and a stored UTF-8 form alike. Game 4 ignores case only: an extra letter still misses.
    const std::vector<Case> cases = {
        {3, R"("cat" "dog" "cow" "pig")", "cat", true},
        {3, R"("cat" "dog" "cow" "pig")", "Cat", false},
        {3, R"("cat" "dog" "cow" "pig")", "cat ", false},
        {3, R"("cat" "dog" "cow" "pig")", "", false},
        {3, R"("cat" "dog" "cow" "pig")", "\xe7\x8c\xab", false}, // no Mac OS Roman byte for it
        {3, R"("cat" "dog" "cow" "pig")", "cat" + std::string(300, 't'), false},
        {3, "\"caf\x8e\" \"cafe\" \"cave\" \"calf\"", "caf\xc3\xa9", true}, // é is byte 0x8E
        {3, "\"caf\x8e\" \"cafe\" \"cave\" \"calf\"", "cafe", false},
        {3, "\"caf\xc3\xa9\" \"cafe\" \"cave\" \"calf\"", "caf\xc3\xa9", true}, // shown as UTF-8
        {4, paris, "paris", true},
        {4, paris, "PARIS", true},
        {4, paris, "Paris", true},
        {4, paris, "Lyon", false},
        {4, paris, "", false},
        {4, paris, "Pariss", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game) + " answer \"" + c.answer + "\"");
        FlashRun run(c.game, {c.line});
        run.random.script = {0, 1, 2}; // game 3 flashes its first text
        ASSERT_TRUE(run.engine->initialize());
        EXPECT_EQ(run.turn(c.answer), c.right);
        // Each answer is judged exactly once, right or wrong, with exactly one sound.
        EXPECT_EQ(run.engine->values().numCorrect + run.engine->values().numIncorrect, 1);
        EXPECT_EQ(run.sounds.played,
                  std::vector<GameSound>{c.right ? GameSound::Correct : GameSound::Incorrect});
    }
}

TEST(FlashGame, AMissedCardComesBackWithItsChoicesInPlace)
{
    FlashRun run(4);
    ASSERT_TRUE(run.engine->initialize());
    ASSERT_EQ(run.engine->options().repeatWrongAnswers, 1) << "level 1 repeats missed cards";
    // These three draws set the shuffle, which here puts the right answer last.
    run.random.script = {3, 2, 1};
    run.untilQuestion();
    const FlashBoard first = run.board();
    EXPECT_EQ(first.flashText, "Front 0");
    EXPECT_EQ(first.description, "Say 0");
    EXPECT_EQ(first.choices, (std::array<std::string, 4>{"Wrong 0c", "Wrong 0b", "Wrong 0a", "Right 0"}));
    // A wrong choice at level 1 keeps the card for a repeat.
    run.engine->questionAnswered("Wrong 0a");
    EXPECT_TRUE(run.engine->repeating());

    // Another draw would shuffle differently; the repeat does not draw.
    run.random.script = {0, 1, 2};
    run.untilQuestion();
    EXPECT_EQ(run.board().flashText, "Front 0");
    EXPECT_EQ(run.board().description, "Say 0");
    EXPECT_EQ(run.board().choices, first.choices);
    // The repeat does not advance the item index.
    EXPECT_EQ(run.engine->values().currentTextIdx, 0);
    // Lower case counts in game 4, and the right answer ends the repeat.
    run.engine->questionAnswered("right 0");
    EXPECT_FALSE(run.engine->repeating());
    run.untilQuestion();
    // After the repeat the order goes on with the card after the repeated one.
    EXPECT_EQ(run.board().flashText, "Front 1");

    // Without the option a miss moves on.
    FlashRun once(4);
    // Stored before initialize(), which reads the options from the record.
    once.store([](GameValues& v) { v.options.repeatWrongAnswers = 0; });
    ASSERT_TRUE(once.engine->initialize());
    EXPECT_FALSE(once.turn("nothing"));
    EXPECT_FALSE(once.engine->repeating());
    once.untilQuestion();
    EXPECT_EQ(once.board().flashText, "Front 1");
}

// A missed card stopped with Space while it flashes again is neither
// judged nor lost: the next turn flashes it once more, choices in place.
TEST(FlashGame, AMissedCardStoppedMidFlashComesBackAgain)
{
    FlashRun run(4);
    ASSERT_TRUE(run.engine->initialize());
    run.random.script = {3, 2, 1};
    run.untilQuestion();
    const FlashBoard first = run.board();
    run.engine->questionAnswered("Wrong 0a");
    ASSERT_TRUE(run.engine->repeating());

    run.random.script = {0, 1, 2};
    // Space, then two ticks: the first enters the turn, the second puts the flash up.
    run.engine->keyDown(GameKey::Space);
    run.tick();
    run.tick();
    ASSERT_EQ(run.board().state, 3);
    EXPECT_EQ(run.board().flashText, "Front 0");
    run.engine->keyDown(GameKey::Space);  // stopped mid-flash
    EXPECT_EQ(run.board().state, 0);
    // No question is up, so this answer is ignored; the earlier miss stays the only judged answer.
    run.engine->questionAnswered("Right 0");
    EXPECT_EQ(run.engine->values().numCorrect, 0) << "nothing was asked";
    EXPECT_EQ(run.engine->values().numIncorrect, 1);
    // Stopping leaves the card waiting for its repeat.
    EXPECT_TRUE(run.engine->repeating());

    run.untilQuestion();
    EXPECT_EQ(run.board().flashText, "Front 0");
    EXPECT_EQ(run.board().choices, first.choices);
    EXPECT_EQ(run.engine->values().currentTextIdx, 0);
    run.engine->questionAnswered("Right 0");
    EXPECT_EQ(run.engine->values().numCorrect, 1);
    EXPECT_FALSE(run.engine->repeating());
}

TEST(FlashGame, ANewTextDropsTheCardKeptForARepeat)
{
    FlashRun run(4);
    // Stored before initialize() so the game's text list includes it; its empty second field gives
    // an empty description.
    run.site.putText(4, "Birds", crlfLines({R"("Robin" "" "Red" "Blue" "Green" "Grey")"}));
    ASSERT_TRUE(run.engine->initialize());
    // A miss at level 1 keeps the first card for a repeat.
    EXPECT_FALSE(run.turn("nothing"));
    ASSERT_TRUE(run.engine->repeating());
    GameOptionsRecord o = run.engine->options();
    o.textFile = "Birds";
    // Applying options with another text reloads the items, and the kept card goes with the old
    // ones.
    run.engine->applyOptions(o);
    EXPECT_FALSE(run.engine->repeating());
    run.untilQuestion();
    // The new text's first card is flashed, not the missed one.
    EXPECT_EQ(run.board().flashText, "Robin");
    EXPECT_EQ(run.board().description, "");
}

TEST(FlashGame, TheQuestionTellsTheWordsPerMinuteOfTheFlash)
{
    struct Case {
        int level;
        std::string description;
        FlashQuestion question;
    };
    // The figure is 60000 divided by the flash time in ms, so level 1's 250 ms gives 240; level 10
    // asks for the text to be typed, while level 1 offers buttons.
    for (const Case& c : {Case{1,
                               "The last flash occurred at 240 Words per Minute\n"
                               "Pick the text that just flashed on the screen",
                               FlashQuestion::Choices},
                          Case{10,
                               "The last flash occurred at 400 Words per Minute\n"
                               "Enter the text that just flashed on the screen, then press OK",
                               FlashQuestion::Typed}}) {
        SCOPED_TRACE(c.level);
        FlashRun run;
        // The level's values are written into the stored options before the run reads them.
        run.store([&](GameValues& v) { GameOptions::getValuesForGame(3, c.level, v.options, nullptr); });
        ASSERT_TRUE(run.engine->initialize());
        run.untilQuestion();
        EXPECT_EQ(run.board().description, c.description);
        EXPECT_EQ(run.board().question, c.question);
    }
    // A flash time the dialog never gives still makes a figure.
    EXPECT_EQ(tachistoscopeDescription(0, 1).substr(0, 33), "The last flash occurred at 60000 ");
    EXPECT_EQ(tachistoscopeDescription(-5, 2).substr(0, 33), "The last flash occurred at 60000 ");
}

TEST(FlashGame, StoppingClearsTheQuestionSoItCannotJudgeTheNextFlash)
{
    FlashRun run;
    ASSERT_TRUE(run.engine->initialize());
    run.untilQuestion();
    // Taken while the question is up, so the right text can be offered after the stop.
    const std::string missed = run.engine->answerText();
    run.engine->keyDown(GameKey::Space); // stop with the question up
    EXPECT_EQ(run.engine->state(), 0);
    // Stopping takes the question down, so a late answer has nothing to judge.
    EXPECT_EQ(run.board().question, FlashQuestion::None);
    run.engine->questionAnswered(missed);
    EXPECT_EQ(run.engine->values().numCorrect + run.engine->values().numIncorrect, 0);

    // Started again: an answer during the flash counts nothing either.
    run.engine->keyDown(GameKey::Space);
    run.tick();
    run.tick();
    ASSERT_EQ(run.board().state, 3);
    // The right text during the flash is no answer: the question is not up yet.
    run.engine->questionAnswered(run.engine->answerText());
    EXPECT_EQ(run.engine->values().numCorrect, 0);

    // Stopped during the flash: the flash goes at once.
    run.engine->keyDown(GameKey::Space);
    EXPECT_EQ(run.board().state, 0);
    // No sound in the whole test, because no answer was ever judged.
    EXPECT_EQ(run.sounds.played.size(), 0u);
}

TEST(FlashGame, TheFlashStandsInsideTheView)
{
    struct Case {
        const char* what;
        double W, H, w, h;
        int position;
        std::vector<int> draws;
        Rect box;
    };
    // The centred cases draw nothing: (400 − 30) / 2 = 185, and 400.9 by 200.7 gives the same box
    // once cut to whole points. The others draw x, then y: x 299 is held to 300 − 200 − 5 = 95, y
    // 1 to 200 − 20 − 2 = 178, and a text wider than the view goes to 300 − 400 − 5 = −105. Views
    // without a size draw nothing and take 0, 0.
    const std::vector<Case> cases = {
        {"centred", 400, 200, 30, 20, 1, {}, {185, 90, 30, 20}},
        {"centred, cut to whole points", 400.9, 200.7, 30, 20, 1, {}, {185, 90, 30, 20}},
        {"anywhere", 300, 200, 200, 20, 2, {50, 100}, {50, 80, 200, 20}},
        {"held 5 points from the right and inside the top",
         300,
         200,
         200,
         20,
         2,
         {299, 199},
         {95, 0, 200, 20}},
        {"held 2 points above the bottom", 300, 200, 200, 20, 2, {0, 1}, {0, 178, 200, 20}},
        {"wider than the view", 300, 200, 400, 20, 2, {10, 100}, {-105, 80, 400, 20}},
        {"a view without a size", 0, 0, 30, 20, 2, {}, {0, 0, 30, 20}},
        {"a view less than a point wide", 0.5, 200, 30, 20, 2, {}, {0, 0, 30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t next = 0;
        // Hands out the case's draws in order and fails on any draw beyond them; the check after
        // the call fails when a draw was left unused.
        auto draw = [&] {
            EXPECT_LT(next, c.draws.size()) << "a draw too many";
            return next < c.draws.size() ? c.draws[next++] : 0;
        };
        EXPECT_EQ(flashTextBox(c.W, c.H, c.w, c.h, c.position, draw), c.box);
        EXPECT_EQ(next, c.draws.size());
    }

    // In the game, with the measured text and the view's size.
    FlashRun run(4, cards(1));
    run.store([](GameValues& v) { v.options.textPosition = 2; });
    ASSERT_TRUE(run.engine->initialize());
    // Set to no size after initialize(), so the turn places the flash in a 0 by 0 view.
    run.engine->setViewSize(0, 0);
    run.random.script = {0, 1, 2};
    run.untilQuestion();
    // "Front 0" is 7 bytes, so 70 points wide, placed at 0, 0.
    EXPECT_EQ(run.board().flashBox, (Rect{0, 0, 70, 20})) << "an unsized view draws nothing at random";
    run.engine->questionAnswered("Right 0");
    run.engine->setViewSize(400, 200);
    // After the three draws the unsized turn also took, x 399 is held to 400 − 70 − 5 = 325 and y
    // 0 to 200 − 20 − 2 = 178.
    run.random.script = {0, 1, 2, 399, 0};
    run.untilQuestion();
    EXPECT_EQ(run.board().flashBox, (Rect{325, 178, 70, 20}));
}

TEST(FlashGame, ATextWithoutItemsIsRefusedAndAReloadKeepsThePlayableOne)
{
    for (int game : {3, 4}) {
        SCOPED_TRACE(game);
        const char* key = game == 3 ? "TachistoscopeLoadingErr" : "FlashCardLoadingErr";
        // {""} is one empty line, so the defaults are not used and the text has no items.
        FlashRun empty(game, {""});
        EXPECT_FALSE(empty.engine->initialize());
        // The alert is the game's own loading key, one per game.
        EXPECT_EQ(empty.site.alertTexts(), std::vector<std::string>{key});
        EXPECT_TRUE(empty.engine->items().empty());
        empty.engine->keyDown(GameKey::Space);
        EXPECT_EQ(empty.engine->state(), 0) << "nothing to flash, nothing starts";

        FlashRun run(game);
        // A blank first line; then an unclosed quote, which also reports a line error before the
        // loading key.
        run.site.putText(game, "Blank", "\r\nafter a blank first line\r\n");
        run.site.putText(game, "Broken", "\"one\" \"two\r\n");
        ASSERT_TRUE(run.engine->initialize());
        // The name of the playable text, to check that each refusal keeps it.
        const std::string name = run.engine->options().textFile;
        for (const char* bad : {"Blank", "Broken"}) {
            run.site.alerts.shown.clear();
            GameOptionsRecord o = run.engine->options();
            o.textFile = bad;
            // Each refused text leaves the name, the three items and the play as they were.
            run.engine->applyOptions(o);
            const std::vector<std::string> told = bad == std::string("Blank")
                                                      ? std::vector<std::string>{key}
                                                      : std::vector<std::string>{"GameTextLineErr", key};
            EXPECT_EQ(run.site.alertTexts(), told) << bad;
            EXPECT_EQ(run.engine->options().textFile, name);
            EXPECT_EQ(run.engine->items().size(), 3u);
        }
        EXPECT_GT(run.untilQuestion(), 0) << "the old text still plays";
    }
}

TEST(FlashGame, ASetLongerThanItsSlotIsFlashedAndJudgedAsCut)
{
    // 22 euro signs pass the check (22 characters) but take 66 bytes of
    // UTF-8: the slot keeps the 21 whole ones that fit.
    std::string longSet;
    for (int i = 0; i < 22; ++i)
        longSet += "\xe2\x82\xac";
    // 63 bytes are 21 three-byte signs, so the cut falls between characters.
    const std::string kept = longSet.substr(0, 63);
    FlashRun run(3, {"\"" + longSet + "\" \"b\" \"c\" \"d\""});
    run.random.script = {0, 1, 2};
    ASSERT_TRUE(run.engine->initialize());
    run.untilQuestion();
    EXPECT_EQ(run.board().flashText, kept);
    EXPECT_EQ(run.board().choices[0], kept);
    // The cut text is the answer: judging uses what the slot kept, not the line as written.
    run.engine->questionAnswered(kept);
    EXPECT_EQ(run.engine->values().numCorrect, 1);
}

TEST(FlashGame, TenRightAnswersWinAndTheNextFlashUsesTheNewLevel)
{
    FlashRun run;
    ASSERT_TRUE(run.engine->initialize());
    for (int n = 0; n < 10; ++n) {
        run.untilQuestion();
        // Each turn is answered with its right text; the tenth right answer wins.
        run.engine->questionAnswered(run.engine->answerText());
    }
    EXPECT_TRUE(run.engine->completed());
    EXPECT_EQ(run.site.alertTexts(), std::vector<std::string>{"GameCongratulations"});
    // The win moved the game from level 1 to 2, and level 2's values came with it.
    EXPECT_EQ(run.engine->options().gamelevel, 2);
    EXPECT_EQ(run.engine->options().flashTime, 239);
    // The win counts under level 1, the level won, and the turn count starts again.
    EXPECT_EQ(run.engine->values().totalWins[0], 1);
    EXPECT_EQ(run.engine->values().numCorrect, 0);
    // 239 ms: five ticks of flash.
    EXPECT_EQ(run.untilQuestion(), 5);
    // 60000 / 239 is 251 once cut to a whole number.
    EXPECT_EQ(run.board().description.substr(0, 31), "The last flash occurred at 251 ");
}

} // namespace
} // namespace qor
