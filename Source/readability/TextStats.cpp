/*
 * Counts words, characters, sentences and syllables in one pass over a byte text, and files each
 * word as familiar or unfamiliar against two word lists. analyze clears the counts and keeps the
 * lists. It first scans for '@'-marked words, then walks the text as separator bytes and word
 * runs, handing each run to countWord. countWord upper-cases the word and keeps a three-word
 * window, so words must arrive in text order. It files unfamiliar words into EntryLists, which
 * find entries by key through KeyIndex, an open-addressing hash with removal marks.
 */
#include "readability/TextStats.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace qor {

namespace {

// Byte classes of the word cutting rules.
enum ByteClass : uint8_t { kWordByte, kSeparator, kDigitJoint, kApostrophe };

constexpr std::array<uint8_t, 256> makeByteClasses()
{
    // Every byte not listed stays 0, kWordByte. The explicit length 11 keeps the leading NUL,
    // which a plain C string would end on.
    std::array<uint8_t, 256> t{};
    for (unsigned char c : std::string_view("\0\n\r !\"();?`", 11))
        t[c] = kSeparator;
    // These join digits, so "3.14", "1,000" and "10:30" stay one word; isWordSeparator decides
    // from the neighbours.
    t[','] = t['.'] = t[':'] = kDigitJoint;
    t['\''] = kApostrophe;
    return t;
}
constexpr std::array<uint8_t, 256> kByteClass = makeByteClasses();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isVowel(char c)
{
    switch (c) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
        return true;
    default:
        return false;
    }
}

bool endsWith(std::string_view s, std::string_view end)
{
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string_view entryOf(std::string_view word)
{
    return word.substr(0, std::min(word.size(), kEntryBytes));
}

template <size_t N> bool isOneOf(std::string_view s, const std::array<std::string_view, N>& set)
{
    return std::find(set.begin(), set.end(), s) != set.end();
}

// A possessive (an apostrophe last or second-last, 3 bytes or more) whose
// stem without its last two bytes is in the list: CAT'S, DOGS'.
bool isFamiliarPossessive(std::string_view w, const WordList& list)
{
    // n >= 3 keeps w[n-2] in range and the stem non-empty; dropping two bytes turns CAT'S into CAT
    // and DOGS' into DOG.
    const size_t n = w.size();
    return n >= 3 && (w[n - 1] == '\'' || w[n - 2] == '\'') && list.contains(w.substr(0, n - 2));
}

} // namespace

// --- KeyIndex and EntryList -------------------------------------------------------

size_t KeyIndex::cellOf(const WordKey& key) const
{
    // Linear probing needs a power-of-two size, which rebuild guarantees. insert keeps used cells
    // at or below 3/4, so an empty cell always ends the loop. When the key is absent, the first
    // removed cell seen is returned so insert reuses it.
    const size_t mask = m_cells.size() - 1;
    size_t i = key.hash() & mask;
    size_t firstRemoved = SIZE_MAX;
    for (;;) {
        const Cell& c = m_cells[i];
        if (c.slot == kEmpty)
            return firstRemoved != SIZE_MAX ? firstRemoved : i;
        if (c.slot == kRemoved) {
            if (firstRemoved == SIZE_MAX)
                firstRemoved = i;
        } else if (c.key == key) {
            return i;
        }
        i = (i + 1) & mask;
    }
}

int32_t KeyIndex::find(const WordKey& key) const
{
    // cellOf needs at least one cell; an index that was never filled or was cleared has none.
    if (m_cells.empty())
        return -1;
    const Cell& c = m_cells[cellOf(key)];
    return c.slot >= 0 && c.key == key ? c.slot : -1;
}

void KeyIndex::insert(const WordKey& key, int32_t slot)
{
    // The first insert into an empty index gets 16 cells. Example: with 16 cells and 12 used, the
    // 13th insert gives 52 > 48, so the index rebuilds into max(16, live*4+4) cells, 64 for 12
    // live keys. Sizing from the live keys also drops removal marks.
    if ((m_used + 1) * 4 > m_cells.size() * 3)
        rebuild(std::max<size_t>(16, m_live * 4 + 4));
    Cell& c = m_cells[cellOf(key)];
    // A reused removal mark is already counted in m_used.
    if (c.slot == kEmpty)
        ++m_used;
    c = {key, slot};
    ++m_live;
}

