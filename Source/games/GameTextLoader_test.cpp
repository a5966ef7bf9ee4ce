// The loaders: lines, words, quoted sets and tokens into 448-byte items.
#include "games/GameTextLoader.h"

#include "base/TempFolder.h"

#include "games/GameTextFiles.h"
#include "games/GamesTestSupport.h"
#include "shell/Messages.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace qor {
namespace {

using testing_games::crlfLines;
using testing_games::GameSite;

// Checks that parseGameText turns each game's bytes into the expected items or the expected
// refusal, and that loadGameText shows the matching alert key. Most tests are tables of cases run
// under SCOPED_TRACE, comparing the slot texts that slots() lifts out of each item. The refusal
// cases run every text twice: once through parseGameText on bytes, once through a GameSite folder
// that loadGameText reads. Alerts are compared as keys, except where a test points MessageTables
// at the real message folder and then resets it.
std::vector<std::vector<std::string>> slots(const std::vector<GameItem>& items, int count)
{
    // One row per item, holding slots 1 to `count` as strings, so a whole parse compares with a
    // single EXPECT_EQ.
    std::vector<std::vector<std::string>> out;
    for (const auto& item : items) {
        std::vector<std::string> row;
        for (int k = 1; k <= count; ++k)
            row.emplace_back(item.slot(k));
        out.push_back(row);
    }
    return out;
}

TEST(GameTextLoader, LinesOfGamesOneToFour)
{
    using Rows = std::vector<std::vector<std::string>>;
    struct Case {
        const char* what;
        int game;
        std::string text;
        GameTextParse result;
        // Game 2 rows list only the first four of its five slots, since slots() is called with 4
        // for every case.
        Rows rows; // slots 1 to 4 (game 4: 1 to 6)
    };
    const Case cases[] = {
        {"two lines", 1, crlfLines({"red blue green gold", "one two three four"}), GameTextParse::Ok,
         Rows{{"red", "blue", "green", "gold"}, {"one", "two", "three", "four"}}},
        {"an empty second line ends the text", 1, crlfLines({"a b c d", "", "e f g h"}), GameTextParse::Ok,
         Rows{{"a", "b", "c", "d"}}},
        {"a last line without CR LF is not used", 1, crlfLines({"a b c d"}) + "e f g h", GameTextParse::Ok,
         Rows{{"a", "b", "c", "d"}}},
        {"the last word is the rest of the line", 1, crlfLines({"a b c d e"}), GameTextParse::Ok,
         Rows{{"a", "b", "c", "d e"}}},
        {"game 2 takes five words", 2, crlfLines({"odd w1 w2 w3 w4"}), GameTextParse::Ok,
         Rows{{"odd", "w1", "w2", "w3"}}},
        {"game 3 takes the quoted texts", 3, crlfLines({"\"big dog\"  \"cat\" \"cow\" \"pig\""}),
         GameTextParse::Ok, Rows{{"big dog", "cat", "cow", "pig"}}},
        {"an LF-only text is refused", 1, "a b c d\ne f g h\n", GameTextParse::LineEnds, Rows{}},
        {"an empty first line", 1, crlfLines({"", "a b c d"}), GameTextParse::NoItems, Rows{}},
        {"three words", 1, crlfLines({"a b c d", "a b c"}), GameTextParse::Malformed, Rows{}},
        {"a missing quote fails the check", 3, crlfLines({"\"a\" \"b\" \"c\" \"d"}), GameTextParse::Unchecked,
         Rows{}},
        {"a 256-byte line", 1, crlfLines({"a b c " + std::string(250, 'd')}), GameTextParse::LineTooLong,
         Rows{}},
        {"a 256-byte last line without its CR", 1, "a b c " + std::string(250, 'd'),
         GameTextParse::LineTooLong, Rows{}},
        {"a CR at the very end", 1, "a b c d\r", GameTextParse::MissingLF, Rows{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The vector starts with one item so each case also shows that parseGameText empties `out`
        // first and leaves it empty on a refusal.
        std::vector<GameItem> items{GameItem{}};
        EXPECT_EQ(parseGameText(c.game, c.text, items), c.result);
        EXPECT_EQ(slots(items, 4), c.rows);
    }
}

TEST(GameTextLoader, ALineOf255BytesLoadsAndLongWordsStayInTheirSlots)
{
    std::string word(100, 'w');
    // 2 + 100 + 3 + 150 bytes of "d" make 255, the longest line a game reads; the two long words
    // land in slots 2 and 4.
    std::string line = "a " + word + " c " + std::string(255 - 5 - word.size(), 'd');
    ASSERT_EQ(line.size(), 255u);
    std::vector<GameItem> items;
    ASSERT_EQ(parseGameText(1, crlfLines({line}), items), GameTextParse::Ok);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].slot(1), "a");
    EXPECT_EQ(items[0].slot(2), std::string(63, 'w'));
    EXPECT_EQ(items[0].slot(3), "c");
    EXPECT_EQ(items[0].slot(4), std::string(63, 'd'));
    // Bytes 63 and 127 are the last bytes of slots 1 and 2; setSlot copies at most 63 bytes, so
    // they stay zero.
    EXPECT_EQ(items[0].bytes()[63], '\0');
    EXPECT_EQ(items[0].bytes()[127], '\0');
    EXPECT_EQ(items[0].slot(5), "");

    // 35 characters pass the check of a card's front, but not 70 bytes of
    // UTF-8 into a slot: they are cut between two characters.
    std::string accents;
    // 35 two-byte characters make 70 bytes. Cutting at 63 lands on a continuation byte, so cut()
    // steps back to 62, which is 31 whole characters.
    for (int i = 0; i < 35; ++i)
        accents += "\xc3\xa9";
    // The empty second set is accepted here, although an empty set in game 3 fails the check.
    ASSERT_EQ(parseGameText(4, crlfLines({"\"" + accents + "\" \"\" \"a\" \"b\" \"c\" \"d\""}), items),
              GameTextParse::Ok);
    EXPECT_EQ(items[0].slot(1), accents.substr(0, 62));
    EXPECT_EQ(items[0].slot(2), "");
    EXPECT_EQ(items[0].slot(6), "d");
}

TEST(GameTextLoader, SearchScanTokens)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> tokens;
    };
    // A run of 100 spaces becomes three tokens of 40, 40 and 20, so no token is longer than
    // kSearchTokenMax.
    const std::string hundred(100, ' ');
    const Case cases[] = {
        {"words, spaces and line breaks",
         "The cat  sat.\r\nOn",
         {"The", " ", "cat", "  ", "sat.", "\r", "On"}},
        {"a text ending in spaces", "end   ", {"end", "   "}},
        {"a CR as the last byte", "end\r", {"end", "\r"}},
        // Split at the length of the word to find, never longer.
        {"100 spaces",
         "a" + hundred + "b",
         {"a", std::string(40, ' '), std::string(40, ' '), std::string(20, ' '), "b"}},
        {"a 100-byte word",
         std::string(100, 'x'),
         {std::string(40, 'x'), std::string(40, 'x'), std::string(20, 'x')}},
        {"a word of 41 bytes", std::string(41, 'y') + " z", {std::string(40, 'y'), "y", " ", "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameItem> items;
        ASSERT_EQ(parseGameText(5, c.text, items), GameTextParse::Ok);
        std::vector<std::string> got;
        for (const auto& item : items) {
            got.emplace_back(item.slot(7));
            // Every game 5 item fills only slot 7; slots 1 to 6 stay empty.
            EXPECT_LE(item.slot(7).size(), kSearchTokenMax);
            for (int k = 1; k <= 6; ++k)
                EXPECT_EQ(item.slot(k), "");
        }
        EXPECT_EQ(got, c.tokens);
    }
    // Nothing to search for: refused, and nothing left behind.
    for (const std::string text : {"", "   ", "\r\n\r\n", "  \r\n \r\n"}) {
        // "\r\n\r\n" yields two CR tokens but no word, so the parse is refused as NoItems and the
        // vector is cleared.
        std::vector<GameItem> items(1);
        EXPECT_EQ(parseGameText(5, text, items), GameTextParse::NoItems) << text.size();
        EXPECT_TRUE(items.empty());
    }
}

// What a game cannot play is refused, each with what is wrong: a turn that
// could never be answered, bytes that are not plain text, line ends the
// games would read otherwise than the editor shows them, and more items
// than a game plays.
TEST(GameTextLoader, TextsAGameCannotPlayAreRefusedWithTheirReason)
{
    // `tach` is a valid four-set game 3 line; `card` is a valid six-set game 4 line.
    const std::string tach = R"("cat" "dog" "cow" "pig")";
    const std::string card = R"("France" "Its capital?" "Paris" "Lyon" "Nice" "Lille")";
    auto utf16le = [](const std::string& ascii) {
        // FF FE is the UTF-16 little-endian mark. Each ASCII byte is followed by a zero byte, so
        // the text trips both the mark test and the zero-byte test of checkPlainText.
        std::string out = "\xff\xfe";
        for (char c : ascii)
            out += std::string{c, '\0'};
        return out;
    };
    std::string manyLines;
    // The loop runs one past the limit, giving kGameTextMaxItems + 1 lines.
    for (size_t i = 0; i <= kGameTextMaxItems; ++i)
        manyLines += tach + "\r\n";
    struct Case {
        const char* what;
        int game;
        std::string text;
        GameTextParse result;
        std::string alert; // the key loadGameText shows before the game's own
        int faultLine = 0;
    };
    // The slices below cut `twoSets` at different places. Three bytes hold no CR, so there is no
    // line and the result is NoItems. tach.size() + 8 keeps the first CR LF plus six bytes of the
    // second line, which are read but not used. Dropping the final byte leaves a CR as the very
    // last byte, which is MissingLF.
    const std::string twoSets = crlfLines({tach, R"("sun" "sky" "sea" "hay")"});
    std::vector<Case> cases = {
        {"empty", 3, "", GameTextParse::NoItems, ""},
        {"cut inside its first set", 3, twoSets.substr(0, 3), GameTextParse::NoItems, ""},
        // A last line without its line end is no line: the whole ones play.
        {"cut inside its second line", 3, twoSets.substr(0, tach.size() + 8), GameTextParse::Ok, ""},
        {"cut before its last line end", 3, twoSets.substr(0, twoSets.size() - 1), GameTextParse::MissingLF,
         "Read Error in game word file. (-39)"},
        // Words, never paths: nothing is opened by them.
        {"a set that names a file above its folder", 3, crlfLines({R"("../../Users/Reader/prefs" "b" "c" "d")"}),
         GameTextParse::Ok, ""},
        {"a card without its answer", 4, crlfLines({card, R"("Spain" "Its capital?" "" "Lyon" "Nice" "Lille")"}),
         GameTextParse::Unchecked, "GameTextLineErr", 2},
        {"an empty set", 3, crlfLines({R"("cat" "" "cow" "pig")"}), GameTextParse::Unchecked, "GameTextLineErr", 1},
        {"a set of 31 characters", 3, crlfLines({tach, "\"" + std::string(31, 'x') + R"(" "b" "c" "d")"}),
         GameTextParse::Unchecked, "GameTextLineErr", 2},
        {"something after the last set", 3, crlfLines({tach + " x"}), GameTextParse::Unchecked, "GameTextLineErr",
         1},
        {"UTF-16", 3, utf16le(tach + "\r\n"), GameTextParse::NotPlainText, "GameTextNotPlainErr"},
        {"UTF-16 passage", 5, utf16le("The cat sat.\r\n"), GameTextParse::NotPlainText, "GameTextNotPlainErr"},
        {"a zero byte", 5, std::string("cat\0dog", 7), GameTextParse::NotPlainText, "GameTextNotPlainErr"},
        {"LF line ends", 5, "willing to\nshare\n", GameTextParse::LineEnds, "GameTextLineEndErr"},
        {"CR line ends", 4, card + "\r" + card + "\r", GameTextParse::LineEnds, "GameTextLineEndErr"},
        {"an LF inside a line", 3, "\"cat\" \"dog\n\" \"cow\" \"pig\"\r\n", GameTextParse::LineEnds,
         "GameTextLineEndErr"},
        {"one line more than a game plays", 3, manyLines, GameTextParse::TooManyItems, "GameTextTooLongErr"},
        {"as many tokens as Search/Scan plays", 5, [] {
             std::string t;
             // 2500 repeats of "a " make exactly 5000 tokens, a word and a space each time.
             // Appending "b" below adds the 5001st.
             for (size_t i = 0; i < kGameTextMaxItems / 2; ++i)
                 t += "a ";
             return t;
         }(),
         GameTextParse::Ok, ""},
        {"one token more", 5, [] {
             std::string t;
             for (size_t i = 0; i < kGameTextMaxItems / 2; ++i)
                 t += "a ";
             return t + "b";
         }(),
         GameTextParse::TooManyItems, "GameTextTooLongErr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fault's line and message are only written for an Unchecked parse. Every other case
        // must leave them at zero and empty.
        std::vector<GameItem> items(1);
        GameTextFault fault;
        EXPECT_EQ(parseGameText(c.game, c.text, items, &fault), c.result);
        EXPECT_EQ(items.empty(), c.result != GameTextParse::Ok);
        EXPECT_EQ(fault.line, c.faultLine);
        EXPECT_EQ(fault.message.empty(), c.faultLine == 0);

        GameSite site;
        site.putText(c.game, "text", c.text);
        // The listing is taken before and after loading, so a load must leave the game's folder
        // unchanged, even for a set naming a path above it.
        const std::string before = treeListing(site.dir.path());
        GameTextFileList list(c.game, site.external);
        GameOptionsRecord o;
        o.textFile = "text";
        EXPECT_EQ(loadGameText(c.game, o, list, items), c.result == GameTextParse::Ok);
        // No message folder is set here, so each alert is compared by its key. The MissingLF alert
        // is already formatted text with fs::kEndOfFile's code.
        EXPECT_EQ(site.alertTexts(), c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert});
        EXPECT_EQ(treeListing(site.dir.path()), before);
    }

    // A file too large to read says the same as too many items.
    GameSite site;
    site.putText(5, "huge", "");
    // The file grows to one byte beyond kGameTextMaxBytes. The expected alert is the one
    // loadGameText shows for fs::kMemFull, the same as for TooManyItems.
    ASSERT_EQ(::truncate(site.textPath(5, "huge").c_str(), off_t(kGameTextMaxBytes) + 1), 0);
    GameTextFileList list(5, site.external);
    GameOptionsRecord o;
    o.textFile = "huge";
    std::vector<GameItem> items;
    EXPECT_FALSE(loadGameText(5, o, list, items));
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"GameTextTooLongErr"});
}

