/*
 * Turns the XML of an EPUB into contents entries and lines of text, through sinks that the given
 * parse function drives with start, end and character callbacks. NavSink gathers the links of an
 * EPUB 3 navigation document, and NcxSink the navPoints of an EPUB 2 NCX. Both keep an Item for
 * each entry, whose label is read into a TextRun; tocEntries turns the Items into TocEntry values
 * once parsing ends. ContentSink reads an XHTML document, classing each element by kindOf to end
 * lines, separate cells or skip subtrees, and writes visible text through a TextRun that collapses
 * blanks. readNavigation, readNcx and readDocumentText each make one sink and run one parse, then
 * take what the sink holds even when the parse reports a failure.
 */
#include "text/EpubMarkup.h"

#include "text/EpubBook.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace qor::epub {

namespace {

// Attributes such as epub:type count only in this namespace.
constexpr std::string_view kOpsNamespace = "http://www.idpf.org/2007/ops";

// Character data gathered as lines of visible text: each run of blanks
// becomes one space between words, never at a line's start or end; no-break
// and other wide spaces count as blanks; soft hyphens and zero-width spaces
// vanish; control bytes are dropped.
class TextRun {
public:
    // limit is a byte count; once the text is past it, full() turns further adds away. Because the
    // check comes before writing, the text can end up one add's worth over the limit.
    explicit TextRun(size_t limit) : m_limit(limit) {}

    // lineBreaks makes '\n', U+2028 and U+2029 end the line, as in preformatted text; otherwise
    // they are blanks. For example, with "x" already on the line, add("  a\tb ", false) appends "
    // a b" and leaves one blank due, which is written only if more visible text follows.
    void add(std::string_view s, bool lineBreaks)
    {
        if (full())
            return;
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        const size_t n = s.size();
        // Written in place: each byte gives at most one, and a blank is
        // written only for a run of them (or for the blank due before).
        const size_t old = m_text.size();
        m_text.resize(old + n + 1);
        char* const base = m_text.data();
        char* o = base + old;
        for (size_t i = 0; i < n;) {
            const unsigned char c = p[i];
            if (c > 32 && c < 127) { // a run of visible ASCII
                // The due blank is written only when the line already has text, so no line starts
                // with a blank.
                if (m_space && m_open)
                    *o++ = ' ';
                m_space = false;
                m_open = true;
                do
                    *o++ = static_cast<char>(p[i++]);
                while (i < n && p[i] > 32 && p[i] < 127);
                continue;
            }
            // ASCII blanks and control bytes are handled here. A blank only marks one as due, so a
            // run of blanks collapses to a single one; control bytes, DEL included, vanish.
            if (c < 0x80) {
                if (c == '\n' && lineBreaks)
                    o = endLineAt(o);
                else if (isSpace(c))
                    m_space = true;
                ++i;
                continue;
            }
            // The length comes from the lead byte alone. A stray continuation byte counts as one
            // byte and decodes to U+FFFD, which is copied. A sequence cut off by the end of s is
            // shortened to the bytes that are left.
            size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            len = std::min(len, n - i);
            const uint32_t cp = codePoint(p + i, len);
            if (isWideSpace(cp)) {
                m_space = true;
            } else if (cp == 0x2028 || cp == 0x2029) {
                if (lineBreaks)
                    o = endLineAt(o);
                else
                    m_space = true;
            } else if (!isInvisible(cp)) {
                if (m_space && m_open)
                    *o++ = ' ';
                m_space = false;
                m_open = true;
                for (size_t k = 0; k < len; ++k)
                    *o++ = static_cast<char>(p[i + k]);
            }
            i += len;
        }
        // Gives back the room that was not written; the capacity stays, and readDocumentText deals
        // with it.
        m_text.resize(static_cast<size_t>(o - base));
    }

    // Only a line with text gets its '\n', so nested or empty blocks add no empty lines. A due
    // blank is discarded, so no line ends with one.
    void endLine()
    {
        if (m_open) {
            m_text.push_back('\n');
            ++m_lines;
        }
        m_open = false;
        m_space = false;
    }

    // A blank between two words that the markup separates (table cells).
    void separate() { m_space = true; }

