// Search/Scan on a fake clock and a fixed-width measurer: the layout into
// pages, the word to find, the hit test, turns, clicks, the time, pages,
// wins, and the texts it refuses.
#include "games/SearchScanGame.h"

#include "base/Clock.h"
#include "games/GameDatabase.h"
#include "games/GameOptions.h"
#include "games/GamesTestSupport.h"
#include "shell/NotificationBus.h"

#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

using testing_games::crlfLines;
using testing_games::FixedMeasurer;
using testing_games::GameSite;
using testing_games::RecordingSounds;
using testing_games::ScriptedRandom;

// Splits a text into tokens as game 5 parses it, so the layout and word tests need no site on
// disk.
std::vector<GameItem> tokens(const std::string& text)
{
    std::vector<GameItem> items;
    parseGameText(5, text, items);
    return items;
}

// --- layout ------------------------------------------------------------------------------

TEST(SearchScanLayout, PlacesTokensInLinesAndPages)
{
    using P = TokenPlace;
    struct Case {
        const char* what;
        std::string text;
        Rect bounds;
        double lineHeight;
        std::vector<TokenPlace> places;
        int pages;
    };
    // 10 points a byte. A 108 x 58 view: usable width 100; with lines of 20
    // points, (58 - 8) / 20 = 2 lines a page.
    const Rect view{0, 0, 108, 58};
    const Case cases[] = {
        {"words and spaces side by side, spaces taking room",
         "abc  defg",
         view,
         20,
         {P{4, 4, 34, 24, 1}, P{34, 4, 54, 24, 1}, P{54, 4, 94, 24, 1}},
         1},
        {"a token ending exactly at the usable width (94) stays",
         "a bcdefgh",
         Rect{0, 0, 102, 58},
         20,
         {P{4, 4, 14, 24, 1}, P{14, 4, 24, 24, 1}, P{24, 4, 94, 24, 1}},
         1},
        {"one point more (93) and it starts the next line",
         "a bcdefgh",
         Rect{0, 0, 101, 58},
         20,
         {P{4, 4, 14, 24, 1}, P{14, 4, 24, 24, 1}, P{4, 24, 74, 44, 1}},
         1},
        {"a run of spaces at the start of a line takes room",
         "abcdefgh   ab",
         view,
         20,
         {P{4, 4, 84, 24, 1}, P{4, 24, 34, 44, 1}, P{34, 24, 54, 44, 1}},
         1},
        {"a line end starts a line and has no place",
         "ab\r\ncd",
         view,
         20,
         {P{4, 4, 24, 24, 1}, P{}, P{4, 24, 24, 44, 1}},
         1},
        {"the third line starts page 2 at the top",
         "a\r\nb\r\nc",
         view,
         20,
         {P{4, 4, 14, 24, 1}, P{}, P{4, 24, 14, 44, 1}, P{}, P{4, 4, 14, 24, 2}},
         2},
        {"line ends after the last word start no page",
         "a\r\nb\r\n\r\n\r\n",
         view,
         20,
         {P{4, 4, 14, 24, 1}, P{}, P{4, 24, 14, 44, 1}, P{}, P{}, P{}},
         1},
        {"the bounds' origin moves every box",
         "ab",
         Rect{30, 50, 108, 58},
         20,
         {P{34, 54, 54, 74, 1}},
         1},
        {"a word wider than the line stays on its own line",
         "a " + std::string(12, 'w') + " b",
         view,
         20,
         {P{4, 4, 14, 24, 1}, P{14, 4, 24, 24, 1}, P{4, 24, 124, 44, 1}, P{4, 4, 14, 24, 2},
          P{14, 4, 24, 24, 2}},
         2},
        {"a line height of 0 counts as 1 point",
         "a\r\nb",
         view,
         0,
         {P{4, 4, 14, 5, 1}, P{}, P{4, 5, 14, 6, 1}},
         1},
        {"an unsized view: one line a page, every token on its own",
         "ab cd",
         Rect{},
         20,
         {P{4, 4, 24, 24, 1}, P{4, 4, 14, 24, 2}, P{4, 4, 24, 24, 3}},
         3},
        {"an empty list gives one page", "", view, 20, {}, 1},
    };
    // Each case lays out through the overload that measures first. It compares every box, the
    // empty boxes of line breaks included, and the page count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedMeasurer m(10, c.lineHeight);
        const std::vector<GameItem> items = tokens(c.text);
        SearchScanLayout layout = layoutSearchScanText(items, c.bounds, m);
        EXPECT_EQ(layout.places, c.places);
        EXPECT_EQ(layout.pages, c.pages);
    }
}

