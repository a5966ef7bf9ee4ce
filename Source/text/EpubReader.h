#pragma once
// E-books (EPUB 2 and 3): the text of the documents of the reading order,
// one after the other, and the table of contents as positions in that text.
//
// The text is UTF-8 and already in its cleaned form (cleanData leaves it
// as it is): paragraphs, headings and list items are lines of their own, a
// CR between two lines, scripts and styles dropped, entities decoded. A
// chapter's position is the byte offset of the first line it names.
//
// A book that cannot be read (damaged, encrypted, a part missing, beyond a
// limit, without text) gives no text, only its status and the part named
// in the message.

#include "text/BookArchive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qor {

enum class EpubStatus {
    Text,
    Damaged,     // not a zip, truncated, or no container, package or reading order
    MissingPart, // a document of the reading order is not in the book
    Encrypted,   // a document the reader needs is encrypted
    TooLarge,    // beyond a limit of the archive, or text that does not fit a text buffer
    NoText,      // the documents hold no text (pictures only)
    NoReader,    // the e-book plugin could not be loaded
};

struct EpubChapter {
    std::string title; // UTF-8, one line
    int32_t position = 0;
    int level = 0; // 0 for the top level of the contents
};

struct EpubContent {
    EpubStatus status = EpubStatus::Damaged;
    std::string text;
    std::vector<EpubChapter> chapters;
    std::string part; // the entry a failure is about, when there is one
};

class EpubReader {
public:
    virtual ~EpubReader() = default;
    virtual EpubContent read(const std::string& path) = 0;
};

// The reader over the e-book plugin (libzip and libxml2).
class ZipEpubReader final : public EpubReader {
public:
    EpubContent read(const std::string& path) override;
};

// The process's reader.
EpubReader& standardEpubReader();

// The plugin's XML parser; null when the plugin cannot be loaded.
XmlParseFn standardXmlParser();

// Whether a document is read as an e-book: its name ends in ".epub" in any
// letter case, or it is a zip whose first entry is the stored "mimetype"
// saying "application/epub+zip".
bool isEpubDocument(const std::string& path);

// The message key (table "Error") of a status other than Text.
const char* epubMessageKey(EpubStatus status);

// The index of the chapter a position is in: the last chapter, in order of
// position, that starts at or before it; -1 when none does.
int chapterIndexAt(const std::vector<EpubChapter>& chapters, int32_t position);

} // namespace qor
