/*
 * Checks each figure against counts worked by hand, at the edges of its bands and at its zero
 * guards. Most cases build a record straight from counts through record, which skips the text
 * analysis. Two tests run TextStats::analyze on short texts, to check how the Dale-Chall score is
 * stored and how the Fry point is held for digit-heavy text. Each table of cases is looped with
 * the case's name or input traced, so a failure names its case.
 */
#include "readability/ReadabilityIndexes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qor {
namespace {

// Counts left out stay 0, so each case names only the counts its figure reads.
struct Counts {
    int32_t words = 0, marks = 0, sentences = 0, syllables = 0, familiar = 0, wordCharacters = 0, poly = 0;
};

TextStats record(const Counts& c)
{
    TextStats s;
    s.words = c.words;
    s.punctuationMarks = c.marks;
    s.sentences = c.sentences;
    s.syllables = c.syllables;
    s.spacheFamiliarWords = c.familiar;
    s.wordCharacters = c.wordCharacters;
    s.polysyllabicWords = c.poly;
    // Non-zero so that fleschDifficulty gives a difficulty word and not "N/A", even for the cases
    // without words.
    s.length = 100; // a text was given
    return s;
}

TEST(ReadabilityIndexes, FleschFiguresWithTheirGuardsAndClamps)
{
    struct Case {
        const char* name;
        Counts counts;
        double ease;
        const char* difficulty;
        double grade;
    };
    // The second case is 121.22 before the clamp, with grade -3.4 raised to 0. The third is
    // -63.865 before the clamp, with grade 23.6 + 39 - 15.59 = 47.01. The last case shows that the
    // Flesch figures ignore the sentence count.
    const Case cases[] = {
        {"ordinary", {.words = 100, .marks = 5, .syllables = 150}, 59.635, "Standard", 9.91},
        {"ease above 100 is held, grade below 0 is 0",
         {.words = 10, .marks = 10, .syllables = 10},
         100,
         "Very Easy",
         0},
        {"ease below 0 is held, the grade has no top",
         {.words = 100, .marks = 1, .syllables = 200},
         0,
         "Very Difficult",
         47.01},
        {"no mark", {.words = 100, .marks = 0, .syllables = 150}, 0, "Very Difficult", 0},
        {"no word", {.words = 0, .marks = 3, .syllables = 0}, 0, "Very Difficult", 0},
        {"marks that are no sentences still count",
         {.words = 100, .marks = 5, .sentences = 0, .syllables = 150},
         59.635,
         "Standard",
         9.91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStats s = record(c.counts);
        EXPECT_NEAR(fleschReadingEase(s), c.ease, 1e-9);
        EXPECT_EQ(fleschDifficulty(s), c.difficulty);
        EXPECT_NEAR(fleschKincaidGrade(s), c.grade, 1e-9);
    }
    // A default-constructed record, lacking the length that record sets, is expected to give
    // "N/A".
    TextStats empty;
    EXPECT_EQ(fleschDifficulty(empty), "N/A");
}

TEST(ReadabilityIndexes, DifficultyWordsByReadingEase)
{
    struct Case {
        double ease;
        const char* text;
    };
    // The pairs 28.99 and 29, 48.99 and 49, and 88.99 and 89 sit on either side of a bound,
    // checking that each bound starts the easier word.
    const Case cases[] = {
        {0, "Very Difficult"},    {28.99, "Very Difficult"}, {29, "Difficult"},   {48.99, "Difficult"},
        {49, "Fairly Difficult"}, {59, "Standard"},          {69, "Fairly Easy"}, {79, "Easy"},
        {88.99, "Easy"},          {89, "Very Easy"},         {100, "Very Easy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fleschDifficultyForEase(c.ease), c.text) << c.ease;
}

TEST(ReadabilityIndexes, SpacheGradeDividesInWholeNumbers)
{
    struct Case {
        Counts counts;
        double grade;
    };
    // Each expected grade uses truncated quotients: 100/3 is 33 and 7 x 100 / 100 is 7; 7/2 is 3
    // and 3 x 100 / 7 is 42. The fourth case has marks but no sentences, and Spache divides by
    // sentences.
    const Case cases[] = {
        // 120 words in 7 sentences with 12 unfamiliar: 17 x 0.121 + 10 x 0.082 + 0.659.
        {{.words = 120, .sentences = 7, .familiar = 108}, 3.536},
        {{.words = 100, .sentences = 3, .familiar = 93}, 33 * 0.121 + 7 * 0.082 + 0.659},
        {{.words = 7, .sentences = 2, .familiar = 4}, 3 * 0.121 + 42 * 0.082 + 0.659},
        {{.words = 100, .marks = 4, .sentences = 0, .familiar = 90}, 0},
        {{.words = 0, .sentences = 2}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(spacheGrade(record(c.counts)), c.grade, 1e-9) << c.counts.words;
}

TEST(ReadabilityIndexes, DaleChallGradesByClozeScore)
{
    struct Case {
        double cloze;
        DaleChallGrade grade;
        const char* shown;
    };
    // Each bound is met exactly and just below: 57.49 falls to grade 2 and 44.49 to 5-6. 15.4 and
    // any lower score, even a negative one, give 16, shown as "16+".
    const Case cases[] = {
        {70, {1, 1}, "1"},       {57.5, {1, 1}, "1"},       {57.49, {2, 2}, "2"},
        {53.5, {2, 2}, "2"},     {49.5, {3, 3}, "3"},       {44.5, {4, 4}, "4"},
        {44.49, {5, 6}, "5-6"},  {39.5, {5, 6}, "5-6"},     {33.5, {7, 8}, "7-8"},
        {27.5, {9, 10}, "9-10"}, {21.5, {11, 12}, "11-12"}, {15.5, {13, 15}, "13-15"},
        {15.4, {16, 16}, "16+"}, {-40, {16, 16}, "16+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cloze);
        DaleChallGrade g = daleChallGradeForCloze(c.cloze);
        EXPECT_EQ(g, c.grade);
        EXPECT_EQ(daleChallGradeText(g), c.shown);
    }
    // The empty grade, which daleChallGrade gives without words or sentences, shows as "0".
    EXPECT_EQ(daleChallGradeText({0, 0}), "0");
    // 100 words, 5 sentences, 10 unfamiliar: 64 - 9.5 - 13.8.
    EXPECT_NEAR(daleChallClozeScore(100, 5, 10), 40.7, 1e-9);
    // With no unfamiliar words, only 0.69 x 100/4 = 17.25 comes off 64.
    EXPECT_NEAR(daleChallClozeScore(100, 4, 0), 64 - 17.25, 1e-9);
}

TEST(ReadabilityIndexes, DaleChallGradeStoresTheClozeScoreOnlyWhenItCanBeComputed)
{
    auto lists = std::make_shared<WordLists>();
    lists->daleChall = {"A", "CAT", "SAT"};
    TextStats s;
    s.analyze("A cat sat. A dog ran.", lists); // 6 words, 2 sentences, 2 unfamiliar
    // 6 words in 2 sentences with 2 unfamiliar give about 30.26, which falls in the 9-10 band.
    EXPECT_EQ(daleChallGrade(s), daleChallGradeForCloze(64 - 0.95 * (200.0 / 6) - 0.69 * 3));
    EXPECT_NEAR(s.clozeScore, 64 - 0.95 * (200.0 / 6) - 0.69 * 3, 1e-9);

    // The colon is a punctuation mark but ends no sentence, so the guard holds, and the 99 set
    // after analyze must survive the call.
    s.analyze("A cat sat: a dog ran", lists); // marks but no sentence
    s.clozeScore = 99;
    EXPECT_EQ(daleChallGrade(s), (DaleChallGrade{0, 0}));
    EXPECT_EQ(s.clozeScore, 99);
}

TEST(ReadabilityIndexes, FryGraphPointAndBands)
{
    // 150 syllables and 5 marks per 100 words: x is 42 x 4.5 + 48 = 237, and y is 184, from the
    // band from 4.99 to 5.09.
    TextStats s = record({.words = 100, .marks = 5, .syllables = 150});
    FryPoint p = fryGraphPoint(s);
    EXPECT_DOUBLE_EQ(p.syllablesPer100Words, 150);
    EXPECT_DOUBLE_EQ(p.sentencesPer100Words, 5);
    EXPECT_EQ(p.x, 237);
    EXPECT_EQ(p.y, 184);
    // Without words the point stays all zero, even with marks and syllables.
    FryPoint none = fryGraphPoint(record({.words = 0, .marks = 3, .syllables = 9}));
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_EQ(none.syllablesPer100Words, 0);

    struct XCase {
        double syllables;
        int16_t x;
    };
    // 107.9 gives 47.55, truncated to 47. 25600 and -1e7 lie beyond 16 bits and are held at its
    // ends.
    const XCase xs[] = {
        {108, 48},
        {182, 381},
        {150, 237},
        {107.9, 47},
        {100, 12},
        {90, -33},
        // Held within 16 bits: a text of long numbers goes far off the graph.
        {25600, 32767},
        {-1e7, -32768},
    };
    for (const XCase& c : xs)
        EXPECT_EQ(fryGraphX(c.syllables), c.x) << c.syllables;

    struct YCase {
        double sentences;
        int16_t y;
    };
    // Each band bound is met exactly and just above, where the next band's y starts. 22.6 and 100
    // lie above the last bound and take kFryTopBandY.
    const YCase ys[] = {
        {0, 301},   {2.09, 301}, {2.0901, 296}, {3.59, 265}, {3.6, 256}, {4.29, 220}, {4.3, 211},
        {5.0, 184}, {9.559, 98}, {9.56, 94},    {22.59, 44}, {22.6, 40}, {100, 40},
    };
    for (const YCase& c : ys)
        EXPECT_EQ(fryGraphY(c.sentences), c.y) << c.sentences;
    // The bands rise by 4 or 5, and by 9 at four places.
    int nines = 0;
    // Starts at 0 so that the if skips the first band, which has no band before it.
    int16_t last = 0;
    for (const FrySentenceBand& b : frySentenceBands()) {
        if (last) {
            EXPECT_TRUE(last - b.y == 4 || last - b.y == 5 || last - b.y == 9) << b.upTo;
            nines += last - b.y == 9;
        }
        last = b.y;
    }
    EXPECT_EQ(nines, 4);
    // The last band's y is 44, so the step to the top y is also 4.
    EXPECT_EQ(last - kFryTopBandY, 4);
}

TEST(ReadabilityIndexes, FryPointOfDigitHeavyTextIsHeldNotUndefined)
{
    auto lists = std::make_shared<WordLists>();
    TextStats s;
    // 25000 syllables per 100 words would put x near 112062. The hold gives 32767, and the range
    // check rejects the point.
    s.analyze(std::string(250, '7') + ".", lists); // one word of 250 syllables
    FryPoint p = fryGraphPoint(s);
    EXPECT_DOUBLE_EQ(p.syllablesPer100Words, 25000);
    EXPECT_EQ(p.x, 32767);
    EXPECT_FALSE(fryPointInRange(p.syllablesPer100Words, p.sentencesPer100Words));
}

TEST(ReadabilityIndexes, FryRange)
{
    struct Case {
        double syllables, sentences;
        bool inRange;
    };
    // The bounds are inclusive on all four sides, and each value just outside fails on its own.
    const Case cases[] = {
        {108, 2, true},    {182, 25, true},    {150, 5, true},      {107.9, 5, false},
        {182.1, 5, false}, {150, 1.99, false}, {150, 25.01, false}, {0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fryPointInRange(c.syllables, c.sentences), c.inRange) << c.syllables << " " << c.sentences;
}

TEST(ReadabilityIndexes, AutomatedReadabilityIndex)
{
    struct Case {
        Counts counts;
        double index;
    };
    // Second case: 4.71 x 4 + 0.5 x 10 - 21.43 = 2.41. Without sentences the index is 0, even with
    // words and characters.
    const Case cases[] = {
        {{.words = 100, .sentences = 5, .wordCharacters = 450}, 4.71 * 4.5 + 0.5 * 20 - 21.43}, // 9.765
        {{.words = 30, .sentences = 3, .wordCharacters = 120}, 2.41},
        {{.words = 30, .sentences = 0, .wordCharacters = 120}, 0},
        {{.words = 0, .sentences = 2}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(automatedReadabilityIndex(record(c.counts)), c.index, 1e-9) << c.counts.words;
}

TEST(ReadabilityIndexes, ColemanLiauIndex)
{
    struct Case {
        Counts counts;
        double index;
    };
    const Case cases[] = {
        {{.words = 100, .sentences = 5, .wordCharacters = 450}, 9.18}, // 26.46 - 1.48 - 15.8
        {{.words = 30, .sentences = 3, .wordCharacters = 120}, 4.76},  // 23.52 - 2.96 - 15.8
        {{.words = 30, .sentences = 0, .wordCharacters = 120}, 0},
        {{.words = 0, .sentences = 2}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(colemanLiauIndex(record(c.counts)), c.index, 1e-9) << c.counts.words;
}

TEST(ReadabilityIndexes, SmogGrade)
{
    struct Case {
        Counts counts;
        double grade;
    };
    // No polysyllabic words leave only the constant 3.1291, while no sentences give 0 instead.
    const Case cases[] = {
        {{.words = 100, .sentences = 5, .poly = 10}, 1.043 * std::sqrt(60.0) + 3.1291}, // 11.208
        {{.words = 30, .sentences = 3, .poly = 3}, 1.043 * std::sqrt(30.0) + 3.1291},   // 8.842
        {{.words = 30, .sentences = 3, .poly = 0}, 3.1291},
        {{.words = 30, .sentences = 0, .poly = 3}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(smogGrade(record(c.counts)), c.grade, 1e-9) << c.counts.poly;
}

TEST(ReadabilityIndexes, GunningFogIndex)
{
    struct Case {
        Counts counts;
        double index;
    };
    const Case cases[] = {
        {{.words = 100, .sentences = 5, .poly = 10}, 12.0}, // 0.4 x (20 + 10)
        {{.words = 30, .sentences = 3, .poly = 3}, 8.0},    // 0.4 x (10 + 10)
        {{.words = 30, .sentences = 0, .poly = 3}, 0},
        {{.words = 0, .sentences = 3}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(gunningFogIndex(record(c.counts)), c.index, 1e-9) << c.counts.words;
}

} // namespace
} // namespace qor
