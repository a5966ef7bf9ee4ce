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

namespace {

// Moves a bad database to the first free name of "game1.db.bad",
// "game1.db.bad2" ... "game1.db.bad9", never over an earlier one.
bool keepAside(const std::string& file)
{
    for (int i = 1; i <= 9; ++i) {
        const std::string aside = file + ".bad" + (i == 1 ? std::string() : std::to_string(i));
        const int st = fs::renameNoReplace(file, aside);
        if (st == fs::kNoErr) {
            logLine("game database " + file + " was not a game record; kept as " + aside);
            return true;
        }
        if (st != fs::kDuplicateName)
            break;
    }
    logLine("game database " + file + " was not a game record and could not be kept aside; left as it is");
    return false;
}

} // namespace

GameDatabaseResult GameDatabase::load(const std::string& userFolder, int game, const GameTextFileList* list,
                                      GameValues& values)
{
    values = freshRecord(game, list);
    GameDatabaseResult result;
    if (userFolder.empty())
        return {-1, "GameDataBaseOpenErr", false};
    const std::string file = path(userFolder, game);

    // The record is the file's first 828 bytes; only a file that ends
    // early is not one. The reader's files refuse links.
    std::string bytes;
    int st = fs::readFilePrefix(file, bytes, kGameValuesRecordSize, fs::Links::Refuse);
    if (st == fs::kFileNotFound) {
        if (fs::writeFileAtomic(file, encodeGameValues(values)) != fs::kNoErr)
            return {-1, "GameDataBaseCreateErr", false};
        return result;
    }
    if (st != fs::kNoErr) {
        // Whatever is there (a pipe, a link, a file that cannot be read)
        // may still hold the reader's scores: it is left alone, and the
        // game plays without saving over it.
        logLine("game database " + file + " could not be read; left as it is and not saved over");
        return {-1, "GameDataBaseReadErr", false, false};
    }

    GameValues stored;
    if (!decodeGameValues(bytes, stored)) {
        // Keep the bad file for whoever wants to look at it, then start
        // afresh; a file that cannot be kept is not overwritten.
        if (!keepAside(file))
            return {-1, "GameDataBaseInvalidErr", false, false};
        if (fs::writeFileAtomic(file, encodeGameValues(values)) != fs::kNoErr)
            logLine("game database " + file + ": a fresh record could not be written");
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
