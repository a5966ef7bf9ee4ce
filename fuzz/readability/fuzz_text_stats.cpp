// The text statistics engine: its counts must equal the cutting rules
// applied plainly, position by position (written out below), its lists
// must stay consistent, every figure must be a finite number within its
// range, and the word-list file reader must give sorted, unique, bounded
// lists that survive writing and reading again.
//
// Input: the first byte chooses the word lists (the fixed ones below, or
// lists read from the next bytes up to the first 0xFF as a "wrds" file);
// the rest is the text.
#include "readability/ReadabilityReport.h"
#include "readability/ReadabilityStatistics.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

using namespace qor;

namespace {

// --- the counting rules, plainly -----------------------------------------------------

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether position i breaks a word; a position past the end reads as '\0' and so always breaks.
bool separator(const std::string& t, size_t i)
{
    const char c = i < t.size() ? t[i] : '\0';
    switch (c) {
    case '\0':
    case '\n':
    case '\r':
    case ' ':
    case '!':
    case '"':
    case '(':
    case ')':
    case ';':
    case '?':
    case '`':
        return true;
    case ',':
    case '.':
    case ':':
        // Only ',' '.' ':' sitting between two digits stay inside a word, so "3.5" is one word
        // while "a.b" is two.
        return !(i > 0 && digit(t[i - 1]) && i + 1 < t.size() && digit(t[i + 1]));
    case '\'':
        // An apostrophe right after an ASCII letter stays in the word, so "DON'T" is one word,
        // while a leading one, as in "'tis", breaks.
        return !(i > 0 && ((t[i - 1] >= 'A' && t[i - 1] <= 'Z') || (t[i - 1] >= 'a' && t[i - 1] <= 'z')));
    default:
        return false;
    }
}

// Counts built independently of TextStats and compared with it field by field after analyze.
struct Reference {
    int64_t words = 0, characters = 0, wordCharacters = 0, marks = 0, sentences = 0, syllables = 0;
};

Reference reference(const std::string& t)
{
    Reference r;
    size_t i = 0;
    // Only leading spaces are skipped; a leading line end or other separator is still walked.
    while (i < t.size() && t[i] == ' ')
        ++i;
    for (; i < t.size(); ++i) {
        const bool sep = separator(t, i);
        // A word starts at a non-separator that is first or follows a separator: "ab cd" starts
        // words at 0 and 3, giving 2.
        if (!sep && (i == 0 || separator(t, i - 1))) {
            ++r.words;
            size_t j = i;
            while (j < t.size() && !separator(t, j))
                ++j;
            // The syllables are counted on the word cut to kMaxWordBytes and upper-cased byte by
            // byte, and the total must equal the engine's.
            std::string w = t.substr(i, std::min<size_t>(j - i, TextStats::kMaxWordBytes));
            for (char& c : w)
                c = upperCaseByte(c);
            r.syllables += TextStats::countSyllables(w);
        }
        const char c = t[i];
        // In "a, b" this gives 3 characters ('a', ',', 'b'), but only 2 word characters, since the
        // comma is a separator.
        if (c != '\0' && c != '\n' && c != '\r' && c != ' ' && c != '@')
            ++r.characters;
        if (!sep && c != '@')
            ++r.wordCharacters;
        // "Hi; yes." gives 2 marks but 1 sentence, because ';' is not a sentence end.
        if (c == '.' || c == '!' || c == '?' || c == ':' || c == ';')
            ++r.marks;
        if (c == '.' || c == '!' || c == '?')
            ++r.sentences;
        // Periods that abbreviationPeriods reports at i are taken off both marks and sentences, so
        // they do not end a sentence.
        const int less = TextStats::abbreviationPeriods(t, i);
        r.marks -= less;
        r.sentences -= less;
    }
    return r;
}

void checkSyllables(const std::string& w)
{
    const int n = TextStats::countSyllables(w);
    CHECK(n >= 0);
    // The bound is 2n+1 bytes, so even an empty word may report one syllable.
    CHECK(n <= static_cast<int>(w.size()) * 2 + 1);
}

// No adjacent duplicates in a sorted list means every entry is unique; each one must also be found
// by contains.
void checkLists(const WordLists& lists)
{
    for (const auto* list : {&lists.spache, &lists.daleChall}) {
        CHECK(std::is_sorted(list->begin(), list->end()));
        CHECK(std::adjacent_find(list->begin(), list->end()) == list->end());
        for (const std::string& e : *list) {
            CHECK(!e.empty() && e.size() <= kEntryBytes);
            CHECK(list->contains(e));
        }
    }
}

void checkFigures(TextStats& s)
{
    ReadabilityFigures f = readabilityFigures(s);
    for (double v :
         {f.averageCharactersPerWord, f.averageWordsPerSentence, f.spacheGrade, f.fleschReadingEase,
          f.fleschKincaidGrade, f.fry.syllablesPer100Words, f.fry.sentencesPer100Words,
          f.automatedReadabilityIndex, f.colemanLiauIndex, f.smogGrade, f.gunningFogIndex})
        CHECK(std::isfinite(v));
    CHECK(f.fleschReadingEase >= 0 && f.fleschReadingEase <= 100);
    CHECK(f.fleschKincaidGrade >= 0);
    CHECK(f.daleChallGrade.low >= 0 && f.daleChallGrade.high <= 16 &&
          f.daleChallGrade.low <= f.daleChallGrade.high);
    CHECK(!daleChallGradeText(f.daleChallGrade).empty());
    CHECK(f.fry.y >= 0 && f.fry.y <= 301);
    // The Fry x range is checked only when fryInRange says the point lies on the graph.
    if (f.fryInRange)
        CHECK(f.fry.x >= 48 && f.fry.x <= 381 && f.fry.y >= 40);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input has no selector byte; anything over 65536 bytes is skipped.
    if (size == 0 || size > 1 << 16)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string text = input;

    // The word lists.
    auto lists = std::make_shared<WordLists>();
    if (data[0] & 1) {
        // With no 0xFF byte, end is the input size, so the lists take every byte and the text
        // below becomes empty.
        const size_t end = std::min(input.find('\xFF'), input.size());
        *lists = parseWordListFile(std::string_view(input).substr(0, end));
        checkLists(*lists);
        // Encoding the parsed words and parsing them again must give equal lists.
        WordLists again =
            parseWordListFile(encodeWordListFile(lists->spache.words(), lists->daleChall.words()));
        CHECK(again.spache == lists->spache);
        CHECK(again.daleChall == lists->daleChall);
        text = input.substr(std::min(end + 1, input.size()));
    } else {
        lists->spache = {"A", "CAT", "DON'T", "GOAT", "IN", "THE"};
        lists->daleChall = {"A", "BILLY", "BOARD", "CAT", "D", "THE"};
    }

    // Texts arrive as UTF-8 or Mac OS Roman; either way they are counted
    // as Mac OS Roman.
    if (data[0] & 2) {
        // The UTF-8 conversion works in place, and the length it returns truncates the copy; it
        // must never grow.
        std::string converted = text;
        converted.resize(toStatisticsBytes(converted.data(), converted.size(), TextEncoding::Utf8));
        CHECK(converted.size() <= text.size());
        text = converted;
    }

    TextStats s;
    // analyze must succeed on any text with either kind of lists.
    CHECK(s.analyze(text, lists));
    const Reference r = reference(text);
    CHECK(s.words == r.words);
    CHECK(s.characters == r.characters);
    CHECK(s.wordCharacters == r.wordCharacters);
    CHECK(s.punctuationMarks == r.marks);
    CHECK(s.sentences == r.sentences);
    CHECK(s.syllables == r.syllables);
    CHECK(s.sentences >= 0 && s.sentences <= s.punctuationMarks);
    CHECK(s.wordCharacters <= s.characters && s.characters <= s.length);
    CHECK(s.monosyllabicWords + s.polysyllabicWords <= s.words);
    CHECK(s.spacheFamiliarWords >= 0 && s.spacheFamiliarWords <= s.words);

    // The lists: bounded, unique entries; the unfamiliar counts add up.
    std::set<std::string> seen;
    for (const std::string& w : s.spacheUnfamiliar()) {
        CHECK(w.size() <= kEntryBytes && seen.insert(w).second);
    }
    // The Spache list must hold distinct words, and its size plus the familiar count must equal
    // the word count.
    CHECK(static_cast<int64_t>(seen.size()) + s.spacheFamiliarWords == s.words);
    seen.clear();
    int64_t total = 0;
    for (const CountedEntry& e : s.daleChallUnfamiliar()) {
        CHECK(e.word.size() <= kEntryBytes && seen.insert(e.word).second && e.count >= 1);
        total += e.count;
    }
    // Each Dale-Chall entry counts at least one use, and the counts must add up to
    // daleChallUnfamiliarWords(), which is at most the word count.
    CHECK(total == s.daleChallUnfamiliarWords() && total <= s.words);
    for (const CountedEntry& e : s.markedWords())
        CHECK(e.word.size() <= kEntryBytes && e.count >= 0 && e.count <= 100);

    // The syllable bound is also tried on up to 300 bytes taken as one string, separators and all.
    checkSyllables(text.substr(0, 300));
    checkFigures(s);
    return 0;
}
