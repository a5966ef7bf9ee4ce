// epub_test_books DIR: writes the books the end-to-end run opens (the small
// book of the tests, and one each with a missing part, an encrypted part
// and a truncated zip) into DIR.
// epub_test_books --seeds DIR: writes the fuzz target's seeds: each book
// as a zip (first byte 0) and as its entries (first byte 1).

#include "base/Files.h"
#include "text/testbooks/EpubMaker.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace qor::testbooks;

namespace {

bool write(const std::string& path, const std::string& bytes)
{
    return qor::fs::writeFileAtomic(path, bytes) == qor::fs::kNoErr;
}

std::string entriesForm(const std::vector<ZipEntry>& entries)
{
    std::string out(1, '\1');
    for (const ZipEntry& e : entries) {
        out += e.name;
        out.push_back('\0');
        out += e.data;
        out.push_back('\0');
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const bool seeds = argc == 3 && std::string(argv[1]) == "--seeds";
    if (argc != 2 && !seeds) {
        std::fprintf(stderr, "usage: epub_test_books [--seeds] DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[argc - 1]) + "/";

    std::vector<ZipEntry> missing = bookEntries(smallBook(3));
    std::erase_if(missing, [](const ZipEntry& e) { return e.name == "OEBPS/ch2.xhtml"; });
    std::vector<ZipEntry> encrypted = bookEntries(smallBook(3));
    encrypted.push_back({"META-INF/encryption.xml",
                         "<encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
                         "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData><enc:CipherData>"
                         "<enc:CipherReference URI=\"OEBPS/ch1.xhtml\"/></enc:CipherData></enc:EncryptedData>"
                         "</encryption>"});
    const std::vector<std::pair<std::string, std::vector<ZipEntry>>> books = {
        {"small-epub3", bookEntries(smallBook(3))},
        {"small-epub2", bookEntries(smallBook(2))},
        {"missing-part", missing},
        {"encrypted", encrypted},
        {"long", bookEntries(longBook(seeds ? 3 : 60))},
    };
    bool ok = true;
    for (const auto& [name, entries] : books) {
        const std::string zip = zipBytes(entries);
        if (seeds) {
            ok = write(dir + name + ".zip", std::string(1, '\0') + zip) && ok;
            ok = write(dir + name + ".entries", entriesForm(entries)) && ok;
        } else {
            ok = write(dir + name + ".epub", zip) && ok;
            if (name == "small-epub3")
                ok = write(dir + "truncated.epub", zip.substr(0, zip.size() * 2 / 3)) && ok;
        }
    }
    return ok ? 0 : 1;
}