bool KeyIndex::erase(const WordKey& key)
{
    if (m_cells.empty())
        return false;
    Cell& c = m_cells[cellOf(key)];
    if (c.slot < 0 || !(c.key == key))
        return false;
    // Marked removed rather than empty, so probe runs that pass through this cell still reach the
    // keys after it; m_used keeps counting it.
    c.slot = kRemoved;
    --m_live;
    return true;
}

void KeyIndex::rebuild(size_t cells)
{
    // Rounds up to a power of two of at least 16. Only live cells are inserted again, and the new
    // size is at least four times their number, so these inserts never rebuild.
    size_t n = 16;
    while (n < cells)
        n *= 2;
    std::vector<Cell> old = std::move(m_cells);
    m_cells.assign(n, Cell{});
    m_used = m_live = 0;
    for (const Cell& c : old)
        if (c.slot >= 0)
            insert(c.key, c.slot);
}

void KeyIndex::clear()
{
    m_cells.clear();
    m_live = m_used = 0;
}

CountedEntry* EntryList::find(const WordKey& key)
{
    int32_t slot = m_index.find(key);
    // The pointer is into m_slots and lasts only until the next append or compaction moves the
    // vector.
    return slot < 0 ? nullptr : &m_slots[static_cast<size_t>(slot)];
}

CountedEntry& EntryList::append(std::string_view word, const WordKey& key, int32_t count)
{
    // The new entry's slot is the index it gets from the push_back below.
    m_index.insert(key, static_cast<int32_t>(m_slots.size()));
    m_slots.push_back({std::string(entryOf(word)), count});
    m_live.push_back(true);
    return m_slots.back();
}

bool EntryList::remove(const WordKey& key)
{
    int32_t slot = m_index.find(key);
    if (slot < 0)
        return false;
    // The slot stays in m_slots as a dead entry until compaction.
    m_live[static_cast<size_t>(slot)] = false;
    m_index.erase(key);
    // Words that leave and come back (a compound name used again and
    // again) would otherwise leave a dead slot each time.
    const size_t dead = m_slots.size() - m_index.size();
    // Example: 65 dead beside 200 live entries are kept, while 65 dead beside 50 live trigger
    // compaction.
    if (dead > 64 && dead > m_index.size())
        compact();
    return true;
}

void EntryList::compact()
{
    // Live entries keep their order; the index is then rebuilt from keys recomputed from the
    // stored words.
    std::vector<CountedEntry> live;
    live.reserve(m_index.size());
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_live[i])
            live.push_back(std::move(m_slots[i]));
    m_slots = std::move(live);
    m_live.assign(m_slots.size(), true);
    m_index.clear();
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_index.insert(WordKey::of(m_slots[i].word), static_cast<int32_t>(i));
}

std::vector<CountedEntry> EntryList::entries() const
{
    std::vector<CountedEntry> out;
    out.reserve(m_index.size());
    // Slot order is the order in which entries were appended, so it is the order of first
    // occurrence.
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_live[i])
            out.push_back(m_slots[i]);
    return out;
}

void EntryList::clear()
{
    m_slots.clear();
    m_live.clear();
    m_index.clear();
}

// --- the cutting rules ----------------------------------------------------------

bool TextStats::isWordSeparator(std::string_view text, size_t pos)
{
    // Example: in "3.14" the '.' sits between digits and joins; in "END." it separates. In "DON'T"
    // the apostrophe follows N and joins; a leading apostrophe separates.
    if (pos >= text.size())
        return true;
    switch (kByteClass[static_cast<unsigned char>(text[pos])]) {
    case kWordByte:
        return false;
    case kSeparator:
        return true;
    case kDigitJoint:
        return !(pos > 0 && isDigit(text[pos - 1]) && pos + 1 < text.size() && isDigit(text[pos + 1]));
    default: // the apostrophe
        return !(pos > 0 && isAsciiLetter(text[pos - 1]));
    }
}

