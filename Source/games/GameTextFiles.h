#pragma once
// Game texts on disk: the files of "Library/Game<N>/" below the external
// folder, one folder per game (1 to 5). A text's name is its file name,
// without extension; names beginning with "." are not listed, names
// beginning with "#" ship with the system and are read-only. The bytes are
// Mac OS Roman lines, each ending in CR LF.
//
// The export file of one text is a 208-byte header (the game mark 49 + N
// and the version 3, little-endian s32 each, then 200 zero bytes) followed
// by the text's bytes unchanged.
//
// Every name goes through the name rule before it becomes a path. Writes
// are atomic (0666); nothing here shows an alert: results carry the
// message to show.

#include "games/GameRecords.h"
#include "sets/QorCat.h"
#include "shell/ObjUtils.h"

#include <string>
#include <string_view>

namespace qor {

inline constexpr size_t kGameExportHeaderSize = 208;
inline constexpr int32_t kGameExportVersion = 3;
// Game texts are small; anything larger is not read.
inline constexpr size_t kGameTextMaxBytes = 16u << 20;

// The catalogue of one game's texts, a snapshot of its folder.
class GameTextFileList : public QorCat {
public:
    explicit GameTextFileList(int gameNumber, const std::string& externalFolder = ObjUtils::externalPath());

    int getGameNumber() const { return m_nNumber; }
    // Lists the game's folder again; true when it holds at least one text.
    bool generateGameTextFileList();
    // The first entry whose name, as Mac OS Roman bytes cut to 255, equals
    // the given bytes exactly; -1 when none does.
    int findFileName(std::string_view macRomanName) const;
    // The first entry whose (UTF-8) name equals the given one exactly.
    int findNSFileName(std::string_view utf8Name) const;
    const std::string& fileNameAtIndex(int index) const { return getStringAtIndex(index); }
    int getListCount() const { return count(); }
    // The entry a game uses for a stored text name: that text, or the
    // first one when no name matches; -1 for an empty catalogue.
    int indexForTextFile(std::string_view macRomanName) const;

private:
    int m_nNumber;
    std::string m_external;
};

// What an import or an export did.
struct GameTextTransfer {
    bool ok = false;
    // When not ok: the message to show (already looked up and filled) and
    // its severity.
    std::string message;
    int severity = 2;
};

class GameTextFileUtils {
public:
    // "Eye-Span", "Eye-Span Comprehension", "Tachistoscope Flash and
    // Recall", "Flash Card", "Search/Scan"; "" outside 1 to 5.
    static std::string getGameNameByNumber(int game);
    // The article before a game's name: "an" for games 1 and 2, else "a".
    static std::string articleForGame(int game);
    // The shipped text a game starts with.
    static std::string defaultTextName(int game);

    static bool validGame(int game) { return game >= 1 && game <= 5; }
    // external + "Library/Game<N>/".
    static std::string gameFolder(const std::string& externalFolder, int game);
    // The path of a text; false for a name the name rule refuses.
    static bool textPath(const std::string& externalFolder, int game, std::string_view name,
                         std::string& out);
    // The game's folder: 0, or -120 when it does not exist.
    static int getParentRef(const std::string& externalFolder, int game, std::string& out);
    // An existing text: 0, -43 when missing, -37 for a refused name.
    static int getFileRef(const std::string& externalFolder, int game, std::string_view name,
                          std::string& out);

    // Creates an empty text (0666), making the game's folder when missing.
    // 0 when made; -48 (with `out` set) when a text of that name exists;
    // -37 for a refused name; another status otherwise.
    static int createFileRef(const std::string& externalFolder, int game, std::string_view name,
                             std::string* out);
    // Replaces (or creates) a text with exactly these bytes, atomically.
    static int writeGameText(const std::string& externalFolder, int game, std::string_view name,
                             std::string_view bytes);
    static bool deleteGameTextFile(const std::string& externalFolder, int game, std::string_view name);

    // The 208 bytes that begin the export file of a game's text.
    static std::string exportHeader(int game);
    // Writes the export file of a text: "GameWordFileErr" when the text
    // cannot be read, "ExportWriteErr" when the file cannot be written (an
    // existing file at the path is then left as it was).
    static GameTextTransfer exportGameTextFile(const std::string& externalFolder, int game,
                                               std::string_view name, const std::string& exportPath);
    // Imports an export file as the new text `newName` of the game. Refused
    // with the game's message for a file of another game, of no game, or
    // shorter than the header; "GameTextFile" when the name is taken (letter
    // case ignored); "ImportFileOpenErr" when the file cannot be read. The
    // new text appears whole or not at all.
    static GameTextTransfer importGameTextFile(const std::string& importPath, int game,
                                               std::string_view newName, const std::string& externalFolder);
    // The message for an export file that is not one of this game's.
    static std::string importMismatchMessage(int game, std::string_view fileBytes);
};

} // namespace qor