TEST(SearchScanLayout, LinesPerPageFollowTheHeight)
{
    struct Case {
        Rect bounds;
        double lineHeight;
        int linesPerPage;
        double usedLineHeight;
    };
    // The usable height is the height less 8, cut to a whole point. 67.9 gives 59, and 59 / 20 =
    // 2.95 gives 2 lines; 68 gives 60, so 3 lines. A line of 19.7 is used as 19, and 60 / 19 gives
    // 3. A 20-high view leaves 12, less than a line, so 1. A 0.4 line counts as 1 point, so 500
    // lines. A negative view gives 1.
    for (const Case& c : {Case{{0, 0, 200, 58}, 20, 2, 20}, Case{{0, 0, 200, 67.9}, 20, 2, 20},
                          Case{{0, 0, 200, 68}, 20, 3, 20}, Case{{0, 0, 200, 68}, 19.7, 3, 19},
                          Case{{0, 0, 200, 20}, 20, 1, 20}, Case{{0, 0, 200, 508}, 0.4, 500, 1},
                          Case{{0, 0, -5, -5}, 20, 1, 20}}) {
        FixedMeasurer m(10, c.lineHeight);
        SearchScanLayout layout = layoutSearchScanText(tokens("a"), c.bounds, m);
        EXPECT_EQ(layout.linesPerPage, c.linesPerPage) << c.bounds.height << " " << c.lineHeight;
        EXPECT_EQ(layout.lineHeight, c.usedLineHeight);
    }
}

// --- the word to find and the hit test ------------------------------------------------

TEST(SearchScanWord, SkipsSpacesAndLineEndsWrappingAround)
{
    // Tokens: 0 "  ", 1 CR, 2 "ab", 3 " ", 4 "cd", 5 CR.
    const std::vector<GameItem> items = tokens("  \r\nab cd\r\n");
    ASSERT_EQ(items.size(), 6u);
    // Start 3 is the space before "cd" and finds 4. Start 5 is the last line break, so the walk
    // wraps past 0 and 1 to 2. 6 and 6001 reduce to 0 and 1, and 9 reduces to 3.
    const std::pair<int64_t, int> cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 4},
                                             {5, 2}, {6, 2}, {9, 4}, {6001, 2}};
    for (auto [start, index] : cases)
        EXPECT_EQ(searchScanWordIndex(items, start), index) << start;
    EXPECT_EQ(searchScanWordIndex({}, 7), -1);
    // Only blanks (a list the loader would refuse): the item at the start.
    std::vector<GameItem> blanks(3);
    for (auto& b : blanks)
        b.setSlot(7, " ");
    // 4 % 3 is 1, and with no word anywhere the walk ends back at item 1.
    EXPECT_EQ(searchScanWordIndex(blanks, 4), 1);
}

