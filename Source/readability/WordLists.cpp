/*
 * Reads and writes the shifted "wrds" format and keeps each list as sorted strings beside a
 * parallel vector of packed keys. parseWordListFile scans the bytes one entry at a time: it
 * removes the shift, upper-cases the entry, and moves to the Dale-Chall list at "!!!". It passes
 * each raw vector to the WordList constructor, which cuts, sorts, deduplicates and builds the keys
 * that contains() searches. encodeWordListFile prepares each list by the same rules and then
 * shifts the bytes and adds terminators. loadWordListFile clears its output before reading, so a
 * failed read leaves both lists empty.
 */
#include "readability/WordLists.h"

#include "base/Files.h"
#include "shell/ObjUtils.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace qor {

namespace {

constexpr unsigned char kShift = 5;
constexpr unsigned char kTerminator = '\r' + kShift; // 18
constexpr std::string_view kListSwitch = "!!!";
// 1 << 20 is 1,048,576 bytes, the cap passed to fs::readFile.
constexpr size_t kMaxFileBytes = 1 << 20;

// std::unique removes only adjacent repeats, so the sort must come first.
void sortUnique(std::vector<std::string>& list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

std::string upperCased(std::string_view word)
{
    std::string out(word);
    for (char& c : out)
        c = upperCaseByte(c);
    return out;
}

} // namespace

// Words over 20 bytes give the key of their 20-byte prefix, with length byte 20. Bytes 20 to 22
// stay zero. The length in byte 23 separates "A" from "A\0", whose padded bytes are equal.
WordKey WordKey::of(std::string_view word)
{
    const size_t n = std::min(word.size(), kEntryBytes);
    unsigned char bytes[24] = {};
    std::memcpy(bytes, word.data(), n);
    bytes[23] = static_cast<unsigned char>(n);
    auto number = [&bytes](size_t at) {
        uint64_t v;
        std::memcpy(&v, bytes + at, 8);
        // Swapping on little-endian hosts makes byte 0 the most significant, so integer order
        // matches byte order: "AB" sorts before "AC" because their first numbers differ at the
        // second byte.
        if constexpr (std::endian::native == std::endian::little)
            v = __builtin_bswap64(v);
        return v;
    };
    return {number(0), number(8), number(16)};
}

size_t WordKey::hash() const
{
    uint64_t h = first * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 29) ^ second) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 32) ^ third) * 0x94D049BB133111EBull;
    return static_cast<size_t>(h ^ (h >> 31));
}

// Cutting before sortUnique collapses words that share their first 20 bytes into one entry. The
// keys are built afterwards, so m_keys[i] always belongs to m_words[i].
WordList::WordList(std::vector<std::string> words)
{
    for (std::string& w : words)
        if (w.size() > kEntryBytes)
            w.resize(kEntryBytes);
    sortUnique(words);
    m_words = std::move(words);
    m_keys.reserve(m_words.size());
    for (const std::string& w : m_words)
        m_keys.push_back(WordKey::of(w));
}

bool WordList::contains(std::string_view word) const
{
    // Without the size check, a 23-byte word would match the entry holding its first 20 bytes,
    // because its key is that prefix's key.
    return word.size() <= kEntryBytes && contains(WordKey::of(word));
}

bool WordList::contains(const WordKey& key) const
{
    // Halving without branches on the outcome of each comparison.
    size_t n = m_keys.size();
    // An empty list has no element for the final comparison to read.
    if (n == 0)
        return false;
    const WordKey* base = m_keys.data();
    while (n > 1) {
        const size_t half = n / 2;
        // This is a lower bound. For keys A..E and key D, base moves to C (n 3), then to D (n 2),
        // stays (n 1), and D == D succeeds.
        base = base[half - 1] < key ? base + half : base;
        n -= half;
    }
    return *base == key;
}

WordLists parseWordListFile(std::string_view bytes)
{
    std::vector<std::string> spache, daleChall;
    std::vector<std::string>* current = &spache;
    size_t pos = 0;
    const size_t n = bytes.size();
    while (pos < n) {
        std::string entry;
        bool cut = false;
        bool terminated = false;
        while (pos < n) {
            auto b = static_cast<unsigned char>(bytes[pos++]);
            if (b == kTerminator) {
                terminated = true;
                break;
            }
            if (entry.size() < kEntryBytes)
                entry.push_back(upperCaseByte(static_cast<char>(static_cast<unsigned char>(b - kShift))));
            else
                cut = true;
        }
        if (!terminated)
            break; // cut off by the end of the file
        // The byte after the terminator is skipped whatever it holds. At the very end of the file
        // there may be none.
        if (pos < n)
            ++pos; // the byte after the terminator
        // The switch entry itself is never stored. A second "!!!" leaves the Dale-Chall list
        // current.
        if (!cut && entry == kListSwitch) {
            current = &daleChall;
            continue;
        }
        if (!entry.empty())
            current->push_back(std::move(entry));
    }
    return {WordList(std::move(spache)), WordList(std::move(daleChall))};
}

std::string encodeWordListFile(const std::vector<std::string>& spache,
                               const std::vector<std::string>& daleChall)
{
    auto prepared = [](const std::vector<std::string>& words) {
        std::vector<std::string> out;
        for (const std::string& w : words) {
            std::string u = upperCased(std::string_view(w).substr(0, kEntryBytes));
            // A CR would be stored as the terminator.
            if (!u.empty() && u.find('\r') == std::string::npos && u != kListSwitch)
                out.push_back(std::move(u));
        }
        sortUnique(out);
        return out;
    };
    std::string file;
    auto put = [&file](std::string_view entry) {
        for (char c : entry)
            file.push_back(static_cast<char>(static_cast<unsigned char>(c) + kShift));
        file.push_back(static_cast<char>(kTerminator));
        file.push_back(static_cast<char>('\n' + kShift));
    };
    for (const std::string& w : prepared(spache))
        put(w);
    // The switch is written even when the Spache list is empty, so the Dale-Chall words are never
    // read back as Spache words.
    put(kListSwitch);
    for (const std::string& w : prepared(daleChall))
        put(w);
    return file;
}

int loadWordListFile(const std::string& path, WordLists& out)
{
    out = WordLists();
    std::string bytes;
    int status = fs::readFile(path, bytes, kMaxFileBytes);
    if (status != fs::kNoErr)
        return status;
    out = parseWordListFile(bytes);
    return fs::kNoErr;
}

std::shared_ptr<const WordLists> loadInstalledWordLists()
{
    auto lists = std::make_shared<WordLists>();
    // A readable but empty file still gives non-null lists, with both lists empty.
    if (loadWordListFile(fs::joinPath(ObjUtils::internalPath(), "wrds"), *lists) != fs::kNoErr)
        return nullptr;
    return lists;
}

} // namespace qor
