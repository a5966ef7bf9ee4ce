/*
 * Checks a game text typed in the editor before it is saved, and builds the bytes it is saved as.
 * validateGameData converts the editor's UTF-8 with gameTextForChecking, reports a text holding
 * nothing but line ends as a severity 1 note, and passes the rest to checkGameText. checkGameText
 * first applies the line length limit for games 1 to 4, then runs the one rule for that game. A
 * Checker wraps the checked text: it cuts it into Spans (byte offset and length) and turns a Span
 * into a GameTextCheck. Each rule stops at the first fault, or returns a default GameTextCheck,
 * whose ok is true.
 */
#include "games/GameTextChecker.h"

#include "base/Encoding.h"
#include "games/GameTextLoader.h"
#include "shell/Messages.h"
#include "text/QorFile.h"

#include <vector>

namespace qor {

namespace {

// A byte range of the checked (Mac OS Roman, trimmed) text. Selections and line/column values
// therefore refer to the string gameTextForChecking returns, not to the editor's UTF-8.
struct Span {
    size_t start;
    size_t length;
};

std::string_view piece(std::string_view text, Span s)
{
    return text.substr(s.start, s.length);
}

// Holds only a view, so the checked string must outlive the Checker; validateGameData keeps
// `checked` alive while it is used.
class Checker {
public:
    Checker(std::string_view text) : m_text(text) {}

    GameTextCheck fault(std::string message, Span sel, int severity = 2) const
    {
        GameTextCheck c;
        c.ok = false;
        c.message = std::move(message);
        c.severity = severity;
        c.selStart = sel.start;
        c.selLength = sel.length;
        // The line is the count of LFs before sel.start, and the column is the byte count since
        // the last of them. Example: in "ab cd ef gh\nab cd ef" a selection at 12 has one LF (at
        // 11) before it, so line is 1 and column is 0.
        size_t lineStart = 0;
        c.line = 0;
        for (size_t i = 0; i < sel.start && i < m_text.size(); ++i)
            if (m_text[i] == '\n') {
                ++c.line;
                lineStart = i + 1;
            }
        c.column = sel.start - lineStart;
        return c;
    }
    // A format filled with one piece of the text, shown as UTF-8.
    GameTextCheck fault(const char* format, Span filled, Span sel) const
    {
        // The quoted piece is turned back into UTF-8 so the message shows what the user typed. The
        // selection may be a different span from the quoted piece.
        return fault(formatMessage(format, {macRomanToUtf8(piece(m_text, filled))}), sel);
    }
    GameTextCheck lengthFault(const char* format, int limit, Span filled) const
    {
        // `format` takes the limit (%d) and then the piece (%s). The piece that is too long is
        // itself the selection.
        return fault(formatMessage(format, {limit, macRomanToUtf8(piece(m_text, filled))}), filled);
    }
    // An empty editor is a note (severity 1); an empty part of a line is a
    // fault the rule found (severity 2).
    GameTextCheck noText(Span sel, int severity) const
    {
        return fault(MessageTables::localizedString("NoText", table::kError), sel, severity);
    }

    std::vector<Span> lines() const
    {
        std::vector<Span> out;
        size_t pos = 0;
        while (true) {
            size_t lf = m_text.find('\n', pos);
            size_t end = lf == std::string_view::npos ? m_text.size() : lf;
            out.push_back({pos, end - pos});
            if (lf == std::string_view::npos)
                break;
            pos = lf + 1;
        }
        return out;
    }
    // The runs between single spaces of a line (empty runs included).
    std::vector<Span> spaceSplit(Span line) const
    {
        std::vector<Span> out;
        size_t start = line.start;
        // The loop runs one past the line, treating the line end like a space so the last run is
        // pushed. n spaces give n + 1 runs: "ab  cd" gives "ab", "", "cd", and an empty line gives
        // one empty run.
        for (size_t i = line.start; i <= line.start + line.length; ++i)
            if (i == line.start + line.length || m_text[i] == ' ') {
                out.push_back({start, i - start});
                start = i + 1;
            }
        return out;
    }

