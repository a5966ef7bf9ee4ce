#pragma once
// What the e-book reader needs of a zip archive and of an XML parser. The
// book's structure (container, package, reading order, contents) is read by
// EpubBook over these two seams; the e-book plugin implements them with
// libzip and libxml2 (plugins/EpubBackend), tests and the fuzz target also
// with an archive held in memory.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

enum class ArchiveStatus {
    Ok,
    Missing,   // no entry has this name
    TooLarge,  // beyond a limit: size, count, total or compression ratio
    Encrypted, // the entry is encrypted inside the zip
    Damaged,   // not a zip, truncated, a bad checksum, an unusable name
};

// The bounds every archive is read within. An entry is refused before a
// byte of it is decompressed when its stated size is beyond maxEntryBytes,
// when the entries read so far and it would pass maxTotalBytes, or when it
// is larger than ratioFloorBytes and expands more than maxRatio times its
// compressed size (a zip bomb), or when the entries read so far and it come
// to more than totalRatioFloorBytes and together expand that much (a bomb
// spread over many small entries); while it is decompressed it may not give
// more bytes than it stated.
struct ArchiveLimits {
    int64_t maxEntries = 10000;
    int64_t maxEntryBytes = int64_t{128} << 20;
    int64_t maxTotalBytes = int64_t{1} << 30;
    int64_t maxRatio = 100;
    int64_t ratioFloorBytes = int64_t{1} << 20;
    int64_t totalRatioFloorBytes = int64_t{16} << 20;
};

class BookArchive {
public:
    virtual ~BookArchive() = default;
    // The whole entry named exactly `name` (a path inside the archive,
    // "/"-separated, no leading "/").
    virtual ArchiveStatus read(const std::string& name, std::string& out) = 0;
};

// --- XML --------------------------------------------------------------------------

// Names are local names (the namespace prefix dropped); `ns` is the
// namespace URI, empty when there is none. Views are valid during the call.
struct XmlAttribute {
    std::string_view name;
    std::string_view ns;
    std::string_view value;
};

class XmlSink {
public:
    virtual ~XmlSink() = default;
    virtual void startElement(std::string_view name, std::string_view ns, const XmlAttribute* attributes,
                              size_t count) = 0;
    virtual void endElement(std::string_view name) = 0;
    // Character data as UTF-8, entities and character references decoded.
    virtual void characters(std::string_view text) = 0;
};

enum class XmlResult {
    WellFormed,
    Recovered, // errors were passed over; the events before and after them came
    Failed,    // nothing usable (not XML, or no memory)
};

// Parses a document and reports it to the sink. The parser never loads a
// DTD or anything from the network and expands no declared entity; the
// five XML entities, character references and the named entities of HTML
// are decoded.
using XmlParseFn = XmlResult (*)(const char* data, size_t size, XmlSink* sink);

} // namespace qor
