/*
 * Keeps a working copy of one game's options record and applies the options dialog's rules to it.
 * The constructor takes the text names and the record, and opens at the custom level when the
 * stored level is not 1 to 10. Each setter clamps its edit straight into the copy. Level buttons
 * and the defaults reload values through GameOptions::getValues. getGameOptions returns the copy
 * with the custom level and the selected text name applied. The text list is held by reference, so
 * it must outlive the model.
 */
#include "games/GameOptionsModel.h"

#include "games/GameOptions.h"
#include "games/GameTextFiles.h"

#include <algorithm>

namespace qor {

GameOptionsModel::GameOptionsModel(int game, const GameOptionsRecord& options, const GameTextFileList& list)
    : m_game(game), m_list(list), m_names(list.names()), m_opts(options)
{
    // The test shows that a stored name missing from the list gives index 0, the first text.
    m_textIndex = list.indexForTextFile(options.textFile);
    // Level 11 and any stray value such as 0 or 99 all open at the custom level, which is stored
    // as kCustomGameLevel.
    m_custom = options.gamelevel == kCustomGameLevel || options.gamelevel < 1 || options.gamelevel > 10;
    if (m_custom)
        m_opts.gamelevel = kCustomGameLevel;
}

// Controls not named in the switch (text list, level buttons, flash edit, colours, sound) show for
// every game; game 5 swaps the flash label for the answer time label.
bool GameOptionsModel::visible(GameOptionControl c) const
{
    const int g = m_game;
    switch (c) {
    case GameOptionControl::FlashTimeLabel:
        return g != 5;
    case GameOptionControl::DelayTime:
    case GameOptionControl::NumWords:
    case GameOptionControl::Width:
    case GameOptionControl::Height:
        return g == 1 || g == 2;
    case GameOptionControl::QuestionType:
        return g == 3 || g == 4;
    case GameOptionControl::TextPosition:
        return g == 3;
    case GameOptionControl::RepeatWrongAnswers:
        return g == 4;
    case GameOptionControl::AnswerTimeLabel:
        return g == 5;
    default:
        return true;
    }
}

// At a challenge level only the five listed controls are on; all the others follow the custom
// flag.
bool GameOptionsModel::enabled(GameOptionControl c) const
{
    switch (c) {
    case GameOptionControl::TextList:
    case GameOptionControl::ChallengeLevels:
    case GameOptionControl::CustomLevel:
    case GameOptionControl::Colors:
    case GameOptionControl::EnableSound:
        return true;
    default:
        return m_custom;
    }
}

int GameOptionsModel::flashValue() const
{
    // Integer division truncates, so 64500 ms shows as 64 seconds.
    return m_game == 5 ? m_opts.flashTime / 1000 : m_opts.flashTime;
}

void GameOptionsModel::loadLevel(int level, bool defaults)
{
    // With defaults set, the text, colours and sound are reset as well; without it they stay,
    // which is what a level button needs.
    GameOptions::getValues(m_game, level, m_opts, &m_list, defaults);
}

void GameOptionsModel::chooseText(int index)
{
    // An index outside the names, including any index when there are no texts, leaves the
    // selection unchanged.
    if (index < 0 || index >= static_cast<int>(m_names.size()))
        return;
    m_textIndex = index;
    m_opts.textFile = m_list.getCString(kGameTextFileField, index);
    // Search/Scan's flash time depends on the chosen text, so a new text recomputes it; the test's
    // short text gives 3 seconds.
    if (m_game == 5)
        m_opts.flashTime = GameOptions::calculateGameFiveFlashTimeFromGameOptions(m_opts, &m_list);
}

void GameOptionsModel::chooseLevel(int level)
{
    // Only challenge levels are accepted here; a rejected level keeps the current level and custom
    // state.
    if (level < 1 || level > 10)
        return;
    loadLevel(level, false);
    m_custom = false;
}

void GameOptionsModel::chooseCustom()
{
    // The values of the previous level stay until edited; the test still reads level 4's three
    // words after switching.
    m_custom = true;
    m_opts.gamelevel = kCustomGameLevel;
}

void GameOptionsModel::setDefaults()
{
    loadLevel(1, true);
    m_custom = false;
    // Level 1's default text may differ from the one selected, so the index is looked up again.
    m_textIndex = m_list.indexForTextFile(m_opts.textFile);
}

void GameOptionsModel::setFlashValue(int value)
{
    // The clamp works in shown units: for game 5, 0 becomes 1 second and is stored as 1000 ms; for
    // the other games it is 30 to 5000 ms.
    value = std::clamp(value, flashMin(), flashMax());
    m_opts.flashTime = m_game == 5 ? value * 1000 : value;
}

void GameOptionsModel::setDelayTime(int ms)
{
    m_opts.delayTime = std::clamp(ms, kDelayMin, kDelayMax);
}

void GameOptionsModel::setColorItem(int item)
{
    m_opts.colors = item == 0 ? 1 : 2;
}

void GameOptionsModel::setNumWords(int n)
{
    m_opts.numWordsToFlash = static_cast<int16_t>(std::clamp(n, 2, 4));
}

void GameOptionsModel::setWidth(int w)
{
    m_opts.width = std::clamp(w, 1, 3);
}

void GameOptionsModel::setHeight(int h)
{
    m_opts.height = static_cast<int16_t>(std::clamp(h, 1, 5));
}

void GameOptionsModel::setQuestionType(int t)
{
    m_opts.questionType = std::clamp(t, 1, 2);
}

void GameOptionsModel::setTextPosition(int p)
{
    m_opts.textPosition = std::clamp(p, 1, 2);
}

void GameOptionsModel::setRepeatWrongAnswers(bool on)
{
    m_opts.repeatWrongAnswers = on ? 1 : 0;
}

void GameOptionsModel::setEnableSound(bool on)
{
    m_opts.bEnableSound = on ? 1 : 0;
}

void GameOptionsModel::ok()
{
    // A flash time computed from a text can exceed the edit's maximum (64 s against 60), so it is
    // clamped once more here.
    setFlashValue(flashValue());
    m_bDone = true;
}

GameOptionsRecord GameOptionsModel::getGameOptions() const
{
    GameOptionsRecord o = m_opts;
    if (m_custom)
        o.gamelevel = kCustomGameLevel;
    // The name is read back from the list, so a stored name missing from it comes back as the
    // first text's name; with no texts the record's own name stays.
    if (m_textIndex >= 0)
        o.textFile = m_list.getCString(kGameTextFileField, m_textIndex);
    return o;
}

} // namespace qor
