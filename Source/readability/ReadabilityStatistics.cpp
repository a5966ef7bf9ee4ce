/*
 * Prepares a text for counting and fills the statistics panel. initialize checks its inputs and
 * copies the text. It rewrites the copy through toStatisticsBytes into the Mac OS Roman bytes that
 * TextStats counts, then analyzes it in a fresh record. From the record it derives first the
 * figures and then, from those, the panel's strings; a failed check leaves the earlier results in
 * place.
 */
#include "readability/ReadabilityStatistics.h"

#include "shell/Messages.h"
#include "shell/QorAlert.h"

namespace qor {

size_t toStatisticsBytes(char* bytes, size_t size, TextEncoding encoding)
{
    // Other encodings keep their size, and only their quote and space bytes are replaced.
    size_t written = size;
    if (encoding == TextEncoding::Utf8) {
        const std::string_view in(bytes, size);
        size_t read = 0;
        // Writes go to the same buffer that in views. Each step writes one byte and reads at least
        // one, provided decodeUtf8 moves read forward, since nothing else in this branch does. So
        // written never passes read, and unread bytes are never overwritten.
        written = 0;
        while (read < size) {
            const auto b = static_cast<unsigned char>(bytes[read]);
            if (b < 0x80) {
                bytes[written++] = static_cast<char>(b);
                ++read;
                continue;
            }
            const int roman = unicodeToMacRoman(decodeUtf8(in, read));
            // A character with no Mac OS Roman code, reported as a negative value, becomes '_'.
            bytes[written++] = roman < 0 ? '_' : static_cast<char>(roman);
        }
    }
    // Typographic quotes and the no-break space would otherwise count as
    // letters: a word with a curly apostrophe must stay one word and a closing quote must not
    // become a word of its own, exactly as with their plain forms.
    for (size_t i = 0; i < written; ++i) {
        switch (static_cast<unsigned char>(bytes[i])) {
        case 0xD2: // left and right double quotes
        case 0xD3:
            bytes[i] = '"';
            break;
        case 0xD4: // left and right single quotes
        case 0xD5:
            bytes[i] = '\'';
            break;
        case 0xCA: // no-break space
            bytes[i] = ' ';
            break;
        default:
            break;
        }
    }
    return written;
}

ReadabilityFields readabilityFields(const ReadabilityFigures& f)
{
    ReadabilityFields t;
    t.wordCount = std::to_string(f.words);
    t.characterCount = std::to_string(f.characters);
    t.sentenceCount = std::to_string(f.sentences);
    t.aveCharactersPerWord = oneDecimal(f.averageCharactersPerWord);
    t.aveWordsPerSentence = oneDecimal(f.averageWordsPerSentence);
    t.spacheGradeLevel = oneDecimal(f.spacheGrade);
    t.daleChallGradeLevel = daleChallGradeText(f.daleChallGrade);
    t.fleschReadingEase = oneDecimal(f.fleschReadingEase);
    t.fleschDifficulty = f.fleschDifficulty;
    t.fleschKincaidGradeLevel = oneDecimal(f.fleschKincaidGrade);
    t.frySyllables = oneDecimal(f.fry.syllablesPer100Words);
    t.frySentences = oneDecimal(f.fry.sentencesPer100Words);
    return t;
}

bool ReadabilityStatistics::initialize(std::string_view text, TextEncoding encoding,
                                       std::shared_ptr<const WordLists> lists)
{
    if (text.empty()) {
        QorAlert::message(MessageTables::localizedString("NoText", table::kError), kAlertOK,
                          kSeverityInformational);
        return false;
    }
    if (!lists) {
        QorAlert::message(MessageTables::localizedString("MissingSupport", table::kError), kAlertOK,
                          kSeverityCritical);
        return false;
    }
    // Copied because the conversion works in place and text is only a view.
    std::string bytes(text);
    bytes.resize(toStatisticsBytes(bytes.data(), bytes.size(), encoding));
    // A fresh record is made each time, so counts from an earlier text do not carry over.
    m_pTextStats = std::make_unique<TextStats>();
    m_pTextStats->analyze(bytes, std::move(lists));
    m_figures = readabilityFigures(*m_pTextStats);
    // Comes after the figures, because the strings are made from them.
    m_fields = readabilityFields(m_figures);
    return true;
}

} // namespace qor
