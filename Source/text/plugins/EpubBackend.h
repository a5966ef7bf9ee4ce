#pragma once
// The e-book reader's zip archives (libzip) and XML parser (libxml2), as
// the seams of text/BookArchive.h. Built into the e-book plugin, and
// straight into the fuzz target.

#include "text/BookArchive.h"

#include <memory>

namespace qor::epub_backend {

// The archive in an open file; the descriptor is taken over in every case
// (closed with the archive, or at once on failure). Null, with the reason
// in `status`, when it is not a zip, has more entries than the limits
// allow, or has an entry with an unusable name (an absolute path, a ".."
// part).
std::unique_ptr<BookArchive> openZipFile(int fd, const ArchiveLimits& limits, ArchiveStatus& status);
// The same over bytes in memory, which must outlive the archive.
std::unique_ptr<BookArchive> openZipBytes(const void* data, size_t size, const ArchiveLimits& limits,
                                          ArchiveStatus& status);

XmlResult parseXml(const char* data, size_t size, XmlSink* sink);

} // namespace qor::epub_backend
