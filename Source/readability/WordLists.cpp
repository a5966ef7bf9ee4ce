#include "readability/WordLists.h"

#include "base/Files.h"
#include "shell/ObjUtils.h"

#include <algorithm>

namespace qor {

namespace {

constexpr unsigned char kShift = 5;
constexpr unsigned char kTerminator = '\r' + kShift;  // 18
constexpr std::string_view kListSwitch = "!!!";
constexpr size_t kMaxFileBytes = 1 << 20;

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

}  // namespace

bool WordLists::contains(const std::vector<std::string>& list, std::string_view word)
{
    auto it = std::lower_bound(list.begin(), list.end(), word,
                               [](const std::string& entry, std::string_view w) { return std::string_view(entry) < w; });
    return it != list.end() && *it == word;
}

WordLists parseWordListFile(std::string_view bytes)
{
    WordLists lists;
    std::vector<std::string>* current = &lists.spache;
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
            break;  // cut off by the end of the file
        if (pos < n)
            ++pos;  // the byte after the terminator
        if (!cut && entry == kListSwitch) {
            current = &lists.daleChall;
            continue;
        }
        if (!entry.empty())
            current->push_back(std::move(entry));
    }
    sortUnique(lists.spache);
    sortUnique(lists.daleChall);
    return lists;
}

std::string encodeWordListFile(const std::vector<std::string>& spache, const std::vector<std::string>& daleChall)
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
    if (loadWordListFile(fs::joinPath(ObjUtils::internalPath(), "wrds"), *lists) != fs::kNoErr)
        return nullptr;
    return lists;
}

}  // namespace qor
