#pragma once
// For tests, the fuzz seeds and the benchmark: EPUB files made from a few
// lines of description, written with libzip.

#include <string>
#include <vector>

namespace qor::testbooks {

struct ZipEntry {
    std::string name;
    std::string data;
    bool stored = false;       // kept as it is (the mimetype must be), else deflated
    std::string password = {}; // encrypts the entry inside the zip (AES-256)
};

// The bytes of a zip archive holding the entries in their order; empty when
// libzip could not make it.
std::string zipBytes(const std::vector<ZipEntry>& entries);

struct Chapter {
    std::string file;  // beside the package, e.g. "ch1.xhtml"
    std::string title; // the document's <title>
    std::string body;  // the markup inside <body>
};

struct TocItem {
    std::string title;
    std::string href; // from the package's folder
    int level = 0;
};

struct Book {
    int version = 3; // 3: a navigation document; 2: an NCX
    std::string title = "A Small Book";
    std::vector<Chapter> chapters; // the reading order
    std::vector<TocItem> toc;      // empty: one entry for each chapter
    std::string head;              // more markup for each chapter's <head>
};

// The entries of the book, in the order an EPUB needs: the stored mimetype
// first, then the container, the package ("OEBPS/content.opf"), the
// contents ("OEBPS/nav.xhtml" or "OEBPS/toc.ncx") and the chapters.
std::vector<ZipEntry> bookEntries(const Book& book);

// The book the tests read: two chapters, a heading each, entities, a
// script, a style and a nested list; its contents have a nested entry that
// points into the second chapter ("ch2.xhtml#fruit").
Book smallBook(int version);

// A long book for the benchmark: `pages` pages of about 300 words in
// chapters of 10 pages, with entities, nested lists and inline markup.
Book longBook(int pages);

} // namespace qor::testbooks
