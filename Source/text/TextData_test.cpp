/*
 * Tests for TextData, a store that takes ownership of a TextBuffer through initData and keeps a
 * cursor (current) and a block start over its bytes. The tests cover word walking, full-word
 * reads, line reads, moving by words and characters, percent jumps, sentence search and reloading.
 * Each case builds a fresh store, loads bytes through the helper below, places the cursor and
 * compares offsets or fetched text with expected values. Offsets are byte offsets into the loaded
 * buffer, so a two-byte UTF-8 character counts twice.
 */
#include "text/TextData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

// Every test loads text through this helper, in UTF-8 unless a case names another encoding.
TextBuffer bytes(const std::string& s, TextEncoding enc = TextEncoding::Utf8)
{
    return TextBuffer::fromBytes(s, enc);
}

// One fetch, as the view sees it.
struct Fetch {
    std::string word; // "" when no word came back
    // These three fields hold the out-parameters exactly as the call left them.
    int32_t sentence;
    char separator;
    bool endWithCR;
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of fetches field by field.
    bool operator==(const Fetch&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Fetch& f)
{
    // The separator is printed as a number because the cases expect 0 or control characters such
    // as a TAB or CR.
    return os << "{'" << f.word << "', " << f.sentence << ", " << int(f.separator) << ", " << f.endWithCR
              << "}";
}

std::vector<Fetch> fetchAll(TextData& store, bool ignoreSeperator)
{
    std::vector<Fetch> out;
    // The cap of 100 fetches makes a store that never reaches the end fail the comparison instead
    // of looping forever.
    while (!store.endOfText() && out.size() < 100) {
        // The presets -1 and 'x' appear in no expected fetch, so a call that left len, sent or sep
        // unwritten shows up as a mismatch.
        int32_t len = -1, sent = -1;
        char sep = 'x';
        bool cr = true;
        const char* w = store.getNextWordAndLength(len, sent, ignoreSeperator, sep, cr);
        // The word is taken as len bytes from the returned pointer, not up to a terminator.
        out.push_back({w ? std::string(w, static_cast<size_t>(len)) : std::string(), sent, sep, cr});
        if (!w) {
            // A fetch that gives no word must also report a length of 0.
            EXPECT_EQ(len, 0);
        }
    }
    return out;
}

TEST(TextDataWords, WalksInBothSeparatorSettings)
{
    struct Case {
        std::string text;
        bool ignore;
        std::vector<Fetch> fetches;
    };
    // With ignore set, "Hi there. Bye" reports the space as the separator of the following word.
    // With ignore unset, each space comes back as its own fetch with an empty word and separator '
    // ', and the words after it carry separator 0.
    const Case cases[] = {
        {"Hi there. Bye", true, {{"Hi", 0, 0, false}, {"there.", 1, ' ', false}, {"Bye", 1, ' ', false}}},
        {"Hi there. Bye",
         false,
         {{"Hi", 0, 0, false},
          {"", 0, ' ', false},
          {"there.", 1, 0, false},
          {"", 0, ' ', false},
          {"Bye", 1, 0, false}}},
        {"end.\tnext", true, {{"end.", 0, 0, false}, {"next", 1, ' ', false}}},
        {"end.\rnext", true, {{"end.", 1, 0, true}, {"next", 1, ' ', false}}},
        {"end.\"\rnext", true, {{"end.\"", 0, 0, true}, {"next", 1, ' ', false}}},
        {"word   \rx", true, {{"word", 0, 0, true}, {"x", 1, ' ', false}}},
        {"word\t\rx", true, {{"word", 0, 0, false}, {"x", 1, ' ', false}}},
        {"word\t\rx",
         false,
         {{"word", 0, 0, false}, {"", 0, '\t', false}, {"", 0, '\r', false}, {"x", 1, 0, false}}},
        // After the last word, trailing spaces give no word but a sentence end.
        {"last  ", true, {{"last", 0, 0, false}, {"", 1, ' ', false}}},
        {"  lead", true, {{"lead", 1, ' ', false}}},
    };
    for (const auto& c : cases) {
        // A fresh store per case keeps one case's cursor from leaking into the next.
        TextData store;
        store.initData(bytes(c.text));
        EXPECT_EQ(fetchAll(store, c.ignore), c.fetches) << "'" << c.text << "' ignore " << c.ignore;
    }
}

TEST(TextDataWords, EmptyStoreGivesNothing)
{
    TextData store;
    // The presets of 5 show that an empty store writes 0 to each out-parameter instead of leaving
    // it alone.
    int32_t len = 5, sent = 5, size = 5;
    char sep = 'x';
    bool cr = true;
    EXPECT_EQ(store.getNextWordAndLength(len, sent, true, sep, cr), nullptr);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(store.getNextFormattedLineAndLength(len), nullptr);
    EXPECT_EQ(store.bufferAndSize(size), nullptr);
    EXPECT_EQ(size, 0);
    // A store with nothing loaded reports that it is all read.
    EXPECT_EQ(store.percent(), 100);
    // An empty buffer behaves like no buffer for word fetches.
    store.initData(bytes(""));
    EXPECT_EQ(store.getNextWordAndLength(len, sent, true, sep, cr), nullptr);
}

// One full-word read, as the highlight options see it.
std::string fullWordsOf(const std::string& text, bool formatted)
{
    TextData store;
    store.initData(bytes(text));
    int32_t size = 0;
    const char* b = store.bufferAndSize(size);
    std::string out;
    // The guard stops a store that never sets textEnd after 100 reads.
    for (int guard = 0; guard < 100; ++guard) {
        const FullWord w = store.getNextFullWord(formatted);
        // Leading spaces are drawn as underscores, and the word text is read from the store's own
        // buffer at the returned offset and length.
        out += "[" + std::string(static_cast<size_t>(w.spaces), '_') + std::string(b + w.offset, static_cast<size_t>(w.length));
        if (w.sentences)
            out += "|s";
        if (w.lineEnd)
            out += "|cr";
        out += "]";
        if (w.textEnd)
            return out + "$";
    }
    return out;
}

TEST(TextDataWords, FullWordsKeepTheirBlanks)
{
    struct Case {
        std::string text;
        bool formatted;
        std::string reads;
    };
    // For example, "ab   \rcd" formatted gives "ab", then a read holding only the three spaces
    // with lineEnd set, then "cd" as the sentence-ending last word.
    const Case cases[] = {
        // Formatted: every space stays, TABs are dropped, a CR stops a read.
        {"  ab\t cd.\r\r   ef", true, "[__ab][_cd.|s][|cr][|cr][___ef|s]$"},
        {"ab   \rcd", true, "[ab][___|cr][cd|s]$"},
        {"ab  ", true, "[ab][__]$"},
        // The text's last word ends a sentence, as in the word walk.
        {"Mr. Smith", true, "[Mr.|s][_Smith|s]$"},
        {"end.\tnext", true, "[end.][next|s]$"},
        // Otherwise: one space for any separators, line ends included.
        {"  ab\t cd.\r\r   ef", false, "[_ab][_cd.|s][_ef|s]$"},
        {"ab \r ", false, "[ab][_]$"},
        {"", false, "[]$"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fullWordsOf(c.text, c.formatted), c.reads) << "'" << c.text << "' formatted " << c.formatted;
}

TEST(TextDataWords, LineEndsBlanksAndUndo)
{
    TextData store;
    // The offsets are a 0, b 1, blanks 2 to 4, CR 5, blanks 6 and 7, CR 8, "cd" 9 and 10, blanks
    // 11 and 12, x 13, for a size of 14.
    store.initData(bytes("ab \t \r  \rcd  x"));
    // Offset 2 is the first blank after "ab", so passLineEnd starts on the blanks before the first
    // CR.
    store.setCurrent(2);
    EXPECT_TRUE(store.passLineEnd());  // the blanks and the CR
    EXPECT_EQ(store.current(), 6);
    EXPECT_TRUE(store.passLineEnd());  // a line of blanks
    EXPECT_EQ(store.current(), 9);
    EXPECT_FALSE(store.passLineEnd());  // a line with a word: nothing moves
    EXPECT_EQ(store.current(), 9);
    store.setCurrent(11);
    store.skipBlanks();
    EXPECT_EQ(store.current(), 13);
    store.skipBlanks();
    EXPECT_EQ(store.current(), 13);
    store.setCurrent(9);
    // This reads "cd" and stops at 11, on the blank after it.
    store.getNextFullWord(true);
    EXPECT_EQ(store.current(), 11);
    // Undo returns the cursor to where the last full-word read began.
    store.undoLastRead();
    EXPECT_EQ(store.current(), 9);
    store.setCurrent(14);
    EXPECT_FALSE(store.passLineEnd());  // the end of the text is no line end
}

TEST(TextDataLines, SkipEmptyLinesExceptOnACR)
{
    TextData store;
    // The bytes are "one" at 0 to 2, CRs at 3 to 5, "two" at 6. The loop shows that empty lines
    // between text lines are skipped.
    store.initData(bytes("one\r\r\rtwo\rthree"));
    std::vector<std::string> lines;
    int32_t len = 0;
    while (const char* l = store.getNextFormattedLineAndLength(len))
        lines.emplace_back(l, static_cast<size_t>(len));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    // Starting on a CR instead gives one empty line, and the cursor then lands on "two" at 6, past
    // all three CRs.
    store.setCurrent(3); // on a CR: one empty line
    ASSERT_NE(store.getNextFormattedLineAndLength(len), nullptr);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(store.current(), 6);
}

TEST(TextDataMoves, BackForwardAndNeedToGoBack)
{
    struct Case {
        std::string text;
        int32_t from;
        int32_t n;
        int32_t back;     // backWords(n, false)
        int32_t backKeep; // backWords(n, true)
        bool needToGoBack;
    };
    // For example, "aa bb cc" from 6 with n of 1 goes back to "bb" at 3, or to 2 when the space
    // before it is kept. In these cases needToGoBack is true exactly where the plain back result
    // is above 0.
    const Case cases[] = {
        {"aa bb cc", 6, 1, 3, 2, true},   {"aa bb cc", 6, 2, 0, 0, false}, // "aa" starts at 0
        {"aa bb cc", 8, 1, 6, 5, true},                                 // from the end the last word counts
        {"aa bb cc", 3, 1, 0, 0, false},  {" a bb", 3, 1, 0, 0, false}, // a word at offset 1 leads to 0 too
        {"  a bb", 4, 1, 2, 1, true},                                   // the n-th word starts at 2
        {"aa  \r bb", 6, 1, 0, 0, false}, {"aa bb  cc dd", 10, 2, 3, 2, true},
        {"aa bb", 0, 1, 0, 0, false},     {"aa bb", 3, 5, 0, 0, false},
    };
    for (const auto& c : cases) {
        TextData store;
        store.initData(bytes(c.text));
        store.setCurrent(c.from);
        EXPECT_EQ(store.needToGoBack(c.n), c.needToGoBack) << c.text << " from " << c.from;
        // needToGoBack only answers and never moves the cursor.
        EXPECT_EQ(store.current(), c.from);
        store.backWords(c.n, false);
        EXPECT_EQ(store.current(), c.back) << c.text << " from " << c.from;
        // backWords moves the cursor, so it is reset before the second call.
        store.setCurrent(c.from);
        store.backWords(c.n, true);
        EXPECT_EQ(store.current(), c.backKeep) << c.text << " from " << c.from << " keeping the space";
    }

    TextData store;
    // The bytes are blanks 0 and 1, "aa" 2, blank 4, "bb" 5, TAB 7, CR 8, "cc" 9, for a size of
    // 11. Moving one word from 0 lands on "aa" at 2, and two more words land on "cc" at 9.
    store.initData(bytes("  aa bb\t\rcc"));
    store.forwardWords(1);
    EXPECT_EQ(store.current(), 2);
    store.forwardWords(2);
    EXPECT_EQ(store.current(), 9);
    // Asking for more words than remain stops at the end of the text, at 11.
    store.forwardWords(3);
    EXPECT_EQ(store.current(), 11);
    EXPECT_TRUE(store.endOfText());
    store.setCurrent(4);
    store.pointToNextWord();
    EXPECT_EQ(store.current(), 5);
    // On a word start, pointToNextWord stays where it is.
    store.pointToNextWord();
    EXPECT_EQ(store.current(), 5);
}

TEST(TextDataMoves, CursorAndStartStayInsideTheText)
{
    TextData store;
    store.initData(bytes("alpha beta"));
    for (int32_t from : {0, 4, 9, 10}) {
        store.setCurrent(from);
        store.forwardChars(100);
        // The last byte, 9, is the furthest forwardChars goes, even from 10.
        EXPECT_EQ(store.current(), 9) << "forwardChars never reaches the end";
    }
    store.setCurrent(2);
    store.forwardChars(3);
    EXPECT_EQ(store.current(), 5);

    // Each pair is an offset passed to setPosition and the offset expected for both the cursor and
    // the block start.
    const std::pair<int32_t, int32_t> positions[] = {{-5, 0}, {4, 4}, {10, 10}, {11, 9}, {1 << 30, 9}};
    for (auto [offset, expected] : positions) {
        store.setPosition(offset);
        EXPECT_EQ(store.current(), expected) << offset;
        EXPECT_EQ(store.start(), expected) << "the block start is kept inside too: " << offset;
        // startLen counts the bytes from the block start to the end. At 4 that is 10 - 4 = 6.
        EXPECT_EQ(store.startLen(), 10 - expected);
    }

    // An empty store keeps everything at 0, never at -1.
    TextData empty;
    // With nothing to point at, every move leaves both offsets at 0.
    empty.initData(bytes(""));
    for (int32_t offset : {5, -1, 0}) {
        empty.setCurrent(offset);
        EXPECT_EQ(empty.current(), 0);
        empty.setPosition(offset);
        EXPECT_EQ(empty.start(), 0);
        empty.forwardChars(offset);
        EXPECT_EQ(empty.current(), 0);
        EXPECT_EQ(empty.percent(), 100);
    }
}

TEST(TextDataPercent, JumpsAndReports)
{
    TextData store;
    store.initData(bytes("alpha beta"));
    // A jump lands on a word start. 30 percent is offset 3, inside "alpha", and gives 0, while 70
    // percent is 7, inside "beta", and gives 6. -20 and 400 act like 0 and 100.
    const std::pair<int32_t, int32_t> jumps[] = {{0, 0},   {50, 6},  {30, 0}, {70, 6},
                                                 {100, 6}, {-20, 0}, {400, 6}};
    for (auto [p, cursor] : jumps) {
        store.setData(p);
        EXPECT_EQ(store.current(), cursor) << p;
        EXPECT_EQ(store.start(), cursor) << p;
    }
    store.setData(50);
    // The cursor at 6 of 10 bytes reports 60.
    EXPECT_EQ(store.percent(), 60);
    store.setCurrent(10);
    EXPECT_EQ(store.percent(), 100);

    // 30 MB of words: the products need 64 bits.
    const int32_t size = 30 * 1000 * 1000;
    std::string big(static_cast<size_t>(size), 'w');
    // A space every tenth byte makes the words 9 bytes long, so a jump lands less than 10 bytes
    // below its target.
    for (size_t i = 9; i < big.size(); i += 10)
        big[i] = ' ';
    store.initData(bytes(big));
    for (int32_t p : {1, 25, 50, 99}) {
        store.setData(p);
        int64_t target = int64_t(p) * size / 100;
        EXPECT_LE(store.current(), target) << p;
        EXPECT_GT(store.current(), target - 10) << p;
        EXPECT_EQ(store.percent(), p) << p;
    }
}

TEST(TextDataSearch, FindsTheSentenceOfAWord)
{
    struct Case {
        std::string text;
        std::string word;
        int32_t from;
        int32_t cursor; // -1: not found
    };
    const std::string long255(255, 'q');
    // The cursor goes to the start of the sentence holding the word. For example, "dog" in "A cat.
    // The dog ran." is in the sentence starting at "The", offset 7. "The" matching at 0 shows that
    // ASCII case is ignored.
    const Case cases[] = {
        {"A cat. The dog ran.", "dog", 0, 7},
        {"bathe the end", "the", 0, 0},
        {"bathe the end", "The", 0, 0},
        {"bathe the end", "end", 0, -1}, // a match ending the text is never found
        {"One. Two! three four", "four", 0, -1},
        {"One. Two! three four ", "four", 0, 10},
        {"Go. We saw it. Then", "it", 0, 4}, // before sentence punctuation
        {"x cat.", "cat", 0, -1},            // the end of the text is no follower
        {"x cat.\r", "cat", 0, 0},
        {"x\tcat here", "cat", 0, -1},    // after a TAB
        {"x \"cat\" here", "cat", 0, -1}, // in quotes
        {"x cat, here", "cat", 0, -1},    // before a comma
        {"x\rcat here", "cat", 0, 0},
        {"dog at the start", "dog", 0, 0},
        {"One. dog two. dog three", "dog", 6, 14}, // from the cursor on
        {"ab cd", "", 0, -1},
        {"x " + long255 + " y", long255, 0, 0},
        {"x " + long255 + "q y", long255 + "q", 0, -1}, // 256 bytes: refused
    };
    for (const auto& c : cases) {
        TextData store;
        store.initData(bytes(c.text));
        store.setCurrent(c.from);
        store.setStart();
        bool found = store.searchForSentence(c.word.c_str());
        EXPECT_EQ(found, c.cursor >= 0) << c.word << " in " << c.text;
        EXPECT_EQ(store.current(), found ? c.cursor : c.from) << c.word << " in " << c.text;
        EXPECT_EQ(store.start(), c.from) << "the block start does not move";
    }
    TextData empty;
    // A store with no text and a null word both report nothing found.
    EXPECT_FALSE(empty.searchForSentence("a"));
    EXPECT_FALSE(empty.searchForSentence(nullptr));
}

TEST(TextDataSearch, SearchesInTheBuffersOwnEncoding)
{
    TextData utf8;
    // The accented letter takes two bytes in this UTF-8 text and one in the Mac OS Roman text
    // below, so "Un" starts at 18 here and at 17 there.
    utf8.initData(bytes("Le caf\xC3\xA9 est bon. Un th\xC3\xA9 noir ici."));
    EXPECT_TRUE(utf8.searchForSentenceText("th\xC3\xA9"));
    EXPECT_EQ(utf8.current(), 18); // "Un"
    utf8.setCurrent(0);
    EXPECT_FALSE(utf8.searchForSentenceText("TH\xC3\x89")) << "only ASCII letters fold";

    TextData roman;
    roman.initData(bytes("Le caf\x8E est bon. Un th\x8E noir ici.", TextEncoding::MacRoman));
    // The UTF-8 query is matched against Mac OS Roman bytes, so the query is searched for in the
    // buffer's own encoding.
    EXPECT_TRUE(roman.searchForSentenceText("th\xC3\xA9"));
    EXPECT_EQ(roman.current(), 17); // "Un"
    roman.setCurrent(0);
    EXPECT_FALSE(roman.searchForSentenceText("\xE6\x97\xA5")) // not in Mac OS Roman
        << "a character the buffer cannot hold is not found";
    EXPECT_FALSE(roman.searchForSentenceText(""));
}

TEST(TextDataBuffer, TakesOwnershipAndResets)
{
    TextData store;
    TextBuffer b = bytes("some words here", TextEncoding::MacRoman);
    // The pointer is taken before the move so it can be compared with what the store hands back.
    const char* raw = b.data();
    store.initData(std::move(b));
    store.setPosition(5);
    int32_t size = 0;
    // The same pointer comes back, so the store keeps the moved buffer's bytes rather than a copy.
    EXPECT_EQ(store.bufferAndSize(size), raw);
    EXPECT_EQ(size, 15);
    EXPECT_EQ(store.encoding(), TextEncoding::MacRoman);
    // The block start set at 5 points at "words here".
    EXPECT_EQ(std::string(store.startWords()), "words here");
    // Loading new data resets both the cursor and the block start to 0.
    store.initData(bytes("new"));
    EXPECT_EQ(store.current(), 0);
    EXPECT_EQ(store.start(), 0);
    EXPECT_EQ(std::string(store.currentWords()), "new");
    // init drops the buffer, leaving the store as empty as a new one.
    store.init();
    EXPECT_EQ(store.bufferAndSize(size), nullptr);
    EXPECT_EQ(size, 0);
}

} // namespace
} // namespace qor
