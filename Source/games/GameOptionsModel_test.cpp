// The options dialog's rules: controls per game, enabling, levels, clamps.
#include "games/GameOptionsModel.h"

#include "games/GameOptions.h"
#include "games/GameTextFiles.h"
#include "games/GamesTestSupport.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using testing_games::crlfLines;
using testing_games::GameSite;
using C = GameOptionControl;

// Tests pass a list only for game 5, whose flash time is read from its text.
GameOptionsRecord levelOf(int game, int level, const GameTextFileList* list = nullptr)
{
    GameOptionsRecord o;
    GameOptions::getDefaultsForGame(game, level, o, list);
    return o;
}

TEST(GameOptionsModel, EachGameHidesTheControlsItDoesNotUse)
{
    GameSite site;
    // Every control in the enum; one added there has to be added here to be tested.
    const C all[] = {
        C::TextList,     C::ChallengeLevels, C::CustomLevel,        C::FlashTime,   C::FlashTimeLabel,
        C::DelayTime,    C::Colors,          C::NumWords,           C::Width,       C::Height,
        C::QuestionType, C::TextPosition,    C::RepeatWrongAnswers, C::EnableSound, C::AnswerTimeLabel};
    struct Case {
        int game;
        std::vector<C> hiddenControls;
    };
    // Each game lists only the controls it hides, and every other control must be visible; the
    // lists follow the switch in visible().
    const Case cases[] = {
        {1, {C::QuestionType, C::TextPosition, C::RepeatWrongAnswers, C::AnswerTimeLabel}},
        {2, {C::QuestionType, C::TextPosition, C::RepeatWrongAnswers, C::AnswerTimeLabel}},
        {3, {C::DelayTime, C::NumWords, C::Width, C::Height, C::RepeatWrongAnswers, C::AnswerTimeLabel}},
        {4, {C::DelayTime, C::NumWords, C::Width, C::Height, C::TextPosition, C::AnswerTimeLabel}},
        {5,
         {C::FlashTimeLabel, C::DelayTime, C::NumWords, C::Width, C::Height, C::QuestionType, C::TextPosition,
          C::RepeatWrongAnswers}},
    };
    for (const Case& c : cases) {
        GameTextFileList list(c.game, site.external);
        GameOptionsModel model(c.game, levelOf(c.game, 1), list);
        for (C control : all) {
            bool shouldHide = std::find(c.hiddenControls.begin(), c.hiddenControls.end(), control) !=
                              c.hiddenControls.end();
            EXPECT_EQ(model.visible(control), !shouldHide)
                << "game " << c.game << ", control " << int(control);
        }
    }
}

TEST(GameOptionsModel, TheChallengeBoxIsEnabledAtTheCustomLevelOnly)
{
    GameSite site;
    GameTextFileList list(1, site.external);
    // Level 4 opens as a challenge level, so the challenge box starts disabled.
    GameOptionsModel model(1, levelOf(1, 4), list);
    EXPECT_EQ(model.challengeLevel(), 4);
    const C box[] = {C::FlashTime, C::DelayTime,    C::NumWords,     C::Width,
                     C::Height,    C::QuestionType, C::TextPosition, C::RepeatWrongAnswers};
    for (C c : box)
        EXPECT_FALSE(model.enabled(c));
    for (C c : {C::TextList, C::ChallengeLevels, C::CustomLevel, C::Colors, C::EnableSound})
        EXPECT_TRUE(model.enabled(c));
    model.chooseCustom();
    EXPECT_TRUE(model.customLevel());
    EXPECT_EQ(model.challengeLevel(), 0);
    for (C c : box)
        EXPECT_TRUE(model.enabled(c));
    // 333 ms lies within 30 to 5000, so it is kept as typed.
    model.setWidth(1);
    model.setFlashValue(333);
    GameOptionsRecord o = model.getGameOptions();
    EXPECT_EQ(o.gamelevel, 11);
    EXPECT_EQ(o.width, 1);
    EXPECT_EQ(o.flashTime, 333);
    EXPECT_EQ(o.numWordsToFlash, 3) << "level 4's value stays until changed";

    // A level button brings that level's values and keeps text, colours
    // and sound.
    model.setColorItem(1);
    model.setEnableSound(false);
    // Game 1's level 8 row gives flash 846 and width 3, while colour scheme 2 and sound off carry
    // over from the edits above.
    model.chooseLevel(8);
    EXPECT_FALSE(model.customLevel());
    for (C c : box)
        EXPECT_FALSE(model.enabled(c));
    o = model.getGameOptions();
    EXPECT_EQ(o.gamelevel, 8);
    EXPECT_EQ(o.flashTime, 846);
    EXPECT_EQ(o.width, 3);
    EXPECT_EQ(o.colors, 2);
    EXPECT_EQ(o.bEnableSound, 0);

    model.setDefaults();
    // Unlike a level button, the defaults also reset colours and sound, so the record equals a
    // fresh level 1 default.
    EXPECT_EQ(model.getGameOptions(), levelOf(1, 1));
}

