#pragma once
// The games' sound files: RIFF WAVE files of uncompressed PCM. Reading
// one gives its format and its sample bytes, bounded by the file.

#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

struct PcmWave {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0; // 8, 16, 24 or 32
    std::string samples;   // little-endian frames, whole frames only
};

// False for anything but a PCM WAVE file with a format before its data.
bool readPcmWave(std::string_view bytes, PcmWave& out);

} // namespace qor