TEST(SearchScanHit, FirstInListOrderOnTheCurrentPageOnly)
{
    using P = TokenPlace;
    const std::vector<TokenPlace> places = {
        P{0, 0, 10, 10, 2},   // 0: another page
        P{},                  // 1: a line end
        P{0, 0, 10, 10, 1},   // 2
        P{5, 0, 20, 10, 1},   // 3: overlaps 2
        P{20, 0, 30, 10, 1},  // 4: touches 3 at x = 20
    };
    struct Case {
        int page;
        double x, y;
        int hit;
    };
    // At x 7, boxes 2 and 3 both hold the point and 2 comes first. At x 20, box 3 ends and box 4
    // begins, because right and bottom edges are excluded; that is also why x 30 and y 10 miss.
    // Page 0 is refused outright, and the line end's page 0 never matches a shown page.
    for (const Case& c : {Case{1, 7, 5, 2}, Case{1, 12, 5, 3}, Case{1, 20, 5, 4}, Case{1, 0, 0, 2},
                          Case{1, 30, 5, -1}, Case{1, 5, 10, -1}, Case{2, 5, 5, 0}, Case{2, 25, 5, -1},
                          Case{0, 0, 0, -1}, Case{3, 5, 5, -1}})
        EXPECT_EQ(searchScanHit(places, c.page, c.x, c.y), c.hit) << c.page << " " << c.x << "," << c.y;
}

// --- turns -----------------------------------------------------------------------------

// The passage, 10 points a byte, lines of 20 points, in a 308 x 58 view: a
// usable width of 300 and two lines a page.
const std::string kPassage = crlfLines({"The lamp is lit.", "A dog ran by the Lamp.", "dog."});

// Puts the text in game 5's folder as "# Reading 1" and builds the engine on the fake clock with a
// measurer of 10 points a byte and 20-point lines. It sets the view bounds before any test calls
// initialize.
struct ScanRun {
    explicit ScanRun(const std::string& text = kPassage, Rect bounds = Rect{0, 0, 308, 58})
    {
        site.putText(5, "# Reading 1", text);
        engine = std::make_unique<SearchScanGame>(
            GameSetup{site.external, site.user, &clock, &random, &sounds, &bus},
            std::make_unique<FixedMeasurer>(10, 20));
        engine->setViewBounds(bounds);
    }
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            // 50 ms a tick: 20 ticks are a second, so 30 ticks are half of a 3-second turn.
            clock.advanceMicroseconds(50000);
            engine->tick();
        }
    }
    // Space and the ticks until the passage shows.
    void showPassage()
    {
        ASSERT_TRUE(engine->keyDown(GameKey::Space));
        // Space asks for the start, and the two ticks carry the engine into the showing state,
        // which the next line checks.
        tick(2);
        ASSERT_EQ(engine->board().state, 3);
    }
    // The index of the first token, from `from` on, whose text is `text`.
    int find(std::string_view text, int from = 0) const
    {
        for (int i = from; i < static_cast<int>(engine->items().size()); ++i)
            if (engine->tokenText(i) == text)
                return i;
        return -1;
    }
    // A click in the middle of a token's box (its page must show).
    bool clickOn(int index)
    {
        const TokenPlace& p = engine->places().at(static_cast<size_t>(index));
        return engine->click((p.left + p.right) / 2, (p.top + p.bottom) / 2);
    }
    // Finds the token `text` on whatever page it is, turns to it, clicks.
    bool clickWord(std::string_view text)
    {
        const int i = find(text);
        EXPECT_GE(i, 0) << text;
        const int page = engine->places().at(static_cast<size_t>(i)).page;
        // At most 10 tries, because outside a running turn incrementPage leaves the page as it is
        // and the loop must still end.
        for (int n = 0; n < 10 && engine->board().curPage < page; ++n)
            engine->incrementPage(1);
        return clickOn(i);
    }

    GameSite site;
    FakeClock clock;
    ScriptedRandom random;
    RecordingSounds sounds;
    NotificationBus bus;
    std::unique_ptr<SearchScanGame> engine;
};

