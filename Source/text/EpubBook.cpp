#include "text/EpubBook.h"

#include "text/QorFile.h"

#include <algorithm>
#include <map>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qor {

namespace {

constexpr std::string_view kContainerPath = "META-INF/container.xml";
constexpr std::string_view kEncryptionPath = "META-INF/encryption.xml";
constexpr std::string_view kOpsNamespace = "http://www.idpf.org/2007/ops";
// Manifest items and spine entries a package may list.
constexpr size_t kMaxParts = 20000;
// A chapter without a title of its own is named by the start of its text.
constexpr size_t kShortTitleBytes = 60;

bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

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

std::string_view attribute(const XmlAttribute* attributes, size_t count, std::string_view name)
{
    for (size_t i = 0; i < count; ++i)
        if (attributes[i].name == name)
            return attributes[i].value;
    return {};
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            const int hi = hexValue(s[i + 1]);
            const int lo = hexValue(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

// The fragment of a reference ("#id"), decoded; empty when it has none.
std::string fragmentOf(std::string_view href)
{
    const size_t hash = href.find('#');
    return hash == std::string_view::npos ? std::string() : percentDecoded(href.substr(hash + 1));
}

// --- collecting text ------------------------------------------------------------------

// Character data gathered as lines of visible text: each run of blanks
// becomes one space between words, never at a line's start or end; no-break
// and other wide spaces count as blanks; soft hyphens and zero-width spaces
// vanish; control bytes are dropped.
class TextRun {
public:
    explicit TextRun(size_t limit) : m_limit(limit) {}

    void add(std::string_view s, bool lineBreaks)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        const size_t n = s.size();
        for (size_t i = 0; i < n;) {
            const unsigned char c = p[i];
            if (c < 0x80) {
                if (c > 32 && c != 127) {
                    put(p + i, 1);
                } else if (c == '\n' && lineBreaks) {
                    endLine();
                } else if (isSpace(c)) {
                    m_space = true;
                }
                ++i;
                continue;
            }
            size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            len = std::min(len, n - i);
            const uint32_t cp = codePoint(p + i, len);
            if (isWideSpace(cp))
                m_space = true;
            else if (cp == 0x2028 || cp == 0x2029)
                lineBreaks ? endLine() : void(m_space = true);
            else if (!isInvisible(cp))
                put(p + i, len);
            i += len;
        }
    }

    void endLine()
    {
        if (open()) {
            m_text.push_back('\n');
            ++m_lines;
        }
        m_space = false;
    }

    // A blank between two words that the markup separates (table cells).
    void separate() { m_space = true; }

    bool open() const { return !m_text.empty() && m_text.back() != '\n'; }
    bool full() const { return m_text.size() > m_limit; }
    int lines() const { return m_lines; }
    std::string& text() { return m_text; }

private:
    static uint32_t codePoint(const unsigned char* p, size_t len)
    {
        switch (len) {
        case 2: return (uint32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
        case 3: return (uint32_t(p[0] & 0x0F) << 12) | (uint32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        case 4:
            return (uint32_t(p[0] & 0x07) << 18) | (uint32_t(p[1] & 0x3F) << 12) | (uint32_t(p[2] & 0x3F) << 6) |
                   (p[3] & 0x3F);
        default: return 0xFFFD;
        }
    }
    static bool isWideSpace(uint32_t cp)
    {
        return cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F || cp == 0x205F || cp == 0x3000;
    }
    static bool isInvisible(uint32_t cp)
    {
        return cp == 0xAD || cp == 0x200B || cp == 0x2060 || cp == 0xFEFF || (cp >= 0x80 && cp < 0xA0);
    }
    void put(const unsigned char* p, size_t len)
    {
        if (full())
            return;
        if (m_space && open())
            m_text.push_back(' ');
        m_space = false;
        m_text.append(reinterpret_cast<const char*>(p), len);
    }

    size_t m_limit;
    std::string m_text;
    bool m_space = false;
    int m_lines = 0;
};

// A title: one line of at most kMaxTitleBytes, cut on a character boundary.
std::string titleText(std::string s)
{
    if (s.size() <= kMaxTitleBytes)
        return s;
    size_t cut = kMaxTitleBytes;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;
    s.resize(cut);
    return s;
}

// The start of a line of text as a title: its first words, cut at a blank.
std::string shortTitle(std::string_view line)
{
    if (line.size() <= kShortTitleBytes)
        return std::string(line);
    size_t cut = line.rfind(' ', kShortTitleBytes);
    if (cut == std::string_view::npos || cut == 0) {
        cut = kShortTitleBytes;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
    }
    return std::string(line.substr(0, cut)) + "...";
}

// --- the container, the encryption list and the package ----------------------------

class ContainerSink final : public XmlSink {
public:
    void startElement(std::string_view name, std::string_view, const XmlAttribute* a, size_t n) override
    {
        if (name != "rootfile" || packageFound)
            return;
        const std::string_view path = attribute(a, n, "full-path");
        if (path.empty())
            return;
        const bool package = attribute(a, n, "media-type") == "application/oebps-package+xml";
        if (package || rootfile.empty())
            rootfile = std::string(path);
        packageFound = package;
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}

    std::string rootfile;
    bool packageFound = false;
};

class EncryptionSink final : public XmlSink {
public:
    void startElement(std::string_view name, std::string_view, const XmlAttribute* a, size_t n) override
    {
        if (name != "CipherReference" || names.size() >= kMaxParts)
            return;
        if (std::optional<std::string> path = resolveBookPath("", attribute(a, n, "URI")))
            names.insert(std::move(*path));
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}

    std::set<std::string> names;
};

struct ManifestItem {
    std::string href;
    std::string mediaType;
    std::string properties;
};

struct SpineEntry {
    std::string idref;
    bool linear = true;
};

class PackageSink final : public XmlSink {
public:
    void startElement(std::string_view name, std::string_view, const XmlAttribute* a, size_t n) override
    {
        ++m_depth;
        if (name == "item") {
            if (items.size() >= kMaxParts) {
                tooMany = true;
                return;
            }
            const std::string id(attribute(a, n, "id"));
            if (!id.empty() && !items.count(id))
                items.emplace(id, ManifestItem{std::string(attribute(a, n, "href")),
                                               std::string(trimmed(attribute(a, n, "media-type"))),
                                               std::string(attribute(a, n, "properties"))});
        } else if (name == "itemref") {
            if (spine.size() >= kMaxParts) {
                tooMany = true;
                return;
            }
            spine.push_back({std::string(trimmed(attribute(a, n, "idref"))),
                             trimmed(attribute(a, n, "linear")) != "no"});
        } else if (name == "spine") {
            spineFound = true;
            toc = std::string(trimmed(attribute(a, n, "toc")));
        }
    }
    void endElement(std::string_view) override { --m_depth; }
    void characters(std::string_view) override {}

    std::unordered_map<std::string, ManifestItem> items;
    std::vector<SpineEntry> spine;
    std::string toc;
    bool spineFound = false;
    bool tooMany = false;

private:
    int m_depth = 0;
};

// --- the table of contents ---------------------------------------------------------

struct TocEntry {
    std::string title;
    std::string href;
    int level = 0;
};

// EPUB 3: the <nav> whose epub:type names "toc" (else the first <nav>), its
// nested lists of links.
class NavSink final : public XmlSink {
public:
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
        ++m_depth;
        if (name == "ol" || name == "ul") {
            ++m_lists;
            if (!m_open.empty())
                m_entries[m_open.back()].labelDone = true;
        } else if (name == "li") {
            m_open.push_back(m_entries.size());
            m_entries.push_back({});
            m_entries.back().entry.level = std::max(0, m_lists - 1);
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

    std::vector<TocEntry> entries()
    {
        std::vector<TocEntry> out;
        for (Item& item : m_fallback) {
            item.entry.title = titleText(std::move(item.label.text()));
            out.push_back(std::move(item.entry));
        }
        return out;
    }

private:
    struct Item {
        TocEntry entry;
        TextRun label{kMaxTitleBytes * 2};
        bool labelDone = false;
    };
    std::vector<Item> m_entries;
    std::vector<Item> m_fallback;
    std::vector<size_t> m_open;
    bool m_nav = false, m_isToc = false, m_firstNavSeen = false, m_done = false, m_tocFound = false;
    int m_depth = 0, m_lists = 0, m_label = 0;
};

// EPUB 2: the NCX's navMap, nested navPoints with a navLabel and a content.
class NcxSink final : public XmlSink {
public:
    void startElement(std::string_view name, std::string_view, const XmlAttribute* a, size_t n) override
    {
        if (name == "navMap") {
            ++m_map;
        } else if (m_map == 0) {
            return;
        } else if (name == "navPoint") {
            if (m_items.size() >= static_cast<size_t>(kMaxChapters)) {
                ++m_ignored;
                return;
            }
            m_open.push_back(m_items.size());
            m_items.push_back({});
            m_items.back().entry.level = static_cast<int>(m_open.size()) - 1;
        } else if (name == "navLabel" && !m_open.empty()) {
            m_label = !m_items[m_open.back()].labelDone;
        } else if (name == "content" && !m_open.empty()) {
            TocEntry& entry = m_items[m_open.back()].entry;
            if (entry.href.empty())
                entry.href = std::string(attribute(a, n, "src"));
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "navMap") {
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

    std::vector<TocEntry> entries()
    {
        std::vector<TocEntry> out;
        for (Item& item : m_items) {
            item.entry.title = titleText(std::move(item.label.text()));
            out.push_back(std::move(item.entry));
        }
        return out;
    }

private:
    struct Item {
        TocEntry entry;
        TextRun label{kMaxTitleBytes * 2};
        bool labelDone = false;
    };
    std::vector<Item> m_items;
    std::vector<size_t> m_open;
    int m_map = 0;
    int m_ignored = 0;
    bool m_label = false;
};

// --- the documents' text -------------------------------------------------------------

enum class Kind : uint8_t { Inline, Block, Cell, Skip, LineBreak, Head, Heading, Preformatted };

Kind kindOf(std::string_view name)
{
    struct Entry {
        std::string_view name;
        Kind kind;
    };
    static constexpr Entry kTable[] = {
        {"address", Kind::Block},   {"article", Kind::Block},    {"aside", Kind::Block},
        {"blockquote", Kind::Block}, {"body", Kind::Block},      {"br", Kind::LineBreak},
        {"caption", Kind::Block},   {"center", Kind::Block},     {"dd", Kind::Block},
        {"details", Kind::Block},   {"dialog", Kind::Block},     {"dir", Kind::Block},
        {"div", Kind::Block},       {"dl", Kind::Block},         {"dt", Kind::Block},
        {"fieldset", Kind::Block},  {"figcaption", Kind::Block}, {"figure", Kind::Block},
        {"footer", Kind::Block},    {"form", Kind::Block},       {"h1", Kind::Heading},
        {"h2", Kind::Heading},      {"h3", Kind::Heading},       {"h4", Kind::Heading},
        {"h5", Kind::Heading},      {"h6", Kind::Heading},       {"head", Kind::Head},
        {"header", Kind::Block},    {"hgroup", Kind::Block},     {"hr", Kind::LineBreak},
        {"html", Kind::Block},      {"legend", Kind::Block},     {"li", Kind::Block},
        {"main", Kind::Block},      {"menu", Kind::Block},       {"nav", Kind::Block},
        {"noframes", Kind::Skip},   {"ol", Kind::Block},         {"p", Kind::Block},
        {"pre", Kind::Preformatted}, {"rp", Kind::Skip},         {"rt", Kind::Skip},
        {"script", Kind::Skip},     {"section", Kind::Block},    {"style", Kind::Skip},
        {"summary", Kind::Block},   {"table", Kind::Block},      {"tbody", Kind::Block},
        {"td", Kind::Cell},         {"template", Kind::Skip},    {"tfoot", Kind::Block},
        {"th", Kind::Cell},         {"thead", Kind::Block},      {"title", Kind::Inline},
        {"tr", Kind::Block},        {"ul", Kind::Block},         {"video", Kind::Skip},
        {"audio", Kind::Skip},
    };
    for (const Entry& e : kTable)
        if (e.name == name)
            return e.kind;
    return Kind::Inline;
}

// One XHTML document as lines of text. Records the line at which each
// element with a wanted id starts, the first heading and the title.
class ContentSink final : public XmlSink {
public:
    ContentSink(const std::set<std::string>* wanted, size_t limit) : m_text(limit), m_wanted(wanted) {}

    void startElement(std::string_view name, std::string_view, const XmlAttribute* a, size_t n) override
    {
        const Kind kind = kindOf(name);
        m_stack.push_back(kind);
        if (m_skip > 0 || kind == Kind::Skip) {
            ++m_skip;
            return;
        }
        if (m_head > 0 || kind == Kind::Head) {
            ++m_head;
            if (name == "title")
                ++m_inTitle;
            return;
        }
        switch (kind) {
        case Kind::Block:
        case Kind::Preformatted:
        case Kind::Heading:
        case Kind::LineBreak: m_text.endLine(); break;
        case Kind::Cell: m_text.separate(); break;
        default: break;
        }
        if (kind == Kind::Preformatted)
            ++m_pre;
        if (kind == Kind::Heading && m_headingDepth++ == 0 && !m_headingDone)
            m_heading = TextRun(kMaxTitleBytes * 2);
        if (m_wanted && !m_wanted->empty()) {
            const std::string_view id = attribute(a, n, "id");
            if (!id.empty() && m_wanted->count(std::string(id)))
                anchors.emplace(std::string(id), m_text.lines());
        }
    }

    void endElement(std::string_view) override
    {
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
            if (m_inTitle > 0 && m_head > 0)
                m_inTitle = 0;
            return;
        }
        switch (kind) {
        case Kind::Block:
        case Kind::Heading: m_text.endLine(); break;
        case Kind::Preformatted:
            m_text.endLine();
            --m_pre;
            break;
        case Kind::Cell: m_text.separate(); break;
        default: break;
        }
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
        m_text.add(s, m_pre > 0);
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
    std::string heading;

private:
    TextRun m_text;
    TextRun m_heading{kMaxTitleBytes * 2};
    TextRun m_title{kMaxTitleBytes * 2};
    const std::set<std::string>* m_wanted;
    std::vector<Kind> m_stack;
    int m_skip = 0, m_head = 0, m_inTitle = 0, m_pre = 0, m_headingDepth = 0;
    bool m_headingDone = false;
};

// --- putting the book together -----------------------------------------------------

EpubStatus statusOf(ArchiveStatus s, EpubStatus whenMissing)
{
    switch (s) {
    case ArchiveStatus::Ok: return EpubStatus::Text;
    case ArchiveStatus::Missing: return whenMissing;
    case ArchiveStatus::TooLarge: return EpubStatus::TooLarge;
    case ArchiveStatus::Encrypted: return EpubStatus::Encrypted;
    case ArchiveStatus::Damaged: break;
    }
    return EpubStatus::Damaged;
}

bool isContentDocument(const ManifestItem& item, std::string_view path)
{
    const std::string_view type = item.mediaType;
    if (type == "application/xhtml+xml" || type == "text/html")
        return true;
    if (!type.empty())
        return false;
    for (std::string_view suffix : {".xhtml", ".html", ".htm"})
        if (path.size() > suffix.size() && path.substr(path.size() - suffix.size()) == suffix)
            return true;
    return false;
}

struct Document {
    std::string path;
    int32_t start = 0;                      // where its first line starts in the book
    std::map<std::string, int32_t> anchors; // id to position
    std::string heading;
    std::string title;
    bool hasText = false;
};

// Cleans each line as any reading text is cleaned and adds the non-empty
// ones to the book, a CR between two. `lineStarts[k]` becomes the position
// line k starts at (or, for a line cleaned away, the next line's).
void appendLines(std::string& book, std::string& lines, std::vector<int32_t>& lineStarts)
{
    size_t b = 0;
    while (b < lines.size()) {
        size_t e = lines.find('\n', b);
        if (e == std::string::npos)
            e = lines.size();
        lineStarts.push_back(static_cast<int32_t>(book.empty() ? 0 : book.size() + 1));
        const int32_t kept = QorFile::cleanData(lines.data() + b, static_cast<int32_t>(e - b), true);
        if (kept > 0) {
            if (!book.empty())
                book.push_back('\r');
            book.append(lines, b, static_cast<size_t>(kept));
        }
        b = e + 1;
    }
    lineStarts.push_back(static_cast<int32_t>(book.empty() ? 0 : book.size() + 1));
}

std::vector<TocEntry> readContents(BookArchive& archive, XmlParseFn parse, const PackageSink& package,
                                   const std::string& packagePath, const std::set<std::string>& encrypted,
                                   std::string& tocPath)
{
    auto load = [&](const ManifestItem& item, XmlSink& sink) {
        std::optional<std::string> path = resolveBookPath(packagePath, item.href);
        if (!path || encrypted.count(*path))
            return false;
        std::string bytes;
        if (archive.read(*path, bytes) != ArchiveStatus::Ok || parse(bytes.data(), bytes.size(), &sink) == XmlResult::Failed)
            return false;
        tocPath = *path;
        return true;
    };
    for (const auto& [id, item] : package.items) {
        if (!hasToken(item.properties, "nav"))
            continue;
        NavSink nav;
        if (load(item, nav)) {
            std::vector<TocEntry> entries = nav.entries();
            if (!entries.empty())
                return entries;
        }
        break;
    }
    const ManifestItem* ncx = nullptr;
    if (auto it = package.items.find(package.toc); it != package.items.end())
        ncx = &it->second;
    for (const auto& [id, item] : package.items)
        if (!ncx && item.mediaType == "application/x-dtbncx+xml")
            ncx = &item;
    NcxSink sink;
    if (ncx && load(*ncx, sink))
        return sink.entries();
    return {};
}

EpubContent failure(EpubStatus status, std::string part)
{
    EpubContent out;
    out.status = status;
    out.part = std::move(part);
    return out;
}

}  // namespace

std::optional<std::string> resolveBookPath(std::string_view base, std::string_view href)
{
    const size_t end = href.find_first_of("#?");
    std::string_view path = trimmed(href.substr(0, end));
    if (path.empty())
        return base.empty() ? std::nullopt : std::optional<std::string>(std::string(base));
    const size_t colon = path.find(':');
    if (colon != std::string_view::npos && path.find('/') > colon)
        return std::nullopt; // another scheme
    if (path.front() == '/')
        return std::nullopt;
    const std::string decoded = percentDecoded(path);
    if (decoded.find('\0') != std::string::npos)
        return std::nullopt;
    const size_t slash = base.rfind('/');
    const std::string joined =
        (slash == std::string_view::npos ? std::string() : std::string(base.substr(0, slash + 1))) + decoded;
    std::vector<std::string_view> parts;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const size_t s = rest.find('/');
        const std::string_view part = rest.substr(0, s);
        rest = s == std::string_view::npos ? std::string_view() : rest.substr(s + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (parts.empty())
                return std::nullopt;
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    if (parts.empty())
        return std::nullopt;
    std::string out;
    for (std::string_view part : parts) {
        if (!out.empty())
            out.push_back('/');
        out.append(part);
    }
    return out;
}

EpubContent readEpubBook(BookArchive& archive, XmlParseFn parse, size_t textLimit)
{
    std::string bytes;

    ArchiveStatus read = archive.read(std::string(kContainerPath), bytes);
    if (read != ArchiveStatus::Ok)
        return failure(statusOf(read, EpubStatus::Damaged), std::string(kContainerPath));
    ContainerSink container;
    if (parse(bytes.data(), bytes.size(), &container) == XmlResult::Failed || container.rootfile.empty())
        return failure(EpubStatus::Damaged, std::string(kContainerPath));
    const std::optional<std::string> packagePath = resolveBookPath("", container.rootfile);
    if (!packagePath)
        return failure(EpubStatus::Damaged, container.rootfile);

    EncryptionSink encryption;
    read = archive.read(std::string(kEncryptionPath), bytes);
    if (read == ArchiveStatus::Ok) {
        if (parse(bytes.data(), bytes.size(), &encryption) == XmlResult::Failed)
            return failure(EpubStatus::Damaged, std::string(kEncryptionPath));
    } else if (read != ArchiveStatus::Missing) {
        return failure(statusOf(read, EpubStatus::Damaged), std::string(kEncryptionPath));
    }
    const std::set<std::string>& encrypted = encryption.names;

    if (encrypted.count(*packagePath))
        return failure(EpubStatus::Encrypted, *packagePath);
    read = archive.read(*packagePath, bytes);
    if (read != ArchiveStatus::Ok)
        return failure(statusOf(read, EpubStatus::Damaged), *packagePath);
    PackageSink package;
    if (parse(bytes.data(), bytes.size(), &package) == XmlResult::Failed || !package.spineFound)
        return failure(EpubStatus::Damaged, *packagePath);
    if (package.tooMany)
        return failure(EpubStatus::TooLarge, *packagePath);
    if (package.spine.empty())
        return failure(EpubStatus::Damaged, *packagePath);

    // The documents of the reading order, each once.
    std::vector<Document> docs;
    std::set<std::string> seen;
    for (const SpineEntry& entry : package.spine) {
        if (!entry.linear)
            continue;
        auto item = package.items.find(entry.idref);
        if (item == package.items.end())
            return failure(EpubStatus::MissingPart, entry.idref);
        const std::optional<std::string> path = resolveBookPath(*packagePath, item->second.href);
        if (!path)
            return failure(EpubStatus::MissingPart, item->second.href);
        if (!isContentDocument(item->second, *path) || !seen.insert(*path).second)
            continue;
        if (encrypted.count(*path))
            return failure(EpubStatus::Encrypted, *path);
        docs.emplace_back().path = *path;
    }

    // The contents, and the ids in each document they point to.
    std::string tocPath;
    std::vector<TocEntry> toc = readContents(archive, parse, package, *packagePath, encrypted, tocPath);
    std::map<std::string, std::set<std::string>> wanted;
    std::vector<std::pair<std::string, std::string>> targets; // path and fragment of each entry
    for (const TocEntry& entry : toc) {
        std::optional<std::string> path;
        if (!trimmed(entry.href).empty())
            path = resolveBookPath(tocPath, entry.href);
        std::string fragment = fragmentOf(entry.href);
        if (path && !fragment.empty())
            wanted[*path].insert(fragment);
        targets.emplace_back(path.value_or(std::string()), std::move(fragment));
    }

    // The text.
    std::string book;
    std::vector<int32_t> lineStarts;
    for (Document& doc : docs) {
        read = archive.read(doc.path, bytes);
        if (read != ArchiveStatus::Ok)
            return failure(statusOf(read, EpubStatus::MissingPart), doc.path);
        auto w = wanted.find(doc.path);
        ContentSink sink(w == wanted.end() ? nullptr : &w->second, textLimit - std::min(textLimit, book.size()));
        if (!bytes.empty() && parse(bytes.data(), bytes.size(), &sink) == XmlResult::Failed)
            return failure(EpubStatus::Damaged, doc.path);
        if (sink.tooLarge())
            return failure(EpubStatus::TooLarge, doc.path);
        std::string().swap(bytes);
        lineStarts.clear();
        const size_t before = book.size();
        appendLines(book, sink.finish(), lineStarts);
        if (book.size() > textLimit)
            return failure(EpubStatus::TooLarge, doc.path);
        doc.start = lineStarts.front();
        doc.hasText = book.size() > before;
        for (const auto& [id, line] : sink.anchors)
            doc.anchors.emplace(id, lineStarts[std::min<size_t>(static_cast<size_t>(line), lineStarts.size() - 1)]);
        doc.heading = std::move(sink.heading);
        doc.title = sink.title();
    }
    if (book.empty())
        return failure(EpubStatus::NoText, *packagePath);

    EpubContent out;
    out.status = EpubStatus::Text;
    const auto size = static_cast<int32_t>(book.size());
    auto lineAt = [&book](int32_t position) {
        const size_t end = book.find('\r', static_cast<size_t>(position));
        return std::string_view(book).substr(static_cast<size_t>(position),
                                             (end == std::string::npos ? book.size() : end) - static_cast<size_t>(position));
    };
    std::unordered_map<std::string_view, const Document*> byPath;
    for (const Document& doc : docs)
        byPath.emplace(doc.path, &doc);
    for (size_t i = 0; i < toc.size() && out.chapters.size() < static_cast<size_t>(kMaxChapters); ++i) {
        auto doc = byPath.find(targets[i].first);
        if (doc == byPath.end())
            continue;
        int32_t position = doc->second->start;
        if (auto anchor = doc->second->anchors.find(targets[i].second); anchor != doc->second->anchors.end())
            position = anchor->second;
        position = std::min(position, size);
        std::string title = std::move(toc[i].title);
        if (title.empty())
            title = shortTitle(lineAt(position));
        out.chapters.push_back({std::move(title), position, std::min(toc[i].level, kMaxLevel)});
    }
    if (out.chapters.empty()) {
        for (const Document& doc : docs) {
            if (!doc.hasText)
                continue;
            std::string title = !doc.heading.empty() ? doc.heading : doc.title;
            if (title.empty())
                title = shortTitle(lineAt(doc.start));
            out.chapters.push_back({titleText(std::move(title)), doc.start, 0});
        }
    }
    out.text = std::move(book);
    return out;
}

}  // namespace qor
