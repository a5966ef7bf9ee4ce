#include "readability/TextStats.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

using List = std::vector<std::string>;

std::shared_ptr<const WordLists> makeLists(List spache, List daleChall)
{
    auto lists = std::make_shared<WordLists>();
    std::sort(spache.begin(), spache.end());
    std::sort(daleChall.begin(), daleChall.end());
    lists->spache = std::move(spache);
    lists->daleChall = std::move(daleChall);
    return lists;
}

std::shared_ptr<const WordLists> smallLists()
{
    static auto lists = makeLists({"THE", "CAT", "SAT", "DOG", "RAN", "DID", "IT", "DON'T"},
                                  {"THE", "CAT", "SAT", "DOG", "RAN", "DID", "IT", "BOARD"});
    return lists;
}

TextStats counted(std::string_view text, std::shared_ptr<const WordLists> lists = smallLists())
{
    TextStats s;
    EXPECT_TRUE(s.analyze(text, std::move(lists)));
    return s;
}

TEST(TextStats, CountsWordsMarksSentencesAndSyllables)
{
    struct Case {
        std::string text;
        int words, characters, wordCharacters, marks, sentences, syllables, mono, poly;
    };
    const Case cases[] = {
        {"The cat sat. The dog ran! Did it?", 8, 26, 23, 3, 3, 8, 8, 0},
        // Mr., D.C., Jan., the point of 3.50 and O.K. end no sentence.
        {"Mr. Smith went to Washington D.C. on Jan. 5. It cost $3.50, O.K.?", 15, 53, 44, 2, 2, 19, 13, 2},
        // 10:30 is one word of 4 syllables (a digit each) and a mark, no sentence.
        {"It is 10:30 now", 4, 12, 12, 1, 0, 7, 3, 1},
        // FREE has no syllable and counts in neither group.
        {"Free time", 2, 8, 8, 0, 0, 1, 1, 0},
        // Leading spaces, and the bytes that are no characters.
        {std::string("   a\tb\nc\rd\0e@f", 15), 4, 7, 7, 0, 0, 4, 4, 0},
        {"", 0, 0, 0, 0, 0, 0, 0, 0},
        {"  ", 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStats s = counted(c.text);
        EXPECT_EQ(s.words, c.words);
        EXPECT_EQ(s.characters, c.characters);
        EXPECT_EQ(s.wordCharacters, c.wordCharacters);
        EXPECT_EQ(s.punctuationMarks, c.marks);
        EXPECT_EQ(s.sentences, c.sentences);
        EXPECT_EQ(s.syllables, c.syllables);
        EXPECT_EQ(s.monosyllabicWords, c.mono);
        EXPECT_EQ(s.polysyllabicWords, c.poly);
        EXPECT_EQ(s.length, static_cast<int32_t>(c.text.size()));
    }
}

TEST(TextStats, CutsWordsAtTheSeparators)
{
    struct Case {
        std::string text;
        int words, wordCharacters;
    };
    const Case cases[] = {
        {"1,000 people", 2, 11},    // a comma between digits stays in the word
        {"pi is 3.14", 3, 8},       // so does a point
        {"at 10:30", 2, 7},         // and a colon
        {"end,start a.b:c", 5, 11}, // not between letters
        {"5'6", 2, 2},              // an apostrophe after a digit separates
        {"don't", 1, 5},            // after a letter it belongs to the word
        {"the boys' dog", 3, 11},
        {"'tis", 1, 3},             // a leading apostrophe is not part of the word
        {"one\ttwo", 1, 7},         // TAB joins words
        {"caf\x8E au lait", 3, 10}, // bytes from 128 up belong to words
        {"(a) \"b\" `c` d; e? f!", 6, 6},
        {std::string("a\0b\nc\rd e", 9), 5, 5},
        {"@Smith", 1, 5}, // "@" is no word character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStats s = counted(c.text);
        EXPECT_EQ(s.words, c.words);
        EXPECT_EQ(s.wordCharacters, c.wordCharacters);
    }
    EXPECT_TRUE(TextStats::isWordSeparator("1.", 1)); // past the end counts as NUL
    EXPECT_TRUE(TextStats::isWordSeparator(".5", 0)); // nothing before the start
    EXPECT_TRUE(TextStats::isWordSeparator("x", 5));
}

TEST(TextStats, CountsSyllablesByVowelGroupsDigitsAndEndings)
{
    struct Case {
        const char* word;
        int syllables;
    };
    const Case cases[] = {
        {"TIME", 1},      {"TIMES", 1}, {"WANTED", 1}, {"TABLE", 2},  {"SALE", 2},
        {"BEAUTIFUL", 3}, {"FREE", 0},  {"EYES", 0},   {"1999", 4},   {"$3.50", 3},
        {"THE", 1},       {"EYE", 1},   {"A", 1},      {"RHYTHM", 1}, {"AREA", 2},
        {"LITTLE", 2},    {"MAKES", 1}, {"@SMITH", 1}, {"QUEUE", 0},  {"STRENGTH", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextStats::countSyllables(c.word), c.syllables) << c.word;
}

TEST(TextStats, AbbreviationPeriodsEndNoSentence)
{
    struct Case {
        const char* text;
        int sentences;
    };
    const Case cases[] = {
        {"Dr. Who. Mr. X. Jr. Sr. St. Y.", 3},
        {"Mrs. Jones.", 1},
        {"At 9 a.m. we met.", 3}, // compared as written: only A.M is an abbreviation
        {"At 9 A.M. we met.", 1},
        {"See i.e. this. And e.g. that.", 2},
        {"Born Sept. 5 in the U.S.A. today.", 1},
        {"Jan. Feb. Aug. Oct. Nov. Dec.", 0},
        {"Mar. Apr. Jun. Sep. Ms. No. vs. etc.", 8},
        {"Wait... what?", 2},
        {"O.K.", 0}, // the look-back stops at the text's start
        {".5 and 2.5 cups.", 1},
        {"He came from the U.S. Then left.", 1},
        // A period shared by two abbreviations is taken back once.
        {"See i.e.g. this.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStats s = counted(c.text);
        EXPECT_EQ(s.sentences, c.sentences);
        EXPECT_EQ(s.punctuationMarks, c.sentences);
    }
}

TEST(TextStats, FamiliarWordsWithTheirSpecials)
{
    struct Case {
        const char* word;
        bool spache, daleChall;
    };
    const Case cases[] = {
        {"CAT", true, true},
        {"COW", false, false},
        {"CAT'S", true, true},
        {"DOGS'", true, true},
        {"CAT'", false, false},
        {"DON'T", true, false}, // a list word of its own, not a possessive
        {"1999", true, true},
        {"12,345", true, true},
        {"123,456", true, false},
        {"123456", true, false},
        {"$3.50", true, true},
        {"$12.5", true, true},
        {"$123", true, true},
        {"$1234", true, false},
        {"1ST", true, true},
        {"22ND", true, true},
        {"3RD", true, false},
        {"4TH", true, false},
        {"101ST", true, false},
        {"+", false, true},
        {"-", false, true},
        {"/", false, true},
        {"=", false, true},
        {"X", false, true},
        {"Y", false, false},
        {"YD", false, true},
        {"FT", false, true},
        {"IN", false, true},
        {"GAL", false, true},
        // Hyphenated words: every part must be familiar, and no part empty.
        {"CAT-DOG", true, true},
        {"CAT-COW", false, false},
        {"CAT-", false, false},
        {"-CAT", false, false},
        {"CAT'S-DOG", true, true},
        {"1999-2000", true, true},
        {"CAT--DOG", false, false},
    };
    TextStats s = counted("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(s.isSpacheWord(c.word) || s.isHyphenatedFamiliar(c.word, TextStats::List::Spache),
                  c.spache);
        EXPECT_EQ(s.isDaleChallWord(c.word) || s.isHyphenatedFamiliar(c.word, TextStats::List::DaleChall),
                  c.daleChall);
    }
}

TEST(TextStats, UnfamiliarWordsAreListedOnceInOrderOfFirstOccurrence)
{
    TextStats s = counted("Zed sat by the cat. Zed ran by the dog. Quux!");
    EXPECT_EQ(s.words, 11);
    EXPECT_EQ(s.spacheUnfamiliar(), (List{"ZED", "BY", "QUUX"}));
    EXPECT_EQ(s.spacheFamiliarWords, 8);
    EXPECT_EQ(s.daleChallUnfamiliar(), (std::vector<CountedEntry>{{"ZED", 2}, {"BY", 2}, {"QUUX", 1}}));
    EXPECT_EQ(s.daleChallUnfamiliarWords(), 5);
}

TEST(TextStats, MarkedNamesAreFamiliarAfterTheirFirstUseInEachBlockOf100Words)
{
    // @Smith once and Smith twice later in the same 100 words.
    TextStats s = counted("@Smith sat. Smith ran. Smith did.");
    EXPECT_EQ(s.spacheFamiliarWords, 6);
    EXPECT_TRUE(s.spacheUnfamiliar().empty());
    EXPECT_EQ(s.daleChallUnfamiliar(), (std::vector<CountedEntry>{{"@SMITH", 1}}));
    EXPECT_EQ(s.markedWords(), (std::vector<CountedEntry>{{"SMITH", 3}}));

    // Word 100 is still in the first block; the counts start afresh with
    // word 101, whose Smith is a first use again.
    std::string text = "@Smith";
    for (int i = 0; i < 98; ++i)
        text += " the";
    text += " Smith Smith";
    s = counted(text);
    ASSERT_EQ(s.words, 101);
    EXPECT_EQ(s.daleChallUnfamiliar(), (std::vector<CountedEntry>{{"@SMITH", 1}, {"SMITH", 1}}));
    EXPECT_EQ(s.daleChallUnfamiliarWords(), 2);
    EXPECT_EQ(s.spacheFamiliarWords, 101);
    EXPECT_EQ(s.markedWords(), (std::vector<CountedEntry>{{"SMITH", 1}}));

    // A name marked only later in the text is marked from its first use.
    s = counted("Smith sat. @Smith ran.");
    EXPECT_EQ(s.daleChallUnfamiliar(), (std::vector<CountedEntry>{{"SMITH", 1}}));
    EXPECT_TRUE(s.spacheUnfamiliar().empty());
}

TEST(TextStats, CompoundNamesLeaveTheDaleChallUnfamiliarList)
{
    struct Case {
        const char* text;
        std::vector<CountedEntry> unfamiliar;
    };
    const Case cases[] = {
        // BILLY goes whole, whatever its count, also where it stood alone.
        {"Billy ran. The billy goat sat.", {}},
        {"Billy goat. Billy.", {{"BILLY", 1}}}, // a later use is a new first occurrence
        {"It sat in Washington D.C. today", {{"TODAY", 1}}},
        {"Stars & Stripes", {{"STARS", 1}}},                     // only & and STRIPES leave
        {"United States' cat", {{"UNITED", 1}, {"STATES'", 1}}}, // the pairs are exact
        {"the U.S. cat", {}},
        {"George Washington's cat", {}},
        {"Abraham Lincoln sat", {}},
        {"a bulletin board", {{"A", 1}}},
        {"upside down whooping cough", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStats s = counted(c.text);
        EXPECT_EQ(s.daleChallUnfamiliar(), c.unfamiliar);
        int total = 0;
        for (const CountedEntry& e : c.unfamiliar)
            total += e.count;
        EXPECT_EQ(s.daleChallUnfamiliarWords(), total);
    }
    // A compound used again and again: its words leave and come back each
    // time, and the list keeps its order and counts.
    std::string text = "Zed ran.";
    for (int i = 0; i < 300; ++i)
        text += " Billy goat, Zed sat.";
    TextStats s = counted(text + " Yak billy");
    EXPECT_EQ(s.daleChallUnfamiliar(), (std::vector<CountedEntry>{{"ZED", 301}, {"YAK", 1}, {"BILLY", 1}}));
    EXPECT_EQ(s.daleChallUnfamiliarWords(), 303);

    EXPECT_EQ(TextStats::compoundWordCount("C", "D", "WASHINGTON"), 3);
    EXPECT_EQ(TextStats::compoundWordCount("STRIPES", "&", "STARS"), 2);
    EXPECT_EQ(TextStats::compoundWordCount("GOAT", "BILLY", ""), 1);
    EXPECT_EQ(TextStats::compoundWordCount("GOAT", "billy", ""), 0);
}

TEST(TextStats, AWordLongerThanTheWordBufferIsCutAndItsRunStillScanned)
{
    // A row of "=" longer than the word buffer, then a word.
    TextStats s = counted(std::string(300, '=') + " ok");
    EXPECT_EQ(s.words, 2);
    EXPECT_EQ(s.wordCharacters, 302);
    EXPECT_EQ(s.characters, 302);

    // 600 bytes: the syllables are those of the first 256 (128 "AB"), the
    // list entry holds the first 20, and the rest of the run starts no word.
    std::string run;
    for (int i = 0; i < 300; ++i)
        run += "ab";
    s = counted(run + " cat. " + run + ".");
    EXPECT_EQ(s.words, 3);
    EXPECT_EQ(s.wordCharacters, 1203);
    EXPECT_EQ(s.syllables, 128 + 1 + 128);
    EXPECT_EQ(s.polysyllabicWords, 2);
    EXPECT_EQ(s.sentences, 2);
    EXPECT_EQ(s.spacheUnfamiliar(), (List{"ABABABABABABABABABAB"}));
    EXPECT_EQ(s.daleChallUnfamiliar(), (std::vector<CountedEntry>{{"ABABABABABABABABABAB", 2}}));
}

TEST(TextStats, WithoutWordListsNothingIsCounted)
{
    TextStats s;
    EXPECT_FALSE(s.analyze("The cat sat.", nullptr));
    EXPECT_EQ(s.words, 0);
    EXPECT_EQ(s.characters, 0);
    EXPECT_EQ(s.sentences, 0);
    EXPECT_EQ(s.syllables, 0);
    EXPECT_EQ(s.spacheFamiliarWords, 0);
    EXPECT_TRUE(s.daleChallUnfamiliar().empty());
    // A record counted before is cleared.
    s = counted("The cat sat.");
    EXPECT_FALSE(s.analyze("The cat sat.", nullptr));
    EXPECT_EQ(s.words, 0);
    EXPECT_EQ(s.daleChallUnfamiliarWords(), 0);
}

TEST(TextStats, AveragesAreZeroWithoutDivisor)
{
    TextStats s = counted("The cat sat. The dog ran! Did it?");
    EXPECT_DOUBLE_EQ(s.averageCharactersPerWord(), 23.0 / 8);
    EXPECT_DOUBLE_EQ(s.averageWordsPerSentence(), 8.0 / 3);
    s = counted("no sentence here");
    EXPECT_DOUBLE_EQ(s.averageWordsPerSentence(), 0);
    s = counted("");
    EXPECT_DOUBLE_EQ(s.averageCharactersPerWord(), 0);
}

} // namespace
} // namespace qor