TEST(SearchScanGame, ATurnAnnouncesTheWordShowsThePassageAndJudgesAClickOneTickLate)
{
    ScanRun run;
    // Tick 5 of the clock starts the walk at token 5, "lit.".
    run.clock.advanceTicks(5);
    ASSERT_TRUE(run.engine->initialize());
    SearchScanGame& g = *run.engine;
    EXPECT_EQ(g.windowTitle(), "Search/Scan Game - Text: # Reading 1");
    EXPECT_EQ(g.searchWord(), "lit.");
    EXPECT_EQ(g.board().description, "You will be searching for \"lit.\".\nPress Space Bar when ready.");
    EXPECT_TRUE(g.board().descriptionShown);
    EXPECT_EQ(g.board().state, 0);
    EXPECT_FALSE(g.board().pageButtonsEnabled);
    EXPECT_FALSE(g.board().progressShown);
    EXPECT_EQ(g.pageCount(), 2);
    // Level 1 of a text of 11 words in 3 lines: the minimum of 3 seconds.
    EXPECT_EQ(g.options().flashTime, 3000);

    EXPECT_FALSE(run.clickWord("lit.")) << "no answer before the passage shows";
    run.showPassage();
    EXPECT_EQ(g.board().curPage, 1);
    EXPECT_FALSE(g.board().descriptionShown);
    EXPECT_TRUE(g.board().progressShown);
    EXPECT_TRUE(g.board().pageButtonsEnabled);
    EXPECT_FALSE(g.board().upPossible);
    // Page 1 of 2: nothing above it, one page below.
    EXPECT_TRUE(g.board().downPossible);
    EXPECT_FALSE(g.optionsEnabled());
    run.tick(30); // 1.5 of the 3 seconds
    EXPECT_EQ(g.board().progressPercent, 50);
    EXPECT_TRUE(g.keyDown(GameKey::Space));
    EXPECT_EQ(g.state(), 3) << "Space does not stop a turn";

    // A click on blank room after the last word of a line does nothing.
    const TokenPlace& lit = g.places().at(static_cast<size_t>(run.find("lit.")));
    // "lit." ends at x 164, and 30 points further along its line no token has a box. The hit test
    // finds nothing and the turn goes on.
    EXPECT_FALSE(g.click(lit.right + 30, lit.top + 5));
    EXPECT_EQ(g.state(), 3);
    ASSERT_TRUE(run.clickWord("lit."));
    EXPECT_EQ(g.state(), 5);
    EXPECT_TRUE(g.board().doingOutline);
    EXPECT_EQ(g.board().outlineIdx, run.find("lit."));
    // The first tick in state 5 changes no score and keeps the board in its showing state. The
    // second tick judges, plays the sound, stops the turn and announces the next word.
    run.tick();
    EXPECT_EQ(g.values().numCorrect, 0) << "the marked word stays up for one tick";
    EXPECT_EQ(g.board().state, 3);
    run.tick();
    EXPECT_EQ(g.values().numCorrect, 1);
    EXPECT_EQ(g.shownCorrect(), 1);
    EXPECT_EQ(g.smileyCount(), 1);
    EXPECT_EQ(run.sounds.played, std::vector<GameSound>{GameSound::Correct});
    EXPECT_EQ(g.state(), 0);
    EXPECT_EQ(g.board().state, 0);
    EXPECT_FALSE(g.board().progressShown);
    EXPECT_FALSE(g.board().pageButtonsEnabled);
    EXPECT_FALSE(g.board().doingOutline);
    EXPECT_TRUE(g.board().descriptionShown);
    EXPECT_TRUE(g.optionsEnabled());
    // The next word comes from the clock at the judging tick.
    EXPECT_EQ(g.searchWord(), g.tokenText(searchScanWordIndex(g.items(), run.clock.ticks())));
}

