#include "display/FocusLetter.h"

#include "base/Encoding.h"

#include <vector>

namespace qor {

namespace {

struct Char {
    size_t offset;
    size_t length;
    bool mark;
};

// The word's characters by the display rule.
std::vector<Char> charactersOf(std::string_view word)
{
    std::vector<Char> out;
    const bool utf8 = isValidUtf8(word);
    size_t pos = 0;
    while (pos < word.size()) {
        const size_t start = pos;
        char32_t c = 0;
        if (utf8) {
            c = decodeUtf8(word, pos);
        } else {
            c = macRomanToUnicode(static_cast<uint8_t>(word[pos]));
            ++pos;
        }
        out.push_back({start, pos - start, isWordPunctuation(c)});
    }
    return out;
}

}  // namespace

bool isWordPunctuation(char32_t c)
{
    if (c <= 0x20)
        return true;
    if (c < 0x7F)
        return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    switch (c) {
    case 0xA1:  // inverted exclamation mark
    case 0xAB:  // left guillemet
    case 0xB7:  // middle dot
    case 0xBB:  // right guillemet
    case 0xBF:  // inverted question mark
        return true;
    default:
        break;
    }
    // Dashes, quotes, daggers, bullets, ellipsis, primes, single guillemets
    // and the other marks of the general punctuation block.
    return (c >= 0x2010 && c <= 0x205E) || (c >= 0x3008 && c <= 0x3011);
}

int focusOrdinal(int length)
{
    if (length <= 1)
        return 1;
    if (length <= 5)
        return 2;
    if (length <= 9)
        return 3;
    if (length <= 13)
        return 4;
    return 5;
}

FocusLetter focusLetterOf(std::string_view word)
{
    const std::vector<Char> chars = charactersOf(word);
    size_t first = 0;
    while (first < chars.size() && chars[first].mark)
        ++first;
    if (first == chars.size())
        return {};
    size_t last = chars.size() - 1;
    while (chars[last].mark)
        --last;
    const int length = static_cast<int>(last - first + 1);
    size_t at = first + static_cast<size_t>(focusOrdinal(length) - 1);
    while (chars[at].mark)  // never passes `last`, which is a letter
        ++at;
    return {chars[at].offset, chars[at].length};
}

}  // namespace qor
