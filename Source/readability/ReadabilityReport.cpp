/*
 * Collects every count and figure of a counted TextStats record into one ReadabilityFigures, then
 * writes it out as a padded table or as one JSON object. readabilityFigures must run first,
 * because daleChallGrade stores the cloze score on the record there; that is why it takes the
 * record by non-const reference. The table and the JSON read the same fields. The table rounds
 * figures to one or two decimals and the JSON to three, and both pass the file name through
 * displayText.
 */
#include "readability/ReadabilityReport.h"

#include "base/Encoding.h"

#include <cmath>
#include <cstdio>

namespace qor {

ReadabilityFigures readabilityFigures(TextStats& s)
{
    ReadabilityFigures f;
    f.words = s.words;
    f.characters = s.characters;
    f.wordCharacters = s.wordCharacters;
    f.sentences = s.sentences;
    f.punctuationMarks = s.punctuationMarks;
    f.syllables = s.syllables;
    f.monosyllabicWords = s.monosyllabicWords;
    f.polysyllabicWords = s.polysyllabicWords;
    f.spacheFamiliarWords = s.spacheFamiliarWords;
    f.daleChallUnfamiliarWords = s.daleChallUnfamiliarWords();
    f.averageCharactersPerWord = s.averageCharactersPerWord();
    f.averageWordsPerSentence = s.averageWordsPerSentence();
    f.spacheGrade = spacheGrade(s);
    // This must come before clozeScore is read, because daleChallGrade writes the score into the
    // record.
    f.daleChallGrade = daleChallGrade(s);
    // This is the same guard daleChallGrade uses. The optional stays empty exactly when no score
    // was computed, so a value left from an earlier text is not reported.
    if (s.words > 0 && s.sentences > 0)
        f.clozeScore = s.clozeScore;
    f.fleschReadingEase = fleschReadingEase(s);
    f.fleschDifficulty = fleschDifficulty(s);
    f.fleschKincaidGrade = fleschKincaidGrade(s);
    f.fry = fryGraphPoint(s);
    // Taken from the computed rates, so digit-heavy text, whose x is held, is still reported as
    // out of range.
    f.fryInRange = fryPointInRange(f.fry.syllablesPer100Words, f.fry.sentencesPer100Words);
    f.automatedReadabilityIndex = automatedReadabilityIndex(s);
    f.colemanLiauIndex = colemanLiauIndex(s);
    f.smogGrade = smogGrade(s);
    f.gunningFogIndex = gunningFogIndex(s);
    return f;
}

namespace {

// A figure with three decimals, as JSON allows it (no NaN or infinity).
std::string jsonNumber(double v)
{
    if (!std::isfinite(v))
        return "null";
    char buf[64];
    // Fixed at three decimals: 2/3 prints as 0.667 and 12 as 12.000.
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

std::string jsonString(std::string_view bytes)
{
    // Converted first, so the escaping below sees UTF-8 whatever the bytes of the name were.
    const std::string utf8 = displayText(bytes);
    std::string out = "\"";
    // Walked as unsigned bytes, so UTF-8 bytes of 0x80 and above pass through unchanged instead of
    // reading as negative control codes.
    for (unsigned char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
    }
    return out + "\"";
}

} // namespace

std::string figuresTable(std::string_view name, const ReadabilityFigures& f)
{
    std::string out = displayText(name) + "\n";
    // Each label is padded to 36 columns after a two-space indent, so all values start in one
    // column.
    auto row = [&out](const char* label, const std::string& value) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "  %-36s %s\n", label, value.c_str());
        out += buf;
    };
    // The four further indexes show two decimals; every other figure goes through oneDecimal.
    auto two = [](double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return std::string(buf);
    };
    row("words", std::to_string(f.words));
    row("characters", std::to_string(f.characters));
    row("characters in words", std::to_string(f.wordCharacters));
    row("sentences", std::to_string(f.sentences));
    row("punctuation marks", std::to_string(f.punctuationMarks));
    row("syllables", std::to_string(f.syllables));
    row("words of one syllable", std::to_string(f.monosyllabicWords));
    row("words of three syllables or more", std::to_string(f.polysyllabicWords));
    row("Spache familiar words", std::to_string(f.spacheFamiliarWords));
    row("Dale-Chall unfamiliar words", std::to_string(f.daleChallUnfamiliarWords));
    row("characters per word", oneDecimal(f.averageCharactersPerWord));
    row("words per sentence", oneDecimal(f.averageWordsPerSentence));
    row("Spache grade", oneDecimal(f.spacheGrade));
    // The cloze score is added only when the optional holds one, as in "5-6 (cloze score 40.7)".
    row("Dale-Chall grade", daleChallGradeText(f.daleChallGrade) +
                                (f.clozeScore ? " (cloze score " + oneDecimal(*f.clozeScore) + ")" : ""));
    row("Flesch reading ease", oneDecimal(f.fleschReadingEase) + " (" + f.fleschDifficulty + ")");
    row("Flesch-Kincaid grade", oneDecimal(f.fleschKincaidGrade));
    row("Fry graph: syllables per 100 words", oneDecimal(f.fry.syllablesPer100Words));
    row("Fry graph: sentences per 100 words", oneDecimal(f.fry.sentencesPer100Words));
    // Off the graph, "out of range" replaces the point's coordinates, though the two rates above
    // are still shown.
    row("Fry graph: point", f.fryInRange ? std::to_string(f.fry.x) + ", " + std::to_string(f.fry.y)
                                         : std::string("out of range"));
    row("automated readability index", two(f.automatedReadabilityIndex));
    row("Coleman-Liau index", two(f.colemanLiauIndex));
    row("SMOG grade", two(f.smogGrade));
    row("Gunning fog index", two(f.gunningFogIndex));
    return out;
}

