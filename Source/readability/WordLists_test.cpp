/*
 * Tests the "wrds" reader, the halving search, the encoder's round trip, the load statuses,
 * damaged files read through the file system, and the built file against its source lists.
 * stored() builds entry bytes by hand rather than with encodeWordListFile, so the parse tests do
 * not depend on the encoder.
 */
#include "readability/WordLists.h"

#include "base/Files.h"
#include "base/MalformedInputs.h"
#include "base/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

// The stored form of one entry: bytes plus 5, the terminator 18 and the
// skipped byte (an LF plus 5).
std::string stored(std::string_view entry, char after = '\n' + 5)
{
    // Adding through unsigned char wraps modulo 256 as the file format does. `after` lets a case
    // put any byte in the slot the reader skips.
    std::string out;
    for (char c : entry)
        out.push_back(static_cast<char>(static_cast<unsigned char>(c) + 5));
    out.push_back(18);
    out.push_back(after);
    return out;
}

using List = std::vector<std::string>;

TEST(WordListFile, ReadsTheEntriesOfBothListsUpperCasedSortedAndCut)
{
    struct Case {
        const char* name;
        std::string bytes;
        List spache;
        List daleChall;
    };
    const std::string longest = "abcdefghijklmnopqrst"; // 20 bytes
    // In the last-entry case, substr(0, 4) keeps the three shifted bytes and the terminator of
    // "dog" but not the byte after it. "hjy" holds no byte 18, so it ends unterminated.
    const Case cases[] = {
        {"the switch entry divides the lists",
         stored("cat") + stored("!!!") + stored("dog"),
         {"CAT"},
         {"DOG"}},
        {"no switch: every entry is a Spache word", stored("cat") + stored("dog"), {"CAT", "DOG"}, {}},
        {"empty entries are skipped", stored("") + stored("cat") + stored("!!!") + stored(""), {"CAT"}, {}},
        {"a 21-byte entry keeps its first 20 bytes",
         stored(longest + "u") + stored("cat"),
         {"ABCDEFGHIJKLMNOPQRST", "CAT"},
         {}},
        // Its tail must not become an entry of its own, out of order.
        {"a longer entry loses its whole tail",
         stored(longest + "uvwxyz") + stored("cat"),
         {"ABCDEFGHIJKLMNOPQRST", "CAT"},
         {}},
        {"unsorted and repeated entries are sorted once",
         stored("zoo") + stored("ant") + stored("Zoo") + stored("moon"),
         {"ANT", "MOON", "ZOO"},
         {}},
        {"an entry cut off by the end is not used", stored("cat") + "hjy", {"CAT"}, {}},
        {"the last entry needs no byte after its terminator",
         stored("cat") + stored("dog").substr(0, 4),
         {"CAT", "DOG"},
         {}},
        {"the byte after a terminator is skipped whatever it is",
         stored("cat", 'x') + stored("dog"),
         {"CAT", "DOG"},
         {}},
        {"an empty file", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_EQ uses WordList's operator== against a vector, which compares only the words and
        // not the keys.
        WordLists lists = parseWordListFile(c.bytes);
        EXPECT_EQ(lists.spache, c.spache);
        EXPECT_EQ(lists.daleChall, c.daleChall);
    }
}

TEST(WordListFile, EveryEntryIsFoundByTheHalvingSearch)
{
    // Out of order, with a long entry in the middle: before sorting, a
    // halving search misses some of these.
    std::string bytes;
    // "characteristically-long" is 23 bytes, so it is stored cut to "CHARACTERISTICALLY-L".
    // Feeding the words out of order checks that parsing sorts them before any search.
    const List words = {"zebra",  "apple", "characteristically-long", "mango", "banana", "kiwi",
                        "cherry", "yam"};
    for (const std::string& w : words)
        bytes += stored(w);
    WordLists lists = parseWordListFile(bytes);
    ASSERT_TRUE(std::is_sorted(lists.spache.begin(), lists.spache.end()));
    for (std::string w :
         {"ZEBRA", "APPLE", "CHARACTERISTICALLY-L", "MANGO", "BANANA", "KIWI", "CHERRY", "YAM"})
        EXPECT_TRUE(lists.spache.contains(w)) << w;
    // The full 23-byte form is refused by its length even though its first 20 bytes match an
    // entry. A longer or shorter neighbour such as "APPLES" or "ZEBR" has a different key.
    for (std::string w : {"CHARACTERISTICALLY-LONG", "ONG", "APPLES", "", "ZEBR"})
        EXPECT_FALSE(lists.spache.contains(w)) << w;
}

TEST(WordListFile, EncodingRoundTripsAndLeavesOutWhatTheFileCannotHold)
{
    // "Cat" and "cat" collapse to "CAT". "a\rb", "" and "!!!" are left out by the encoder.
    const List spache = {"the", "Cat", "don't", "cat", "a\rb", "", "!!!"};
    // The 26-letter word comes back cut to its first 20 bytes.
    const List daleChall = {"billy", "goat", "abcdefghijklmnopqrstuvwxyz"};
    const std::string bytes = encodeWordListFile(spache, daleChall);
    // Golden bytes of the start: "CAT" + 5, terminator 18, LF + 5.
    EXPECT_EQ(bytes.substr(0, 5), std::string("HFY") + char(18) + char(15));
    WordLists lists = parseWordListFile(bytes);
    EXPECT_EQ(lists.spache, (List{"CAT", "DON'T", "THE"}));
    EXPECT_EQ(lists.daleChall, (List{"ABCDEFGHIJKLMNOPQRST", "BILLY", "GOAT"}));
}

TEST(WordListFile, AMissingOrUnreadableFileGivesAStatusAndNoLists)
{
    TempFolder tmp;
    WordLists lists;
    lists.spache = {"OLD"};
    // The failed load still clears the "OLD" entry, because loadWordListFile empties its output
    // before reading.
    EXPECT_EQ(loadWordListFile(tmp.path() + "/wrds", lists), fs::kFileNotFound);
    EXPECT_TRUE(lists.spache.empty());
    // Loading a folder reports kParamError.
    EXPECT_EQ(loadWordListFile(tmp.path(), lists), fs::kParamError); // a folder
    ASSERT_EQ(fs::writeFileAtomic(tmp.path() + "/wrds", stored("cat") + stored("!!!") + stored("dog")),
              fs::kNoErr);
    EXPECT_EQ(loadWordListFile(tmp.path() + "/wrds", lists), fs::kNoErr);
    EXPECT_EQ(lists.daleChall, (List{"DOG"}));
}

// A "wrds" file of bad bytes loads as the whole entries it holds, sorted
// and searchable, and is only read.
TEST(WordListFile, MalformedFilesGiveTheWholeEntriesTheyHold)
{
    const std::string valid = stored("cat") + stored("sun") + stored("!!!") + stored("dog");
    struct Case {
        std::string what;
        std::string bytes;
        List spache, daleChall;
    };
    std::vector<Case> cases = {
        {"empty", "", {}, {}},
        {"an unterminated entry", stored("cat") + "\x66\x66\x66", {"CAT"}, {}},
        {"an entry of 100 kB", stored(std::string(100000, 'a')) + stored("sun"), {std::string(20, 'A'), "SUN"}, {}},
        {"terminators only", std::string(64, '\x12'), {}, {}},
        {"UTF-16", stored(std::string("c\0a\0t\0", 6)), {std::string("C\0A\0T\0", 6)}, {}},
        {"a list switch cut short", stored("cat") + stored("!!!").substr(0, 2), {"CAT"}, {}},
    };
    // afterCut[i] is the expectation paired with cut[i]. A 6-byte prefix holds the whole "cat"
    // entry and one byte of "sun", which is dropped as unterminated. An 11-byte prefix keeps "cat"
    // and "sun" but not "!!!".
    const List afterCut[] = {{}, {"CAT"}, {"CAT", "SUN"}}; // entries are 5 bytes
    std::vector<malformed::BadInput> cut = malformed::cuts(valid, {1, 6, 11});
    for (size_t i = 0; i < cut.size(); ++i)
        cases.push_back({cut[i].what, cut[i].bytes, afterCut[i], {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        ASSERT_EQ(fs::writeFileAtomic(tmp / "wrds", c.bytes), fs::kNoErr);
        // The listings taken before and after the load must match, which shows that loading writes
        // nothing beside the file.
        const std::string before = treeListing(tmp.path());
        WordLists lists;
        EXPECT_EQ(loadWordListFile(tmp / "wrds", lists), fs::kNoErr);
        EXPECT_EQ(lists.spache, c.spache);
        EXPECT_EQ(lists.daleChall, c.daleChall);
        for (const std::string& w : c.spache)
            EXPECT_TRUE(lists.spache.contains(w));
        EXPECT_EQ(treeListing(tmp.path()), before);
    }
}

// The file the build makes holds every word of both source lists.
TEST(WordListFile, TheBuiltFileHoldsEverySourceWord)
{
    WordLists lists;
    ASSERT_EQ(loadWordListFile(QOR_WORDS_FILE, lists), fs::kNoErr);
    for (auto [source, list] :
         {std::pair{"spache.txt", &lists.spache}, std::pair{"dale-chall.txt", &lists.daleChall}}) {
        std::string text;
        ASSERT_EQ(fs::readFile(std::string(QOR_WORDLISTS_DIR) + "/" + source, text, 1 << 20), fs::kNoErr);
        size_t words = 0, start = 0;
        while (start < text.size()) {
            // find returns npos for a last line without an LF, and min clamps it to the text's
            // size.
            size_t end = std::min(text.find('\n', start), text.size());
            std::string w = text.substr(start, end - start);
            start = end + 1;
            if (w.empty())
                continue;
            ++words;
            // Words are upper-cased the same way the parser does, so the lookup compares like with
            // like.
            std::transform(w.begin(), w.end(), w.begin(), upperCaseByte);
            EXPECT_TRUE(list->contains(w)) << source << ": " << w;
        }
        // Equal sizes together with every word found means the list holds exactly the source
        // words. This also requires the nonblank source lines to be distinct after upper-casing.
        EXPECT_EQ(list->size(), words) << source;
    }
}

} // namespace
} // namespace qor
