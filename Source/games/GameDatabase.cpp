#include "games/GameDatabase.h"

#include "base/Files.h"
#include "base/Log.h"
#include "games/GameOptions.h"

#include <algorithm>

namespace qor {

std::string GameDatabase::path(const std::string& userFolder, int game)
{
    return fs::joinPath(userFolder, "game" + std::to_string(game) + ".db");
}

GameValues GameDatabase::freshRecord(int game, const GameTextFileList* list)
{
    GameValues v;
    GameOptions::getDefaultsForGame(game, 1, v.options, list);
    v.totalWins.fill(0);
    v.numIncorrect = 0;
    v.numCorrect = 0;
    v.currentTextIdx = -1;
    return v;
}

GameDatabaseResult GameDatabase::load(const std::string& userFolder, int game, const GameTextFileList* list,
                                      GameValues& values)
{
    values = freshRecord(game, list);
    GameDatabaseResult result;
    if (userFolder.empty())
        return {-1, "GameDataBaseOpenErr", false};
    const std::string file = path(userFolder, game);

    std::string bytes;
    int st = fs::readFile(file, bytes, kGameValuesRecordSize + 1);
    if (st == fs::kFileNotFound) {
        if (fs::writeFileAtomic(file, encodeGameValues(values)) != fs::kNoErr)
            return {-1, "GameDataBaseCreateErr", false};
        return result;
    }
    if (st != fs::kNoErr && st != fs::kMemFull)
        return {-1, "GameDataBaseReadErr", false};

    GameValues stored;
    if (st == fs::kMemFull || !decodeGameValues(bytes, stored)) {
        // Keep the bad file for whoever wants to look at it, then start afresh.
        std::string aside = file + ".bad";
        fs::removeFile(aside);
        if (fs::renamePath(file, aside) == fs::kNoErr)
            logLine("game database " + file + " was not a game record; kept as " + aside);
        fs::writeFileAtomic(file, encodeGameValues(values));
        return {-1, "GameDataBaseInvalidErr", false};
    }

    values = stored;
    result.repaired = GameOptions::validateOptionsForGame(game, values.options, list);
    for (auto& wins : values.totalWins)
        wins = std::max<int16_t>(wins, 0);
    if (values.numCorrect < 0 || values.numIncorrect < 0) {
        values.numCorrect = 0;
        values.numIncorrect = 0;
        result.repaired = true;
    }
    if (values.currentTextIdx < -1)
        values.currentTextIdx = -1;
    return result;
}

GameDatabaseResult GameDatabase::save(const std::string& userFolder, int game, const GameValues& values)
{
    if (userFolder.empty())
        return {-1, "GameDataBaseOpenErr", false};
    if (fs::writeFileAtomic(path(userFolder, game), encodeGameValues(values)) != fs::kNoErr)
        return {-1, "GameDataBaseWriteErr", false};
    return {};
}

} // namespace qor
