#pragma once
// The markup of an EPUB's documents, read over the XML seam: the text of a
// content document as lines, and the entries of its table of contents
// (the EPUB 3 navigation document, the EPUB 2 NCX). Used by EpubBook.

#include "text/BookArchive.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qor::epub {

// One entry of the contents: its title (one line, at most kMaxTitleBytes),
// its reference as written, and its level (0 at the top).
struct TocEntry {
    std::string title;
    std::string href;
    int level = 0;
};

// The <nav> whose epub:type names "toc" (else the first <nav>): its nested
// lists of links.
XmlResult readNavigation(std::string_view document, XmlParseFn parse, std::vector<TocEntry>& entries);
// The navMap of an NCX: nested navPoints, each a navLabel and a content.
XmlResult readNcx(std::string_view document, XmlParseFn parse, std::vector<TocEntry>& entries);

// The text of a content document: lines of words, each followed by "\n".
// Paragraphs, headings, list items and other blocks are lines of their
// own; each run of blanks is one space, never at a line's start or end;
// scripts, styles, the head and ruby annotations are left out.
struct DocumentText {
    std::string lines;
    std::map<std::string, int> anchors; // a wanted id, and the line its element starts at
    std::string heading;                // the first heading's text
    std::string title;                  // the <title>
    bool tooLarge = false;              // the lines went past the limit
};
XmlResult readDocumentText(std::string_view document, XmlParseFn parse,
                           const std::set<std::string>* wantedIds, size_t limit, DocumentText& text);

// --- helpers the package reading shares ------------------------------------------------

bool isSpace(unsigned char c);
std::string_view trimmed(std::string_view s);
// Whether a blank-separated list holds the token.
bool hasToken(std::string_view list, std::string_view token);
// The value of the attribute with this local name; empty when there is none.
std::string_view attribute(const XmlAttribute* attributes, size_t count, std::string_view name);
// A title of at most kMaxTitleBytes, cut on a character boundary.
std::string titleText(std::string s);

} // namespace qor::epub
