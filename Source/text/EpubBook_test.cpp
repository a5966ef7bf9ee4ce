/*
 * Checks readEpubBook and the document reader against books built in memory by the test book
 * maker. MemoryArchive hands each entry of a Book to the reader straight from a map, readBook runs
 * the real XML parser over it, and oneChapter wraps a body in a one-document book. Several cases
 * edit single entries in the map before reading, to build books the maker does not: UTF-16
 * documents, declared entities, or a package without navigation. The book's text separates lines
 * with '\r', while a single document's lines each end in '\n'.
 */
#include "text/EpubBook.h"

#include "text/EpubMarkup.h"
#include "text/QorFile.h"
#include "text/testbooks/EpubMaker.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qor {
namespace {

using testbooks::Book;
using testbooks::bookEntries;

// A book's entries in memory: the structure over the real XML parser,
// without a zip around it.
class MemoryArchive final : public BookArchive {
public:
    // Later entries with the same name replace earlier ones; tests may also edit entries directly,
    // since the map is public.
    explicit MemoryArchive(const Book& book)
    {
        for (const auto& e : bookEntries(book))
            entries[e.name] = e.data;
    }
    // Copies the whole entry into out; an unknown name leaves out untouched and reports Missing.
    ArchiveStatus read(const std::string& name, std::string& out) override
    {
        auto it = entries.find(name);
        if (it == entries.end())
            return ArchiveStatus::Missing;
        out = it->second;
        return ArchiveStatus::Ok;
    }
    std::map<std::string, std::string> entries;
};

// When the standard parser is not available, the failure is recorded and an empty EpubContent
// comes back, so later expectations fail rather than crash. The default limit, 1 << 20, is one
// mebibyte of text.
EpubContent readBook(MemoryArchive& archive, size_t limit = 1 << 20)
{
    const XmlParseFn parse = standardXmlParser();
    if (!parse) {
        ADD_FAILURE() << "the e-book plugin did not load";
        return {};
    }
    return readEpubBook(archive, parse, limit);
}

// The tests below rely on the maker placing this chapter at OEBPS/only.xhtml, with a plain DOCTYPE
// line, since they replace that entry or that line.
Book oneChapter(const std::string& body, int version = 3)
{
    Book book;
    book.version = version;
    book.chapters = {{"only.xhtml", "Only", body}};
    return book;
}

TEST(EpubBook, ReferencesResolveInsideTheBookOnly)
{
    struct Case {
        std::string base, href;
        std::optional<std::string> entry;
    };
    // Each case traces one rule. A fragment or query is dropped, %20 decodes to a blank, and "./"
    // and doubled slashes vanish. One "../" from OEBPS reaches the root, but two leave it. An
    // encoded slash or a NUL byte is no way out, and absolute paths and schemes resolve to
    // nothing. An empty href names the base itself, unless the base is empty too.
    const Case cases[] = {
        {"OEBPS/content.opf", "ch1.xhtml", "OEBPS/ch1.xhtml"},
        {"OEBPS/content.opf", "text/ch1.xhtml#part2", "OEBPS/text/ch1.xhtml"},
        {"OEBPS/text/nav.xhtml", "../text/./ch%201.xhtml?x=1", "OEBPS/text/ch 1.xhtml"},
        {"OEBPS/nav.xhtml", "#intro", "OEBPS/nav.xhtml"},
        {"content.opf", "a//b.xhtml", "a/b.xhtml"},
        {"OEBPS/content.opf", "../ch1.xhtml", "ch1.xhtml"},
        {"OEBPS/content.opf", "../../etc/passwd", std::nullopt},
        {"OEBPS/content.opf", "..%2F..%2Fetc%2Fpasswd", std::nullopt},
        {"OEBPS/content.opf", "/etc/passwd", std::nullopt},
        {"OEBPS/content.opf", "http://example.org/ch1.xhtml", std::nullopt},
        {"OEBPS/content.opf", "file:ch1.xhtml", std::nullopt},
        {"OEBPS/content.opf", "ch%00.xhtml", std::nullopt},
        {"OEBPS/content.opf", "", "OEBPS/content.opf"},
        {"", "", std::nullopt},
        {"", "OEBPS/content.opf", "OEBPS/content.opf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveBookPath(c.base, c.href), c.entry) << c.base << " + " << c.href;
}

// Markup to text: each case is the body of a one-chapter book.
TEST(EpubBook, MarkupBecomesLinesOfWords)
{
    struct Case {
        const char* name;
        std::string body;
        std::string text;
    };
    // In the long-word case the word is 'x' followed by 300 'w's; its first piece is the 255 bytes
    // of 'x' plus 254 'w's. The '@' before "name" is gone, and "&unknown;" in the ampersand case
    // vanishes.
    const Case cases[] = {
        {"paragraphs and headings are lines", "<h1>Title</h1><p>One  two\n three.</p><p>Four</p>",
         "Title\rOne two three.\rFour"},
        {"inline markup joins, blanks between elements stay", "<p>a<em>b</em>c <span>d</span> <b>e</b></p>",
         "abc d e"},
        {"nested blocks give no empty lines", "<div><div><p>x</p></div>\n\n<div></div><p>y</p></div>",
         "x\ry"},
        {"line breaks and rules", "<p>one<br/>two</p><hr/><p>three</p>", "one\rtwo\rthree"},
        {"preformatted lines stay lines", "<pre>line one\n  line two\n\nline three</pre>",
         "line one\rline two\rline three"},
        {"table cells are words, rows are lines",
         "<table><tr><td>a</td><td>b</td></tr><tr><th>c</th><td>d</td></tr></table>", "a b\rc d"},
        {"scripts, styles and annotations are dropped",
         "<p>keep<script>no()</script> this<style>p{}</style></p><ruby>word<rt>reading</rt></ruby>",
         "keep this\rword"},
        {"entities and references are decoded",
         "<p>&lt;a&gt; &amp; &quot;b&quot; &#65;&#x42; caf&eacute; &hellip;</p>",
         "<a> & \"b\" AB caf\xC3\xA9 \xE2\x80\xA6"},
        {"wide spaces separate, invisible marks vanish",
         "<p>no&nbsp;break\xE2\x80\x83wide in&shy;visible zero\xE2\x80\x8Bwidth</p>",
         "no break wide invisible zerowidth"},
        {"cleaning as any text: words over 255 bytes are cut, leading at signs go",
         "<p>@name x" + std::string(300, 'w') + "</p>",
         "name x" + std::string(254, 'w') + " " + std::string(45, 'w')},
        {"a stray ampersand spoils no entity after it", "<p>Tom & Jerry &amp; &mdash; &unknown; friends</p>",
         "Tom & Jerry & \xE2\x80\x94 friends"},
        {"CDATA is text as it stands", "<p><![CDATA[a < b &amp; c]]></p>", "a < b &amp; c"},
        {"footnote marks, links back from notes and a picture's title are left out",
         "<p>came in.<a xmlns:epub=\"http://www.idpf.org/2007/ops\" epub:type=\"noteref\" href=\"#n1\">1</a> "
         "Then<sup><a role=\"doc-noteref\" href=\"#n2\">2</a></sup> more.</p>"
         "<svg xmlns=\"http://www.w3.org/2000/svg\"><title>A map</title><text>North</text></svg>"
         "<aside><p id=\"n1\">A note.<a role=\"doc-backlink\" href=\"#r1\">\xE2\x86\xA9</a></p></aside>",
         "came in. Then more.\rNorth\rA note."},
    };
    for (const Case& c : cases) {
        // A fresh archive and a fresh read for each case, so no state carries from one body to the
        // next.
        MemoryArchive archive(oneChapter(c.body));
        EpubContent book = readBook(archive);
        EXPECT_EQ(book.status, EpubStatus::Text) << c.name;
        EXPECT_EQ(book.text, c.text) << c.name;
    }
}

// A document in UTF-16, either byte order, with a byte-order mark or
// without: its text and its named references read as in UTF-8.
TEST(EpubBook, DocumentsInUtf16ReadAsAnyOther)
{
    // The emoji is a surrogate pair in the UTF-16 string, so each half goes through put on its
    // own, and the reader must rejoin them into four UTF-8 bytes.
    const std::u16string document =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><body>"
        u"<p>caf\u00E9&nbsp;au lait &amp; more&hellip; \U0001F600</p></body></html>";
    for (bool big : {false, true}) {
        for (bool mark : {true, false}) {
            SCOPED_TRACE(std::string(big ? "big" : "little") + (mark ? " with a mark" : " without"));
            std::string bytes;
            // Writes one UTF-16 unit as two bytes: high byte first for big-endian, low byte first
            // otherwise.
            auto put = [&](char16_t u) {
                const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
                bytes += big ? std::string{hi, lo} : std::string{lo, hi};
            };
            // 0xFEFF written first is the byte-order mark; half of the runs leave it out.
            if (mark)
                put(0xFEFF);
            for (char16_t u : document)
                put(u);
            MemoryArchive archive(oneChapter("<p>replaced</p>"));
            // The whole chapter entry is replaced by the encoded bytes; the placeholder body only
            // gives the book its structure.
            archive.entries["OEBPS/only.xhtml"] = bytes;
            EpubContent book = readBook(archive);
            EXPECT_EQ(book.status, EpubStatus::Text);
            EXPECT_EQ(book.text, "caf\xC3\xA9 au lait & more\xE2\x80\xA6 \xF0\x9F\x98\x80");
        }
    }
}

TEST(EpubBook, TheTextIsAlreadyClean)
{
    for (int version : {2, 3}) {
        MemoryArchive archive(testbooks::smallBook(version));
        EpubContent book = readBook(archive);
        ASSERT_EQ(book.status, EpubStatus::Text);
        std::string again = book.text;
        // cleanData returns the new length, and the string is cut to it. A changed text would mean
        // that positions computed before cleaning no longer point at their words.
        again.resize(
            static_cast<size_t>(QorFile::cleanData(again.data(), static_cast<int32_t>(again.size()), true)));
        EXPECT_EQ(again, book.text) << "cleaning must keep every chapter's position";
    }
}

TEST(EpubBook, DeclaredEntitiesAreNeitherExpandedNorFetched)
{
    Book book = oneChapter("<p>start &lol4; &outside; end</p>");
    MemoryArchive archive(book);
    std::string& doc = archive.entries["OEBPS/only.xhtml"];
    // Four levels of tenfold nesting: &lol4; would grow to 10^4 copies of "lol", 30 000 bytes. The
    // SYSTEM entity names a file outside the book.
    const std::string dtd =
        "<!DOCTYPE html [\n"
        "<!ENTITY lol \"lol\">\n"
        "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
        "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
        "<!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
        "<!ENTITY outside SYSTEM \"file:///etc/hostname\">\n"
        "]>\n";
    // 16 is the length of the plain DOCTYPE line with its newline; the internal subset takes its
    // place.
    doc.replace(doc.find("<!DOCTYPE html>\n"), 16, dtd);
    EpubContent read = readBook(archive);
    ASSERT_EQ(read.status, EpubStatus::Text);
    // Neither an expansion nor a file's contents may appear: the text must be under 40 bytes and
    // start with "start".
    EXPECT_EQ(read.text.find("lol"), std::string::npos) << read.text;
    EXPECT_LT(read.text.size(), 40u) << read.text;
    EXPECT_EQ(read.text.rfind("start", 0), 0u) << read.text;
}

TEST(EpubBook, ContentsComeFromTheNavigationDocumentOrTheNcx)
{
    for (int version : {2, 3}) {
        MemoryArchive archive(testbooks::smallBook(version));
        EpubContent book = readBook(archive);
        // Both versions give the same three entries, whether they are read from the navigation
        // document or from the NCX. A position is the byte offset in the book's text where the
        // entry's target begins.
        ASSERT_EQ(book.chapters.size(), 3u) << version;
        EXPECT_EQ(book.chapters[1].title, "Chapter Two");
        EXPECT_EQ(book.chapters[2].title, "Fruit");
        EXPECT_EQ(book.chapters[2].level, 1);
        EXPECT_EQ(book.chapters[2].position, static_cast<int32_t>(book.text.find("Apples")));
    }
}

TEST(EpubBook, WithoutContentsEachDocumentIsAChapterNamedByItsHeading)
{
    Book book = testbooks::smallBook(3);
    // The added ch3 has an empty title and no heading, so its name can only come from its text.
    book.chapters.push_back(
        {"ch3.xhtml", "",
         "<p>No heading in this one, only a long first line of words that goes on and on.</p>"});
    MemoryArchive archive(book);
    std::string& opf = archive.entries["OEBPS/content.opf"];
    // 17 is the length of ' properties="nav"'. Without it the package names no navigation
    // document, so the contents fall back to one entry for each document of the reading order.
    opf.replace(opf.find(" properties=\"nav\""), 17, ""); // no navigation document, and no NCX
    EpubContent read = readBook(archive);
    ASSERT_EQ(read.status, EpubStatus::Text);
    ASSERT_EQ(read.chapters.size(), 3u);
    EXPECT_EQ(read.chapters[0].title, "Chapter One");
    EXPECT_EQ(read.chapters[0].position, 0);
    EXPECT_EQ(read.chapters[1].title, "Chapter Two");
    EXPECT_EQ(read.chapters[1].position, static_cast<int32_t>(read.text.find("Chapter Two")));
    EXPECT_EQ(read.chapters[2].title, "No heading in this one, only a long first line of words that...")
        << "no heading and no title: the start of its text";
}

TEST(EpubBook, ContentsEntriesThatPointNowhereAreLeftOut)
{
    Book book = testbooks::smallBook(3);
    // Two entries name no document of the book, one names a known document with an unknown anchor,
    // and one has no label.
    book.toc = {{"Gone", "missing.xhtml", 0},
                {"Outside", "../../x.xhtml", 0},
                {"Two, unknown anchor", "ch2.xhtml#nowhere", 0},
                {"", "ch1.xhtml", 0}};
    MemoryArchive archive(book);
    EpubContent read = readBook(archive);
    // Entries keep their listed order: the ch2 entry stays first, even though ch1's text comes
    // earlier.
    ASSERT_EQ(read.chapters.size(), 2u);
    EXPECT_EQ(read.chapters[0].title, "Two, unknown anchor");
    EXPECT_EQ(read.chapters[0].position, static_cast<int32_t>(read.text.find("Chapter Two")))
        << "an anchor that is not there: the document's start";
    EXPECT_EQ(read.chapters[1].title, "Chapter One") << "no title: the start of its text";
}

// The lines of a document are written over room for its character data;
// a document of a megabyte of blanks must not keep that megabyte while the
// rest of the book is read.
TEST(EpubBook, ADocumentOfBlanksKeepsNoRoomForThem)
{
    const XmlParseFn parse = standardXmlParser();
    ASSERT_NE(parse, nullptr);
    const std::string document =
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>one" + std::string(1 << 20, ' ') +
        "two</p></body></html>";
    epub::DocumentText text;
    // readDocumentText is called directly, with no wanted ids and a 16 MiB limit far above the
    // document, so only the release of spare room is under test.
    ASSERT_EQ(epub::readDocumentText(document, parse, nullptr, 1 << 24, text), XmlResult::WellFormed);
    EXPECT_EQ(text.lines, "one two\n");
    // Without the shrink, the lines would keep about a mebibyte of room for an eight-byte result;
    // 64 KiB is well under that.
    EXPECT_LT(text.lines.capacity(), size_t{64} << 10);
}

TEST(EpubBook, TextBeyondTheLimitIsRefused)
{
    MemoryArchive archive(testbooks::smallBook(3));
    // The full size is the smallest limit the book fits in: a limit equal to it passes, and one
    // byte less gives TooLarge with no text at all.
    const size_t full = readBook(archive).text.size();
    EXPECT_EQ(readBook(archive, full).status, EpubStatus::Text);
    EpubContent over = readBook(archive, full - 1);
    EXPECT_EQ(over.status, EpubStatus::TooLarge);
    EXPECT_TRUE(over.text.empty());
}

} // namespace
} // namespace qor
