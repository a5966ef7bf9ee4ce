// The editor's check of a game text, and the bytes it saves.
#include "games/GameTextChecker.h"

#include "games/GameTextLoader.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Each case runs the editor's text through validateGameData. A case with an empty message must
// pass, and its selection and line are not checked.
TEST(GameTextChecker, EachFaultWithItsMessageAndSelection)
{
    struct Case {
        int game;
        std::string text;     // as typed in the editor
        std::string message;  // "" : passes
        std::string selected; // the part the editor selects
        int line;
    };
    // Each string is one byte over a limit: 13 over the word limit of 12, 31 over 30, 61 over 60
    // and 41 over 40.
    const std::string w13(13, 'm'), s31(31, 's'), s61(61, 'l'), w41(41, 'q');
    const std::string fmt4 =
        "Format error:\n\n%s.  Make sure there are 4 sets of text surrounded by double quotes.";
    // Fills the first %s the way the checker's message would.
    auto fmt = [](std::string f, const std::string& v) { return f.replace(f.find("%s"), 2, v); };
    const std::string fmt6 =
        "Format error:\n\n%s.  Make sure there are 6 sets of text surrounded by double quotes."
        "\n\nNote: 2nd test set can be empty (no text between double quotes).";
    const std::string less6 =
        "Line contains less than 6 text sets (surrounded by double quotes):\n\n%s.\n\nNote: "
        "2nd text set can be empty (no text between double quotes).";
    const Case cases[] = {
        // Game 1: four words separated by single spaces, at most 12 characters.
        {1, "ab cd ef gh", "", "", -1},
        {1, "ab cd ef gh  \r\nij kl mn op\n\n", "", "", -1}, // trailing blanks and line ends are trimmed
        {1, "ab  cd ef gh", "Line contains more than 4 words:\n\nab  cd ef gh", "ab  cd ef gh", 0},
        {1, "ab cd ef gh\nab cd ef", "Line contains less than 4 words:\n\nab cd ef", "ab cd ef", 1},
        {1, "ab cd ef gh\n\nab cd ef gh", "Line contains less than 4 words:\n\n", "", 1},
        {1, "ab  cd ef", "Line contains less than 4 words:\n\nab  cd ef", "ab  cd ef", 0},
        {1, "twelve_chars " + std::string("ab cd ef"), "", "", -1},
        {1, "ab " + w13 + " ef gh", "Words can only be 12 characters:\n\n" + w13, w13, 0},
        // Game 2: five words.
        {2, "odd a b c d", "", "", -1},
        {2, "odd a b c", "Line contains less than 5 words:\n\nodd a b c", "odd a b c", 0},
        {2, "odd a b c d e", "Line contains more than 5 words:\n\nodd a b c d e", "odd a b c d e", 0},
        {2, "odd a b c " + w13, "Words can only be 12 characters:\n\n" + w13, w13, 0},
        // Game 3: four quoted sets of 1 to 30 characters.
        {3, "\"red car\" \"blue car\"  \"red bus\" \"blue bus\"", "", "", -1},
        {3, "\"a\" \"\" \"c\" \"d\"", "Empty text set.", "\"\"", 0},
        {3, "\"a\" \"" + s31 + "\" \"c\" \"d\"", "Words can only be 30 characters:\n\n" + s31, s31, 0},
        {3, "x \"a\" \"b\" \"c\" \"d\"", fmt(fmt4, "x \"a\" \"b\" \"c\" \"d\""), "x \"a\" \"b\" \"c\" \"d\"",
         0},
        {3, "\"a\"\"b\" \"c\" \"d\"", fmt(fmt4, "\"a\"\"b\" \"c\" \"d\""), "\"a\"\"b\" \"c\" \"d\"", 0},
        {3, "\"a\" x\"b\" \"c\" \"d\"", fmt(fmt4, "\"a\" x\"b\" \"c\" \"d\""), "\"a\" x\"b\" \"c\" \"d\"", 0},
        {3, "\"a\" \"b\" \"c\" \"d\" \"e\"", fmt(fmt4, "\"a\" \"b\" \"c\" \"d\" \"e\""),
         "\"a\" \"b\" \"c\" \"d\" \"e\"", 0},
        {3, "\"a\" \"b\" \"c\" \"d", fmt(fmt4, "\"a\" \"b\" \"c\" \"d"), "\"a\" \"b\" \"c\" \"d", 0},
        {3, "\"a\" \"b\" \"c\" \"d\"\n\n\"a\" \"b\" \"c\" \"d\"",
         "Line contains less than 4 text sets (surrounded by double quotes):\n\n", "", 1},
        {3, "\"a\" \"b\"",
         "Line contains less than 4 text sets (surrounded by double quotes):\n\n\"a\" \"b\"", "\"a\" \"b\"",
         0},
        // Game 4: six sets; set 2 may be empty.
        {4, "\"Ohio\" \"\" \"Columbus\" \"Dayton\" \"Akron\" \"Toledo\"", "", "", -1},
        {4, "\"Ohio\" \"d\" \"Columbus\" \"\" \"Akron\" \"Toledo\"", "NoText", "\"\"", 0},
        {4, "\"\" \"d\" \"Columbus\" \"x\" \"Akron\" \"Toledo\"", "NoText", "\"\"", 0},
        {4, "\"Ohio\" \"d\" \"" + s31 + "\" \"x\" \"Akron\" \"Toledo\"",
         "Text fields 3-6 can only be 30 characters:\n\n" + s31, s31, 0},
        {4, "\"" + s61 + "\" \"d\" \"a\" \"x\" \"b\" \"c\"",
         "Text fields 1-2 can only be 60 characters:\n\n" + s61, s61, 0},
        {4, "\"a\" \"b\" \"c\" \"d\" \"e\"", fmt(less6, "\"a\" \"b\" \"c\" \"d\" \"e\""),
         "\"a\" \"b\" \"c\" \"d\" \"e\"", 0},
        {4, "\"a\" \"b\" \"c\" \"d\" \"e\" \"f\" \"g\"",
         fmt(fmt6, "\"a\" \"b\" \"c\" \"d\" \"e\" \"f\" \"g\""), "\"a\" \"b\" \"c\" \"d\" \"e\" \"f\" \"g\"",
         0},
        // Lines the loaders of games 1 to 4 would refuse.
        {4,
         "\"" + s61.substr(0, 60) + "\" \"" + s61.substr(0, 60) + "\" \"" + s31.substr(0, 30) + "\" \"" +
             s31.substr(0, 30) + "\" \"" + s31.substr(0, 30) + "\" \"" + s31.substr(0, 30) + "\"",
         "GameLineLengthErr",
         "\"" + s61.substr(0, 60) + "\" \"" + s61.substr(0, 60) + "\" \"" + s31.substr(0, 30) + "\" \"" +
             s31.substr(0, 30) + "\" \"" + s31.substr(0, 30) + "\" \"" + s31.substr(0, 30) + "\"",
         0},
        {3, "\"a\"" + std::string(260, ' ') + "\"b\" \"c\" \"d\"", "GameLineLengthErr",
         "\"a\"" + std::string(260, ' ') + "\"b\" \"c\" \"d\"", 0},
        // Game 5: words of at most 40 characters.
        {5, "A passage of running text.\n\nWith a second paragraph.", "", "", -1},
        {5, "Short words then\n" + w41 + " here", "Words can only be 40 characters:\n\n" + w41, w41, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game) + ": " + c.text);
        GameTextCheck r = validateGameData(c.game, c.text);
        EXPECT_EQ(r.ok, c.message.empty());
        EXPECT_EQ(r.message, c.message);
        if (r.ok)
            continue;
        // selStart counts bytes of the converted, trimmed text, so the expected selection is cut
        // from that text and not from the typed one.
        std::string checked = gameTextForChecking(c.text);
        EXPECT_EQ(checked.substr(r.selStart, r.selLength), c.selected);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.severity, 2) << "a fault the rule found";
        // The line and column point at the same bytes.
        size_t lineStart = 0;
        // Walks `r.line` LFs from the start to find the line's first byte; line and column must
        // then land on selStart.
        for (int l = 0; l < r.line; ++l)
            lineStart = checked.find('\n', lineStart) + 1;
        EXPECT_EQ(lineStart + r.column, r.selStart);
    }
}

