/*
 * Builds each game's option values for a level from fixed ten-row tables, checks stored options
 * against per-game limits and repairs them, and computes Search/Scan's (game 5) flash time from
 * the words in its chosen text. getValues lays down base values, overwrites them from the game's
 * table row when the level is 1 to 10, and for game 5 replaces the flash time with one computed by
 * reading the text through the list. validateOptionsForGame uses optionsInRange as a gate and
 * rebuilds through getValues only when it fails.
 */
#include "games/GameOptions.h"

#include "base/Files.h"
#include "games/GameTextFiles.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"

#include <algorithm>
#include <array>

namespace qor {

namespace {

// One row of a level table.
struct LevelRow {
    // Columns in table order; repeat becomes repeatWrongAnswers, 0 or 1.
    int flashTime, delayTime, words, width, height, questionType, textPosition, repeat;
};

using LevelTable = std::array<LevelRow, 10>;

// Row index is level minus one, so row 0 is level 1.
constexpr LevelTable kEyeSpan = {{
    {1000, 1000, 2, 2, 1, 1, 1, 0},
    {978, 978, 2, 2, 1, 1, 1, 0},
    {956, 956, 2, 2, 1, 1, 1, 0},
    {934, 934, 3, 2, 2, 1, 1, 0},
    {912, 912, 3, 2, 2, 1, 1, 0},
    {890, 890, 3, 3, 3, 1, 1, 0},
    {868, 868, 3, 3, 3, 1, 1, 0},
    {846, 846, 4, 3, 4, 1, 1, 0},
    {824, 824, 4, 3, 4, 1, 1, 0},
    {800, 800, 4, 3, 5, 1, 1, 0},
}};

constexpr LevelTable kEyeSpanComp = {{
    {4000, 1000, 3, 2, 1, 1, 1, 0},
    {3778, 978, 3, 2, 1, 1, 1, 0},
    {3556, 956, 3, 2, 1, 1, 1, 0},
    {3334, 934, 3, 2, 2, 1, 1, 0},
    {3112, 912, 3, 2, 2, 1, 1, 0},
    {2890, 890, 4, 3, 3, 1, 1, 0},
    {2668, 868, 4, 3, 3, 1, 1, 0},
    {2446, 846, 4, 3, 4, 1, 1, 0},
    {2224, 824, 4, 3, 4, 1, 1, 0},
    {2000, 800, 4, 3, 5, 1, 1, 0},
}};

constexpr LevelTable kTachistoscope = {{
    {250, 1000, 2, 2, 1, 1, 1, 0},
    {239, 1000, 2, 2, 1, 1, 1, 0},
    {228, 1000, 2, 2, 1, 1, 1, 0},
    {217, 1000, 2, 2, 1, 1, 1, 0},
    {205, 1000, 2, 2, 1, 1, 1, 0},
    {194, 1000, 2, 2, 1, 2, 2, 0},
    {183, 1000, 2, 2, 1, 2, 2, 0},
    {172, 1000, 2, 2, 1, 2, 2, 0},
    {161, 1000, 2, 2, 1, 2, 2, 0},
    {150, 1000, 2, 2, 1, 2, 2, 0},
}};

constexpr LevelTable kFlashCard = {{
    {995, 1000, 2, 2, 1, 1, 1, 1},
    {940, 1000, 2, 2, 1, 1, 1, 1},
    {885, 1000, 2, 2, 1, 1, 1, 1},
    {830, 1000, 2, 2, 1, 1, 1, 1},
    {775, 1000, 2, 2, 1, 1, 1, 1},
    {720, 1000, 2, 2, 1, 2, 1, 1},
    {665, 1000, 2, 2, 1, 2, 1, 1},
    {610, 1000, 2, 2, 1, 2, 1, 1},
    {555, 1000, 2, 2, 1, 2, 1, 0},
    {500, 1000, 2, 2, 1, 2, 1, 0},
}};

// Search/Scan's flash time is computed; the rest are the base values.
constexpr LevelTable kSearchScan = {{
    {1000, 1000, 2, 2, 1, 1, 1, 0},
    {1000, 1000, 2, 2, 1, 1, 1, 0},
    {1000, 1000, 2, 2, 1, 1, 1, 0},
    {1000, 1000, 2, 2, 1, 1, 1, 0},
    {1000, 1000, 2, 2, 1, 1, 1, 0},
    {1000, 1000, 2, 2, 1, 1, 1, 0},
    {1000, 1000, 2, 2, 1, 1, 1, 0},
    {1000, 1000, 2, 2, 1, 1, 1, 0},
    {1000, 1000, 2, 2, 1, 1, 1, 0},
    {1000, 1000, 2, 2, 1, 1, 1, 0},
}};

// Any game number other than 1 to 5 gets nullptr, and getValues then keeps only its base values.
const LevelTable* tableFor(int game)
{
    switch (game) {
    case 1:
        return &kEyeSpan;
    case 2:
        return &kEyeSpanComp;
    case 3:
        return &kTachistoscope;
    case 4:
        return &kFlashCard;
    case 5:
        return &kSearchScan;
    default:
        return nullptr;
    }
}

// Both ends are inclusive.
bool within(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

} // namespace

// Unlike getValuesForGame, this also resets the text name, sound and colours.
void GameOptions::getDefaultsForGame(int game, int level, GameOptionsRecord& options,
                                     const GameTextFileList* list)
{
    getValues(game, level, options, list, true);
}

void GameOptions::getValuesForGame(int game, int level, GameOptionsRecord& options,
                                   const GameTextFileList* list)
{
    getValues(game, level, options, list, false);
}

void GameOptions::getValues(int game, int level, GameOptionsRecord& options, const GameTextFileList* list,
                            bool isDefault)
{
    // Only defaults overwrite the name, sound and colours, so changing level keeps the reader's
    // choices there.
    if (isDefault) {
        options.textFile = GameTextFileUtils::defaultTextName(game);
        options.bEnableSound = 1;
        options.colors = 1;
    }
    // The level is stored even outside 1 to 10; the table lookup is then skipped and the base
    // values stand.
    options.gamelevel = static_cast<int16_t>(level);
    options.height = 1;
    options.questionType = 1;
    options.repeatWrongAnswers = 0;
    options.textPosition = 1;
    options.width = 2;
    options.numWordsToFlash = 2;
    options.flashTime = 1000;
    options.delayTime = 1000;

    const LevelTable* table = tableFor(game);
    if (table && level >= 1 && level <= 10) {
        const LevelRow& r = (*table)[static_cast<size_t>(level - 1)];
        options.flashTime = r.flashTime;
        options.delayTime = r.delayTime;
        options.numWordsToFlash = static_cast<int16_t>(r.words);
        options.width = r.width;
        options.height = static_cast<int16_t>(r.height);
        options.questionType = r.questionType;
        options.textPosition = r.textPosition;
        options.repeatWrongAnswers = static_cast<uint8_t>(r.repeat);
    }
    // With a null or empty list the word count is 0, which gives 3000 ms.
    if (game == 5)
        options.flashTime = calculateGameFiveFlashTimeFromGameOptions(options, list);
}

GameOptionLimits GameOptions::limits(int game)
{
    GameOptionLimits l{};
    if (game == 5) {
        // Computed from the passage, so only a floor and a day's ceiling.
        l.minFlashTime = 1000;
        // 86,400,000 ms.
        l.maxFlashTime = 24 * 3600 * 1000;
    } else {
        l.minFlashTime = 30;
        l.maxFlashTime = 5000;
    }
    return l;
}

bool GameOptions::optionsInRange(int game, const GameOptionsRecord& o)
{
    GameOptionLimits l = limits(game);
    // Levels up to kCustomGameLevel pass, though the tables cover only 1 to 10; an empty text name
    // fails.
    return within(o.gamelevel, 1, kCustomGameLevel) && !o.textFile.empty() &&
           within(o.flashTime, l.minFlashTime, l.maxFlashTime) &&
           within(o.delayTime, l.minDelayTime, l.maxDelayTime) &&
           within(o.numWordsToFlash, l.minWords, l.maxWords) && within(o.width, l.minWidth, l.maxWidth) &&
           within(o.height, l.minHeight, l.maxHeight) && within(o.questionType, 1, 2) &&
           within(o.textPosition, 1, 2) && o.repeatWrongAnswers <= 1 && o.bEnableSound <= 1;
}

bool GameOptions::validateOptionsForGame(int game, GameOptionsRecord& o, const GameTextFileList* list)
{
    // False means o is unchanged; true means it was replaced.
    if (optionsInRange(game, o))
        return false;
    // A stored level in range is kept; one out of range, such as 99, falls back to 1.
    const int level = within(o.gamelevel, 1, kCustomGameLevel) ? o.gamelevel : 1;
    GameOptionsRecord repaired = o;
    // Called with a null list so the text file is not read here; game 5's real flash time is
    // computed below with the caller's list.
    getValues(game, level, repaired, nullptr, false);
    if (repaired.textFile.empty())
        repaired.textFile = GameTextFileUtils::defaultTextName(game);
    if (repaired.bEnableSound > 1)
        repaired.bEnableSound = 1;
    if (game == 5)
        repaired.flashTime = calculateGameFiveFlashTimeFromGameOptions(repaired, list);
    o = repaired;
    return true;
}

// --- Search/Scan's flash time ----------------------------------------------------------

void GameOptions::countWords(std::string_view bytes, int& words, int& lineEnds)
{
    words = 0;
    lineEnds = 0;
    bool inWord = false;
    // Only a space or a CR ends a word; any other byte starts or continues one.
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r') {
            ++lineEnds;
            inWord = false;
            // This skips the LF of a CRLF: "cat dog\r\nsun" gives 3 words and 1 line end.
            ++i; // the byte after a CR is skipped unread
        } else if (c == ' ') {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++words;
        }
    }
}