int TextStats::countSyllables(std::string_view word)
{
    // Words of 3 bytes or fewer return here, so word.size() - 2 below is in range.
    if (word.size() <= 3)
        return 1;
    int count = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        if (isVowel(word[i]) && (i == 0 || !isVowel(word[i - 1])))
            ++count;
        if (isDigit(word[i]))
            ++count;
    }
    // Example: CAKE has vowel groups A and E, 2, less one for the final E, giving 1. TABLE keeps 2
    // because its final E follows L. BAKED gives 2 less one for ED, 1. 1999 counts one per digit,
    // 4.
    if (endsWith(word, "ES") || endsWith(word, "ED"))
        --count;
    else if (word.back() == 'E' && word[word.size() - 2] != 'L')
        --count;
    return count;
}

int TextStats::abbreviationPeriods(std::string_view text, size_t pos)
{
    if (pos >= text.size() || text[pos] != '.')
        return 0;
    // The '.' of "3.5" is inside a word but still counted, and taking it back here nets 0.
    if (pos + 1 < text.size() && isDigit(text[pos + 1]))
        return 1; // a decimal point
    // So "..." leaves one sentence: each later period takes itself back.
    if (pos >= 1 && text[pos - 1] == '.')
        return 1; // a period after the first of a row
    // The k bytes just before the period, or empty when fewer than k precede it.
    auto before = [&](size_t k) { return pos >= k ? text.substr(pos - k, k) : std::string_view(); };
    static constexpr std::array<std::string_view, 5> kTitles{"Dr", "Mr", "Jr", "Sr", "St"};
    static constexpr std::array<std::string_view, 7> kDotted{"O.K", "A.M", "P.M", "U.S", "D.C", "i.e", "e.g"};
    static constexpr std::array<std::string_view, 7> kShort{"Jan", "Feb", "Aug", "Oct", "Nov", "Dec", "Mrs"};
    if (isOneOf(before(2), kTitles))
        return 1;
    // Example: in "e.g." the first period takes back nothing, since "e" is too short for any list.
    // At the second, "e.g" matches, and the recursive check of the first returns 0, so 2 are taken
    // back and the pair nets 0 sentences.
    if (isOneOf(before(3), kDotted)) {
        // This period and the one inside, unless that one was taken back
        // already as the end of an abbreviation of its own (i.e.g.).
        return abbreviationPeriods(text, pos - 2) == 0 ? 2 : 1;
    }
    if (isOneOf(before(3), kShort))
        return 1;
    // In "U.S.A." the period after S takes back itself and the one after U, and this case takes
    // back the last.
    if (before(4) == "Sept" || before(5) == "U.S.A")
        return 1;
    return 0;
}

int TextStats::compoundWordCount(std::string_view word, std::string_view previous,
                                 std::string_view beforePrevious)
{
    // Words arrive upper-cased, and "." between letters separates, so "Washington D.C." reaches
    // here as WASHINGTON, D, C; "&" is a word byte and forms a word of its own.
    if (beforePrevious == "WASHINGTON" && previous == "D" && word == "C")
        return 3;
    if (beforePrevious == "STARS" && previous == "&" && word == "STRIPES")
        return 2;
    struct Pair {
        std::string_view first, second;
        int value;
    };
    static constexpr Pair kPairs[] = {
        {"ABRAHAM", "LINCOLN", 2},
        {"ABRAHAM", "LINCOLN'S", 2},
        {"GEORGE", "WASHINGTON", 2},
        {"GEORGE", "WASHINGTON'S", 2},
        {"U", "S", 2},
        {"BILLY", "GOAT", 1},
        {"BULLETIN", "BOARD", 1},
        {"CASH", "REGISTER", 1},
        {"CHOP", "SUEY", 1},
        {"FIRE", "EXTINGUISHER", 1},
        {"LIFE", "PRESERVER", 1},
        {"ROLLER", "SKATE", 1},
        {"UNITED", "STATES", 1},
        {"UPSIDE", "DOWN", 1},
        {"WHOOPING", "COUGH", 1},
    };
    for (const Pair& p : kPairs)
        if (previous == p.first && word == p.second)
            return p.value;
    return 0;
}