// The message of a line the check refuses names the line and says why.
TEST(GameTextLoader, ARefusedLineIsNamedWithTheChecksMessage)
{
    GameSite site;
    MessageTables::setFolder(std::string(QOR_RESOURCES_DIR) + "/Messages");
    site.putText(3, "text", crlfLines({R"("cat" "dog" "cow" "pig")", R"("cat" "" "cow" "pig")"}));
    GameTextFileList list(3, site.external);
    GameOptionsRecord o;
    o.textFile = "text";
    std::vector<GameItem> items;
    EXPECT_FALSE(loadGameText(3, o, list, items));
    // Resetting before the expectations is enough, since the alert text was already built during
    // loadGameText. Later tests then see keys again.
    MessageTables::setFolder("");
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"Line 2 of this game text cannot be played:\n\nEmpty text set."});
}

TEST(GameTextLoader, AUtf8TextIsCutBetweenCharactersAndItsMarkSkipped)
{
    std::vector<GameItem> items;
    // A letter and 21 characters of two bytes: 40 bytes would end inside
    // the 20th.
    std::string word = "x";
    for (int i = 0; i < 21; ++i)
        word += "\xc3\xa9";
    ASSERT_EQ(parseGameText(5, "\xef\xbb\xbfThe " + word, items), GameTextParse::Ok);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].slot(7), "The") << "the byte order mark is no part of the first word";
    EXPECT_EQ(items[2].slot(7), word.substr(0, 39));
    EXPECT_EQ(items[3].slot(7), word.substr(39));
    // The same bytes in a Mac OS Roman text are single characters: cut at 40.
    std::string roman = word + "\xff";
    ASSERT_EQ(parseGameText(5, roman, items), GameTextParse::Ok);
    EXPECT_EQ(items[0].slot(7), roman.substr(0, 40));
}

