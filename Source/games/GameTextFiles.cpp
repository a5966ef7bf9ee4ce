/*
 * Keeps each game's texts as plain files in the game's own folder below the external folder. A
 * catalogue lists that folder, and static helpers turn a game and a name into a path, then create,
 * overwrite, delete, export and import texts. Each helper that builds a text's path goes through
 * textPath, which checks the game number, the external folder and the name rule first, so a
 * refused name never reaches the file system. Export puts a header with the game's mark in front
 * of the text, and import checks that mark before it claims a fresh name and writes the body.
 * Failures come back as status codes or as a GameTextTransfer carrying a looked-up message;
 * nothing here shows an alert.
 */
#include "games/GameTextFiles.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/NameRule.h"
#include "base/Record.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"

namespace qor {

// --- the catalogue -------------------------------------------------------------------

GameTextFileList::GameTextFileList(int gameNumber, const std::string& externalFolder)
    : m_nNumber(gameNumber), m_external(externalFolder)
{
    // The constructor lists at once, so a new catalogue is a snapshot of the folder as it was at
    // construction.
    generateGameTextFileList();
}

bool GameTextFileList::generateGameTextFileList()
{
    // An invalid game or an empty external folder is never turned into a folder path: the
    // catalogue is listed from an empty path and the call reports false.
    if (!GameTextFileUtils::validGame(m_nNumber) || m_external.empty()) {
        generateFileList("", "", false);
        return false;
    }
    generateFileList(GameTextFileUtils::gameFolder(m_external, m_nNumber), "", false);
    // True only when at least one entry was found; a game folder that was never made also yields
    // false, as for game 4 in the tests.
    return count() > 0;
}

int GameTextFileList::findFileName(std::string_view macRomanName) const
{
    // Only the first kGameTextFileField - 1 bytes of the wanted name take part. The comparison is
    // byte-exact, so letter case counts: "ANIMALS" does not find "animals".
    std::string_view wanted = macRomanName.substr(0, kGameTextFileField - 1);
    for (int i = 0; i < count(); ++i)
        if (getCString(kGameTextFileField, i) == wanted)
            return i;
    return -1;
}

// Compares the UTF-8 listing names, where findFileName compares the Mac OS Roman field strings.
int GameTextFileList::findNSFileName(std::string_view utf8Name) const
{
    for (int i = 0; i < count(); ++i)
        if (getStringAtIndex(i) == utf8Name)
            return i;
    return -1;
}

int GameTextFileList::indexForTextFile(std::string_view macRomanName) const
{
    // An empty catalogue has no entry to fall back on, hence -1.
    if (count() == 0)
        return -1;
    int i = findFileName(macRomanName);
    // A stored name that matches nothing falls back to entry 0, so a game whose text was removed
    // still gets one.
    return i >= 0 ? i : 0;
}

// --- names and paths --------------------------------------------------------------------

std::string GameTextFileUtils::getGameNameByNumber(int game)
{
    switch (game) {
    case 1:
        return "Eye-Span";
    case 2:
        return "Eye-Span Comprehension";
    case 3:
        return "Tachistoscope Flash and Recall";
    case 4:
        return "Flash Card";
    case 5:
        return "Search/Scan";
    default:
        return "";
    }
}

std::string GameTextFileUtils::articleForGame(int game)
{
    // Games 1 and 2 are the two whose names begin with "Eye", hence "an"; every other number,
    // invalid ones included, gets "a".
    return game == 1 || game == 2 ? "an" : "a";
}

std::string GameTextFileUtils::defaultTextName(int game)
{
    switch (game) {
    case 4:
        return "# 01 - US State Capitals 1";
    case 5:
        return "# Reading 1";
    default:
        return "# Game Text 1";
    }
}

std::string GameTextFileUtils::gameFolder(const std::string& externalFolder, int game)
{
    // The result ends in "/", so textPath can append a name directly; for game 3 it is the
    // external folder joined with "Library/Game3", then "/".
    return fs::joinPath(externalFolder, "Library/Game" + std::to_string(game)) + "/";
}

bool GameTextFileUtils::textPath(const std::string& externalFolder, int game, std::string_view name,
                                 std::string& out)
{
    // out is cleared first, so a refused call never leaves an earlier path behind.
    out.clear();
    if (!validGame(game) || externalFolder.empty() || !isValidName(name, kGameTextFileField))
        return false;
    out = gameFolder(externalFolder, game) + std::string(name);
    return true;
}

int GameTextFileUtils::getParentRef(const std::string& externalFolder, int game, std::string& out)
{
    out.clear();
    // A bad game or an empty external folder gives kParamError without touching the disk.
    if (!validGame(game) || externalFolder.empty())
        return fs::kParamError;
    std::string folder = gameFolder(externalFolder, game);
    // A missing folder is reported, not created; only createFileRef and writeGameText make it.
    if (!fs::isFolder(folder))
        return fs::kFolderNotFound;
    out = folder;
    return fs::kNoErr;
}

int GameTextFileUtils::getFileRef(const std::string& externalFolder, int game, std::string_view name,
                                  std::string& out)
{
    std::string path;
    if (!textPath(externalFolder, game, name, path)) {
        out.clear();
        return fs::kBadName;
    }
    // out gets the path even when the file is missing, so the caller learns where the text would
    // be.
    out = path;
    // A folder or another non-plain entry with the text's name counts as not found.
    return fs::isPlainFile(path) ? fs::kNoErr : fs::kFileNotFound;
}

int GameTextFileUtils::createFileRef(const std::string& externalFolder, int game, std::string_view name,
                                     std::string* out)
{
    std::string path;
    if (!textPath(externalFolder, game, name, path))
        return fs::kBadName;
    // The path is handed back before anything is created, so on kDuplicateName the caller still
    // learns which file exists.
    if (out)
        *out = path;
    // The game's folder is made on demand, so the first text of a game can be created on a fresh
    // site.
    int st = fs::makeFolders(gameFolder(externalFolder, game));
    if (st != fs::kNoErr)
        return st;
    return fs::createFile(path);
}

int GameTextFileUtils::writeGameText(const std::string& externalFolder, int game, std::string_view name,
                                     std::string_view bytes)
{
    std::string path;
    if (!textPath(externalFolder, game, name, path))
        return fs::kBadName;
    int st = fs::makeFolders(gameFolder(externalFolder, game));
    if (st != fs::kNoErr)
        return st;
    // Written whole through writeFileAtomic, so the file holds either the old text or the new one.
    return fs::writeFileAtomic(path, bytes);
}

bool GameTextFileUtils::deleteGameTextFile(const std::string& externalFolder, int game, std::string_view name)
{
    std::string path;
    // Only a plain file is removed; a refused name or a missing text gives false without any
    // removal attempt.
    if (!textPath(externalFolder, game, name, path) || !fs::isPlainFile(path))
        return false;
    return fs::removeFile(path) == fs::kNoErr;
}

// --- export and import ---------------------------------------------------------------------

std::string GameTextFileUtils::exportHeader(int game)
{
    // For game 3, bytes 0 to 3 hold 52 (49 + 3) and bytes 4 to 7 hold kGameExportVersion; the
    // remaining 200 of the 208 bytes stay zero, as the export test compares.
    RecordWriter w(kGameExportHeaderSize);
    w.i32(0, 49 + game);
    w.i32(4, kGameExportVersion);
    return w.toString();
}

namespace {

// Severity is 2 unless given; import passes 1 for the name refusals.
GameTextTransfer failure(const char* key, int severity = 2)
{
    return {false, MessageTables::localizedString(key, table::kError), severity};
}

// A message whose "%@" names a file.
GameTextTransfer failureNaming(const char* key, const std::string& path)
{
    // Only the file's last component goes into "%@", e.g. "absent.exp" rather than its full path.
    return {false, formatMessage(MessageTables::localizedString(key, table::kError), {fs::lastComponent(path)}), 2};
}

} // namespace

GameTextTransfer GameTextFileUtils::exportGameTextFile(const std::string& externalFolder, int game,
                                                       std::string_view name, const std::string& exportPath)
{
    std::string path;
    std::string bytes;
    // The source is checked first: a text that is missing or cannot be read gives GameWordFileErr
    // whatever the target.
    if (getFileRef(externalFolder, game, name, path) != fs::kNoErr ||
        fs::readFile(path, bytes, kGameTextMaxBytes) != fs::kNoErr)
        return failure("GameWordFileErr");
    // Never over the site's own data (a reader's records, this very text),
    // and never in place of a pipe, a device or a folder.
    if (!exportPath.empty() && !ObjUtils::checkOutSide(exportPath))
        return failure("InvalidExport");
    // An empty path, or an existing path that is not a plain file such as a pipe, is refused
    // before writing; the atomic write replaces a longer old file whole, leaving no tail of it.
    if (exportPath.empty() || (fs::exists(exportPath) && !fs::isPlainFile(exportPath)) ||
        fs::writeFileAtomic(exportPath, exportHeader(game) + bytes) != fs::kNoErr)
        return failure("ExportWriteErr");
    return {true, "", 0};
}

std::string GameTextFileUtils::importMismatchMessage(int game, std::string_view fileBytes)
{
    // For game 5 this reads "… is not a Search/Scan import file …".
    std::string message = formatMessage(
        "Error - Specified file is not %@ %@ import file or is not compatible with this version of software.",
        {articleForGame(game), getGameNameByNumber(game)});
    // A file shorter than the header has no mark to read, so only the first sentence is given.
    if (fileBytes.size() >= kGameExportHeaderSize) {
        int other = RecordReader(fileBytes).i32(0) - 49;
        // The second sentence appears only for another valid game's mark; an unknown mark such as
        // 99 (99 - 49 = 50) or the game's own mark adds nothing.
        if (validGame(other) && other != game)
            message += " " + formatMessage("Game Text file appears to be %@ %@ file.",
                                           {articleForGame(other), getGameNameByNumber(other)});
    }
    return message;
}

GameTextTransfer GameTextFileUtils::importGameTextFile(const std::string& importPath, int game,
                                                       std::string_view newName,
                                                       const std::string& externalFolder)
{
    std::string bytes;
    // The limit leaves room for the header on top of the largest text that is read.
    if (fs::readFile(importPath, bytes, kGameTextMaxBytes + kGameExportHeaderSize) != fs::kNoErr)
        return failureNaming("ImportFileOpenErr", importPath);
    // Only the mark is compared; the version field is not, so a file with a huge version still
    // imports.
    if (bytes.size() < kGameExportHeaderSize || RecordReader(bytes).i32(0) != 49 + game)
        return {false, importMismatchMessage(game, bytes), 2};
    if (bytes.size() == kGameExportHeaderSize)
        return failure("ImportFileReadErr"); // a header and no text: nothing a game could load

    std::string path;
    if (!textPath(externalFolder, game, newName, path))
        return failure("BadSetName", 1);
    // The catalogue is listed afresh here, so a text added since any earlier listing still counts
    // as taken.
    GameTextFileList list(game, externalFolder);
    // isDuplicate catches a name that differs only in letter case ("MINE" for "Mine"); exists
    // covers the exact path as well.
    if (list.isDuplicate(newName) || fs::exists(path))
        return failure("GameTextFile", 1);
    // Claim the name first so that nothing existing is replaced, then fill
    // the text whole.
    if (createFileRef(externalFolder, game, newName, nullptr) != fs::kNoErr)
        return failure("GameTextFile", 1);
    // Only the body after the header is written; if that fails, the empty file claimed above is
    // removed, so no empty text is left behind.
    if (fs::writeFileAtomic(path, std::string_view(bytes).substr(kGameExportHeaderSize)) != fs::kNoErr) {
        fs::removeFile(path);
        return failureNaming("GameTextCreateErr", path);
    }
    return {true, "", 0};
}

} // namespace qor