// --- familiar words ------------------------------------------------------------

bool TextStats::isSpacheSpecial(std::string_view w) const
{
    // Possessives of list words and any word starting with a digit or "$" are familiar. m_lists
    // must be set, as it is once analyze passes its null check.
    if (isFamiliarPossessive(w, m_lists->spache))
        return true;
    return !w.empty() && (isDigit(w[0]) || w[0] == '$');
}

bool TextStats::isSpacheWord(std::string_view word) const
{
    // Looks the word up by text and tolerates missing lists; isHyphenatedFamiliar uses this form
    // for the parts of a word.
    return m_lists && (isSpacheSpecial(word) || m_lists->spache.contains(word));
}

bool TextStats::isSpacheWord(std::string_view word, const WordKey& key) const
{
    // A word longer than kEntryBytes is never looked up in the list by key.
    return isSpacheSpecial(word) || (word.size() <= kEntryBytes && m_lists->spache.contains(key));
}

bool TextStats::isDaleChallSpecial(std::string_view w) const
{
    if (w.empty())
        return false;
    if (isFamiliarPossessive(w, m_lists->daleChall))
        return true;
    // Numbers of fewer than 6 digits, with or without thousands commas.
    if (std::all_of(w.begin(), w.end(), [](char c) { return isDigit(c) || c == ','; })) {
        // Example: "1,000" has 4 digits and is familiar; "100,000" has 6 and is not; a lone ","
        // has none.
        auto digits = std::count_if(w.begin(), w.end(), isDigit);
        if (digits > 0 && digits < 6)
            return true;
    }
    // Sums of money: the first "." (or the end) within 4 bytes after the "$".
    if (w[0] == '$') {
        size_t dot = w.find('.', 1);
        size_t end = dot == std::string_view::npos ? w.size() : dot;
        // end is at least 1, since the search starts after "$". Example: "$5.00" gives end 2,
        // familiar; "$1250" gives end 5, and 4 > 3, so it is not.
        if (end - 1 <= 3)
            return true;
    }
    // Ordinals: 1ST, 22ND.
    if ((w.size() == 3 || w.size() == 4) && isDigit(w[0]) && (endsWith(w, "ST") || endsWith(w, "ND")))
        return true;
    static constexpr std::array<std::string_view, 9> kSigns{"+", "-", "/", "=", "X", "YD", "FT", "IN", "GAL"};
    return isOneOf(w, kSigns);
}

bool TextStats::isDaleChallWord(std::string_view word) const
{
    return m_lists && (isDaleChallSpecial(word) || m_lists->daleChall.contains(word));
}

bool TextStats::isDaleChallWord(std::string_view word, const WordKey& key) const
{
    return isDaleChallSpecial(word) || (word.size() <= kEntryBytes && m_lists->daleChall.contains(key));
}

bool TextStats::isHyphenatedFamiliar(std::string_view word, List list) const
{
    // Each part must pass the one-word check, specials included. An empty part, from a leading,
    // trailing or doubled hyphen, fails the whole word: with the test lists CAT-DOG passes and
    // CAT- does not.
    if (word.find('-') == std::string_view::npos)
        return false;
    size_t start = 0;
    for (;;) {
        size_t dash = word.find('-', start);
        std::string_view part =
            word.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
        if (part.empty() || !(list == List::Spache ? isSpacheWord(part) : isDaleChallWord(part)))
            return false;
        if (dash == std::string_view::npos)
            return true;
        start = dash + 1;
    }
}

// --- the passes -------------------------------------------------------------------

void TextStats::clearCounts()
{
    // Marks, the unfamiliar lists and the three-word window reset too, so a reused TextStats
    // starts afresh.
    words = characters = wordCharacters = punctuationMarks = sentences = 0;
    syllables = polysyllabicWords = monosyllabicWords = spacheFamiliarWords = 0;
    clozeScore = 0;
    m_marked.clear();
    m_markedIndex.clear();
    m_block = 0;
    m_spacheUnfamiliar.clear();
    m_daleChallUnfamiliar.clear();
    m_daleChallUnfamiliarWords = 0;
    m_word.clear();
    m_previous.clear();
    m_beforePrevious.clear();
}

