// qor_make_word_lists SPACHE DALE_CHALL OUT: writes the word-list file
// "wrds" from the two lists in their source form (one word a line, any
// order and letter case; blank lines and lines starting with "#" are
// skipped).

#include "base/Files.h"
#include "readability/WordLists.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace qor;

namespace {

bool readWords(const std::string& path, std::vector<std::string>& words)
{
    std::string text;
    if (fs::readFile(path, text, 1 << 20) != fs::kNoErr)
        return false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            words.push_back(line);
        start = end + 1;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: qor_make_word_lists SPACHE DALE_CHALL OUT\n", stderr);
        return 2;
    }
    std::vector<std::string> spache, daleChall;
    for (auto [path, words] : {std::pair{argv[1], &spache}, std::pair{argv[2], &daleChall}}) {
        if (!readWords(path, *words) || words->empty()) {
            std::fprintf(stderr, "qor_make_word_lists: cannot read a word list from %s\n", path);
            return 1;
        }
    }
    std::string out = argv[3];
    fs::makeFolders(fs::folderPart(out));
    if (fs::writeFileAtomic(out, encodeWordListFile(spache, daleChall)) != fs::kNoErr) {
        std::fprintf(stderr, "qor_make_word_lists: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
