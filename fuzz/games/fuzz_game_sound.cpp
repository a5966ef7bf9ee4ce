// The games' sound files: any bytes read without reading outside them, and
// what reads holds whole frames of a playable format.
#include "games/PcmWave.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace qor;

// Prints the failed condition's text and line to stderr, then aborts so the fuzzer keeps the input
// as a crash; the do/while wrapper makes the macro one statement.
#define CHECK(cond)                                                                                          \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #cond);                          \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    PcmWave w;
    // Bytes the reader refuses are not an error here; only a wave it accepts is checked.
    if (!readPcmWave(bytes, w))
        return 0;
    CHECK(w.channels >= 1 && w.channels <= 8);
    CHECK(w.bitsPerSample % 8 == 0 && w.bitsPerSample >= 8 && w.bitsPerSample <= 32);
    CHECK(w.samples.size() <= bytes.size());
    // The samples must be whole frames: with 2 channels of 16 bits a frame is 2 * 2 = 4 bytes, so
    // 12 bytes pass and 10 fail.
    CHECK(w.samples.size() % (static_cast<size_t>(w.channels) * static_cast<size_t>(w.bitsPerSample / 8)) ==
          0);
    return 0;
}