void TextStats::collectMarkedWords(std::string_view text)
{
    std::string word;
    size_t pos = 0;
    // A first pass, so that a word marked anywhere in the text already counts as marked at its
    // earlier plain uses. An '@' inside a word marks nothing; a repeated mark keeps the first
    // entry.
    while ((pos = text.find('@', pos)) != std::string_view::npos) {
        if (pos > 0 && !isWordSeparator(text, pos - 1)) {
            ++pos; // inside a word
            continue;
        }
        size_t end = pos + 1;
        while (end < text.size() && !isWordSeparator(text, end))
            ++end;
        // The length limit counts the '@', so the stored word matches what checkMarkedWord sees
        // after stripping '@' from a word that countWord cut at kMaxWordBytes.
        word.assign(text.substr(pos + 1, std::min(end - pos, kMaxWordBytes) - 1));
        std::transform(word.begin(), word.end(), word.begin(), upperCaseByte);
        const WordKey key = WordKey::of(word);
        if (m_markedIndex.find(key) < 0) {
            m_markedIndex.insert(key, static_cast<int32_t>(m_marked.size()));
            m_marked.push_back({std::string(entryOf(word))});
        }
        pos = end;
    }
}

TextStats::Marked TextStats::checkMarkedWord(std::string_view word)
{
    if (m_marked.empty())
        return {};
    // Plain uses of a marked word match too, not only those written with '@'.
    if (!word.empty() && word[0] == '@')
        word.remove_prefix(1);
    const int32_t slot = m_markedIndex.find(WordKey::of(word));
    if (slot < 0)
        return {};
    MarkedWord& m = m_marked[static_cast<size_t>(slot)];
    // A count from an earlier block of 100 words restarts at 0 on its first use in this one.
    if (m.block != m_block) {
        m.block = m_block;
        m.count = 0;
    }
    ++m.count;
    return {true, m.count == 1};
}

void TextStats::dropDaleChallUnfamiliar(std::string_view word)
{
    const WordKey key = WordKey::of(word);
    if (CountedEntry* e = m_daleChallUnfamiliar.find(key)) {
        m_daleChallUnfamiliarWords -= e->count;
        m_daleChallUnfamiliar.remove(key);
    }
}

void TextStats::countWord(std::string_view bytes)
{
    ++words;
    // The word before the previous one takes the previous word, the
    // previous word the last one; the buffers are reused.
    std::swap(m_beforePrevious, m_previous);
    std::swap(m_previous, m_word);
    m_word.assign(bytes.substr(0, kMaxWordBytes));
    std::transform(m_word.begin(), m_word.end(), m_word.begin(), upperCaseByte);
    const std::string_view w = m_word;

    const int n = countSyllables(w);
    syllables += n;
    if (n == 1)
        ++monosyllabicWords;
    else if (n > 2)
        ++polysyllabicWords;

    const Marked marked = checkMarkedWord(w);
    // The 100th word is still checked in block 0, then the block advances, so words 101 to 200
    // fall in block 1.
    if (words % 100 == 0)
        ++m_block; // each block of 100 words starts its marked counts afresh

    const WordKey key = WordKey::of(w);
    // A word already in the Spache unfamiliar list counts as familiar, so each unfamiliar word is
    // unfamiliar only once: ZEBRA ZEBRA gives one entry and one familiar word.
    if (marked.found || isSpacheWord(w, key) || isHyphenatedFamiliar(w, List::Spache) ||
        m_spacheUnfamiliar.find(key))
        ++spacheFamiliarWords;
    else
        m_spacheUnfamiliar.append(w, key, 1);

    // A marked word is familiar here except at its first use in the current block, and repeated
    // unfamiliar words add to their entry's count each time.
    const bool daleChallFamiliar = isDaleChallWord(w, key) || isHyphenatedFamiliar(w, List::DaleChall) ||
                                   (marked.found && !marked.first);
    if (!daleChallFamiliar) {
        if (CountedEntry* e = m_daleChallUnfamiliar.find(key))
            ++e->count;
        else
            m_daleChallUnfamiliar.append(w, key, 1);
        ++m_daleChallUnfamiliarWords;
    }

    // Both parts, or all three for WASHINGTON D C, lose their whole Dale-Chall entry, including
    // counts from earlier uses elsewhere, and the unfamiliar total drops by those counts. The
    // Spache list is left unchanged.
    switch (compoundWordCount(w, m_previous, m_beforePrevious)) {
    case 3:
        dropDaleChallUnfamiliar(m_beforePrevious);
        [[fallthrough]];
    case 2:
    case 1:
        dropDaleChallUnfamiliar(m_previous);
        dropDaleChallUnfamiliar(w);
        break;
    default:
        break;
    }
}