TEST(SearchScanGame, ClicksAreJudgedByTheWholeTokenIgnoringCase)
{
    struct Case {
        const char* what;
        int64_t ticks; // picks the word to find
        const char* word;
        const char* clicked;
        bool right;
    };
    // Tokens: 0 The, 2 lamp, 4 is, 6 lit., 7 CR, 8 A, 10 dog, 12 ran, 14 by,
    // 16 the, 18 Lamp., 19 CR, 20 dog., 21 CR.
    const Case cases[] = {
        {"the word itself", 2, "lamp", "lamp", true},
        {"another occurrence in another case", 0, "The", "the", true},
        {"punctuation belongs to the word", 20, "dog.", "dog", false},
        {"and the other way round", 10, "dog", "dog.", false},
        {"a run of spaces never matches", 2, "lamp", " ", false},
        {"the word on page 2", 20, "dog.", "dog.", true},
    };
    // The clock's tick count is the walk's start: 2 picks "lamp", 0 picks "The", 10 picks "dog"
    // and 20 picks "dog.". clickWord clicks the first token with the given text, so "the" is token
    // 16 and "dog." is token 20 on page 2. A match needs the whole token, letter case aside.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanRun run;
        run.clock.advanceTicks(c.ticks);
        ASSERT_TRUE(run.engine->initialize());
        EXPECT_EQ(run.engine->searchWord(), c.word);
        run.showPassage();
        ASSERT_TRUE(run.clickWord(c.clicked));
        // One tick records the answer and the next one judges it.
        run.tick(2);
        EXPECT_EQ(run.engine->values().numCorrect, c.right ? 1 : 0);
        EXPECT_EQ(run.engine->values().numIncorrect, c.right ? 0 : 1);
    }
}

