/*
 * Checks sentenceAround on a text with sentence marks, double blanks, line ends and a tab, and on
 * a long text with no sentence end. Also checks contextLines wrapping and marking at a fixed
 * character width.
 */
#include "display/PauseContext.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

// The span of the words given by their text (their first occurrence).
std::string sentenceOf(const std::string& text, const std::string& words)
{
    const size_t at = text.find(words);
    EXPECT_NE(at, std::string::npos) << words;
    const SentenceSpan s =
        sentenceAround(text, static_cast<int32_t>(at), static_cast<int32_t>(at + words.size()));
    return text.substr(static_cast<size_t>(s.start), static_cast<size_t>(s.end - s.start));
}

TEST(PauseContext, TheSentenceAroundTheWordsOnScreen)
{
    const std::string text =
        "First one. The quick brown fox jumps.  Last one?\rNext line, no end\r\r  Tabbed\tline here. And the end";
    struct Case {
        const char* words;
        const char* sentence;
    } cases[] = {
        {"First", "First one."},
        {"quick", "The quick brown fox jumps."},
        {"The ", "The quick brown fox jumps."},  // the blank after the word is not part of it
        {"jumps.", "The quick brown fox jumps."},
        {"fox jumps.", "The quick brown fox jumps."},  // a phrase
        {"jumps.  Last", "The quick brown fox jumps.  Last one?"},
        {"Last", "Last one?"},
        {"line,", "Next line, no end"},  // up to the line end
        {"Tabbed", "Tabbed\tline here."},
        {"the end", "And the end"},  // the text's end ends it
    };
    // Each case names the words on screen by their text. The expected sentence keeps its mark but
    // has no blank at either end.
    for (const Case& c : cases)
        EXPECT_EQ(sentenceOf(text, c.words), c.sentence) << c.words;
}

TEST(PauseContext, ALongSentenceIsCutAtABlankWithinReach)
{
    std::string text;
    // 600 words of the form wN with no sentence mark, so neither scan finds a boundary within
    // kContextReach and both ends are cut at blanks.
    for (int i = 0; i < 600; ++i)
        text += "w" + std::to_string(i) + " ";
    const int32_t from = static_cast<int32_t>(text.find("w300 "));
    const SentenceSpan s = sentenceAround(text, from, from + 4);
    EXPECT_GE(s.start, from - kContextReach);
    EXPECT_LE(s.end, from + 4 + kContextReach);
    EXPECT_LT(s.end - s.start, 2 * kContextReach + 4);
    // The span starts on a whole word and ends just before a blank, so neither cut splits a word.
    EXPECT_EQ(text[static_cast<size_t>(s.start)], 'w');
    EXPECT_EQ(text[static_cast<size_t>(s.start - 1)], ' ');
    EXPECT_EQ(text[static_cast<size_t>(s.end)], ' ');
}

TEST(PauseContext, LinesWrapAtTheWidthAndMarkTheWordsOnScreen)
{
    FixedWidthMeasurer m(10, 20);  // ten characters in 100 points
    const std::string text = "Before. The quick  brown fox\tjumps over everything. After.";
    // Bytes [8, 11) are "The", so the span is the second sentence, without "Before." or "After.".
    const SentenceSpan span = sentenceAround(text, 8, 11);
    struct Case {
        const char* words;
        std::vector<std::string> marked;  // per line, "" when unmarked
    } cases[] = {
        {"fox", {"", "fox", "", ""}},
        {"quick  brown", {"quick", "brown", "", ""}},  // across a line end
        {"The", {"The", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const int32_t from = static_cast<int32_t>(text.find(c.words));
        const int32_t to = from + static_cast<int32_t>(std::string(c.words).size());
        const std::vector<ContextLine> lines = contextLines(text, span, from, to, 100, m);
        std::vector<std::string> bytes, marked;
        for (const ContextLine& l : lines) {
            bytes.push_back(l.bytes);
            marked.push_back(l.bytes.substr(l.markFrom, l.markTo - l.markFrom));
        }
        // At ten characters a line, "The quick brown" would be 15, so "brown" moves on. "jumps
        // over" is exactly 10 and fits, since only a wider line breaks. "everything." (11) stands
        // alone. The double blank and the tab each become a single space.
        EXPECT_EQ(bytes, (std::vector<std::string>{"The quick", "brown fox", "jumps over", "everything."}));
        EXPECT_EQ(marked, c.marked);
    }
    // A word wider than the width has a line of its own.
    const std::string wide = "a extraordinarily b";
    // At six characters "a extraordinarily" is too wide, so the long word takes a line alone and
    // "b" follows on a third.
    const auto lines = contextLines(wide, {0, static_cast<int32_t>(wide.size())}, 0, 1, 60, m);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].bytes, "extraordinarily");
}

}  // namespace
}  // namespace qor
