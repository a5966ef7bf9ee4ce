#pragma once
// The rules a game text must pass before the editor saves it, and the
// bytes it is saved as.
//
// The editor's text is converted to Mac OS Roman and trimmed (CRs removed,
// spaces before line ends and at the end removed, trailing line ends
// removed); the lines, separated by LF, are then checked by the game's
// rule. The first fault found is reported with its message and the part to
// select: the faulty line, word or text set.

#include <cstddef>
#include <string>
#include <string_view>

namespace qor {

struct GameTextCheck {
    bool ok = true;
    std::string message; // UTF-8, ready to show
    int severity = 2;    // 1 for "NoText"
    // The faulty part, in bytes of the checked text, and as its line
    // (0-based) and the byte offset in that line: the editor's lines start
    // where the checked text's do.
    size_t selStart = 0;
    size_t selLength = 0;
    int line = -1;
    size_t column = 0;
};

// The editor's UTF-8 text as it is checked and saved: Mac OS Roman (a
// character it lacks becomes "?"), trimmed.
std::string gameTextForChecking(std::string_view editorUtf8);

// The game's rule over a checked text (LF lines).
GameTextCheck checkGameText(int game, std::string_view checked);

// The whole check of the editor: an empty text is "NoText", then the rule.
GameTextCheck validateGameData(int game, std::string_view editorUtf8);

// The stored form of a checked text: every line, the last one included,
// ends in CR LF.
std::string gameTextFileBytes(std::string_view checked);

} // namespace qor
