#include "games/GameTextLoader.h"

#include "base/Files.h"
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

// Games 1 and 2: `count` words split at single spaces, the last one the
// rest of the line. False when the line has fewer words.
bool splitWords(std::string_view line, int count, GameItem& item)
{
    for (int k = 1; k <= count; ++k) {
        if (k == count) {
            item.setSlot(k, line);
            return true;
        }
        size_t space = line.find(' ');
        if (space == std::string_view::npos)
            return false;
        item.setSlot(k, line.substr(0, space));
        line.remove_prefix(space + 1);
    }
    return true;
}

// Games 3 and 4: the texts of the first `count` pairs of double quotes.
bool splitQuoted(std::string_view line, int count, GameItem& item)
{
    size_t pos = 0;
    for (int k = 1; k <= count; ++k) {
        size_t open = line.find('"', pos);
        if (open == std::string_view::npos)
            return false;
        size_t close = line.find('"', open + 1);
        if (close == std::string_view::npos)
            return false;
        item.setSlot(k, line.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
    return true;
}

GameTextParse parseLines(int game, std::string_view bytes, std::vector<GameItem>& out)
{
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t cr = bytes.find('\r', pos);
        if (cr == std::string_view::npos) {
            // A last line without its CR is not used, but it is read.
            if (bytes.size() - pos > kGameLineMax)
                return GameTextParse::LineTooLong;
            break;
        }
        std::string_view line = bytes.substr(pos, cr - pos);
        if (line.size() > kGameLineMax)
            return GameTextParse::LineTooLong;
        if (cr + 1 >= bytes.size())
            return GameTextParse::MissingLF;
        pos = cr + 2;
        if (line.empty())
            break;
        GameItem item;
        bool ok = false;
        switch (game) {
        case 1:
            ok = splitWords(line, 4, item);
            break;
        case 2:
            ok = splitWords(line, 5, item);
            break;
        case 3:
            ok = splitQuoted(line, 4, item);
            break;
        case 4:
            ok = splitQuoted(line, 6, item);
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

void pushToken(std::string_view token, std::vector<GameItem>& out)
{
    while (!token.empty()) {
        GameItem item;
        std::string_view piece = token.substr(0, kSearchTokenMax);
        item.setSlot(7, piece, kSearchTokenMax);
        out.push_back(item);
        token.remove_prefix(piece.size());
    }
}

GameTextParse parseTokens(std::string_view bytes, std::vector<GameItem>& out)
{
    size_t pos = 0;
    bool hasWord = false;
    while (pos < bytes.size()) {
        char c = bytes[pos];
        size_t end = pos + 1;
        if (c == '\r') {
            pushToken(bytes.substr(pos, 1), out);
            pos += 2; // the byte after a CR is skipped; a CR at the end is the last line break
            continue;
        }
        if (c == ' ') {
            while (end < bytes.size() && bytes[end] == ' ')
                ++end;
        } else {
            while (end < bytes.size() && bytes[end] != ' ' && bytes[end] != '\r')
                ++end;
        }
        hasWord = hasWord || c != ' ';
        pushToken(bytes.substr(pos, end - pos), out);
        pos = end;
    }
    if (!hasWord)
        out.clear();
    return hasWord ? GameTextParse::Ok : GameTextParse::NoItems;
}

void showError(const std::string& text)
{
    QorAlert::message(text, kAlertOK, kSeverityCritical);
}

} // namespace

GameTextParse parseGameText(int game, std::string_view bytes, std::vector<GameItem>& out)
{
    out.clear();
    if (game == 5)
        return parseTokens(bytes, out);
    if (game < 1 || game > 4)
        return GameTextParse::NoItems;
    GameTextParse result = parseLines(game, bytes, out);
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
    if (fs::readFile(list.getFSRefAtIndex(index), bytes, kGameTextMaxBytes) != fs::kNoErr) {
        showError(MessageTables::localizedString("GameWordFileErr", table::kError));
        return false;
    }
    switch (parseGameText(game, bytes, out)) {
    case GameTextParse::Ok:
        return true;
    case GameTextParse::LineTooLong:
        showError(MessageTables::localizedString("GameLineLengthErr", table::kError));
        return false;
    case GameTextParse::MissingLF:
        showError(formatMessage("Read Error in game word file. (%d)", {int(fs::kEndOfFile)}));
        return false;
    case GameTextParse::Malformed:
    case GameTextParse::NoItems:
        return false;
    }
    return false;
}

} // namespace qor
