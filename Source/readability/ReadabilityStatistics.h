#pragma once
// The model of the statistics panel: counts a text and gives every field
// of the panel and of its Fry graph panel as shown.

#include "base/Encoding.h"
#include "readability/ReadabilityReport.h"

#include <memory>
#include <string>
#include <string_view>

namespace qor {

// Turns a text of the given encoding into the Mac OS Roman bytes the engine
// counts, in place; returns the new size. UTF-8 never grows in the
// conversion. A character Mac OS Roman lacks, or a byte that is not UTF-8,
// becomes "_", so it stays inside its word and ends no sentence. Curly
// quotes become plain ones and the no-break space a space, in either
// encoding.
size_t toStatisticsBytes(char* bytes, size_t size, TextEncoding encoding);

// The panel's fields as they are shown.
struct ReadabilityFields {
    std::string wordCount;
    std::string characterCount;
    std::string sentenceCount;
    std::string aveCharactersPerWord;
    std::string aveWordsPerSentence;
    std::string spacheGradeLevel;
    std::string daleChallGradeLevel;
    std::string fleschReadingEase;
    std::string fleschDifficulty;
    std::string fleschKincaidGradeLevel;
    // The Fry graph panel's two figures.
    std::string frySyllables;
    std::string frySentences;
};
ReadabilityFields readabilityFields(const ReadabilityFigures& f);

class ReadabilityStatistics {
public:
    // Counts a text. An empty text shows "NoText", missing word lists show
    // "MissingSupport" (each an "Error" message); then there are no
    // statistics to show and the result is false.
    bool initialize(std::string_view text, TextEncoding encoding, std::shared_ptr<const WordLists> lists);

    const ReadabilityFigures& figures() const { return m_figures; }
    const ReadabilityFields& fields() const { return m_fields; }
    const TextStats& stats() const { return *m_pTextStats; }

private:
    std::unique_ptr<TextStats> m_pTextStats = std::make_unique<TextStats>();
    ReadabilityFigures m_figures;
    ReadabilityFields m_fields;
};

} // namespace qor
