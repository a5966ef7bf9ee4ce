#pragma once
// The byte classes of the cleaned text shared by the loader and the
// tokenizer: after cleaning only TAB, CR and bytes 32 to 254 occur, and CR
// is the one line break.

namespace qor::textchars {

constexpr unsigned char kTab = 9;
constexpr unsigned char kLF = 10;
constexpr unsigned char kCR = 13;
constexpr unsigned char kSpace = 32;

// The bytes that end a word.
inline bool isSeparator(unsigned char c)
{
    return c == kTab || c == kCR || c == kSpace;
}

// The separators within a line.
inline bool isBlank(unsigned char c)
{
    return c == kTab || c == kSpace;
}

// Sentence punctuation: a word ending in it ends a sentence when a
// sentence follower comes next.
inline bool isSentenceMark(unsigned char c)
{
    return c == '!' || c == '.' || c == '?';
}

inline bool isSentenceFollower(unsigned char c)
{
    return c == kLF || c == kCR || c == kSpace;
}

// Punctuation inside a sentence.
inline bool isPunctuationMark(unsigned char c)
{
    return c == ',' || c == ':' || c == ';';
}

}  // namespace qor::textchars