    bool open() const { return m_open; }
    // True only once the text is past the limit; a text exactly at the limit still fits.
    bool full() const { return m_text.size() > m_limit; }
    // Counts finished lines, which is also the index of the line being written; ContentSink
    // records anchors with it.
    int lines() const { return m_lines; }
    // Returned by reference so that callers can move the text out.
    std::string& text() { return m_text; }

private:
    // Decodes without checking that the following bytes are continuation bytes; any length other
    // than 2 to 4 gives U+FFFD. For "é", the bytes 0xC3 0xA9 give (0x03 << 6) | 0x29 = 0xE9.
    static uint32_t codePoint(const unsigned char* p, size_t len)
    {
        switch (len) {
        case 2:
            return (uint32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
        case 3:
            return (uint32_t(p[0] & 0x0F) << 12) | (uint32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        case 4:
            return (uint32_t(p[0] & 0x07) << 18) | (uint32_t(p[1] & 0x3F) << 12) |
                   (uint32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
        default:
            return 0xFFFD;
        }
    }
    // No-break space, the spaces from U+2000 to U+200A, narrow no-break space, medium mathematical
    // space and ideographic space.
    static bool isWideSpace(uint32_t cp)
    {
        return cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F || cp == 0x205F || cp == 0x3000;
    }
    // Soft hyphen, zero-width space, word joiner, byte-order mark, and the C1 controls from U+0080
    // to U+009F.
    static bool isInvisible(uint32_t cp)
    {
        return cp == 0xAD || cp == 0x200B || cp == 0x2060 || cp == 0xFEFF || (cp >= 0x80 && cp < 0xA0);
    }
    // endLine() while writing in place at `o`; where writing goes on.
    char* endLineAt(char* o)
    {
        // Must stay in step with endLine, which does the same on the string's end.
        if (m_open) {
            *o++ = '\n';
            ++m_lines;
        }
        m_open = false;
        m_space = false;
        return o;
    }

    size_t m_limit;
    std::string m_text;
    bool m_space = false; // a blank is due before the next visible byte
    bool m_open = false;  // the line being written has text
    // Lines ended with '\n' so far.
    int m_lines = 0;
};

// --- the table of contents ---------------------------------------------------------

// An entry of either kind of contents while its label is being read.
struct Item {
    TocEntry entry;
    // Holds up to about twice kMaxTitleBytes; titleText then cuts it to kMaxTitleBytes.
    TextRun label{kMaxTitleBytes * 2};
    // Set once the label ends or a nested list begins; any text after that is not part of the
    // title.
    bool labelDone = false;
};

// The entries read, each with its label as a title.
std::vector<TocEntry> tocEntries(std::vector<Item>& items)
{
    // Moves each label and entry out, so the items are spent after one call.
    std::vector<TocEntry> out;
    for (Item& item : items) {
        item.entry.title = titleText(std::move(item.label.text()));
        out.push_back(std::move(item.entry));
    }
    return out;
}

// EPUB 3: the <nav> whose epub:type names "toc" (else the first <nav>), its
// nested lists of links.
class NavSink final : public XmlSink {
public:
    // Before a nav is chosen, only <nav> elements matter. A nav starts collecting when it is the
    // first nav, or when its epub:type holds the token toc. Collecting clears the entries and
    // counters, so a toc nav after a first plain one starts afresh.
    void startElement(std::string_view name, std::string_view, const XmlAttribute* a, size_t n) override
    {
        if (m_done)
            return;
        if (!m_nav) {
            if (name != "nav")
                return;
            bool toc = false;
            for (size_t i = 0; i < n; ++i)
                if (a[i].name == "type" && a[i].ns == kOpsNamespace && hasToken(a[i].value, "toc"))
                    toc = true;
            if (!toc && m_firstNavSeen)
                return;
            m_firstNavSeen = true;
            m_nav = true;
            m_isToc = toc;
            m_entries.clear();
            m_open.clear();
            m_depth = m_lists = m_label = 0;
            return;
        }
        // m_depth counts open elements inside the chosen nav, so depth 0 at an end means the nav
        // itself ends.
        ++m_depth;
        if (name == "ol" || name == "ul") {
            ++m_lists;
            // A list opening inside an item ends that item's label, so the text of sub-entries
            // never joins the parent's title.
            if (!m_open.empty())
                m_entries[m_open.back()].labelDone = true;
        } else if (name == "li") {
            m_open.push_back(m_entries.size());
            m_entries.push_back({});
            // The outermost list gives level 0, and each nested list one more: in
            // <ol><li>One<ol><li>Sub, One is at level 0 and Sub at level 1.
            m_entries.back().entry.level = std::max(0, m_lists - 1);
            // Past kMaxChapters entries the sink stops for good; every callback then returns at
            // once.
            if (m_entries.size() > static_cast<size_t>(kMaxChapters))
                m_done = true;
        } else if ((name == "a" || name == "span") && !m_open.empty()) {
            Item& item = m_entries[m_open.back()];
            if (!item.labelDone) {
                ++m_label;
                if (name == "a" && item.entry.href.empty())
                    item.entry.href = std::string(attribute(a, n, "href"));
            }
        }
    }
    void endElement(std::string_view name) override
    {
        if (!m_nav || m_done)
            return;
        if (m_depth == 0) { // the <nav> ends
            m_nav = false;
            // A toc nav ends the reading. Its entries become the fallback that entries() returns;
            // a plain nav's entries do so only when none are kept yet.
            if (m_isToc) {
                m_done = true;
                m_tocFound = true;
            }
            if (m_isToc || m_fallback.empty())
                m_fallback.swap(m_entries);
            return;
        }
        --m_depth;
        if (name == "ol" || name == "ul") {
            --m_lists;
        } else if (name == "li") {
            if (!m_open.empty())
                m_open.pop_back();
        } else if ((name == "a" || name == "span") && m_label > 0) {
            // When the outermost a or span of the label closes, the label is done, and later text
            // in the same item is ignored.
            --m_label;
            if (m_label == 0 && !m_open.empty())
                m_entries[m_open.back()].labelDone = true;
        }
    }
    void characters(std::string_view text) override
    {
        if (m_nav && !m_done && m_label > 0 && !m_open.empty())
            m_entries[m_open.back()].label.add(text, false);
    }

    std::vector<TocEntry> entries() { return tocEntries(m_fallback); }

private:
    std::vector<Item> m_entries;
    // The entries kept as the result: the first nav's, until a toc nav replaces them.
    std::vector<Item> m_fallback;
    // Indexes into m_entries of the li elements open now, innermost last. They are indexes rather
    // than references because push_back may move the items.
    std::vector<size_t> m_open;
    bool m_nav = false, m_isToc = false, m_firstNavSeen = false, m_done = false, m_tocFound = false;
    // m_lists counts open ol and ul elements; m_label counts the open a and span elements of the
    // current label.
    int m_depth = 0, m_lists = 0, m_label = 0;
};

// EPUB 2: the NCX's navMap, nested navPoints with a navLabel and a content.
class NcxSink final : public XmlSink {
public:
    void startElement(std::string_view name, std::string_view, const XmlAttribute* a, size_t n) override
    {
        // navMap may nest, and m_map counts how deep; elements outside any navMap are ignored.
        if (name == "navMap") {
            ++m_map;
        } else if (m_map == 0) {
            return;
        } else if (name == "navPoint") {
            // Past kMaxChapters a navPoint is only counted in m_ignored. Every navPoint after the
            // cap is ignored, and each closes before any kept navPoint still open, so endElement
            // can spend m_ignored first.
            if (m_items.size() >= static_cast<size_t>(kMaxChapters)) {
                ++m_ignored;
                return;
            }
            m_open.push_back(m_items.size());
            m_items.push_back({});
            // The level is the nesting depth: a navPoint inside one top-level navPoint is at level
            // 1.
            m_items.back().entry.level = static_cast<int>(m_open.size()) - 1;
        } else if (name == "navLabel" && !m_open.empty()) {
            // Only the first navLabel of an item is read; m_label stays false for any later one.
            m_label = !m_items[m_open.back()].labelDone;
        } else if (name == "content" && !m_open.empty()) {
            TocEntry& entry = m_items[m_open.back()].entry;
            // The first content's src is kept.
            if (entry.href.empty())
                entry.href = std::string(attribute(a, n, "src"));
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "navMap") {
            // Never below zero, even for an unmatched end.
            m_map = std::max(0, m_map - 1);
        } else if (m_map == 0) {
            return;
        } else if (name == "navPoint") {
            if (m_ignored > 0)
                --m_ignored;
            else if (!m_open.empty())
                m_open.pop_back();
        } else if (name == "navLabel" && m_label) {
            m_label = false;
            if (!m_open.empty())
                m_items[m_open.back()].labelDone = true;
        }
    }
    void characters(std::string_view text) override
    {
        if (m_label && !m_open.empty())
            m_items[m_open.back()].label.add(text, false);
    }

    std::vector<TocEntry> entries() { return tocEntries(m_items); }

private:
    std::vector<Item> m_items;
    std::vector<size_t> m_open;
    int m_map = 0;
    // navPoints beyond the cap that are open now.
    int m_ignored = 0;
    bool m_label = false;
};

// --- the documents' text -------------------------------------------------------------

enum class Kind : uint8_t { Inline, Block, Cell, Skip, LineBreak, Head, Heading, Preformatted };

// kindOf sees only an element's name, never its namespace. Unknown names, SVG's text among them,
// are Inline, so their text joins the current line.
Kind kindOf(std::string_view name)
{
    struct Entry {
        std::string_view name;
        Kind kind;
    };
    static constexpr Entry kTable[] = {
        {"address", Kind::Block},    {"article", Kind::Block},    {"aside", Kind::Block},
        {"blockquote", Kind::Block}, {"body", Kind::Block},       {"br", Kind::LineBreak},
        {"caption", Kind::Block},    {"center", Kind::Block},     {"dd", Kind::Block},
        {"details", Kind::Block},    {"dialog", Kind::Block},     {"dir", Kind::Block},
        {"div", Kind::Block},        {"dl", Kind::Block},         {"dt", Kind::Block},
        {"fieldset", Kind::Block},   {"figcaption", Kind::Block}, {"figure", Kind::Block},
        {"footer", Kind::Block},     {"form", Kind::Block},       {"h1", Kind::Heading},
        {"h2", Kind::Heading},       {"h3", Kind::Heading},       {"h4", Kind::Heading},
        {"h5", Kind::Heading},       {"h6", Kind::Heading},       {"head", Kind::Head},
        {"header", Kind::Block},     {"hgroup", Kind::Block},     {"hr", Kind::LineBreak},
        {"html", Kind::Block},       {"legend", Kind::Block},     {"li", Kind::Block},
        {"main", Kind::Block},       {"menu", Kind::Block},       {"nav", Kind::Block},
        {"noframes", Kind::Skip},    {"ol", Kind::Block},         {"p", Kind::Block},
        {"pre", Kind::Preformatted}, {"rp", Kind::Skip},          {"rt", Kind::Skip},
        {"script", Kind::Skip},      {"section", Kind::Block},    {"style", Kind::Skip},
        {"summary", Kind::Block},    {"table", Kind::Block},      {"tbody", Kind::Block},
        {"td", Kind::Cell},          {"template", Kind::Skip},    {"tfoot", Kind::Block},
        {"th", Kind::Cell},          {"thead", Kind::Block},      {"title", Kind::Inline},
        {"tr", Kind::Block},         {"ul", Kind::Block},         {"video", Kind::Skip},
        {"audio", Kind::Skip},
    };
    // Built once, on the first call, from kTable.
    static const std::unordered_map<std::string_view, Kind> kKinds = [] {
        std::unordered_map<std::string_view, Kind> kinds;
        for (const Entry& e : kTable)
            kinds.emplace(e.name, e.kind);
        return kinds;
    }();
    const auto it = kKinds.find(name);
    return it == kKinds.end() ? Kind::Inline : it->second;
}

// A footnote's mark in the text, or the link from the note back to it.
bool isNoteLink(const XmlAttribute* a, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (a[i].name == "type" && a[i].ns == kOpsNamespace && hasToken(a[i].value, "noteref"))
            return true;
        if (a[i].name == "role" && (hasToken(a[i].value, "doc-noteref") || hasToken(a[i].value, "doc-backlink")))
            return true;
    }
    return false;
}

// One XHTML document as lines of text. Records the line at which each
// element with a wanted id starts, the first heading and the title.
class ContentSink final : public XmlSink {
public:
    // wanted may be null. limit bounds only the text's TextRun, not the heading or the title.
    ContentSink(const std::set<std::string>* wanted, size_t limit) : m_text(limit), m_wanted(wanted) {}

    void startElement(std::string_view name, std::string_view, const XmlAttribute* a, size_t n) override
    {
        Kind kind = kindOf(name);
        // A <title> outside the head is a picture's (SVG); footnote marks
        // and the links back from a note would glue numbers and arrows to
        // the words.
        if ((name == "title" && m_head == 0) || isNoteLink(a, n))
            kind = Kind::Skip;
        // Every element pushes its kind, even inside skipped or head subtrees, so endElement pops
        // the same kind that was chosen here, a forced Skip included.
        m_stack.push_back(kind);
        // m_skip counts depth inside a skipped element; nothing under it is read, whatever its
        // kind.
        if (m_skip > 0 || kind == Kind::Skip) {
            ++m_skip;
            return;
        }
        // Inside the head, only the title's text is kept, into m_title.
        if (m_head > 0 || kind == Kind::Head) {
            ++m_head;
            if (name == "title")
                ++m_inTitle;
            return;
        }
        // Blocks, headings, pre and line breaks end the current line at their start. A cell marks
        // a blank as due, so the cells of a row become words of one line:
        // <tr><td>a</td><td>b</td></tr> gives "a b".
        switch (kind) {
        case Kind::Block:
        case Kind::Preformatted:
        case Kind::Heading:
        case Kind::LineBreak:
            m_text.endLine();
            break;
        case Kind::Cell:
            m_text.separate();
            break;
        default:
            break;
        }
        if (kind == Kind::Preformatted)
            ++m_pre;
        // A fresh heading run starts at the outermost heading, as long as no heading with text has
        // been found; nested headings only deepen m_headingDepth.
        if (kind == Kind::Heading && m_headingDepth++ == 0 && !m_headingDone)
            m_heading = TextRun(kMaxTitleBytes * 2);
        // The id is recorded after the line was ended above, so lines() is the index of the
        // element's own line: an id on the third paragraph gets 2.
        if (m_wanted && !m_wanted->empty()) {
            const std::string_view id = attribute(a, n, "id");
            if (!id.empty() && m_wanted->count(std::string(id)))
                anchors.emplace(std::string(id), m_text.lines());
        }
    }

    void endElement(std::string_view) override
    {
        // An end without a start is ignored.
        if (m_stack.empty())
            return;
        const Kind kind = m_stack.back();
        m_stack.pop_back();
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (m_head > 0) {
            --m_head;
            // A title closing inside the head stops the title's text, since m_head is still above
            // zero at that point.
            if (m_inTitle > 0 && m_head > 0)
                m_inTitle = 0;
            return;
        }
        // Blocks and headings end their line again at their close, so text after them starts a new
        // line. A line break needs nothing at its end, and a cell marks a blank as due again.
        switch (kind) {
        case Kind::Block:
        case Kind::Heading:
            m_text.endLine();
            break;
        case Kind::Preformatted:
            m_text.endLine();
            --m_pre;
            break;
        case Kind::Cell:
            m_text.separate();
            break;
        default:
            break;
        }
        // An empty heading leaves m_headingDone false, so the next heading is tried instead.
        if (kind == Kind::Heading && --m_headingDepth == 0 && !m_headingDone) {
            heading = m_heading.text();
            m_headingDone = !heading.empty();
        }
    }

    void characters(std::string_view s) override
    {
        if (m_skip > 0)
            return;
        if (m_head > 0) {
            if (m_inTitle > 0)
                m_title.add(s, false);
            return;
        }
        // Inside pre, newlines in the text end lines; elsewhere they are blanks.
        m_text.add(s, m_pre > 0);
        // Heading text also goes into the document's text; m_heading gets a copy without line
        // breaks.
        if (m_headingDepth > 0 && !m_headingDone)
            m_heading.add(s, false);
    }

    // Ends the last line; the lines, each followed by "\n".
    std::string& finish()
    {
        m_text.endLine();
        return m_text.text();
    }
    bool tooLarge() const { return m_text.full(); }
    std::string title() { return titleText(m_title.text()); }

    std::map<std::string, int> anchors; // id to line
    // The first heading with text; empty when the document has none.
    std::string heading;

private:
    TextRun m_text;
    TextRun m_heading{kMaxTitleBytes * 2};
    TextRun m_title{kMaxTitleBytes * 2};
    const std::set<std::string>* m_wanted;
    std::vector<Kind> m_stack;
    // Depth counters: m_skip and m_head count open elements under a skipped element and under the
    // head, m_pre counts open pre elements, and m_headingDepth counts open headings.
    int m_skip = 0, m_head = 0, m_inTitle = 0, m_pre = 0, m_headingDepth = 0;
    bool m_headingDone = false;
};

} // namespace

// ASCII blanks only; vertical tab is not among them.
bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Strips isSpace blanks from both ends; a string of blanks alone gives an empty view.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Exact match of one blank-separated token: "toc landmarks" holds "toc", but "tocx" does not.
bool hasToken(std::string_view list, std::string_view token)
{
    size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && isSpace(static_cast<unsigned char>(list[i])))
            ++i;
        size_t j = i;
        while (j < list.size() && !isSpace(static_cast<unsigned char>(list[j])))
            ++j;
        if (j > i && list.substr(i, j - i) == token)
            return true;
        i = j;
    }
    return false;
}

