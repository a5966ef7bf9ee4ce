#pragma once
// Every count and figure of one counted text, and the two forms the
// command-line tool prints them in: a table for people and JSON (one
// object per file, stable key names) for programs.

#include "readability/ReadabilityIndexes.h"

#include <optional>
#include <string>
#include <string_view>

namespace qor {

struct ReadabilityFigures {
    int32_t words = 0;
    int32_t characters = 0;
    int32_t wordCharacters = 0;
    int32_t sentences = 0;
    int32_t punctuationMarks = 0;
    int32_t syllables = 0;
    int32_t monosyllabicWords = 0;
    int32_t polysyllabicWords = 0;
    int32_t spacheFamiliarWords = 0;
    int32_t daleChallUnfamiliarWords = 0;
    double averageCharactersPerWord = 0;
    double averageWordsPerSentence = 0;
    double spacheGrade = 0;
    DaleChallGrade daleChallGrade;
    std::optional<double> clozeScore; // none without words or sentences
    double fleschReadingEase = 0;
    std::string fleschDifficulty;
    double fleschKincaidGrade = 0;
    FryPoint fry;
    bool fryInRange = false;
    double automatedReadabilityIndex = 0;
    double colemanLiauIndex = 0;
    double smogGrade = 0;
    double gunningFogIndex = 0;
};

// The figures of a counted record (its cloze score is stored on the way).
ReadabilityFigures readabilityFigures(TextStats& stats);

// The figures of one file as lines of "label  value", headed by the name.
std::string figuresTable(std::string_view name, const ReadabilityFigures& f);
// The figures of one file as a JSON object (no trailing newline); the name
// is given as UTF-8 (bytes that are not are shown as Mac OS Roman).
std::string figuresJson(std::string_view name, const ReadabilityFigures& f);

} // namespace qor
