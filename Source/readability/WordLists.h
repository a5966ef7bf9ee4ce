#pragma once
// The two familiar-word lists of the readability statistics (Spache and
// Dale-Chall) and their file "wrds" in the application's resources.
//
// The file is a sequence of entries. Each entry is its bytes with 5 added
// to every byte value (modulo 256), then the byte 18 (a CR plus 5) and one
// more byte (an LF plus 5) that is skipped whatever it holds. The entries
// before the entry "!!!" form the Spache list, the entries after it the
// Dale-Chall list.
//
// Reading is forgiving and leaves the lists fit for halving searches:
// entries are upper-cased (ASCII letters), an entry longer than 20 bytes is
// cut at 20 and the rest of it up to its terminator dropped, empty entries
// are skipped, an entry cut off by the end of the file is not used, and each
// list is sorted by bytes with duplicates removed, whatever order the file
// holds them in.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// The longest entry of a word list (and of the statistics' word lists).
inline constexpr size_t kEntryBytes = 20;

// A word of at most 20 bytes packed into three numbers: its bytes in order
// (zero-padded, most significant first) and its length last, so that keys
// compare as the bytes do and equal keys mean equal words.
struct WordKey {
    uint64_t first = 0;  // bytes 0 to 7
    uint64_t second = 0; // bytes 8 to 15
    uint64_t third = 0;  // bytes 16 to 19, then the length
    // The key of the word's first 20 bytes.
    static WordKey of(std::string_view word);
    bool operator==(const WordKey&) const = default;
    bool operator<(const WordKey& o) const
    {
        return first != o.first ? first < o.first : second != o.second ? second < o.second : third < o.third;
    }
    size_t hash() const;
};

// A sorted list of familiar words, searched by halving.
class WordList {
public:
    WordList() = default;
    // The words cut at 20 bytes, in ascending byte order, each once.
    WordList(std::vector<std::string> words);
    WordList(std::initializer_list<std::string> words) : WordList(std::vector<std::string>(words)) {}

    // Whether the list holds the word (exact bytes).
    bool contains(std::string_view word) const;
    // The same for a word of at most 20 bytes, by its key.
    bool contains(const WordKey& key) const;

    const std::vector<std::string>& words() const { return m_words; }
    size_t size() const { return m_words.size(); }
    bool empty() const { return m_words.empty(); }
    auto begin() const { return m_words.begin(); }
    auto end() const { return m_words.end(); }
    bool operator==(const WordList& other) const { return m_words == other.m_words; }
    bool operator==(const std::vector<std::string>& words) const { return m_words == words; }

private:
    std::vector<std::string> m_words;
    std::vector<WordKey> m_keys; // the words' keys, in the same order
};

struct WordLists {
    WordList spache;
    WordList daleChall;
};

// ASCII a to z become A to Z; every other byte is kept.
inline char upperCaseByte(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The lists held by the bytes of a "wrds" file (see above).
WordLists parseWordListFile(std::string_view bytes);

// The bytes of a "wrds" file holding two lists: each word upper-cased and
// cut at 20 bytes, each list sorted and without duplicates; words that are
// empty, hold a CR (stored, it would end the entry) or are "!!!" are left out.
std::string encodeWordListFile(const std::vector<std::string>& spache,
                               const std::vector<std::string>& daleChall);

// Reads a "wrds" file (at most 1 MB). 0, or a file-system status; a file
// that cannot be opened or read, or is larger, leaves `out` empty.
int loadWordListFile(const std::string& path, WordLists& out);

// "wrds" in the application's resource folder, or null (and nothing shown)
// when it is missing or unreadable.
std::shared_ptr<const WordLists> loadInstalledWordLists();

} // namespace qor
