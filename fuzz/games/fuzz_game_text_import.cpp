// The import of a game text's export file: any bytes, imported into a game
// picked by the first byte, either add exactly one text (the bytes after the
// 208-byte header, unchanged, when the header names that game and a text
// follows) or change nothing and say why; whatever was imported loads or is
// refused by the game's loader without harm.
#include "FuzzCheck.h"
#include "base/Files.h"
#include "base/Record.h"
#include "base/TempFolder.h"
#include "games/GameTextFiles.h"
#include "games/GameTextLoader.h"

#include <string>

using namespace qor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TempFolder folder;
    static const std::string site = folder / "site/";
    static const std::string exportPath = folder / "export.gtx";
    static bool made = false;
    if (!made) {
        for (int g = 1; g <= 5; ++g)
            CHECK(fs::makeFolders(GameTextFileUtils::gameFolder(site, g)) == fs::kNoErr);
        CHECK(fs::writeFileAtomic(GameTextFileUtils::gameFolder(site, 1) + "Kept", "a b\r\n") == fs::kNoErr);
        made = true;
    }
    if (size == 0)
        return 0;
    const int game = 1 + data[0] % 5;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    CHECK(writeInputFile(exportPath, bytes));

    const auto before = treeOf(site);
    const GameTextTransfer t = GameTextFileUtils::importGameTextFile(exportPath, game, "Imported", site);
    const bool headerFits = bytes.size() > kGameExportHeaderSize && RecordReader(bytes).i32(0) == 49 + game;
    CHECK(t.ok == headerFits);
    const std::string path = GameTextFileUtils::gameFolder(site, game) + "Imported";
    if (!t.ok) {
        CHECK(!t.message.empty());
        CHECK(treeOf(site) == before);
        return 0;
    }
    std::string stored;
    CHECK(fs::readFile(path, stored, kGameTextMaxBytes) == fs::kNoErr);
    CHECK(stored == bytes.substr(kGameExportHeaderSize));
    auto after = treeOf(site);
    after.erase("Library/Game" + std::to_string(game) + "/Imported");
    CHECK(after == before);

    std::vector<GameItem> items;
    GameTextFault fault;
    if (parseGameText(game, stored, items, &fault) == GameTextParse::Ok)
        CHECK(!items.empty());
    CHECK(fs::removeFile(path) == fs::kNoErr);
    return 0;
}
