// The game texts that ship with the system: each passes its game's check,
// loads, and holds enough items for a whole game without repeats.
#include "base/Encoding.h"
#include "base/Files.h"
#include "games/GameTextChecker.h"
#include "games/GameTextFiles.h"
#include "games/GameTextLoader.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

std::string shipped(int game, const std::string& name)
{
    std::string bytes;
    std::string path =
        std::string(QOR_RESOURCES_DIR) + "/shipped/Library/Game" + std::to_string(game) + "/" + name;
    EXPECT_EQ(fs::readFile(path, bytes, 1 << 20), fs::kNoErr) << path;
    return bytes;
}

TEST(ShippedGameTexts, EachPassesItsCheckAndLoads)
{
    struct Case {
        int game;
        size_t minItems; // a game is won after ten right answers at least
    };
    for (const Case& c : {Case{1, 40}, Case{2, 40}, Case{3, 30}, Case{4, 20}, Case{5, 300}}) {
        const std::string name = GameTextFileUtils::defaultTextName(c.game);
        SCOPED_TRACE(name + " of game " + std::to_string(c.game));
        const std::string bytes = shipped(c.game, name);
        ASSERT_FALSE(bytes.empty());
        // Stored as the editor saves: every line ends in CR LF.
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        EXPECT_EQ(gameTextFileBytes(gameTextForChecking(macRomanToUtf8(bytes))), bytes);
        GameTextCheck check = validateGameData(c.game, macRomanToUtf8(bytes));
        EXPECT_TRUE(check.ok) << check.message;
        std::vector<GameItem> items;
        ASSERT_EQ(parseGameText(c.game, bytes, items), GameTextParse::Ok);
        EXPECT_GE(items.size(), c.minItems);
        if (c.game == 2) {
            // The first word of a line never belongs to the line's group.
            for (const auto& item : items)
                for (int k = 2; k <= 5; ++k)
                    EXPECT_NE(item.slot(1), item.slot(k));
        }
    }
}

TEST(ShippedGameTexts, TheSoundsAndSmileysAreThere)
{
    for (const char* file :
         {"Sounds/Clinkf.wav", "Sounds/Cybrclf.wav", "Images/smiley1.png", "Images/smiley2.png",
          "Images/smiley3.png", "Images/smiley4.png", "Images/smiley5.png"}) {
        std::string bytes;
        EXPECT_EQ(fs::readFile(std::string(QOR_RESOURCES_DIR) + "/" + file, bytes, 1 << 20), fs::kNoErr)
            << file;
        EXPECT_GT(bytes.size(), 100u) << file;
    }
}

} // namespace
} // namespace qor
