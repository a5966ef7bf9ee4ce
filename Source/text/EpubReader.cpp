#include "text/EpubReader.h"

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Plugins.h"
#include "text/EpubBook.h"
#include "text/TextBuffer.h"

#include <memory>
#include <new>

namespace qor {

namespace {

constexpr const char* kPlugin = "libqor_epub.so";

// The plugin's entries (plugins/EpubPlugin.cpp); the archive takes the
// descriptor over.
using OpenFn = BookArchive* (*)(int fd, const ArchiveLimits* limits, ArchiveStatus* status);

EpubStatus openFailure(ArchiveStatus s)
{
    return s == ArchiveStatus::TooLarge ? EpubStatus::TooLarge : EpubStatus::Damaged;
}

} // namespace

XmlParseFn standardXmlParser()
{
    static const auto fn = reinterpret_cast<XmlParseFn>(pluginSymbol(kPlugin, "qor_epub_parse_xml"));
    return fn;
}

EpubContent ZipEpubReader::read(const std::string& path)
{
    static const auto open = reinterpret_cast<OpenFn>(pluginSymbol(kPlugin, "qor_epub_open"));
    const XmlParseFn parse = standardXmlParser();
    EpubContent out;
    if (!open || !parse) {
        out.status = EpubStatus::NoReader;
        return out;
    }
    // Opened here, as every file is: a pipe or a device is refused at once
    // and nothing waits.
    const int fd = fs::openForReading(path);
    if (fd < 0) {
        out.status = EpubStatus::Damaged;
        return out;
    }
    const ArchiveLimits limits;
    ArchiveStatus status = ArchiveStatus::Damaged;
    std::unique_ptr<BookArchive> archive(open(fd, &limits, &status)); // takes fd over
    if (!archive) {
        out.status = openFailure(status);
        return out;
    }
    try {
        return readEpubBook(*archive, parse, static_cast<size_t>(TextBuffer::maxTextSize()));
    } catch (const std::bad_alloc&) {
        out.status = EpubStatus::TooLarge;
        return out;
    }
}

EpubReader& standardEpubReader()
{
    static ZipEpubReader reader;
    return reader;
}

bool isEpubDocument(const std::string& path)
{
    if (endsWithIgnoringCase(path, ".epub"))
        return true;
    // A local file header (30 bytes) whose name is "mimetype" and whose
    // stored contents say what the book is.
    static constexpr std::string_view kSignature = "mimetypeapplication/epub+zip";
    std::string head;
    if (fs::readFilePrefix(path, head, 30 + kSignature.size()) != fs::kNoErr || head.size() < 58)
        return false;
    return head.compare(0, 4, "PK\x03\x04") == 0 && std::string_view(head).substr(30) == kSignature;
}

const char* epubMessageKey(EpubStatus status)
{
    switch (status) {
    case EpubStatus::MissingPart:
        return "BookPartMissing";
    case EpubStatus::Encrypted:
        return "BookEncrypted";
    case EpubStatus::TooLarge:
        return "BookTooLarge";
    case EpubStatus::NoText:
        return "BookNoText";
    case EpubStatus::NoReader:
        return "BookNoReader";
    case EpubStatus::Text:
    case EpubStatus::Damaged:
        break;
    }
    return "BookDamaged";
}

int chapterIndexAt(const std::vector<EpubChapter>& chapters, int32_t position)
{
    int found = -1;
    for (size_t i = 0; i < chapters.size(); ++i) {
        const int32_t start = chapters[i].position;
        if (start <= position && (found < 0 || start >= chapters[static_cast<size_t>(found)].position))
            found = static_cast<int>(i);
    }
    return found;
}

} // namespace qor
