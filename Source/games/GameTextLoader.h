#pragma once
// The game texts' loaders: each game's text turned into items.
//
// A game text is plain text, Mac OS Roman or UTF-8 (a UTF-8 byte order
// mark at its start is skipped), whose lines end in CR LF. A text that
// holds a zero byte or begins with a UTF-16 byte order mark is refused, and
// so is one with a CR not followed by its LF (a CR as the very last byte
// aside) or an LF without its CR: whatever their lines then were, the games
// would not see them as the editor shows them. The editor reads such line
// ends and saves them as CR LF.
//
// Games 1 to 4 read CR LF lines of at most 255 bytes up to the first empty
// line or the end of the text (a last line without its CR is not used).
// Games 1 and 2 split a line into words at single spaces, the last word
// being the rest of the line; games 3 and 4 take the texts between pairs
// of double quotes, and every line they use must pass the editor's check
// of the game (GameTextChecker.h), so that each turn can be answered: no
// empty set, no missing quote. Game 5 reads tokens: a run of spaces, a
// single CR (its LF skipped), or a word up to a space or a CR.
//
// A game plays at most kGameTextMaxItems items; a longer text is refused
// rather than loaded in part.
//
// An item is 448 bytes: seven zero-terminated slots of 64 bytes. Games 1
// to 4 fill slots 1 to 6 with at most 63 bytes each; game 5 puts each
// token into slot 7. A game 5 token holds at most kSearchTokenMax bytes,
// the length of the word the game asks for: a longer word or run of
// spaces is split into several tokens, so whichever token becomes the word
// to find is the whole of it, and a click on it matches. Whatever is cut
// is cut between characters when the text is UTF-8. A game 5 text without
// a single word (empty, or only spaces and line breaks) has nothing to ask
// for and is refused like a text without items.

#include "games/GameRecords.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class GameTextFileList;

inline constexpr size_t kGameItemSlotCount = 7;
inline constexpr size_t kGameItemSlotSize = 64;
inline constexpr size_t kGameItemSize = kGameItemSlotCount * kGameItemSlotSize;
inline constexpr size_t kGameLineMax = 255;
inline constexpr size_t kSearchTokenMax = 40; // the checker's longest game 5 word
// The most lines (games 1 to 4) or tokens (game 5) a game plays.
inline constexpr size_t kGameTextMaxItems = 5000;

class GameItem {
public:
    // Slot k, 1 to 7, up to its terminator; "" outside.
    std::string_view slot(int k) const;
    // Copies at most `max` bytes (never more than 63) into slot k.
    void setSlot(int k, std::string_view bytes, size_t max = kGameItemSlotSize - 1);
    const std::array<char, kGameItemSize>& bytes() const { return m_bytes; }

private:
    std::array<char, kGameItemSize> m_bytes{};
};

// Whether a game 5 token is a word the game can ask for: neither a run of
// spaces nor a line break.
bool isSearchScanWord(std::string_view token);

// How a parse ended.
enum class GameTextParse {
    Ok,
    LineTooLong,  // a line of more than 255 bytes: "GameLineLengthErr"
    MissingLF,    // a CR as the very last byte: "Read Error in game word file. (%d)"
    Malformed,    // a line that lacks its words or quotes: the game's loading key only
    NoItems,      // nothing to play (game 5: no word at all): the game's loading key
    NotPlainText, // a zero byte or a UTF-16 byte order mark: "GameTextNotPlainErr"
    LineEnds,     // a CR without its LF or an LF without its CR: "GameTextLineEndErr"
    TooManyItems, // more than kGameTextMaxItems: "GameTextTooLongErr"
    Unchecked,    // games 3 and 4: a line the editor's check refuses: "GameTextLineErr"
};

// Where an Unchecked parse stopped: the line (from 1) and the check's
// message (UTF-8).
struct GameTextFault {
    int line = 0;
    std::string message;
};

// Parses a text's bytes into `out` (emptied first) for a game 1 to 5.
GameTextParse parseGameText(int game, std::string_view bytes, std::vector<GameItem>& out,
                            GameTextFault* fault = nullptr);

// Loads the text the options name (the first text when none matches) into
// `out`. Shows "GameWordFileErr" for a missing or unreadable text, and the
// message of each parse fault above; the caller shows the game's loading
// key whenever this fails.
bool loadGameText(int game, const GameOptionsRecord& options, const GameTextFileList& list,
                  std::vector<GameItem>& out);

} // namespace qor
