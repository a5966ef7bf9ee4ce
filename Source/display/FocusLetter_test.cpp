#include "display/FocusLetter.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

TEST(FocusLetter, ChosenByTheWordsLengthAfterLeadingMarks)
{
    struct Case {
        const char* word;
        std::string letter;  // the bytes expected; "" when the word has none
        size_t offset;
    } cases[] = {
        // Lengths 1 to 14.
        {"a", "a", 0},
        {"an", "n", 1},
        {"the", "h", 1},
        {"word", "o", 1},
        {"words", "o", 1},
        {"reader", "a", 2},
        {"reading", "a", 2},
        {"speeding", "e", 2},
        {"paragraph", "r", 2},
        {"vocabulary", "a", 3},
        {"remembering", "e", 3},
        {"conversation", "v", 3},
        {"concentration", "c", 3},
        {"accomplishment", "m", 4},
        {"internationalisation", "r", 4},
        // Marks in front are skipped; marks behind do not make it longer.
        {"\"Hello", "e", 2},
        {"(\"quoted", "o", 4},
        {"end.", "n", 1},
        {"\"Stop!\"", "t", 2},
        {"\xE2\x80\x9CHello\xE2\x80\x9D,", "e", 4},  // curly quotes, UTF-8
        {"\xC2\xBFQu\xC3\xA9?", "u", 3},            // inverted question mark
        // Digits are letters here.
        {"1234567", "3", 2},
        {"42", "2", 1},
        // Characters, not bytes: the letter may take more than one.
        {"fa\xC3\xA7" "ade", "\xC3\xA7", 2},
        {"\xC3\xBC" "ber", "b", 2},
        // Mac OS Roman (not valid UTF-8): curly quotes 0xD2 and 0xD3.
        {"\xD2" "caf\x8E\xD3", "a", 2},
        // A mark where the count lands: the next letter.
        {"a-b", "b", 2},
        // Nothing to focus on.
        {"...", "", 0},
        {"\xE2\x80\x94", "", 0},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const std::string word = c.word;
        const FocusLetter f = focusLetterOf(word);
        EXPECT_EQ(f.found(), !c.letter.empty());
        if (!f.found())
            continue;
        EXPECT_EQ(f.offset, c.offset);
        EXPECT_EQ(word.substr(f.offset, f.length), c.letter);
    }
}

}  // namespace
}  // namespace qor
