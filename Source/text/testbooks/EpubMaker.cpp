/*
 * Makes EPUB test books as zip bytes. bookEntries turns a Book into its entries in EPUB order, and
 * the helpers below build the package, contents and chapter documents by plain string joining.
 * zipBytes writes any list of entries into an in-memory libzip archive and reads the finished
 * bytes back. smallBook and longBook describe the books. longBook draws its text from Words, which
 * starts from the same state every time, so each run gives the same book. Titles, hrefs and bodies
 * go into the markup unescaped, so they must already be valid XML text.
 */
#include "text/testbooks/EpubMaker.h"

#include <zip.h>

#include <cstdint>
#include <memory>

namespace qor::testbooks {

namespace {

// Gives chapter i the manifest id "c" followed by i+1 ("c1", "c2", ...), lists the contents
// document first in the manifest, and puts every chapter in the spine in the order of
// book.chapters. The nav-or-NCX choice here must match the one bookEntries makes with the same
// version test.
std::string packageXml(const Book& book)
{
    std::string items, spine;
    for (size_t i = 0; i < book.chapters.size(); ++i) {
        const std::string id = "c" + std::to_string(i + 1);
        items += "    <item id=\"" + id + "\" href=\"" + book.chapters[i].file +
                 "\" media-type=\"application/xhtml+xml\"/>\n";
        spine += "    <itemref idref=\"" + id + "\"/>\n";
    }
    // Any version of 3 or more writes a "3.0" package. Every other value, 0 and negatives
    // included, writes an EPUB 2 package with an NCX.
    const bool three = book.version >= 3;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"" +
           std::string(three ? "3.0" : "2.0") +
           "\" unique-identifier=\"uid\">\n"
           "  <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
           "    <dc:identifier id=\"uid\">quorlinth-test-book</dc:identifier>\n"
           "    <dc:title>" +
           book.title +
           "</dc:title>\n"
           "    <dc:language>en</dc:language>\n"
           "  </metadata>\n"
           "  <manifest>\n" +
           (three ? "    <item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
                    "properties=\"nav\"/>\n"
                  : "    <item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n") +
           items + "  </manifest>\n  <spine" + (three ? "" : " toc=\"ncx\"") + ">\n" + spine +
           "  </spine>\n</package>\n";
}

// Uses the explicit contents when there are any. Otherwise it gives one top-level entry per
// chapter, titled with the chapter's title and pointing at its file.
std::vector<TocItem> contentsOf(const Book& book)
{
    if (!book.toc.empty())
        return book.toc;
    std::vector<TocItem> toc;
    for (const Chapter& c : book.chapters)
        toc.push_back({c.title, c.file, 0});
    return toc;
}

std::string navXhtml(const Book& book)
{
    std::string list;
    // level is the depth of the innermost open <ol>, or -1 when none is open. For the small book's
    // levels 0, 0, 1 this writes <ol><li>Chapter One</li><li>Chapter
    // Two<ol><li>Fruit</li></ol></li></ol>. A deeper item opens a list inside the open <li>, and
    // an equal one closes that <li>. A shallower one also closes each list in between, together
    // with its parent <li>.
    int level = -1;
    for (const TocItem& item : contentsOf(book)) {
        if (item.level > level) {
            for (; level < item.level; ++level)
                list += "<ol>";
        } else {
            list += "</li>";
            for (; level > item.level; --level)
                list += "</ol></li>";
        }
        list += "<li><a href=\"" + item.href + "\">" + item.title + "</a>";
    }
    // Closes whatever is still open. With no entries, level stays -1 and the list is empty.
    for (; level >= 0; --level)
        list += level > 0 ? "</li></ol></li>" : "</li></ol>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
           "<head><title>Contents</title></head>\n<body>\n"
           "<nav epub:type=\"landmarks\" hidden=\"\"><ol><li><a epub:type=\"bodymatter\" href=\"" +
           (book.chapters.empty() ? std::string() : book.chapters.front().file) +
           "\">Start</a></li></ol></nav>\n"
           "<nav epub:type=\"toc\" id=\"toc\"><h1>Contents</h1>" +
           list + "</nav>\n</body>\n</html>\n";
}

std::string ncxXml(const Book& book)
{
    std::string map;
    // Each item first closes every open navPoint at its own level or deeper, so levels 0, 0, 1
    // give p1, then p2 holding p3. order numbers both the id and the playOrder from 1, in contents
    // order.
    int level = -1, order = 0;
    for (const TocItem& item : contentsOf(book)) {
        for (; level >= item.level; --level)
            map += "</navPoint>";
        level = item.level;
        ++order;
        map += "<navPoint id=\"p" + std::to_string(order) + "\" playOrder=\"" + std::to_string(order) +
               "\"><navLabel><text>" + item.title + "</text></navLabel><content src=\"" + item.href + "\"/>";
    }
    for (; level >= 0; --level)
        map += "</navPoint>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">\n"
           "<head><meta name=\"dtb:uid\" content=\"quorlinth-test-book\"/></head>\n"
           "<docTitle><text>" +
           book.title + "</text></docTitle>\n<navMap>" + map + "</navMap>\n</ncx>\n";
}

std::string chapterXhtml(const Book& book, const Chapter& c)
{
    // Version 3 chapters get the HTML5 doctype and others the XHTML 1.1 one. book.head goes into
    // every chapter's <head>, after its title.
    const std::string doctype = book.version >= 3 ? "<!DOCTYPE html>\n"
                                                  : "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                                                    "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype +
           "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head><title>" + c.title + "</title>" + book.head +
           "</head>\n<body>\n" + c.body + "\n</body>\n</html>\n";
}

// A small generator of the same words on every run.
class Words {
public:
    // Advances a 64-bit linear congruential state, wrapping modulo 2^64, and picks one of the 45
    // words with its upper bits. Since m_state starts at 42 in every object, any two Words give
    // the same sequence.
    std::string next()
    {
        static const char* const kWords[] = {
            "the",    "reader",  "moves",  "across", "each",     "line",   "with",  "steady",  "eyes",
            "and",    "a",       "calm",   "mind",   "while",    "words",  "flow",  "past",    "like",
            "water",  "over",    "stones", "in",     "rivers",   "that",   "never", "stop",    "running",
            "toward", "distant", "seas",   "where",  "sailors",  "tell",   "long",  "stories", "of",
            "storms", "islands", "maps",   "stars",  "harbours", "lights", "quiet", "morning", "bells"};
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return kWords[(m_state >> 33) % (sizeof kWords / sizeof kWords[0])];
    }

private:
    uint64_t m_state = 42;
};

// Wraps count words in <p>...</p> and decorates a word whenever the running serial modulo 23 is 3,
// 7, 11, 13, 17 or 19. serial belongs to the caller and keeps counting across paragraphs, so the
// pattern continues instead of restarting at each <p>.
std::string paragraph(Words& words, int count, int& serial)
{
    std::string p = "<p>";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            p += ' ';
        ++serial;
        const std::string w = words.next();
        switch (serial % 23) {
        case 3:
            p += "<em>" + w + "</em>";
            break;
        case 7:
            // Takes a second word for the link, which points at "#top", the id longBook gives each
            // chapter's section. The ++i counts that word, so a case 7 or 19 on the last slot
            // gives count + 1 words.
            p += "<strong>" + w + " <a href=\"#top\">" + words.next() + "</a></strong>";
            ++i;
            break;
        case 11:
            p += w + " &amp;";
            break;
        case 13:
            // &mdash;, &eacute; and &nbsp; are HTML names, not among XML's five predefined
            // entities, so a reader has to know them itself; &#8217; is a numeric reference.
            p += w + "&#8217;s";
            break;
        case 17:
            p += w + " &mdash;";
            break;
        case 19:
            p += "caf&eacute;&nbsp;" + w;
            ++i;
            break;
        default:
            p += w;
        }
    }
    return p + ".</p>\n";
}

} // namespace

