#pragma once
// The readability figures of a counted text, each read from the counts of
// its TextStats record, and the text each is shown as.
//
// The Flesch figures and the Fry graph divide by the punctuation marks
// (. ! ? : ;); the Spache and Dale-Chall figures and the four further
// indexes divide by the sentences (. ! ?). A divisor of 0 (or less) gives
// the figure 0, as stated at each function.

#include "readability/TextStats.h"

#include <cstdint>
#include <span>
#include <string>

namespace qor {

// 206.835 - (1.015 x words/marks + 84.6 x syllables/words), held to 0..100;
// 0 without words or marks.
double fleschReadingEase(const TextStats& stats);
// The difficulty word of the reading ease ("Very Difficult" below 29 up to
// "Very Easy" from 89); "N/A" for an empty text.
std::string fleschDifficulty(const TextStats& stats);
std::string fleschDifficultyForEase(double readingEase);
// 11.8 x syllables/words + 0.39 x words/marks - 15.59, 0 when negative;
// 0 without words or marks.
double fleschKincaidGrade(const TextStats& stats);
// 0.121 x (words/sentences) + 0.082 x (unfamiliar x 100 / words) + 0.659,
// both divisions whole-number divisions; 0 without words or sentences.
double spacheGrade(const TextStats& stats);

struct DaleChallGrade {
    int16_t low = 0;
    int16_t high = 0;
    bool operator==(const DaleChallGrade&) const = default;
};
// The cloze score C = 64 - 0.95 x (unfamiliar x 100 / words) - 0.69 x
// words/sentences (stored in the record's clozeScore) and its grades; both
// grades 0, and the cloze score untouched, without words or sentences.
DaleChallGrade daleChallGrade(TextStats& stats);
double daleChallClozeScore(int32_t words, int32_t sentences, int32_t unfamiliarWords);
DaleChallGrade daleChallGradeForCloze(double cloze);
// "16+" for grade 16, "N" when both ends are equal, else "N-M".
std::string daleChallGradeText(DaleChallGrade grade);

// The place of a text on the Fry graph: syllables and punctuation marks per
// 100 words, and the point in the graph picture, x from the left and y from
// the top (see FryGraph.h).
struct FryPoint {
    double syllablesPer100Words = 0;
    double sentencesPer100Words = 0;
    int16_t x = 0;
    int16_t y = 0;
};
// A band of sentences per 100 words on the Fry graph: the figures above
// the previous band's bound up to this one take this y. Above the last
// bound the y is 40.
struct FrySentenceBand {
    double upTo;
    int16_t y;
};
std::span<const FrySentenceBand> frySentenceBands();
inline constexpr int16_t kFryTopBandY = 40;

// All 0 without words.
FryPoint fryGraphPoint(const TextStats& stats);
// x = 48 + 4.5 per syllable above 108, truncated and held within 16 bits.
int16_t fryGraphX(double syllablesPer100Words);
// The y of the sentence band that holds the figure (40 to 301).
int16_t fryGraphY(double sentencesPer100Words);
// Whether the point lies on the graph: 108 to 182 syllables and 2 to 25
// sentences per 100 words.
bool fryPointInRange(double syllablesPer100Words, double sentencesPer100Words);

// --- further indexes from the same counts (0 without words or sentences) ---

// Automated readability index: 4.71 x wordCharacters/words + 0.5 x
// words/sentences - 21.43.
double automatedReadabilityIndex(const TextStats& stats);
// Coleman-Liau index: 0.0588 x L - 0.296 x S - 15.8, with L the word
// characters and S the sentences per 100 words.
double colemanLiauIndex(const TextStats& stats);
// SMOG grade: 1.043 x sqrt(polysyllabic words x 30 / sentences) + 3.1291.
double smogGrade(const TextStats& stats);
// Gunning fog index: 0.4 x (words/sentences + 100 x polysyllabic/words).
double gunningFogIndex(const TextStats& stats);

// A figure as the panels show it: one decimal ("%.1f").
std::string oneDecimal(double value);

} // namespace qor
