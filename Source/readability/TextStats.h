#pragma once
// The text statistics engine: one pass over a text in Mac OS Roman that
// counts words, characters, sentences and syllables and sorts every word
// into familiar or unfamiliar against the Spache and Dale-Chall lists.
//
// Words are maximal runs of bytes that are not separators (see
// isWordSeparator); each is upper-cased (ASCII letters) before it is
// counted and looked up. A word longer than kMaxWordBytes is cut there for
// the syllable count and the look-ups; the rest of its run is still scanned
// for the byte counts. List entries hold at most kEntryBytes bytes; the
// unfamiliar and marked lists are indexed by a hash, so a long text takes
// time in proportion to its length.

#include "readability/WordLists.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// A word of a statistics list with the number of times it was counted.
struct CountedEntry {
    std::string word;
    int32_t count = 0;
    bool operator==(const CountedEntry&) const = default;
};

// Word keys to slot numbers, by open addressing: the statistics' own lists
// are looked up once or twice a word, so they must not slow down as they grow.
class KeyIndex {
public:
    // The slot of a key, or -1.
    int32_t find(const WordKey& key) const;
    // Adds a key that is not there yet.
    void insert(const WordKey& key, int32_t slot);
    // Removes a key; false when it is not there.
    bool erase(const WordKey& key);
    void clear();
    size_t size() const { return m_live; }

private:
    static constexpr int32_t kEmpty = -1;
    static constexpr int32_t kRemoved = -2;
    struct Cell {
        WordKey key;
        int32_t slot = kEmpty;
    };
    size_t cellOf(const WordKey& key) const; // where the key is, or the empty cell ending its run
    void rebuild(size_t cells);

    std::vector<Cell> m_cells;
    size_t m_live = 0;
    size_t m_used = 0; // live and removed cells
};

// Entries of at most kEntryBytes bytes in the order of their first
// occurrence, found by their key. A removed entry leaves the order; when
// the word comes back it is appended again as a new first occurrence.
class EntryList {
public:
    // The entry of a key, or null.
    CountedEntry* find(const WordKey& key);
    // Appends an entry (the word cut to kEntryBytes); the caller has checked
    // that it is new.
    CountedEntry& append(std::string_view word, const WordKey& key, int32_t count);
    // Removes the entry of a key; false when there is none.
    bool remove(const WordKey& key);

    // The live entries in order of first occurrence.
    std::vector<CountedEntry> entries() const;
    size_t size() const { return m_index.size(); }
    void clear();

private:
    void compact();

    std::vector<CountedEntry> m_slots;
    std::vector<bool> m_live;
    KeyIndex m_index;
};

class TextStats {
public:
    static constexpr size_t kMaxWordBytes = 256;

    // --- the counts (filled by analyze) ----------------------------------
    int32_t words = 0;
    int32_t characters = 0;       // bytes other than NUL, LF, CR, space and "@"
    int32_t wordCharacters = 0;   // bytes inside words, "@" excluded
    int32_t punctuationMarks = 0; // . ! ? : ; less abbreviation periods
    int32_t sentences = 0;        // . ! ? less abbreviation periods
    int32_t syllables = 0;
    int32_t polysyllabicWords = 0; // more than 2 syllables
    int32_t monosyllabicWords = 0; // exactly 1 syllable
    int32_t spacheFamiliarWords = 0;
    int32_t length = 0;    // bytes of the text
    double clozeScore = 0; // set by daleChallGrade

    // Counts a text. The word lists are kept with the record. False, with
    // every count 0, when there are no lists (the caller reports
    // "MissingSupport"); the text is then not counted.
    bool analyze(std::string_view text, std::shared_ptr<const WordLists> lists);

    int32_t wordCount() const { return words; }
    int32_t characterCount() const { return characters; }
    int32_t sentenceCount() const { return sentences; }
    // wordCharacters / words, 0 when there are no word characters.
    double averageCharactersPerWord() const;
    // words / sentences, 0 when there are no sentences.
    double averageWordsPerSentence() const;

    // The lists the counting pass made.
    std::vector<std::string> spacheUnfamiliar() const;
    std::vector<CountedEntry> daleChallUnfamiliar() const;
    std::vector<CountedEntry> markedWords() const; // counts of the last block of 100 words
    // The sum of the Dale-Chall unfamiliar counts.
    int32_t daleChallUnfamiliarWords() const;

    // --- the cutting rules -------------------------------------------------

    // Whether the byte at pos separates words: NUL, LF, CR, space, ! " ( ) ;
    // ? and `; "," "." and ":" except between two digits; the apostrophe
    // except right after an ASCII letter. Positions past the end count as NUL.
    static bool isWordSeparator(std::string_view text, size_t pos);
    // Syllables of an upper-cased word: 1 for 3 bytes or fewer; else vowel
    // groups plus one per digit, less one for a final ES or ED, or for a
    // final E not after L. May be 0.
    static int countSyllables(std::string_view word);
    // How many periods the "." at pos takes back from the sentence count
    // (a decimal point, a row of periods, Dr. Mr. O.K. Jan. ...): 0, 1 or 2.
    static int abbreviationPeriods(std::string_view text, size_t pos);
    // 3 for WASHINGTON D C, 2 for the names of two words and for STARS &
    // STRIPES, 1 for the compound nouns of two words, else 0.
    static int compoundWordCount(std::string_view word, std::string_view previous,
                                 std::string_view beforePrevious);

    // Familiar words, the specials included (possessives, numbers, units).
    bool isSpacheWord(std::string_view word) const;
    bool isDaleChallWord(std::string_view word) const;
    enum class List { Spache, DaleChall };
    // A hyphenated word whose every part is a word of the list.
    bool isHyphenatedFamiliar(std::string_view word, List list) const;

private:
    struct MarkedWord {
        std::string word;
        int32_t count = 0;
        int32_t block = -1; // the block of 100 words the count belongs to
    };
    struct Marked {
        bool found = false;
        bool first = false;
    };

    void clearCounts();
    void collectMarkedWords(std::string_view text);
    void countWord(std::string_view word);
    void dropDaleChallUnfamiliar(std::string_view word);
    Marked checkMarkedWord(std::string_view word);
    bool isSpacheSpecial(std::string_view word) const;
    bool isDaleChallSpecial(std::string_view word) const;
    // isSpacheWord and isDaleChallWord of a word with its key at hand.
    bool isSpacheWord(std::string_view word, const WordKey& key) const;
    bool isDaleChallWord(std::string_view word, const WordKey& key) const;

    std::shared_ptr<const WordLists> m_lists;
    std::vector<MarkedWord> m_marked; // in order of first marking
    KeyIndex m_markedIndex;
    int32_t m_block = 0;
    EntryList m_spacheUnfamiliar;
    EntryList m_daleChallUnfamiliar;
    int32_t m_daleChallUnfamiliarWords = 0;
    // The last three words read, upper-cased: the word, the previous word
    // and the one before it.
    std::string m_word, m_previous, m_beforePrevious;
};

} // namespace qor
