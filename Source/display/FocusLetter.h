#pragma once
// The focus letter of a word: in the single-word modes one letter of each
// word is drawn in the accent colour, and the word is placed so that this
// letter keeps one point of the view from word to word; the eye rests there
// and need not look for where the next word begins.
//
// A word's bytes are read by the display rule (UTF-8 when they are valid
// UTF-8, Mac OS Roman otherwise). Punctuation at either end of the word is
// not counted: its length runs from its first to its last letter or digit,
// and the focus letter is counted from the first one, by that length:
//
//   length  1     2-5   6-9   10-13  14 and more
//   letter  1st   2nd   3rd   4th    5th
//
// Should the count land on a mark inside the word ("a-b"), the next letter
// is taken instead.

#include <cstddef>
#include <string_view>

namespace qor {

struct FocusLetter {
    size_t offset = 0;  // the letter's first byte in the word
    size_t length = 0;  // its bytes; 0 when the word holds no letter or digit
    bool found() const { return length > 0; }
};

// The ordinal (1-based) of the focus letter in a word of that many letters.
int focusOrdinal(int length);

FocusLetter focusLetterOf(std::string_view word);

// True for a character that does not count as a letter of a word: the
// ASCII marks, and the quotes, dashes, brackets and other marks of the
// Latin-1 and general punctuation ranges.
bool isWordPunctuation(char32_t c);

}  // namespace qor
