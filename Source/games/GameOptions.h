#pragma once
// The preset values of every level of every game, the repair of a stored
// options record, and the Search/Scan flash time computed from its text.
//
// Levels 1 to 10 are the challenge levels with the game's own table; the
// custom level 11 starts from the base values (flash and pause 1000 ms, two
// words, width 2, height 1, question type 1, position 1, no repeats).

#include "games/GameRecords.h"

#include <string_view>

namespace qor {

class GameTextFileList;

// The range each option may hold, per game.
struct GameOptionLimits {
    int minFlashTime, maxFlashTime; // milliseconds
    int minDelayTime = 500, maxDelayTime = 5000;
    int minWords = 2, maxWords = 4;
    int minWidth = 1, maxWidth = 3;
    int minHeight = 1, maxHeight = 5;
};

class GameOptions {
public:
    // Level values with the game's defaults: text "# Game Text 1" (game 4
    // "# 01 - US State Capitals 1", game 5 "# Reading 1"), sound on,
    // colour scheme 1.
    static void getDefaultsForGame(int game, int level, GameOptionsRecord& options,
                                   const GameTextFileList* list);
    // Level values keeping the text, the colours and the sound.
    static void getValuesForGame(int game, int level, GameOptionsRecord& options,
                                 const GameTextFileList* list);
    static void getValues(int game, int level, GameOptionsRecord& options, const GameTextFileList* list,
                          bool isDefault);

    static GameOptionLimits limits(int game);
    // Every field within its game's range, the level 1 to 11, the text
    // named.
    static bool optionsInRange(int game, const GameOptionsRecord& options);
    // Repairs a loaded record: a level outside 1 to 11 becomes level 1; any
    // other value out of range brings back the level's values (the text,
    // colours and sound stay when they are valid; an empty text name gets
    // the game's default). True when anything changed.
    static bool validateOptionsForGame(int game, GameOptionsRecord& options, const GameTextFileList* list);

    // Search/Scan: the time for the whole passage at the options' level,
    // from the words and line ends of its text (whole seconds, at least 3).
    static int32_t calculateGameFiveFlashTimeFromGameOptions(const GameOptionsRecord& options,
                                                             const GameTextFileList* list);
    // The same from the counts: words per line held to 1 to 12, a text
    // without line ends counted as one line.
    static int32_t gameFiveFlashTime(int words, int lineEnds, int level);
    // Counts the words and line ends of a text's bytes: a CR is a line end
    // and the byte after it is skipped; runs of bytes that are neither a
    // space nor a CR are words.
    static void countWords(std::string_view bytes, int& words, int& lineEnds);
    // Counts the words of the text the options name (the first text when
    // none matches). False, 0 and 0, when there is no text or it cannot be
    // read ("GameWordFileErr" shown for an unreadable one).
    static bool getNumWords(int& words, int& lineEnds, const GameOptionsRecord& options,
                            const GameTextFileList* list);
};

} // namespace qor
