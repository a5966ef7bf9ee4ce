// The games' sound files.
#include "games/PcmWave.h"

#include "base/Files.h"
#include "base/Record.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Builds a WAVE file from its parts. The 16-byte fmt body gets a byte rate and block align that
// follow from the arguments: 2 channels of 16 bits at 44100 Hz give 176400 and 4. Every chunk is
// id, 32-bit size and body, padded to an even size. extraChunk puts a 3-byte LIST chunk before the
// format, so the reader must skip it and its pad byte.
std::string wave(int format, int channels, int rate, int bits, const std::string& data,
                 bool extraChunk = false)
{
    RecordWriter fmt(16);
    fmt.u16(0, static_cast<uint16_t>(format));
    fmt.u16(2, static_cast<uint16_t>(channels));
    fmt.u32(4, static_cast<uint32_t>(rate));
    fmt.u32(8, static_cast<uint32_t>(rate * channels * bits / 8));
    fmt.u16(12, static_cast<uint16_t>(channels * bits / 8));
    fmt.u16(14, static_cast<uint16_t>(bits));
    auto chunk = [](const char* id, const std::string& body) {
        RecordWriter size(4);
        size.u32(0, static_cast<uint32_t>(body.size()));
        std::string c = std::string(id, 4) + size.toString() + body;
        if (body.size() % 2)
            c += '\0';
        return c;
    };
    std::string body = "WAVE" + (extraChunk ? chunk("LIST", "odd") : "") + chunk("fmt ", fmt.toString()) +
                       chunk("data", data);
    return chunk("RIFF", body);
}

TEST(PcmWave, ReadsTheFormatAndTheSamples)
{
    PcmWave w;
    ASSERT_TRUE(readPcmWave(wave(1, 1, 22050, 16, std::string("\x01\x02\x03\x04", 4), true), w));
    EXPECT_EQ(w.sampleRate, 22050);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bitsPerSample, 16);
    EXPECT_EQ(w.samples, std::string("\x01\x02\x03\x04", 4));
}

TEST(PcmWave, RefusesWhatItCannotPlay)
{
    PcmWave w;
    const std::string good = wave(1, 2, 44100, 16, std::string(8, 'x'));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The good file is 52 bytes: 8 of RIFF header, 4 of WAVE, 24 of fmt chunk and 16 of data
    // chunk. Cut to 36, it ends right after the format, so no data chunk is reached.
    const Case cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"compressed", wave(3, 1, 22050, 16, "xx")},
        {"odd bits", wave(1, 1, 22050, 12, "xx")},
        {"no channels", wave(1, 0, 22050, 16, "xx")},
        {"cut before the data", good.substr(0, 36)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(readPcmWave(c.bytes, w)) << c.what;
    // A data chunk that claims more than the file holds keeps whole frames.
    ASSERT_TRUE(readPcmWave(good.substr(0, good.size() - 3), w));
    // Dropping 3 bytes leaves 5 of the 8 sample bytes. With 4-byte frames, only one whole frame of
    // 4 bytes is kept.
    EXPECT_EQ(w.samples.size(), 4u);
}

TEST(PcmWave, TheShippedSoundsRead)
{
    for (const char* name : {"Clinkf.wav", "Cybrclf.wav"}) {
        std::string bytes;
        ASSERT_EQ(fs::readFile(std::string(QOR_RESOURCES_DIR) + "/Sounds/" + name, bytes, 1 << 20),
                  fs::kNoErr);
        PcmWave w;
        ASSERT_TRUE(readPcmWave(bytes, w)) << name;
        EXPECT_EQ(w.sampleRate, 22050);
        EXPECT_GT(w.samples.size(), 10000u);
    }
}

} // namespace
} // namespace qor