int32_t GameOptions::gameFiveFlashTime(int words, int lineEnds, int level)
{
    words = std::max(words, 0);
    // Words per line, held between 1 and 12; with no line ends the divisor is 1.
    int perLine = std::clamp(words / std::max(lineEnds, 1), 1, 12);
    int64_t L = level;
    // Example: level 1, 100 words, 10 line ends gives perLine 10, rate 200 + 9*9 = 281, perMinute
    // 28100/60 = 468, and ms (10000/468)*1000 = 21000.
    int64_t rate = 33 * L + 167 + ((33 * L + 67) / 11) * (perLine - 1);
    int64_t perMinute = std::max<int64_t>((100 * rate) / 60, 1);
    int64_t ms = ((100 * static_cast<int64_t>(words)) / perMinute) * 1000;
    // Short texts, down to 0 words, get 3000 ms.
    if (ms < 2993)
        ms = 3000;
    // Capped at the largest whole-second value an int32 holds, 2147483000.
    return static_cast<int32_t>(std::min<int64_t>(ms, INT32_MAX / 1000 * 1000));
}

bool GameOptions::getNumWords(int& words, int& lineEnds, const GameOptionsRecord& options,
                              const GameTextFileList* list)
{
    words = 0;
    lineEnds = 0;
    // Leaves both counts 0, so the flash time becomes 3000 ms.
    if (!list || list->getListCount() == 0)
        return false;
    int index = list->indexForTextFile(options.textFile);
    std::string bytes;
    // At most kGameTextMaxBytes are read; on failure a critical alert is shown and the counts stay
    // 0.
    if (fs::readFile(list->getFSRefAtIndex(index), bytes, kGameTextMaxBytes) != fs::kNoErr) {
        QorAlert::message(MessageTables::localizedString("GameWordFileErr", table::kError), kAlertOK,
                          kSeverityCritical);
        return false;
    }
    countWords(bytes, words, lineEnds);
    return true;
}

int32_t GameOptions::calculateGameFiveFlashTimeFromGameOptions(const GameOptionsRecord& options,
                                                               const GameTextFileList* list)
{
    int words = 0;
    int lineEnds = 0;
    // The result is ignored: on failure the counts stay 0 and the 3000 ms floor applies.
    getNumWords(words, lineEnds, options, list);
    return gameFiveFlashTime(words, lineEnds, options.gamelevel);
}

} // namespace qor