// Matches the name alone, whatever the attribute's namespace, and takes the first match. An absent
// attribute and an empty one both give an empty view.
std::string_view attribute(const XmlAttribute* attributes, size_t count, std::string_view name)
{
    for (size_t i = 0; i < count; ++i)
        if (attributes[i].name == name)
            return attributes[i].value;
    return {};
}

// A title: one line of at most kMaxTitleBytes, cut on a character boundary.
std::string titleText(std::string s)
{
    // Cutting steps back over continuation bytes (10xxxxxx), so no character is split. If byte 200
    // is the second byte of a character that starts at byte 199, the title keeps 199 bytes.
    if (s.size() <= kMaxTitleBytes)
        return s;
    size_t cut = kMaxTitleBytes;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;
    s.resize(cut);
    return s;
}

XmlResult readNavigation(std::string_view document, XmlParseFn parse, std::vector<TocEntry>& entries)
{
    NavSink sink;
    // Entries gathered before a failure are returned along with the failing result.
    const XmlResult result = parse(document.data(), document.size(), &sink);
    entries = sink.entries();
    return result;
}

XmlResult readNcx(std::string_view document, XmlParseFn parse, std::vector<TocEntry>& entries)
{
    NcxSink sink;
    const XmlResult result = parse(document.data(), document.size(), &sink);
    entries = sink.entries();
    return result;
}

XmlResult readDocumentText(std::string_view document, XmlParseFn parse,
                           const std::set<std::string>* wantedIds, size_t limit, DocumentText& text)
{
    ContentSink sink(wantedIds, limit);
    // An empty document is not parsed; it reads as well-formed with no lines.
    const XmlResult result =
        document.empty() ? XmlResult::WellFormed : parse(document.data(), document.size(), &sink);
    // finish returns the sink's own text, which is moved out here.
    text.lines = std::move(sink.finish());
    // The lines are written in place over room for the character data as
    // it came; a document of mostly blanks or markup would keep all of that
    // room until the book is put together.
    if (text.lines.capacity() > text.lines.size() + text.lines.size() / 4 + 4096)
        text.lines.shrink_to_fit();
    text.anchors = std::move(sink.anchors);
    text.heading = std::move(sink.heading);
    text.title = sink.title();
    // tooLarge is true once the text has passed the limit; the lines read up to that point are
    // still returned.
    text.tooLarge = sink.tooLarge();
    return result;
}

} // namespace qor::epub
