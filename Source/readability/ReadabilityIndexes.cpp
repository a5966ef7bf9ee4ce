/*
 * Turns the counts of a TextStats record into readability figures and the text they are shown as.
 * The functions taking a record first test the counts they divide by and give 0, or the empty
 * grade, when one is zero or less; only then do they divide through ratio. Grades and graph bands
 * come from tables searched in order, and the first matching entry wins. daleChallGrade alone
 * writes back, storing the cloze score in the record.
 */
#include "readability/ReadabilityIndexes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace qor {

namespace {

// Floating division with no check of its own. The counts become doubles, so 7 words over 2
// sentences give 3.5, unlike the whole-number division in spacheGrade.
double ratio(double a, double b)
{
    return a / b;
}

} // namespace

double fleschReadingEase(const TextStats& s)
{
    if (s.punctuationMarks <= 0 || s.words <= 0)
        return 0;
    // Divides by punctuation marks, not sentences. 100 words, 5 marks and 150 syllables give
    // 206.835 - (20.3 + 126.9) = 59.635, "Standard".
    double ease =
        206.835 - (1.015 * ratio(s.words, s.punctuationMarks) + ratio(s.syllables, s.words) * 0.846 * 100);
    // 10 words, 10 marks and 10 syllables would give 121.22; the clamp holds that at 100, and
    // anything below 0 at 0.
    return std::clamp(ease, 0.0, 100.0);
}

std::string fleschDifficultyForEase(double e)
{
    // The first bound above the ease wins, so each bound belongs to the easier word: 29 is
    // "Difficult" and 28.99 is "Very Difficult".
    if (e < 29)
        return "Very Difficult";
    if (e < 49)
        return "Difficult";
    if (e < 59)
        return "Fairly Difficult";
    if (e < 69)
        return "Standard";
    if (e < 79)
        return "Fairly Easy";
    if (e < 89)
        return "Easy";
    return "Very Easy";
}

std::string fleschDifficulty(const TextStats& s)
{
    // Only an empty text gives "N/A"; counts with no words or marks give ease 0 and so "Very
    // Difficult".
    if (s.length == 0)
        return "N/A";
    return fleschDifficultyForEase(fleschReadingEase(s));
}

double fleschKincaidGrade(const TextStats& s)
{
    if (s.punctuationMarks <= 0 || s.words <= 0)
        return 0;
    // With the same counts, 17.7 + 7.8 - 15.59 = 9.91; only the bottom of the grade is held, at 0.
    double grade = ratio(s.syllables, s.words) * 11.8 + ratio(s.words, s.punctuationMarks) * 0.39 - 15.59;
    return std::max(grade, 0.0);
}

double spacheGrade(const TextStats& s)
{
    if (s.words <= 0 || s.sentences <= 0)
        return 0;
    // In 64 bits, (words - familiar) x 100 cannot overflow, and both divisions truncate: 120
    // words, 7 sentences and 12 unfamiliar give 17 and 10, so the grade is 3.536.
    const int64_t words = s.words;
    const int64_t perSentence = words / s.sentences;
    const int64_t unfamiliarPercent = (words - s.spacheFamiliarWords) * 100 / words;
    return static_cast<double>(perSentence) * 0.121 + static_cast<double>(unfamiliarPercent) * 0.082 + 0.659;
}

DaleChallGrade daleChallGradeForCloze(double c)
{
    struct Band {
        double from;
        int16_t low, high;
    };
    // The bands are ordered by falling bound, and a score takes the first bound it reaches. So
    // 40.7 passes 44.5 and lands in the 39.5 band, grades 5-6.
    static constexpr Band kBands[] = {
        {57.5, 1, 1}, {53.5, 2, 2},  {49.5, 3, 3},   {44.5, 4, 4},   {39.5, 5, 6},
        {33.5, 7, 8}, {27.5, 9, 10}, {21.5, 11, 12}, {15.5, 13, 15},
    };
    for (const Band& b : kBands)
        if (c >= b.from)
            return {b.low, b.high};
    return {16, 16};
}

DaleChallGrade daleChallGrade(TextStats& s)
{
    if (s.words <= 0 || s.sentences <= 0)
        return {};
    // The score is stored only past the guard, so a text without sentences leaves the earlier
    // score in the record.
    s.clozeScore = daleChallClozeScore(s.words, s.sentences, s.daleChallUnfamiliarWords());
    return daleChallGradeForCloze(s.clozeScore);
}

double daleChallClozeScore(int32_t words, int32_t sentences, int32_t unfamiliarWords)
{
    return 64 - 0.95 * (static_cast<double>(unfamiliarWords) * 100 / words) - 0.69 * ratio(words, sentences);
}

