#include "games/GameTextLoader.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "games/GameTextChecker.h"
#include "games/GameTextFiles.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"

#include <algorithm>

namespace qor {

std::string_view GameItem::slot(int k) const
{
    if (k < 1 || k > static_cast<int>(kGameItemSlotCount))
        return {};
    const char* p = m_bytes.data() + static_cast<size_t>(k - 1) * kGameItemSlotSize;
    size_t n = 0;
    while (n < kGameItemSlotSize - 1 && p[n] != '\0')
        ++n;
    return {p, n};
}

void GameItem::setSlot(int k, std::string_view bytes, size_t max)
{
    if (k < 1 || k > static_cast<int>(kGameItemSlotCount))
        return;
    char* p = m_bytes.data() + static_cast<size_t>(k - 1) * kGameItemSlotSize;
    std::fill(p, p + kGameItemSlotSize, '\0');
    size_t n = std::min({bytes.size(), max, kGameItemSlotSize - 1});
    std::copy_n(bytes.data(), n, p);
}

namespace {

// The first `max` bytes of a text at most, never ending inside a character
// of a UTF-8 text.
std::string_view cut(std::string_view text, size_t max, bool utf8)
{
    if (text.size() <= max)
        return text;
    size_t n = max;
    // Back to the start of the character the cut falls in.
    while (utf8 && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n > 0 ? n : max);
}

constexpr size_t kSlotMax = kGameItemSlotSize - 1;

// Games 1 and 2: `count` words split at single spaces, the last one the
// rest of the line. False when the line has fewer words.
bool splitWords(std::string_view line, int count, bool utf8, GameItem& item)
{
    for (int k = 1; k <= count; ++k) {
        if (k == count) {
            item.setSlot(k, cut(line, kSlotMax, utf8));
            return true;
        }
        size_t space = line.find(' ');
        if (space == std::string_view::npos)
            return false;
        item.setSlot(k, cut(line.substr(0, space), kSlotMax, utf8));
        line.remove_prefix(space + 1);
    }
    return true;
}

// Games 3 and 4: the texts of the first `count` pairs of double quotes.
bool splitQuoted(std::string_view line, int count, bool utf8, GameItem& item)
{
    size_t pos = 0;
    for (int k = 1; k <= count; ++k) {
        size_t open = line.find('"', pos);
        if (open == std::string_view::npos)
            return false;
        size_t close = line.find('"', open + 1);
        if (close == std::string_view::npos)
            return false;
        item.setSlot(k, cut(line.substr(open + 1, close - open - 1), kSlotMax, utf8));
        pos = close + 1;
    }
    return true;
}

// The rules every game text keeps, whatever the game: plain text, lines
// that end in CR LF.
GameTextParse checkPlainText(std::string_view bytes)
{
    if (bytes.find('\0') != std::string_view::npos)
        return GameTextParse::NotPlainText;
    const ByteOrderMark mark = byteOrderMarkOf(bytes);
    if (mark == ByteOrderMark::Utf16LE || mark == ByteOrderMark::Utf16BE)
        return GameTextParse::NotPlainText;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return GameTextParse::LineEnds;
        // A CR as the very last byte: the last line break of game 5, the
        // read error of the others.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] != '\n')
            return GameTextParse::LineEnds;
    }
    return GameTextParse::Ok;
}

// Games 3 and 4: the line as the editor would check it (its text shown by
// the display rule, converted and trimmed as the editor saves it).
bool lineChecks(int game, std::string_view line, GameTextFault* fault, int lineNumber)
{
    const GameTextCheck check = checkGameText(game, gameTextForChecking(displayText(line)));
    if (check.ok)
        return true;
    if (fault) {
        fault->line = lineNumber;
        fault->message = check.message;
    }
    return false;
}

GameTextParse parseLines(int game, std::string_view bytes, std::vector<GameItem>& out, GameTextFault* fault)
{
    const bool utf8 = isValidUtf8(bytes);
    size_t pos = 0;
    int lineNumber = 0;
    while (pos < bytes.size()) {
        size_t cr = bytes.find('\r', pos);
        if (cr == std::string_view::npos) {
            // A last line without its CR is not used, but it is read.
            if (bytes.size() - pos > kGameLineMax)
                return GameTextParse::LineTooLong;
            break;
        }
        std::string_view line = bytes.substr(pos, cr - pos);
        ++lineNumber;
        if (line.size() > kGameLineMax)
            return GameTextParse::LineTooLong;
        if (cr + 1 >= bytes.size())
            return GameTextParse::MissingLF;
        pos = cr + 2;
        if (line.empty())
            break;
        if (out.size() == kGameTextMaxItems)
            return GameTextParse::TooManyItems;
        GameItem item;
        bool ok = false;
        switch (game) {
        case 1:
            ok = splitWords(line, 4, utf8, item);
            break;
        case 2:
            ok = splitWords(line, 5, utf8, item);
            break;
        case 3:
        case 4:
            if (!lineChecks(game, line, fault, lineNumber))
                return GameTextParse::Unchecked;
            ok = splitQuoted(line, game == 3 ? 4 : 6, utf8, item);
            break;
        default:
            break;
        }
        if (!ok)
            return GameTextParse::Malformed;
        out.push_back(item);
    }
    return out.empty() ? GameTextParse::NoItems : GameTextParse::Ok;
}

bool pushToken(std::string_view token, bool utf8, std::vector<GameItem>& out)
{
    while (!token.empty()) {
        if (out.size() == kGameTextMaxItems)
            return false;
        GameItem item;
        // A longer word or run of spaces goes on in the next token.
        const std::string_view piece = cut(token, kSearchTokenMax, utf8);
        item.setSlot(7, piece, kSearchTokenMax);
        out.push_back(item);
        token.remove_prefix(piece.size());
    }
    return true;
}

GameTextParse parseTokens(std::string_view bytes, std::vector<GameItem>& out)
{
    const bool utf8 = isValidUtf8(bytes);
    size_t pos = 0;
    bool hasWord = false;
    while (pos < bytes.size()) {
        char c = bytes[pos];
        size_t end = pos + 1;
        if (c == '\r') {
            if (!pushToken(bytes.substr(pos, 1), utf8, out))
                return GameTextParse::TooManyItems;
            pos += 2; // the LF after the CR; a CR at the end is the last line break
            continue;
        }
        if (c == ' ') {
            while (end < bytes.size() && bytes[end] == ' ')
                ++end;
        } else {
            while (end < bytes.size() && bytes[end] != ' ' && bytes[end] != '\r')
                ++end;
        }
        const std::string_view token = bytes.substr(pos, end - pos);
        hasWord = hasWord || isSearchScanWord(token);
        if (!pushToken(token, utf8, out))
            return GameTextParse::TooManyItems;
        pos = end;
    }
    return hasWord ? GameTextParse::Ok : GameTextParse::NoItems;
}

void showError(const std::string& text)
{
    QorAlert::message(text, kAlertOK, kSeverityCritical);
}

} // namespace