    std::string_view text() const { return m_text; }

private:
    std::string_view m_text;
};

// Games 1 and 2: `count` words a line, separated by single spaces, of at
// most 12 characters.
GameTextCheck checkWordLines(const Checker& c, int count)
{
    // Only the message texts depend on this; any count other than 4 uses the five-word texts.
    const bool four = count == 4;
    const char* less =
        four ? "Line contains less than 4 words:\n\n%s" : "Line contains less than 5 words:\n\n%s";
    const char* more =
        four ? "Line contains more than 4 words:\n\n%s" : "Line contains more than 5 words:\n\n%s";
    // The count is checked before empty runs, so "ab  cd ef gh" (five runs) reads as too many
    // words, while "ab  cd ef" (four runs, one empty) and an empty line read as too few.
    for (Span line : c.lines()) {
        std::vector<Span> words = c.spaceSplit(line);
        if (static_cast<int>(words.size()) < count)
            return c.fault(less, line, line);
        if (static_cast<int>(words.size()) > count)
            return c.fault(more, line, line);
        for (Span w : words)
            if (w.length == 0) // two spaces in a row, or a leading space
                return c.fault(less, line, line);
        // Lengths are Mac OS Roman bytes, one per character, so twelve accented letters still
        // pass.
        for (Span w : words)
            if (w.length > 12)
                return c.lengthFault("Words can only be %d characters:\n\n%s", 12, w);
    }
    return {};
}

// Ok: the line parsed into sets. Format: the quotes or spaces are out of place, or there are too
// many sets. EmptyLine: the line has no bytes.
enum class SetParse { Ok, Format, EmptyLine };

// The quoted text sets of a line: the first quote at the line start, sets
// separated by one or more spaces, nothing after the last quote.
SetParse parseSets(const Checker& c, Span line, size_t maxSets, std::vector<Span>& sets)
{
    std::string_view t = c.text();
    const size_t end = line.start + line.length;
    // An empty line is kept apart from Format so each rule can choose its own message for it.
    if (line.length == 0)
        return SetParse::EmptyLine;
    size_t pos = line.start;
    if (t[pos] != '"')
        return SetParse::Format;
    while (true) {
        size_t close = pos + 1;
        // A set ends at the next quote, so a set can never contain a quote. A line with no closing
        // quote is a Format fault.
        while (close < end && t[close] != '"')
            ++close;
        if (close >= end)
            return SetParse::Format;
        sets.push_back({pos + 1, close - pos - 1});
        // One set more than `maxSets` is a Format fault, so five sets in game 3 read as a format
        // error, not as "too many".
        if (sets.size() > maxSets)
            return SetParse::Format;
        size_t after = close + 1;
        if (after == end)
            return SetParse::Ok;
        // A set must be followed by a space or by the line end, so "a""b" is refused. Any number
        // of spaces may come between sets, but trailing spaces after the last set are refused.
        if (t[after] != ' ')
            return SetParse::Format;
        while (after < end && t[after] == ' ')
            ++after;
        if (after == end || t[after] != '"')
            return SetParse::Format;
        pos = after;
    }
}

GameTextCheck checkTachistoscope(const Checker& c)
{
    for (Span line : c.lines()) {
        std::vector<Span> sets;
        switch (parseSets(c, line, 4, sets)) {
        case SetParse::EmptyLine:
            return c.fault("Line contains less than 4 text sets (surrounded by double quotes):\n\n%s", line,
                           line);
        case SetParse::Format:
            return c.fault(
                "Format error:\n\n%s.  Make sure there are 4 sets of text surrounded by double quotes.", line,
                line);
        case SetParse::Ok:
            break;
        }
        // A line that parsed cleanly can still hold fewer sets than needed, as in "a" "b".
        if (sets.size() < 4)
            return c.fault("Line contains less than 4 text sets (surrounded by double quotes):\n\n%s", line,
                           line);
        for (Span s : sets) {
            if (s.length == 0)
                return c.fault("Empty text set.", Span{s.start - 1, 2});
            if (s.length > 30)
                return c.lengthFault("Words can only be %d characters:\n\n%s", 30, s);
        }
    }
    return {};
}

GameTextCheck checkFlashCard(const Checker& c)
{
    for (Span line : c.lines()) {
        std::vector<Span> sets;
        switch (parseSets(c, line, 6, sets)) {
        case SetParse::EmptyLine:
            // parseSets pushed nothing, so the size check just below reports the empty line.
            break; // reported below: fewer than six sets
        case SetParse::Format:
            return c.fault("Format error:\n\n%s.  Make sure there are 6 sets of text surrounded by double "
                           "quotes.\n\nNote: 2nd test set can be empty (no text between double quotes).",
                           line, line);
        case SetParse::Ok:
            break;
        }
        if (sets.size() < 6)
            return c.fault(
                "Line contains less than 6 text sets (surrounded by double quotes):\n\n%s.\n\nNote: 2nd "
                "text set can be empty (no text between double quotes).",
                line, line);
        for (size_t k = 0; k < sets.size(); ++k) {
            Span s = sets[k];
            // Only the second set (k == 1) may be empty. The first two sets may have up to 60
            // bytes and the other four up to 30.
            if (s.length == 0 && k != 1)
                return c.noText(Span{s.start - 1, 2}, 2);
            if (k < 2 && s.length > 60)
                return c.lengthFault("Text fields 1-2 can only be %d characters:\n\n%s", 60, s);
            if (k >= 2 && s.length > 30)
                return c.lengthFault("Text fields 3-6 can only be %d characters:\n\n%s", 30, s);
        }
    }
    return {};
}

GameTextCheck checkRunningText(const Checker& c)
{
    // Only word length is checked here. Words are runs between spaces or LFs, and there is no line
    // limit or count for game 5.
    std::string_view t = c.text();
    size_t i = 0;
    while (i < t.size()) {
        if (t[i] == ' ' || t[i] == '\n') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < t.size() && t[end] != ' ' && t[end] != '\n')
            ++end;
        if (end - i > 40)
            return c.lengthFault("Words can only be %d characters:\n\n%s", 40, Span{i, end - i});
        i = end;
    }
    return {};
}

} // namespace