std::string daleChallGradeText(DaleChallGrade g)
{
    if (g.low == 16 && g.high == 16)
        return "16+";
    if (g.low == g.high)
        return std::to_string(g.low);
    return std::to_string(g.low) + "-" + std::to_string(g.high);
}

int16_t fryGraphX(double syllablesPer100Words)
{
    // 4.5 units per syllable away from 108, which sits at 48: 150 gives 237 and 90 gives -33.
    double x = (syllablesPer100Words - 108) * 9 * 0.5 + 48;
    // A NaN would pass through the clamp unchanged, and converting a NaN to an integer is
    // undefined.
    if (std::isnan(x))
        return 0;
    // Held within 16 bits before the conversion: digit-heavy text puts the
    // figure far off the graph.
    x = std::clamp(x, double(std::numeric_limits<int16_t>::min()),
                   double(std::numeric_limits<int16_t>::max()));
    // The conversion truncates toward zero: 107.9 gives 47.55, so x is 47.
    return static_cast<int16_t>(x);
}

std::span<const FrySentenceBand> frySentenceBands()
{
    static constexpr FrySentenceBand kBands[] = {
        {2.09, 301}, {2.259, 296}, {2.59, 292},  {2.759, 287}, {3.09, 283}, {3.159, 278}, {3.39, 274},
        {3.49, 269}, {3.59, 265},  {3.69, 256},  {3.79, 247},  {3.89, 238}, {3.99, 233},  {4.09, 229},
        {4.19, 224}, {4.29, 220},  {4.39, 211},  {4.49, 206},  {4.59, 202}, {4.659, 197}, {4.89, 193},
        {4.99, 188}, {5.09, 184},  {5.19, 179},  {5.29, 175},  {5.49, 170}, {5.69, 166},  {5.759, 161},
        {5.99, 157}, {6.19, 152},  {6.39, 148},  {6.59, 143},  {6.79, 139}, {6.99, 134},  {7.19, 130},
        {7.49, 125}, {7.79, 121},  {8.09, 116},  {8.39, 112},  {8.79, 107}, {9.19, 103},  {9.559, 98},
        {10.09, 94}, {10.559, 89}, {11.19, 85},  {11.89, 80},  {12.59, 76}, {13.49, 71},  {14.39, 67},
        {15.59, 62}, {16.79, 58},  {18.359, 53}, {20.09, 49},  {22.59, 44},
    };
    return kBands;
}

int16_t fryGraphY(double p)
{
    // A bound belongs to its own band: 2.09 gives 301, 2.0901 gives 296 and 5.0 gives 184.
    for (const FrySentenceBand& b : frySentenceBands())
        if (p <= b.upTo)
            return b.y;
    return kFryTopBandY;
}

bool fryPointInRange(double s, double p)
{
    return s >= 108 && s <= 182 && p >= 2 && p <= 25;
}

FryPoint fryGraphPoint(const TextStats& st)
{
    if (st.words <= 0)
        return {};
    FryPoint f;
    f.syllablesPer100Words = static_cast<double>(st.syllables) * 100 / st.words;
    // This rate also counts punctuation marks, as the Flesch figures do.
    f.sentencesPer100Words = static_cast<double>(st.punctuationMarks) * 100 / st.words;
    f.x = fryGraphX(f.syllablesPer100Words);
    f.y = fryGraphY(f.sentencesPer100Words);
    return f;
}

double automatedReadabilityIndex(const TextStats& s)
{
    if (s.words <= 0 || s.sentences <= 0)
        return 0;
    return 4.71 * ratio(s.wordCharacters, s.words) + 0.5 * ratio(s.words, s.sentences) - 21.43;
}

double colemanLiauIndex(const TextStats& s)
{
    if (s.words <= 0 || s.sentences <= 0)
        return 0;
    const double letters = ratio(s.wordCharacters, s.words) * 100;
    const double sentences = ratio(s.sentences, s.words) * 100;
    return 0.0588 * letters - 0.296 * sentences - 15.8;
}

double smogGrade(const TextStats& s)
{
    if (s.words <= 0 || s.sentences <= 0)
        return 0;
    // The max keeps the argument of the root at 0 or above. 10 polysyllabic words in 5 sentences
    // give 1.043 x sqrt(60) + 3.1291 = 11.208.
    return 1.043 * std::sqrt(std::max(0.0, ratio(s.polysyllabicWords * 30.0, s.sentences))) + 3.1291;
}

double gunningFogIndex(const TextStats& s)
{
    if (s.words <= 0 || s.sentences <= 0)
        return 0;
    return 0.4 * (ratio(s.words, s.sentences) + 100 * ratio(s.polysyllabicWords, s.words));
}

std::string oneDecimal(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    return buf;
}

} // namespace qor
