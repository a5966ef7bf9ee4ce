/*
 * Reads a RIFF WAVE file held in memory. After the 12-byte RIFF/WAVE header it walks the chunks,
 * each an id, a 32-bit size and a body. It keeps the format from the "fmt " chunk, copies the
 * samples of the first "data" chunk, and skips every other chunk by its size. The walk stops at
 * the data chunk. Reaching the end without one, or a data chunk before any format, gives false.
 */
#include "games/PcmWave.h"

#include "base/Record.h"

namespace qor {

bool readPcmWave(std::string_view bytes, PcmWave& out)
{
    out = PcmWave{};
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        RecordReader header(bytes.substr(pos, 8));
        const std::string_view id = bytes.substr(pos, 4);
        const uint64_t size = header.u32(4);
        pos += 8;
        const size_t available = bytes.size() - pos;
        // A size that reaches past the end of the bytes is cut to what is left, so a truncated
        // data chunk still gives its whole frames.
        const size_t n = size > available ? available : static_cast<size_t>(size);
        const std::string_view body = bytes.substr(pos, n);
        if (id == "fmt ") {
            if (body.size() < 16)
                return false;
            RecordReader f(body);
            if (f.u16(0) != 1) // PCM
                return false;
            out.channels = f.u16(2);
            out.sampleRate = static_cast<int>(f.u32(4));
            out.bitsPerSample = f.u16(14);
            if (out.channels < 1 || out.channels > 8 || out.sampleRate < 1000 || out.sampleRate > 384000 ||
                (out.bitsPerSample != 8 && out.bitsPerSample != 16 && out.bitsPerSample != 24 &&
                 out.bitsPerSample != 32))
                return false;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return false;
            const size_t frame =
                static_cast<size_t>(out.channels) * static_cast<size_t>(out.bitsPerSample / 8);
            out.samples = std::string(body.substr(0, body.size() - body.size() % frame));
            return true;
        }
        pos += n + (n & 1); // chunks are padded to an even size
    }
    return false;
}

} // namespace qor
