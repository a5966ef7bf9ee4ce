// The game records, byte by byte.
#include "games/GameRecords.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Reads four bytes at `off` as little-endian, low byte first. Each char goes through uint8_t so a
// byte above 0x7F is not sign-extended before the shift. Example: the bytes 0x70 0x11 0x01 0x00 at
// offset 324 give 0x00011170, which is 70000.
int32_t le32(const std::string& b, size_t off)
{
    return static_cast<int32_t>(uint32_t(uint8_t(b[off])) | uint32_t(uint8_t(b[off + 1])) << 8 |
                                uint32_t(uint8_t(b[off + 2])) << 16 | uint32_t(uint8_t(b[off + 3])) << 24);
}
// The two-byte form of le32; the final int16_t cast turns the stored bytes 0xFD 0xFF back into -3.
int16_t le16(const std::string& b, size_t off)
{
    return static_cast<int16_t>(uint16_t(uint8_t(b[off])) | uint16_t(uint8_t(b[off + 1])) << 8);
}

// Every field differs from its default, so a field that is dropped or written at the wrong offset
// shows up. numIncorrect is negative to test the sign. currentTextIdx is above 32767 to test the
// full four bytes. The win counts run from 100 to 110, so the first and last entries can be told
// apart.
GameValues sample()
{
    GameValues v;
    GameOptionsRecord& o = v.options;
    o.textFile = "My Words";
    o.gamelevel = 7;
    o.flashTime = 868;
    o.colors = 2;
    o.delayTime = 869;
    o.numWordsToFlash = 3;
    o.width = 3;
    o.height = 4;
    o.questionType = 2;
    o.textPosition = 2;
    o.repeatWrongAnswers = 1;
    o.bEnableSound = 1;
    for (int i = 0; i < kGameLevelCount; ++i)
        v.totalWins[static_cast<size_t>(i)] = static_cast<int16_t>(100 + i);
    v.numIncorrect = -3;
    v.numCorrect = 12;
    v.currentTextIdx = 70000;
    return v;
}

TEST(GameRecords, EveryFieldSitsAtItsOffsetLittleEndian)
{
    const std::string b = encodeGameValues(sample());
    ASSERT_EQ(b.size(), 828u);
    EXPECT_EQ(b.substr(0, 9), std::string("My Words\0", 9));
    struct Field {
        size_t off;
        int size;
        int32_t value;
    };
    // Each entry is an offset, a width in bytes and the value expected there. 316 is 296 + 2 × 10,
    // the last of the eleven win counts, at level 11.
    const Field fields[] = {
        {256, 2, 7}, {260, 4, 868}, {264, 4, 2},   {268, 4, 869}, {272, 2, 3},  {276, 4, 3},  {280, 2, 4},
        {284, 4, 2}, {288, 4, 2},   {296, 2, 100}, {316, 2, 110}, {318, 2, -3}, {320, 2, 12}, {324, 4, 70000},
    };
    for (const Field& f : fields)
        EXPECT_EQ(f.size == 2 ? le16(b, f.off) : le32(b, f.off), f.value) << "offset " << f.off;
    // repeatWrongAnswers and bEnableSound are single bytes, so they are compared without a decode.
    EXPECT_EQ(b[292], 1);
    EXPECT_EQ(b[293], 1);
    // Padding and the reserve are zero.
    for (size_t off : {258u, 259u, 274u, 275u, 282u, 283u, 294u, 295u, 322u, 323u})
        EXPECT_EQ(b[off], 0) << off;
    EXPECT_EQ(b.substr(328), std::string(500, '\0'));
    // The options record alone is the first 296 bytes.
    EXPECT_EQ(encodeGameOptions(sample().options), b.substr(0, 296));
}

TEST(GameRecords, ReadsBackWhatWasWritten)
{
    GameValues back;
    ASSERT_TRUE(decodeGameValues(encodeGameValues(sample()), back));
    EXPECT_EQ(back, sample());
    EXPECT_EQ(decodeGameOptions(encodeGameOptions(sample().options)), sample().options);
}

// `v` starts as the sample, which differs from the zeroed record being decoded, so any write to
// `out` on a failed decode would show. 827 and 829 sit one byte on each side of the valid size.
TEST(GameRecords, OnlyAWholeRecordDecodes)
{
    GameValues v = sample();
    const std::string b = encodeGameValues(GameValues{});
    for (size_t size : {0u, 500u, 827u, 829u}) {
        std::string cut = b;
        // Growing to 829 pads with a zero byte, so a whole record plus one spare byte must still
        // be refused.
        cut.resize(size, '\0');
        EXPECT_FALSE(decodeGameValues(cut, v)) << size;
        EXPECT_EQ(v, sample()) << "left untouched";
    }
}

TEST(GameRecords, TheTextNameEndsInsideItsField)
{
    GameOptionsRecord o;
    // 300 bytes are more than the field holds. The encoder keeps 255 of them and puts the
    // terminator at byte 255.
    o.textFile = std::string(300, 'x');
    std::string b = encodeGameOptions(o);
    EXPECT_EQ(b[255], '\0');
    EXPECT_EQ(decodeGameOptions(b).textFile, std::string(255, 'x'));
    // A stored field without its terminator still reads as 255 bytes.
    std::fill(b.begin(), b.begin() + 256, 'y');
    EXPECT_EQ(decodeGameOptions(b).textFile, std::string(255, 'y'));
    // A short buffer reads its missing bytes as zero.
    EXPECT_EQ(decodeGameOptions("abc").gamelevel, 0);
}

} // namespace
} // namespace qor
