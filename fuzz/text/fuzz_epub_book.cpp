// E-books: any bytes, read as a zip archive (first byte even) or as the
// entries of a book (first byte odd: name, NUL, contents, NUL, ...), give a
// book or a reason. A book's text is already in its cleaned form (cleaning
// keeps it byte for byte), is never empty, and every chapter starts at the
// start of one of its lines; a book that cannot be read gives nothing.
#include "FuzzCheck.h"
#include "text/EpubBook.h"
#include "text/QorFile.h"
#include "text/plugins/EpubBackend.h"

#include <map>
#include <string>
#include <string_view>

namespace {

constexpr size_t kTextLimit = 1 << 20;

class Entries final : public qor::BookArchive {
public:
    explicit Entries(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const size_t name = bytes.find('\0');
            const std::string key(bytes.substr(0, name));
            bytes = name == std::string_view::npos ? std::string_view() : bytes.substr(name + 1);
            const size_t end = bytes.find('\0');
            m_entries.emplace(key, std::string(bytes.substr(0, end)));
            bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        }
    }
    qor::ArchiveStatus read(const std::string& name, std::string& out) override
    {
        auto it = m_entries.find(name);
        if (it == m_entries.end())
            return qor::ArchiveStatus::Missing;
        out = it->second;
        return qor::ArchiveStatus::Ok;
    }

private:
    std::map<std::string, std::string> m_entries;
};

void checkBook(const qor::EpubContent& book)
{
    if (book.status != qor::EpubStatus::Text) {
        CHECK(book.text.empty());
        CHECK(book.chapters.empty());
        return;
    }
    const std::string& text = book.text;
    CHECK(!text.empty());
    CHECK(text.size() <= kTextLimit);
    std::string again = text;
    again.resize(
        static_cast<size_t>(qor::QorFile::cleanData(again.data(), static_cast<int32_t>(again.size()), true)));
    CHECK(again == text);
    CHECK(book.chapters.size() <= static_cast<size_t>(qor::kMaxChapters));
    for (const qor::EpubChapter& c : book.chapters) {
        CHECK(c.position >= 0 && static_cast<size_t>(c.position) <= text.size());
        CHECK(c.position == 0 || static_cast<size_t>(c.position) == text.size() ||
              text[static_cast<size_t>(c.position) - 1] == '\r');
        CHECK(c.level >= 0 && c.level <= qor::kMaxLevel);
        CHECK(c.title.size() <= qor::kMaxTitleBytes + 3);
        CHECK(c.title.find_first_of("\r\n") == std::string::npos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        Entries archive(rest);
        checkBook(qor::readEpubBook(archive, qor::epub_backend::parseXml, kTextLimit));
        return 0;
    }
    qor::ArchiveLimits limits;
    limits.maxEntries = 256;
    limits.maxEntryBytes = 1 << 20;
    limits.maxTotalBytes = 4 << 20;
    limits.ratioFloorBytes = 64 << 10;
    qor::ArchiveStatus status = qor::ArchiveStatus::Ok;
    auto archive = qor::epub_backend::openZipBytes(rest.data(), rest.size(), limits, status);
    if (!archive) {
        CHECK(status != qor::ArchiveStatus::Ok);
        return 0;
    }
    CHECK(status == qor::ArchiveStatus::Ok);
    checkBook(qor::readEpubBook(*archive, qor::epub_backend::parseXml, kTextLimit));
    return 0;
}