bool isSearchScanWord(std::string_view token)
{
    return !token.empty() && token[0] != ' ' && token[0] != '\r';
}

GameTextParse parseGameText(int game, std::string_view bytes, std::vector<GameItem>& out, GameTextFault* fault)
{
    out.clear();
    if (game < 1 || game > 5)
        return GameTextParse::NoItems;
    if (byteOrderMarkOf(bytes) == ByteOrderMark::Utf8)
        bytes.remove_prefix(byteOrderMarkLength(ByteOrderMark::Utf8));
    GameTextParse result = checkPlainText(bytes);
    if (result == GameTextParse::Ok)
        result = game == 5 ? parseTokens(bytes, out) : parseLines(game, bytes, out, fault);
    if (result != GameTextParse::Ok)
        out.clear();
    return result;
}

bool loadGameText(int game, const GameOptionsRecord& options, const GameTextFileList& list,
                  std::vector<GameItem>& out)
{
    out.clear();
    int index = list.indexForTextFile(options.textFile);
    if (index < 0)
        return false; // no text at all: the game's loading key says it
    std::string bytes;
    const int st = fs::readFile(list.getFSRefAtIndex(index), bytes, kGameTextMaxBytes);
    const std::string tooLong =
        localizedFormat("GameTextTooLongErr", table::kError, {int(kGameTextMaxItems), int(kGameTextMaxItems)});
    if (st == fs::kMemFull) {
        showError(tooLong);
        return false;
    }
    if (st != fs::kNoErr) {
        showError(MessageTables::localizedString("GameWordFileErr", table::kError));
        return false;
    }
    GameTextFault fault;
    switch (parseGameText(game, bytes, out, &fault)) {
    case GameTextParse::Ok:
        return true;
    case GameTextParse::LineTooLong:
        showError(MessageTables::localizedString("GameLineLengthErr", table::kError));
        return false;
    case GameTextParse::MissingLF:
        showError(formatMessage("Read Error in game word file. (%d)", {int(fs::kEndOfFile)}));
        return false;
    case GameTextParse::NotPlainText:
        showError(MessageTables::localizedString("GameTextNotPlainErr", table::kError));
        return false;
    case GameTextParse::LineEnds:
        showError(MessageTables::localizedString("GameTextLineEndErr", table::kError));
        return false;
    case GameTextParse::TooManyItems:
        showError(tooLong);
        return false;
    case GameTextParse::Unchecked:
        showError(localizedFormat("GameTextLineErr", table::kError, {fault.line, fault.message}));
        return false;
    case GameTextParse::Malformed:
    case GameTextParse::NoItems:
        return false;
    }
    return false;
}

} // namespace qor