TEST(GameTextLoader, LoadingShowsWhatWentWrong)
{
    struct Case {
        const char* what;
        const char* textFile;
        // An empty `bytes` writes no file, so the list has no text and loadGameText fails without
        // any alert.
        std::string bytes; // "" : no file at all
        bool ok;
        std::string alert;
    };
    const Case cases[] = {
        {"the named text", "words", crlfLines({"a b c d"}), true, ""},
        {"an unknown name takes the first text", "gone", crlfLines({"a b c d"}), true, ""},
        {"a line too long", "words", crlfLines({std::string(300, 'x')}), false, "GameLineLengthErr"},
        {"a CR at the end", "words", "a b c d\r", false, "Read Error in game word file. (-39)"},
        {"a malformed line", "words", crlfLines({"a b"}), false, ""},
        {"an empty folder", "words", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSite site;
        if (!c.bytes.empty())
            site.putText(1, "words", c.bytes);
        GameTextFileList list(1, site.external);
        GameOptionsRecord o;
        o.textFile = c.textFile;
        std::vector<GameItem> items;
        EXPECT_EQ(loadGameText(1, o, list, items), c.ok);
        EXPECT_EQ(items.empty(), !c.ok);
        EXPECT_EQ(site.alertTexts(),
                  c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert});
    }
}

TEST(GameTextLoader, AnUnreadableTextShowsGameWordFileErr)
{
    GameSite site;
    site.putText(1, "words", crlfLines({"a b c d"}));
    GameTextFileList list(1, site.external);
    // The list still names the file, but readFile then fails. This is the path that shows
    // "GameWordFileErr".
    fs::removeFile(site.textPath(1, "words")); // gone since the list was made
    GameOptionsRecord o;
    o.textFile = "words";
    std::vector<GameItem> items;
    EXPECT_FALSE(loadGameText(1, o, list, items));
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"GameWordFileErr"});
}

} // namespace
} // namespace qor