TEST(GameTextChecker, AnEmptyEditorIsNoText)
{
    // All three texts trim down to nothing. Severity 1 marks the note apart from the severity 2
    // faults of the rules.
    for (const char* text : {"", "   ", "\n\n  \n"}) {
        GameTextCheck r = validateGameData(1, text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_EQ(r.message, "NoText");
        EXPECT_EQ(r.severity, 1);
    }
}

TEST(GameTextChecker, TheEditorsTextIsCheckedInMacRoman)
{
    // "é" is one character, so twelve of them pass.
    std::string twelve;
    // Each "é" is two UTF-8 bytes but one Mac OS Roman byte, so these 24 bytes are a 12-character
    // word and pass the limit of 12.
    for (int i = 0; i < 12; ++i)
        twelve += "\xC3\xA9";
    EXPECT_TRUE(validateGameData(1, twelve + " b c d").ok);
    // A character Mac OS Roman has becomes one byte, and one it lacks becomes "?".
    EXPECT_EQ(gameTextForChecking("caf\xC3\xA9 \xD0\x96 \xE2\x82\xAC"), "caf\x8E ? \xDB");
    // The fourth word is "d" plus thirteen "é", 14 characters in all. The message shows it back in
    // UTF-8.
    GameTextCheck r = validateGameData(1, "a b c d" + twelve + "\xC3\xA9");
    EXPECT_EQ(r.message, "Words can only be 12 characters:\n\nd" + twelve + "\xC3\xA9");
}

TEST(GameTextChecker, SaveThenLoadKeepsEveryLine)
{
    struct Case {
        int game;
        std::string text;
        size_t items;
    };
    const Case cases[] = {
        {1, "ab cd ef gh\nij kl mn op\nqr st uv wx", 3},
        {1, "ab cd ef gh\r\nij kl mn op   \n\n", 2},
        {2, "odd a b c d\nout e f g h", 2},
        {3, "\"a\" \"b\" \"c\" \"d\"\n\"e\" \"f\" \"g\" \"h\"", 2},
        {4, "\"Ohio\" \"\" \"Columbus\" \"Dayton\" \"Akron\" \"Toledo\"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(validateGameData(c.game, c.text).ok);
        // The saved bytes are built the way the editor saves them, from the same trimmed text that
        // passed the check.
        std::string saved = gameTextFileBytes(gameTextForChecking(c.text));
        // The last line must end in CR LF, even though the checked text has no line end after it.
        EXPECT_EQ(saved.substr(saved.size() - 2), "\r\n");
        std::vector<GameItem> items;
        ASSERT_EQ(parseGameText(c.game, saved, items), GameTextParse::Ok);
        EXPECT_EQ(items.size(), c.items);
    }
    // Search/Scan keeps the last word of the last line.
    std::vector<GameItem> tokens;
    // In the checked text "three" has no line end after it; the CR LF added by gameTextFileBytes
    // is what lets the loader return it.
    ASSERT_EQ(parseGameText(5, gameTextFileBytes(gameTextForChecking("one two\nthree")), tokens),
              GameTextParse::Ok);
    EXPECT_EQ(tokens[tokens.size() - 2].slot(7), "three");
}

} // namespace
} // namespace qor