// Letter case is folded as the views show the text: UTF-8 first, Mac OS
// Roman second.
TEST(SearchScanGame, LetterCaseIsFoldedAsTheTextIsShown)
{
    struct Case {
        const char* what;
        std::string text; // the word to find first, the word clicked third
        bool right;
    };
    const Case cases[] = {
        {"UTF-8", "\xc3\x89" "clair \xc3\xa9" "clair", true},
        {"Mac OS Roman", "\x83" "clair \x8e" "clair", true},
        {"another letter", "\xc3\x89" "clair \xc3\xa8" "clair", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanRun run(crlfLines({c.text}), Rect{0, 0, 608, 58});
        ASSERT_TRUE(run.engine->initialize());
        EXPECT_EQ(run.engine->searchWord(), run.engine->tokenText(0));
        run.showPassage();
        ASSERT_TRUE(run.clickOn(2));
        run.tick(2);
        EXPECT_EQ(run.engine->values().numCorrect, c.right ? 1 : 0);
        EXPECT_EQ(run.engine->values().numIncorrect, c.right ? 0 : 1);
    }
}

// The widths are measured once a text: a resize only places the tokens
// again, however long the passage.
TEST(SearchScanGame, EachTokenIsMeasuredOnceATextNotAtEveryResize)
{
    struct CountingMeasurer final : GameTextMeasurer {
        double textWidth(std::string_view bytes) override
        {
            ++widths;
            return 10.0 * static_cast<double>(bytes.size());
        }
        double textHeight(std::string_view) override
        {
            ++heights;
            return 20;
        }
        int widths = 0;
        int heights = 0;
    };
    GameSite site;
    site.putText(5, "# Reading 1", kPassage);
    FakeClock clock;
    auto owned = std::make_unique<CountingMeasurer>();
    CountingMeasurer& m = *owned;
    // No random source, sound player or bus, because this test only counts how often the measurer
    // is called.
    SearchScanGame g(GameSetup{site.external, site.user, &clock, nullptr, nullptr, nullptr}, std::move(owned));
    g.setViewBounds(Rect{0, 0, 308, 58});
    ASSERT_TRUE(g.initialize());
    // 22 tokens, 3 of them line ends.
    EXPECT_EQ(m.widths, 19);
    EXPECT_EQ(m.heights, 1);
    EXPECT_EQ(g.pageCount(), 2);
    // Four resizes, the last to 108 points wide, place the tokens again from the stored widths. At
    // 100 usable points the passage takes three pages, and no width or height is measured again.
    for (double w : {608.0, 308.0, 1000.0, 108.0})
        g.setViewBounds(Rect{0, 0, w, 58});
    FixedMeasurer fixed(10, 20);
    const SearchScanLayout narrow = layoutSearchScanText(g.items(), Rect{0, 0, 108, 58}, fixed);
    EXPECT_EQ(g.places(), narrow.places) << "laid out again for the new width";
    EXPECT_EQ(g.pageCount(), 3);
    EXPECT_EQ(m.widths, 19);
    EXPECT_EQ(m.heights, 1);
    // A new text is measured anew.
    g.applyOptions(g.options());
    EXPECT_EQ(m.widths, 38);
}

TEST(SearchScanGame, OneAnswerATurnALaterClickChangesNothing)
{
    ScanRun run;
    run.clock.advanceTicks(2); // "lamp"
    ASSERT_TRUE(run.engine->initialize());
    SearchScanGame& g = *run.engine;
    run.showPassage();
    // "is" is not "lamp", so this first answer is wrong, and it is the one that counts.
    ASSERT_TRUE(run.clickWord("is"));
    const int wrong = g.board().outlineIdx;
    // Before the verdict and on the tick that only records it.
    EXPECT_FALSE(run.clickWord("lamp"));
    run.tick();
    EXPECT_FALSE(run.clickWord("lamp"));
    EXPECT_EQ(g.board().outlineIdx, wrong);
    run.tick();
    EXPECT_EQ(g.values().numIncorrect, 1);
    EXPECT_EQ(g.values().numCorrect, 0);
    EXPECT_EQ(run.sounds.played, std::vector<GameSound>{GameSound::Incorrect});
    // And after it, until the next Space.
    EXPECT_FALSE(run.clickWord("lamp"));
    // Three more ticks count nothing, since no turn runs.
    run.tick(3);
    EXPECT_EQ(g.values().numCorrect, 0);
}

TEST(SearchScanGame, TimeUpCountsWrong)
{
    ScanRun run;
    ASSERT_TRUE(run.engine->initialize());
    SearchScanGame& g = *run.engine;
    g.applyOptions([&] {
        GameOptionsRecord o = g.options();
        // Sound off, so the judged turn must record no sound.
        o.bEnableSound = 0;
        return o;
    }());
    run.showPassage();
    // The time is up at the very microsecond the engine names.
    const int64_t due = g.nextDueMicros();
    // The turn's time is the 3000 ms flash time, due 3 s from the tick that showed the passage.
    EXPECT_EQ(due, run.clock.microseconds() + 3'000'000);
    // 2.95 s of 3 is 98.3 percent, shown as 98.
    run.tick(59); // 2.95 of 3 seconds
    EXPECT_EQ(g.state(), 3);
    EXPECT_EQ(g.board().progressPercent, 98);
    // One microsecond before the due time the turn still runs. At the due time itself it ends as
    // wrong.
    run.clock.setMicroseconds(due - 1);
    g.tick();
    EXPECT_EQ(g.state(), 3);
    run.clock.setMicroseconds(due);
    g.tick();
    EXPECT_EQ(g.state(), 5);
    // Out of time, the engine has no timer left to wait for.
    EXPECT_EQ(g.nextDueMicros(), GameBase::kNothingDue);
    EXPECT_FALSE(g.board().downPossible);
    EXPECT_FALSE(g.board().upPossible);
    // The passage waits for its verdict: the page keys turn nothing.
    EXPECT_EQ(g.incrementPage(1), 1);
    EXPECT_EQ(g.board().curPage, 1);
    EXPECT_FALSE(g.board().downPossible);
    EXPECT_FALSE(g.board().upPossible);
    EXPECT_FALSE(run.clickWord(std::string(g.searchWord()))) << "no answer once the time is up";
    run.tick(2);
    EXPECT_EQ(g.values().numIncorrect, 1);
    EXPECT_EQ(g.values().numCorrect, 0);
    EXPECT_TRUE(run.sounds.played.empty()) << "sound off";
    EXPECT_EQ(g.state(), 0);
}

TEST(SearchScanGame, PagesAreHeldToTheFirstAndTheLast)
{
    // Two lines a page: six lines give three pages.
    ScanRun run(crlfLines({"one", "two", "three", "four", "five", "six"}));
    ASSERT_TRUE(run.engine->initialize());
    SearchScanGame& g = *run.engine;
    ASSERT_EQ(g.pageCount(), 3);
    // Before Space the page is 0, set when the word is announced, and it stays 0.
    EXPECT_EQ(g.incrementPage(1), 0) << "no page turns while the word is announced";
    run.showPassage();
    struct Step {
        int step, page;
        bool up, down;
    };
    // Starting from page 1 of 3: -1 stays on 1. +1 twice reaches 3, where down goes off, and
    // another +1 stays on 3. Two -1 steps come back to 1, where up goes off.
    for (const Step& s : {Step{-1, 1, false, true}, Step{1, 2, true, true}, Step{1, 3, true, false},
                          Step{1, 3, true, false}, Step{-1, 2, true, true}, Step{-1, 1, false, true},
                          Step{-1, 1, false, true}}) {
        EXPECT_EQ(g.incrementPage(s.step), s.page);
        EXPECT_EQ(g.board().curPage, s.page);
        EXPECT_EQ(g.board().upPossible, s.up) << s.page;
        EXPECT_EQ(g.board().downPossible, s.down) << s.page;
    }

    // A passage of one page stays there, and down is never possible.
    ScanRun small(crlfLines({"one two"}));
    ASSERT_TRUE(small.engine->initialize());
    small.showPassage();
    EXPECT_EQ(small.engine->pageCount(), 1);
    EXPECT_FALSE(small.engine->board().downPossible);
    EXPECT_EQ(small.engine->incrementPage(1), 1);
    EXPECT_FALSE(small.engine->board().downPossible);
    EXPECT_FALSE(small.engine->board().upPossible);
}

TEST(SearchScanGame, AResizeLaysThePassageOutAgainAndKeepsThePageInRange)
{
    ScanRun run(crlfLines({"one", "two", "three", "four", "five", "six"}));
    ASSERT_TRUE(run.engine->initialize());
    SearchScanGame& g = *run.engine;
    run.showPassage();
    g.incrementPage(1);
    g.incrementPage(1);
    ASSERT_EQ(g.board().curPage, 3);
    // Taller: all six lines on one page.
    g.setViewBounds(Rect{0, 0, 308, 200});
    EXPECT_EQ(g.pageCount(), 1);
    EXPECT_EQ(g.board().curPage, 1);
    EXPECT_FALSE(g.board().downPossible);
    const TokenPlace& six = g.places().at(static_cast<size_t>(run.find("six")));
    EXPECT_EQ(six, (TokenPlace{4, 104, 34, 124, 1}));
    // The word is still found where the new layout put it.
    const std::string word = g.searchWord();
    ASSERT_TRUE(run.clickWord(word));
    run.tick(2);
    EXPECT_EQ(g.values().numCorrect, 1);
}

TEST(SearchScanGame, TenRightAnswersWinAndTheNextLevelTimesTheSamePassage)
{
    std::string text;
    for (int line = 0; line < 3; ++line)
        text += "apple pear plum fig lime kiwi\r\n";
    // A 408 x 208 view: 400 usable points hold each 290-point line, and (208 - 8) / 20 gives 10
    // lines. The passage is one page of 3 × 12 = 36 tokens.
    ScanRun run(text, Rect{0, 0, 408, 208});
    ASSERT_TRUE(run.engine->initialize());
    SearchScanGame& g = *run.engine;
    for (int turn = 0; turn < 10; ++turn) {
        run.showPassage();
        // Each turn's word comes from the clock, and the first token with that exact text is a
        // right answer.
        ASSERT_TRUE(run.clickWord(g.searchWord()));
        run.tick(2);
    }
    // The tenth right answer makes 10 correct against 0 incorrect, which wins. The win brings one
    // congratulations alert (its key, as no table is loaded), level 2, a recorded win and counts
    // started afresh, with the same 36-token passage.
    EXPECT_EQ(run.site.alertTexts(), std::vector<std::string>{"GameCongratulations"});
    EXPECT_EQ(g.options().gamelevel, 2);
    EXPECT_EQ(g.values().totalWins[0], 1);
    EXPECT_EQ(g.values().numCorrect, 0);
    EXPECT_EQ(g.options().flashTime, 3000);
    EXPECT_EQ(g.items().size(), 36u);
    EXPECT_FALSE(g.searchWord().empty());
    EXPECT_TRUE(g.board().descriptionShown);
}

TEST(SearchScanGame, ATextWithNothingToFindIsRefusedWithTheLoadingKey)
{
    // Three texts without a word: runs of spaces and line breaks, two empty lines, and nothing at
    // all.
    for (const std::string& text : {std::string("   \r\n  \r\n"), crlfLines({"", ""}), std::string()}) {
        ScanRun run(text);
        EXPECT_FALSE(run.engine->initialize());
        EXPECT_TRUE(run.engine->items().empty());
        // Without items, Space does not start a turn.
        run.engine->keyDown(GameKey::Space);
        EXPECT_EQ(run.engine->state(), 0) << "nothing to start";
        EXPECT_EQ(run.site.alertTexts(), std::vector<std::string>{"SearchScanLoadingErr"});
    }
}

TEST(SearchScanGame, AFailedReloadKeepsThePassageItsPlacesAndTheWord)
{
    ScanRun run;
    // A second text holding only spaces and a line break, to be chosen after a good start.
    run.site.putText(5, "Blank", "   \r\n");
    run.clock.advanceTicks(2);
    ASSERT_TRUE(run.engine->initialize());
    SearchScanGame& g = *run.engine;
    const auto items = g.items().size();
    const std::vector<TokenPlace> places = g.places();
    const std::string word = g.searchWord();
    GameOptionsRecord o = g.options();
    o.textFile = "Blank";
    // The reload fails. The alert shows, and the text name, tokens, boxes and word of the first
    // text all stay.
    g.applyOptions(o);
    EXPECT_EQ(run.site.alertTexts(), std::vector<std::string>{"SearchScanLoadingErr"});
    EXPECT_EQ(g.options().textFile, "# Reading 1");
    EXPECT_EQ(g.items().size(), items);
    EXPECT_EQ(g.places(), places);
    EXPECT_EQ(g.searchWord(), word);
    // And it still plays.
    run.showPassage();
    ASSERT_TRUE(run.clickWord(word));
    run.tick(2);
    EXPECT_EQ(g.values().numCorrect, 1);
}

TEST(SearchScanGame, LongTokensAreCutAlikeForThePassageAndTheWord)
{
    const std::string longWord(45, 'q');
    ScanRun run(crlfLines({longWord}), Rect{0, 0, 608, 58});
    ASSERT_TRUE(run.engine->initialize());
    SearchScanGame& g = *run.engine;
    // Tokens are cut at 40 bytes, so 45 q give a 40-byte token and a 5-byte token, then the line
    // break.
    ASSERT_EQ(g.items().size(), 3u); // 40 q, 5 q, CR
    EXPECT_EQ(g.searchWord().size(), 40u) << "the walk from tick 0 finds the first piece";
    run.showPassage();
    ASSERT_TRUE(run.clickOn(0));
    run.tick(2);
    EXPECT_EQ(g.values().numCorrect, 1) << "the word to find is the whole token clicked";
}

TEST(SearchScanGame, AnswersFromTheBusAreNotClicks)
{
    ScanRun run;
    ASSERT_TRUE(run.engine->initialize());
    run.showPassage();
    // The bus's answer carries the right word. Yet after three ticks (0.15 s of 3) the turn still
    // shows and no answer is counted.
    run.engine->questionAnswered(run.engine->searchWord());
    run.tick(3);
    EXPECT_EQ(run.engine->state(), 3);
    EXPECT_EQ(run.engine->values().numCorrect, 0);
}

} // namespace
} // namespace qor
