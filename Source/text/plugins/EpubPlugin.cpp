// The e-book plugin: zip archives through libzip and XML through libxml2.
// Loaded on first use (base/Plugins.h), so that both are mapped only when a
// reader opens an e-book.

#include "text/plugins/EpubBackend.h"

#include <unistd.h>

// Opens the zip archive in fd with the limits, taking the descriptor over
// in every case. Null, with the reason in *status, when it cannot.
extern "C" __attribute__((visibility("default"))) qor::BookArchive*
qor_epub_open(int fd, const qor::ArchiveLimits* limits, qor::ArchiveStatus* status)
{
    if (!limits || !status) {
        ::close(fd);
        return nullptr;
    }
    try {
        return qor::epub_backend::openZipFile(fd, *limits, *status).release();
    } catch (...) {
        *status = qor::ArchiveStatus::TooLarge;
        return nullptr;
    }
}

extern "C" __attribute__((visibility("default"))) qor::XmlResult
qor_epub_parse_xml(const char* data, size_t size, qor::XmlSink* sink)
{
    return qor::epub_backend::parseXml(data, size, sink);
}