bool TextStats::analyze(std::string_view text, std::shared_ptr<const WordLists> lists)
{
    clearCounts();
    // The clip keeps length and every count within int32_t.
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        text = text.substr(0, static_cast<size_t>(std::numeric_limits<int32_t>::max()));
    length = static_cast<int32_t>(text.size());
    m_lists = std::move(lists);
    // clearCounts already ran, so the counts are 0 when there are no lists.
    if (!m_lists)
        return false;
    collectMarkedWords(text);

    // The counts of the byte at a position, inside words and between them.
    auto countByte = [this, text](size_t pos, bool separator) {
        const char b = text[pos];
        // Line breaks, spaces, NUL and '@' never count as characters; '@' is not a word character
        // either.
        if (b != '\0' && b != '\n' && b != '\r' && b != ' ' && b != '@')
            ++characters;
        if (!separator) {
            if (b == '@')
                return;
            ++wordCharacters;
        }
        switch (b) {
        case '.': {
            ++punctuationMarks;
            ++sentences;
            // Example: "e.g." adds 1 at its first period and 1 - 2 at its second, netting 0. A ':'
            // inside "10:30" still counts as a punctuation mark.
            const int less = abbreviationPeriods(text, pos);
            punctuationMarks -= less;
            sentences -= less;
            break;
        }
        case '!':
        case '?':
            ++punctuationMarks;
            ++sentences;
            break;
        case ':':
        case ';':
            ++punctuationMarks;
            break;
        default:
            break;
        }
    };

    const size_t n = text.size();
    size_t pos = 0;
    while (pos < n && text[pos] == ' ')
        ++pos;
    // Every position reached here follows a separator (or is the first one
    // counted), so a byte that is not a separator starts a word.
    while (pos < n) {
        if (isWordSeparator(text, pos)) {
            countByte(pos, true);
            ++pos;
            continue;
        }
        size_t end = pos + 1;
        while (end < n && !isWordSeparator(text, end))
            ++end;
        countWord(text.substr(pos, end - pos));
        // Bytes past kMaxWordBytes are still counted here, though countWord saw only the cut word.
        for (; pos < end; ++pos)
            countByte(pos, false);
    }
    return true;
}

double TextStats::averageCharactersPerWord() const
{
    // Guards the division; a text of only separators gives 0.
    if (wordCharacters == 0 || words <= 0)
        return 0;
    return static_cast<double>(wordCharacters) / words;
}

double TextStats::averageWordsPerSentence() const
{
    if (sentences <= 0)
        return 0;
    return static_cast<double>(words) / sentences;
}

std::vector<std::string> TextStats::spacheUnfamiliar() const
{
    std::vector<std::string> out;
    // Counts are dropped because Spache entries are appended with 1 and never incremented.
    for (CountedEntry& e : m_spacheUnfamiliar.entries())
        out.push_back(std::move(e.word));
    return out;
}

std::vector<CountedEntry> TextStats::daleChallUnfamiliar() const
{
    return m_daleChallUnfamiliar.entries();
}

std::vector<CountedEntry> TextStats::markedWords() const
{
    std::vector<CountedEntry> out;
    for (const MarkedWord& m : m_marked)
        out.push_back({m.word, m.block == m_block ? m.count : 0});
    return out;
}

int32_t TextStats::daleChallUnfamiliarWords() const
{
    return m_daleChallUnfamiliarWords;
}

} // namespace qor
