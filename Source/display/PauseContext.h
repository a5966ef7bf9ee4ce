#pragma once
// The sentence around the words on screen, shown under them while a run is
// paused in a single-word or phrase mode, with the words on screen marked:
// which bytes of the text it takes, and its lines at a given width.

#include "display/TextMeasurer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// How far the sentence reaches on either side of the words on screen at
// most; a longer sentence is cut at a blank.
inline constexpr int32_t kContextReach = 400;

struct SentenceSpan {
    int32_t start = 0;
    int32_t end = 0;
    bool empty() const { return end <= start; }
};

// The sentence of a cleaned text that holds the bytes [from, to): back to
// the end of the sentence before (a sentence mark followed by a blank or a
// line end) or to the line end before, and on to the end of the sentence of
// the last word or to the next line end. Blanks at either end are left out.
SentenceSpan sentenceAround(std::string_view text, int32_t from, int32_t to);

// One line of the sentence as shown: its bytes, and the part of them that
// holds the words on screen ([markFrom, markTo); empty when it holds none).
struct ContextLine {
    std::string bytes;
    size_t markFrom = 0;
    size_t markTo = 0;
    bool marked() const { return markTo > markFrom; }
};

// The words of the span, blanks between them shown as one space, wrapped
// into lines no wider than `width` (a word wider than that gets a line of
// its own); the words that overlap [from, to) are marked.
std::vector<ContextLine> contextLines(std::string_view text, SentenceSpan span, int32_t from, int32_t to,
                                      float width, TextMeasurer& measurer);

}  // namespace qor
