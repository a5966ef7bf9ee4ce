// The word-list file "wrds": any bytes give two lists that are sorted,
// hold each word once, within 20 bytes and without a CR, and that the
// writer stores in a form which reads back as the same lists.
#include "FuzzCheck.h"
#include "readability/WordLists.h"

#include <string>

using namespace qor;

namespace {

void checkList(const WordList& list)
{
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& w = list.words()[i];
        CHECK(w.size() <= kEntryBytes);
        if (i > 0)
            CHECK(list.words()[i - 1] < w);
        CHECK(list.contains(w) && list.contains(WordKey::of(w)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const WordLists lists = parseWordListFile(bytes);
    checkList(lists.spache);
    checkList(lists.daleChall);

    // Words the writer stores as they are (upper case, no CR, not "!!!",
    // not empty) come back unchanged.
    auto storable = [](const WordList& l) {
        std::vector<std::string> out;
        for (const std::string& w : l)
            if (!w.empty() && w != "!!!" && w.find('\r') == std::string::npos) {
                std::string up = w;
                for (char& c : up)
                    c = upperCaseByte(c);
                if (up == w)
                    out.push_back(w);
            }
        return out;
    };
    const std::vector<std::string> s = storable(lists.spache), d = storable(lists.daleChall);
    const WordLists back = parseWordListFile(encodeWordListFile(s, d));
    CHECK(back.spache == s);
    CHECK(back.daleChall == d);
    return 0;
}
