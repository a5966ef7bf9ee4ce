#pragma once
// The per-reader game database: "game<N>.db" in the reader's folder, one
// 828-byte game values record (GameRecords.h).
//
// Loading always starts from a fresh level-1 record, so nothing of an
// earlier reader or an earlier failed load survives. A missing file is
// created with the fresh record. The record is the file's first 828 bytes:
// a shorter file is moved aside to "game<N>.db.bad" and replaced by the
// fresh record, and bytes after the record are ignored. A file that cannot
// be read at all (a pipe, a link, no permission) is left as it is, and the
// game must not save over it. A record whose values are out of range is
// repaired (GameOptions). Every write is atomic, 0666.

#include "games/GameRecords.h"

#include <string>

namespace qor {

class GameTextFileList;

// What a load or save found; `errorKey` is the "Error" key to show, ""
// when there is nothing to show.
struct GameDatabaseResult {
    int status = 0; // 0, or -1 after a failure
    std::string errorKey;
    bool repaired = false; // values out of range were replaced
    // False when the file found could not be read, or was not a record
    // and could not be kept aside: the game must not save over it.
    bool mayOverwrite = true;
};

class GameDatabase {
public:
    // userFolder + "game<N>.db".
    static std::string path(const std::string& userFolder, int game);
    // The record a new database holds: the defaults of level 1, no wins,
    // no counts, currentTextIdx -1.
    static GameValues freshRecord(int game, const GameTextFileList* list);

    // Loads into `values` (which always ends up holding a usable record).
    static GameDatabaseResult load(const std::string& userFolder, int game, const GameTextFileList* list,
                                   GameValues& values);
    static GameDatabaseResult save(const std::string& userFolder, int game, const GameValues& values);
};

} // namespace qor
