// The game text loaders and checks: any bytes parse without reading or
// writing outside an item's slots, tokens fit their field and add up to the
// text, and a check's selection lies inside the text it checked; a text
// that passes its check saves to bytes that load again.
#include "games/GameTextChecker.h"
#include "games/GameTextLoader.h"

#include <algorithm>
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
    if (size == 0)
        return 0;
    const int game = 1 + data[0] % 5;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    std::vector<GameItem> items;
    GameTextParse result = parseGameText(game, bytes, items);
    CHECK((result == GameTextParse::Ok) == !items.empty());
    size_t tokenBytes = 0;
    for (const GameItem& item : items) {
        for (int k = 1; k <= 7; ++k) {
            CHECK(item.slot(k).size() <= 63);
            CHECK(item.bytes()[static_cast<size_t>(k) * 64 - 1] == '\0');
        }
        if (game == 5) {
            CHECK(item.slot(7).size() <= kSearchTokenMax);
            tokenBytes += item.slot(7).size();
        }
    }
    if (game == 5) {
        // Every byte is in a token except the one after each CR (and NULs,
        // which end a slot early).
        CHECK(tokenBytes <= bytes.size());
    } else {
        CHECK(items.size() <= bytes.size() / 2 + 1);
    }

    GameTextCheck check = checkGameText(game, bytes);
    CHECK(check.selStart <= bytes.size() && check.selLength <= bytes.size() - check.selStart);
    if (!check.ok)
        CHECK(check.line >= 0);

    // What the editor would save from these bytes loads again.
    const std::string checked = gameTextForChecking(std::string(bytes));
    if (checked.find_first_not_of('\n') != std::string::npos && checked.find('\0') == std::string::npos &&
        checked.find('\r') == std::string::npos && checkGameText(game, checked).ok) {
        std::vector<GameItem> again;
        CHECK(parseGameText(game, gameTextFileBytes(checked), again) == GameTextParse::Ok);
        if (game != 5)
            CHECK(again.size() == size_t(std::count(checked.begin(), checked.end(), '\n') + 1));
    }
    return 0;
}