std::string figuresJson(std::string_view name, const ReadabilityFigures& f)
{
    std::string out = "{";
    bool first = true;
    // Every key after the first is preceded by ", "; first records whether any key has been
    // written yet.
    auto key = [&](const char* k, const std::string& value) {
        out += first ? "\"" : ", \"";
        first = false;
        out += k;
        out += "\": ";
        out += value;
    };
    // Also used for the 16-bit Dale-Chall grades and Fry coordinates, which widen to int32_t.
    auto num = [](int32_t v) { return std::to_string(v); };
    key("file", jsonString(name));
    key("words", num(f.words));
    key("characters", num(f.characters));
    key("wordCharacters", num(f.wordCharacters));
    key("sentences", num(f.sentences));
    key("punctuationMarks", num(f.punctuationMarks));
    key("syllables", num(f.syllables));
    key("monosyllabicWords", num(f.monosyllabicWords));
    key("polysyllabicWords", num(f.polysyllabicWords));
    key("spacheFamiliarWords", num(f.spacheFamiliarWords));
    key("daleChallUnfamiliarWords", num(f.daleChallUnfamiliarWords));
    key("averageCharactersPerWord", jsonNumber(f.averageCharactersPerWord));
    key("averageWordsPerSentence", jsonNumber(f.averageWordsPerSentence));
    key("spacheGrade", jsonNumber(f.spacheGrade));
    // The grade appears twice, as its shown text and as its two ends, so "16+" can still be read
    // as 16 and 16.
    key("daleChallGrade", jsonString(daleChallGradeText(f.daleChallGrade)));
    key("daleChallLowGrade", num(f.daleChallGrade.low));
    key("daleChallHighGrade", num(f.daleChallGrade.high));
    // JSON null when no score was computed, which is distinct from a score of 0.
    key("clozeScore", f.clozeScore ? jsonNumber(*f.clozeScore) : "null");
    key("fleschReadingEase", jsonNumber(f.fleschReadingEase));
    key("fleschDifficulty", jsonString(f.fleschDifficulty));
    key("fleschKincaidGrade", jsonNumber(f.fleschKincaidGrade));
    key("frySyllablesPer100Words", jsonNumber(f.fry.syllablesPer100Words));
    key("frySentencesPer100Words", jsonNumber(f.fry.sentencesPer100Words));
    key("fryX", num(f.fry.x));
    key("fryY", num(f.fry.y));
    // Written as the JSON literal, not as a string.
    key("fryInRange", f.fryInRange ? "true" : "false");
    key("automatedReadabilityIndex", jsonNumber(f.automatedReadabilityIndex));
    key("colemanLiauIndex", jsonNumber(f.colemanLiauIndex));
    key("smogGrade", jsonNumber(f.smogGrade));
    key("gunningFogIndex", jsonNumber(f.gunningFogIndex));
    return out + "}";
}

} // namespace qor