TEST(GameOptionsModel, EditsAreClampedAtOnce)
{
    GameSite site;
    GameTextFileList list(1, site.external);
    // The custom level is used, although the setters clamp the same way at any level.
    GameOptionsModel model(1, levelOf(1, 11), list);
    struct Case {
        int typed, flash, delay;
    };
    // Each case gives the typed value, then the expected flash (30 to 5000) and pause (500 to
    // 5000); 10 and -4 both give 30 and 500, and 6000 gives 5000 for both.
    for (const Case& c : {Case{10, 30, 500}, Case{30, 30, 500}, Case{777, 777, 777}, Case{5000, 5000, 5000},
                          Case{6000, 5000, 5000}, Case{-4, 30, 500}}) {
        model.setFlashValue(c.typed);
        model.setDelayTime(c.typed);
        EXPECT_EQ(model.flashValue(), c.flash) << c.typed;
        EXPECT_EQ(model.delayTime(), c.delay) << c.typed;
    }
    // Each value is outside its range: words 2 to 4, width 1 to 3, height 1 to 5.
    model.setNumWords(9);
    model.setWidth(0);
    model.setHeight(6);
    EXPECT_EQ(model.numWords(), 4);
    EXPECT_EQ(model.width(), 1);
    EXPECT_EQ(model.height(), 5);
}

TEST(GameOptionsModel, SearchScanShowsWholeSecondsAndOkHoldsThemToAMinute)
{
    GameSite site;
    std::string text;
    // Thirty lines of ten words: 300 words and 30 line ends, which is 64 seconds at level 1, above
    // the edit's 60-second maximum.
    for (int line = 0; line < 30; ++line)
        text += "one two three four five six seven eight nine ten\r\n";
    site.putText(5, "# Reading 1", text);
    site.putText(5, "Short", "Just a few words here.\r\n");
    GameTextFileList list(5, site.external);
    GameOptionsModel model(5, levelOf(5, 1, &list), list);
    EXPECT_EQ(model.flashValue(), 64);
    EXPECT_EQ(model.flashMax(), 60);
    // ok() clamps 64 to 60, stored as 60000 ms.
    model.ok();
    EXPECT_TRUE(model.done());
    EXPECT_EQ(model.getGameOptions().flashTime, 60000);
    // Another text recomputes the time.
    model.chooseText(list.findNSFileName("Short"));
    EXPECT_EQ(model.flashValue(), 3);
    EXPECT_EQ(model.getGameOptions().textFile, "Short");
    // 0 is raised to the 1-second minimum and stored as 1000 ms.
    model.setFlashValue(0);
    EXPECT_EQ(model.getGameOptions().flashTime, 1000);
}

TEST(GameOptionsModel, TheTextPopUpShowsTheTextInUseOrTheFirst)
{
    GameSite site;
    // The names come back in list order, which the index checks below rely on.
    site.putText(1, "# Game Text 1", crlfLines({"a b c d"}));
    site.putText(1, "Mine", crlfLines({"a b c d"}));
    GameTextFileList list(1, site.external);
    GameOptionsRecord o = levelOf(1, 2);
    o.textFile = "Mine";
    GameOptionsModel model(1, o, list);
    EXPECT_EQ(model.textNames(), (std::vector<std::string>{"# Game Text 1", "Mine"}));
    EXPECT_EQ(model.textIndex(), 1);
    // A name not in the list selects the first text, and that name is what the model reads back.
    o.textFile = "Gone";
    GameOptionsModel fallback(1, o, list);
    EXPECT_EQ(fallback.textIndex(), 0);
    EXPECT_EQ(fallback.getGameOptions().textFile, "# Game Text 1");
    // A stored level outside 1 to 10 opens on the custom level.
    o.gamelevel = 11;
    EXPECT_TRUE(GameOptionsModel(1, o, list).customLevel());
}

} // namespace
} // namespace qor
