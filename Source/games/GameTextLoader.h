#pragma once
// The game texts' loaders: each game's text turned into items.
//
// Games 1 to 4 read CR LF lines of at most 255 bytes up to the first empty
// line or the end of the text (a last line without its CR is not used).
// Games 1 and 2 split a line into words at single spaces, the last word
// being the rest of the line; games 3 and 4 take the texts between pairs
// of double quotes. Game 5 reads tokens: a run of spaces, a single CR (the
// byte after it skipped), or a word up to a space or a CR.
//
// An item is 448 bytes: seven zero-terminated slots of 64 bytes. Games 1
// to 4 fill slots 1 to 6 with at most 63 bytes each; game 5 puts each
// token into slot 7. A game 5 token holds at most kSearchTokenMax bytes,
// the length of the word the game asks for: a longer word or run of
// spaces is split into several tokens, so whichever token becomes the word
// to find is the whole of it, and a click on it matches. A game 5 text
// without a single word (empty, or only spaces and line breaks) has
// nothing to ask for and is refused like a text without items.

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

// How a parse ended.
enum class GameTextParse {
    Ok,
    LineTooLong, // a line of more than 255 bytes: "GameLineLengthErr"
    MissingLF,   // a CR as the very last byte: "Read Error in game word file. (%d)"
    Malformed,   // a line that lacks its words or quotes: the game's loading key only
    NoItems,     // nothing to play (game 5: no word at all): the game's loading key
};

// Parses a text's bytes into `out` (emptied first) for a game 1 to 5.
GameTextParse parseGameText(int game, std::string_view bytes, std::vector<GameItem>& out);

// Loads the text the options name (the first text when none matches) into
// `out`. Shows "GameWordFileErr" for a missing or unreadable text,
// "GameLineLengthErr" and the read-error literal for those faults; the
// caller shows the game's loading key whenever this fails.
bool loadGameText(int game, const GameOptionsRecord& options, const GameTextFileList& list,
                  std::vector<GameItem>& out);

} // namespace qor
