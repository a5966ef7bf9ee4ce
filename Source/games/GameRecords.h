#pragma once
// The stored records of the training games: the 296-byte game options
// record and the 828-byte game values record that a game database file
// ("game<N>.db" in the reader's folder) holds.
//
// Game options record (little-endian, fillers zero):
//
//     0 textFile (256 bytes, zero-terminated, Mac OS Roman)
//   256 gamelevel s16, 2 filler    260 flashTime s32    264 colors s32
//   268 delayTime s32              272 numWordsToFlash s16, 2 filler
//   276 width s32                  280 height s16, 2 filler
//   284 questionType s32           288 textPosition s32
//   292 repeatWrongAnswers u8      293 bEnableSound u8, 2 filler
//
// Game values record:
//
//     0 options (the record above)
//   296 totalWins (11 x s16; entry L-1 counts the wins at level L)
//   318 numIncorrect s16           320 numCorrect s16, 2 filler
//   324 currentTextIdx s32 (-1 before the first item)
//   328 reserve (500 bytes, zero)

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

inline constexpr size_t kGameOptionsRecordSize = 296;
inline constexpr size_t kGameValuesRecordSize = 828;
inline constexpr size_t kGameTextFileField = 256;
inline constexpr int kGameCount = 5;
inline constexpr int kGameLevelCount = 11; // levels 1 to 10 and the custom level 11
inline constexpr int kCustomGameLevel = 11;

struct GameOptionsRecord {
    std::string textFile; // Mac OS Roman, at most 255 bytes
    int16_t gamelevel = 0;
    int32_t flashTime = 0; // milliseconds
    int32_t colors = 0;    // 1 black on white, else yellow on black
    int32_t delayTime = 0; // milliseconds
    int16_t numWordsToFlash = 0;
    int32_t width = 0;
    int16_t height = 0;
    int32_t questionType = 0; // 1 pick from choices, 2 type the answer
    int32_t textPosition = 0;
    uint8_t repeatWrongAnswers = 0;
    uint8_t bEnableSound = 0;

    bool operator==(const GameOptionsRecord&) const = default;
};

struct GameValues {
    GameOptionsRecord options;
    std::array<int16_t, kGameLevelCount> totalWins{};
    int16_t numIncorrect = 0;
    int16_t numCorrect = 0;
    int32_t currentTextIdx = -1;

    bool operator==(const GameValues&) const = default;
};

// Adds one answer to a stored count, which stops at the largest value its
// two bytes hold instead of wrapping to a negative count.
inline void countAnswer(int16_t& count)
{
    if (count < INT16_MAX)
        ++count;
}

// The 296 bytes of an options record; a longer text name is cut to 255 bytes.
std::string encodeGameOptions(const GameOptionsRecord& options);
// Reads an options record from the first 296 bytes; missing bytes read as
// zero. The text name always ends inside its field.
GameOptionsRecord decodeGameOptions(std::string_view bytes);

// The 828 bytes of a values record, the reserve zero.
std::string encodeGameValues(const GameValues& values);
// Reads a values record; false (and `out` untouched) unless `bytes` holds
// exactly 828 bytes.
bool decodeGameValues(std::string_view bytes, GameValues& out);

} // namespace qor
