// The game database: any file a reader's folder holds loads into a record
// whose options are all in range; a file shorter than a record is kept aside
// instead of lost and replaced by a whole record, a longer one is left as it
// is; and a loaded record saves and loads back unchanged.
#include "base/Files.h"
#include "base/TempFolder.h"
#include "games/GameDatabase.h"
#include "games/GameOptions.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace qor;

namespace {

#define CHECK(cond)                                                                                          \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #cond);                          \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TempFolder folder;
    const std::string user = folder.path() + "/";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const int game = size > 0 ? 1 + data[0] % 5 : 1;
    const std::string file = GameDatabase::path(user, game);
    fs::removeFile(file + ".bad");
    CHECK(fs::writeFileAtomic(file, bytes) == fs::kNoErr);

    GameValues v;
    v.options.gamelevel = 99;
    GameDatabaseResult r = GameDatabase::load(user, game, nullptr, v);
    CHECK(GameOptions::optionsInRange(game, v.options));
    CHECK(v.options.textFile.size() <= 255);
    CHECK(v.numCorrect >= 0 && v.numIncorrect >= 0 && v.currentTextIdx >= -1);
    for (int16_t wins : v.totalWins)
        CHECK(wins >= 0);

    // The record is the file's first 828 bytes: a file that ends early is
    // kept aside and replaced by a fresh record, a longer one is read and
    // left as it is.
    std::string stored;
    CHECK(fs::readFile(file, stored, 1 << 20) == fs::kNoErr);
    if (size < kGameValuesRecordSize) {
        CHECK(r.errorKey == "GameDataBaseInvalidErr");
        CHECK(stored.size() == kGameValuesRecordSize);
        std::string aside;
        CHECK(fs::readFile(file + ".bad", aside, 1 << 20) == fs::kNoErr);
        CHECK(aside == bytes);
    } else {
        CHECK(r.status == 0);
        CHECK(stored == bytes);
    }

    CHECK(GameDatabase::save(user, game, v).status == 0);
    GameValues back;
    CHECK(GameDatabase::load(user, game, nullptr, back).status == 0);
    CHECK(back == v);
    return 0;
}