std::string zipBytes(const std::vector<ZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    // The target is an empty, growable memory buffer, and ZIP_TRUNCATE starts an archive with no
    // entries.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target)
        return {};
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!zip) {
        // Opening failed, so the archive never took the source over and it is freed here.
        zip_source_free(target);
        return {};
    }
    // zip_close and zip_discard release the source the archive was opened on. This extra reference
    // keeps target alive so the written bytes can still be read, and each later zip_source_free
    // drops it.
    zip_source_keep(target);
    bool ok = true;
    for (const ZipEntry& e : entries) {
        // The entry's data is not copied (freep is 0) and is read only when zip_close writes the
        // archive, so entries must stay alive until then.
        zip_source_t* data = zip_source_buffer(zip, e.data.data(), e.data.size(), 0);
        const zip_int64_t index = data ? zip_file_add(zip, e.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A source that zip_file_add refused still belongs to this function.
            if (data)
                zip_source_free(data);
            ok = false;
            break;
        }
        const auto i = static_cast<zip_uint64_t>(index);
        // Uses level 9 deflate unless the entry is stored, and sets AES-256 only for entries with
        // a password.
        ok = zip_set_file_compression(zip, i, e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) == 0 &&
             (e.password.empty() || zip_file_set_encryption(zip, i, ZIP_EM_AES_256, e.password.c_str()) == 0);
        if (!ok)
            break;
    }
    if (!ok) {
        zip_discard(zip);
        zip_source_free(target);
        return {};
    }
    std::string bytes;
    // zip_close writes the archive into target. When it fails the archive is still open, so
    // zip_discard releases it and bytes stays empty.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
    } else if (zip_source_open(target) == 0) {
        char buffer[65536];
        zip_int64_t n;
        // Reads the whole buffer back in 64 KiB chunks. n is 0 at the end and negative on error,
        // and either ends the loop.
        while ((n = zip_source_read(target, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<size_t>(n));
        zip_source_close(target);
    }
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

std::vector<ZipEntry> bookEntries(const Book& book)
{
    std::vector<ZipEntry> entries;
    // The mimetype goes first and stored. The container always points at OEBPS/content.opf, and
    // each chapter goes under OEBPS/ because chapter files and contents hrefs are relative to the
    // package's folder.
    entries.push_back({"mimetype", "application/epub+zip", true});
    entries.push_back(
        {"META-INF/container.xml",
         "<?xml version=\"1.0\"?>\n"
         "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
         "  <rootfiles>\n"
         "    <rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>\n"
         "  </rootfiles>\n"
         "</container>\n"});
    entries.push_back({"OEBPS/content.opf", packageXml(book)});
    if (book.version >= 3)
        entries.push_back({"OEBPS/nav.xhtml", navXhtml(book)});
    else
        entries.push_back({"OEBPS/toc.ncx", ncxXml(book)});
    for (const Chapter& c : book.chapters)
        entries.push_back({"OEBPS/" + c.file, chapterXhtml(book, c)});
    return entries;
}

Book smallBook(int version)
{
    Book book;
    book.version = version;
    book.chapters = {
        {"ch1.xhtml", "One",
         "<h1>Chapter One</h1>\n"
         "<p>Tom &amp; Jerry said &#8220;hello&#8221; &mdash; twice&nbsp;over.</p>\n"
         "<p>A   second\n   paragraph, <em>with</em> <b>inline</b> marks.</p>\n"
         "<script type=\"text/javascript\">document.write(\"never shown\");</script>"},
        {"ch2.xhtml", "Two",
         "<section>\n<h2 id=\"c2\">Chapter Two</h2>\n"
         "<style type=\"text/css\">.fruit { color: green; }</style>\n"
         "<ul id=\"fruit\"><li>Apples<ul><li>Green ones</li><li>Red ones</li></ul></li>"
         "<li>Pears &lt;ripe&gt;</li></ul>\n"
         "<p>The end.</p>\n</section>"},
    };
    // The h2 id "c2" and the list id "fruit" in chapter two are the targets of these fragments.
    // The contents titles differ from the chapters' <title>s ("One", "Two").
    book.toc = {
        {"Chapter One", "ch1.xhtml", 0}, {"Chapter Two", "ch2.xhtml#c2", 0}, {"Fruit", "ch2.xhtml#fruit", 1}};
    // This head markup is copied into both chapters, so its style and script appear in each.
    book.head = "<style type=\"text/css\">p { margin: 0; }</style>"
                "<script type=\"text/javascript\">var hidden = \"script words\";</script>";
    return book;
}

Book longBook(int pages)
{
    Book book;
    book.title = "A Long Book";
    Words words;
    int serial = 0;
    constexpr int kPagesPerChapter = 10;
    // Splits the pages into chapters of 10, the last holding the rest: 25 pages give chapters of
    // 10, 10 and 5. Zero or fewer pages give a book with no chapters.
    for (int first = 0; first < pages; first += kPagesPerChapter) {
        const int n = static_cast<int>(book.chapters.size()) + 1;
        std::string body = "<section id=\"top\">\n<h2>Chapter " + std::to_string(n) + "</h2>\n";
        for (int page = first; page < pages && page < first + kPagesPerChapter; ++page) {
            body += "<div class=\"page\">\n";
            // Each page holds 4 × 64 + 7 + 3 + 3 + 30 words, about 300. One Words and one serial
            // run through the whole book, so no chapter repeats another.
            for (int p = 0; p < 4; ++p)
                body += paragraph(words, 64, serial);
            body += "<ul><li>" + words.next() + " " + words.next() + "<ul><li><em>" + words.next() +
                    "</em> " + words.next() + "</li><li>" + words.next() + " &amp; " + words.next() +
                    "</li></ul></li><li>" + words.next() + "</li></ul>\n";
            body += "<blockquote><p>" + words.next() + " <span><em>" + words.next() + "</em></span> " +
                    words.next() + "&hellip;</p></blockquote>\n";
            body += "<div><div><p>" + words.next() + " " + words.next() + " " + words.next() +
                    "</p></div></div>\n";
            body += paragraph(words, 30, serial);
            body += "</div>\n";
        }
        body += "</section>";
        // toc stays empty, so the contents get one entry per chapter.
        book.chapters.push_back(
            {"chapter" + std::to_string(n) + ".xhtml", "Chapter " + std::to_string(n), body});
    }
    return book;
}

} // namespace qor::testbooks