std::string gameTextForChecking(std::string_view editorUtf8)
{
    std::string bytes = utf8ToMacRomanLossy(editorUtf8);
    // The strip function works on a raw buffer and a count. It shortens the count in place, and
    // the resize then drops the trimmed tail.
    int32_t size = static_cast<int32_t>(bytes.size());
    QorFile::stripTrailingBlanksCRLF(bytes.data(), size);
    bytes.resize(static_cast<size_t>(size));
    return bytes;
}

GameTextCheck checkGameText(int game, std::string_view checked)
{
    Checker c(checked);
    // The loaders of games 1 to 4 refuse longer lines, so the editor must
    // not save them (six full sets of game 4 already need 257 bytes).
    if (game >= 1 && game <= 4)
        for (Span line : c.lines())
            if (line.length > kGameLineMax)
                return c.fault(MessageTables::localizedString("GameLineLengthErr", table::kError), line);
    switch (game) {
    case 1:
        return checkWordLines(c, 4);
    case 2:
        return checkWordLines(c, 5);
    case 3:
        return checkTachistoscope(c);
    case 4:
        return checkFlashCard(c);
    case 5:
        return checkRunningText(c);
    default:
        // A game outside 1 to 5 fails with an empty message and an empty selection at the start.
        return c.fault("", Span{0, 0});
    }
}

GameTextCheck validateGameData(int game, std::string_view editorUtf8)
{
    std::string checked = gameTextForChecking(editorUtf8);
    // Trimming has already removed spaces and CRs, so "", "   " and "\n\n  \n" all end up with no
    // byte other than LF.
    if (checked.find_first_not_of('\n') == std::string::npos)
        return Checker(checked).noText(Span{0, 0}, 1);
    return checkGameText(game, checked);
}

std::string gameTextFileBytes(std::string_view checked)
{
    std::string out;
    // Leaves room for one CR per eight bytes plus the final CR LF, which avoids regrowth in common
    // cases.
    out.reserve(checked.size() + checked.size() / 8 + 2);
    for (char ch : checked) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    // The last line gets its line end too: "a\nb" becomes "a\r\nb\r\n".
    out += "\r\n";
    return out;
}

} // namespace qor
