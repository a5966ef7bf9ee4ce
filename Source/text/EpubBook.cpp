/*
 * Turns a zipped e-book into one reading text with chapter marks, using only the BookArchive and
 * XmlParseFn seams. readEpubBook follows a fixed order. The container names the package, and the
 * optional encryption list names entries treated as unreadable. The package's manifest and spine
 * give the linear content documents, and the contents (navigation document, else NCX) say which
 * ids in which documents are wanted. readDocuments then unpacks and parses the documents on up to
 * two threads, and appendLines joins their cleaned lines with CRs while recording where each line
 * and anchor lands. Any failure returns an EpubContent holding only a status and the name of the
 * part at fault.
 */
#include "text/EpubBook.h"

#include "text/EpubMarkup.h"
#include "text/QorFile.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace qor {

using epub::attribute;
using epub::DocumentText;
using epub::hasToken;
using epub::titleText;
using epub::TocEntry;
using epub::trimmed;

namespace {

constexpr std::string_view kContainerPath = "META-INF/container.xml";
constexpr std::string_view kEncryptionPath = "META-INF/encryption.xml";
// Manifest items and spine entries a package may list.
constexpr size_t kMaxParts = 20000;
// A chapter without a title of its own is named by the start of its text.
constexpr size_t kShortTitleBytes = 60;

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

// Each "%" followed by two hex digits becomes that byte; any other "%" is kept as it is, so
// "a%20b" gives "a b" and "100%" stays "100%".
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

// The start of a line of text as a title: its first words, cut at a blank.
std::string shortTitle(std::string_view line)
{
    // Lines of 60 bytes or less are the title as they are. Longer ones are cut at the last blank
    // at or before byte 60. With no such blank, or only one at the very start, the cut falls at
    // byte 60, moved back over UTF-8 continuation bytes so no character is split. "..." is added
    // either way.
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
    // Takes the first rootfile with a full-path and lets a later one with the package media type
    // replace it. Every rootfile after the first one of that type is ignored. With no package type
    // declared, the first rootfile is used.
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
    // Each CipherReference URI is resolved from the archive root into the same form as the book's
    // own paths, so set lookups match. URIs that do not resolve are ignored, and the set stops
    // growing at kMaxParts entries.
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
    // Collects the manifest by id, keeping the first item of each non-empty id, and the spine in
    // order, where any linear value but "no" counts as linear. The spine's toc attribute names the
    // NCX item. Past kMaxParts items or itemrefs it sets tooMany instead of growing.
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
            spine.push_back(
                {std::string(trimmed(attribute(a, n, "idref"))), trimmed(attribute(a, n, "linear")) != "no"});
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

// --- putting the book together -----------------------------------------------------

EpubStatus statusOf(ArchiveStatus s, EpubStatus whenMissing)
{
    // The caller chooses what a missing entry means: a missing container or package makes the book
    // damaged, and a missing reading-order document makes it a missing part.
    switch (s) {
    case ArchiveStatus::Ok:
        return EpubStatus::Text;
    case ArchiveStatus::Missing:
        return whenMissing;
    case ArchiveStatus::TooLarge:
        return EpubStatus::TooLarge;
    case ArchiveStatus::Encrypted:
        return EpubStatus::Encrypted;
    case ArchiveStatus::Damaged:
        break;
    }
    return EpubStatus::Damaged;
}

bool isContentDocument(const ManifestItem& item, std::string_view path)
{
    // A declared media type decides on its own. The file suffix is consulted only when the type is
    // empty, and it must follow at least one character, so "a.xhtml" counts but ".html" does not.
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
        // The start is recorded before cleaning, one past the current end to leave room for the CR
        // that will precede the line; with "abc" already in the book the next line starts at 4. A
        // line that cleans away to nothing adds no CR, so the following line records the same
        // start.
        lineStarts.push_back(static_cast<int32_t>(book.empty() ? 0 : book.size() + 1));
        const int32_t kept = QorFile::cleanData(lines.data() + b, static_cast<int32_t>(e - b), true);
        if (kept > 0) {
            if (!book.empty())
                book.push_back('\r');
            book.append(lines, b, static_cast<size_t>(kept));
        }
        b = e + 1;
    }
    // One more start past the last line, so an anchor whose line number is past the last line
    // still gets a position; the clamp in readEpubBook falls on this entry.
    lineStarts.push_back(static_cast<int32_t>(book.empty() ? 0 : book.size() + 1));
}

// The contents: the navigation document's, else the NCX's; none when
// neither can be read.
std::vector<TocEntry> readContents(BookArchive& archive, XmlParseFn parse, const PackageSink& package,
                                   const std::string& packagePath, const std::set<std::string>& encrypted,
                                   std::string& tocPath)
{
    using Reader = XmlResult (*)(std::string_view, XmlParseFn, std::vector<TocEntry>&);
    // Resolves the item's href against the package. It gives nothing when the item is absent,
    // unresolvable, listed as encrypted, unreadable or unparsable. Only on success does tocPath
    // become the document's path, against which the entries' own hrefs are later resolved.
    auto load = [&](const ManifestItem* item, Reader reader) {
        std::vector<TocEntry> entries;
        std::optional<std::string> path;
        if (item)
            path = resolveBookPath(packagePath, item->href);
        std::string bytes;
        if (!path || encrypted.count(*path) || archive.read(*path, bytes) != ArchiveStatus::Ok ||
            reader(bytes, parse, entries) == XmlResult::Failed)
            return std::vector<TocEntry>();
        tocPath = *path;
        return entries;
    };
    const ManifestItem* nav = nullptr;
    const ManifestItem* ncx = nullptr;
    // The NCX named by the spine's toc attribute is preferred. Otherwise the first NCX-typed item
    // met, and the first item with the "nav" property, are taken in the unordered map's iteration
    // order. The NCX is read only when the navigation document yields no entries.
    if (auto it = package.items.find(package.toc); it != package.items.end())
        ncx = &it->second;
    for (const auto& [id, item] : package.items) {
        if (!nav && hasToken(item.properties, "nav"))
            nav = &item;
        if (!ncx && item.mediaType == "application/x-dtbncx+xml")
            ncx = &item;
    }
    std::vector<TocEntry> entries = load(nav, epub::readNavigation);
    return entries.empty() ? load(ncx, epub::readNcx) : entries;
}

// One document of the reading order, unpacked and read.
struct DocumentRead {
    bool done = false;
    ArchiveStatus archive = ArchiveStatus::Ok;
    XmlResult xml = XmlResult::WellFormed;
    DocumentText text;
};

// Unpacks and reads the documents, two at a time: a second thread takes
// every other one as the first is done with it (the archive itself is used
// by one thread at a time). A document that fails, or text past the limit,
// stops the work after the documents before it; those after it are left
// undone.
std::vector<DocumentRead> readDocuments(BookArchive& archive, XmlParseFn parse,
                                        const std::vector<Document>& docs,
                                        const std::map<std::string, std::set<std::string>>& wanted,
                                        size_t textLimit)
{
    std::vector<DocumentRead> reads(docs.size());
    std::mutex archiveLock;
    std::atomic<size_t> next{0};
    // stopAt starts past the end and is only ever lowered by stop(), to the smallest index that
    // failed; documents at or after it are not started.
    std::atomic<size_t> stopAt{docs.size()};
    // Each line's "\n" stands for the CR before it in the book (the first
    // line has none): the lines of all documents hold one byte more than
    // the text they give before it is cleaned.
    std::atomic<size_t> lineBytes{0};
    auto stop = [&stopAt](size_t i) {
        size_t at = stopAt.load();
        while (i < at && !stopAt.compare_exchange_weak(at, i)) {
        }
    };
    auto work = [&] {
        std::string bytes;
        // next hands each index to exactly one thread. A thread leaves when the index it drew is
        // at or past stopAt, so documents before a failure are still finished by whichever thread
        // holds them.
        for (size_t i = next++; i < docs.size() && i < stopAt.load(); i = next++) {
            DocumentRead& r = reads[i];
            try {
                {
                    // Only the archive read is serialised; parsing runs on both threads at once,
                    // each with its own byte buffer.
                    std::lock_guard<std::mutex> hold(archiveLock);
                    r.archive = archive.read(docs[i].path, bytes);
                }
                if (r.archive == ArchiveStatus::Ok) {
                    auto w = wanted.find(docs[i].path);
                    r.xml = epub::readDocumentText(bytes, parse, w == wanted.end() ? nullptr : &w->second,
                                                   textLimit + 1, r.text);
                    // Example: with textLimit 100, documents whose lines total 102 bytes pass 101,
                    // so the one that crossed it is marked too large and stops the work.
                    if (lineBytes += r.text.lines.size(); lineBytes.load() > textLimit + 1)
                        r.text.tooLarge = true;
                }
            } catch (const std::bad_alloc&) {
                // An allocation failure counts as too much text and stops the work like any other
                // failure.
                r.text.tooLarge = true;
            }
            r.done = true;
            if (r.archive != ArchiveStatus::Ok || r.xml == XmlResult::Failed || r.text.tooLarge)
                stop(i);
        }
    };
    std::thread helper;
    if (docs.size() > 1) {
        try {
            helper = std::thread(work);
        } catch (const std::system_error&) {
            // No second thread: one does it all.
        }
    }
    work();
    if (helper.joinable())
        helper.join();
    return reads;
}

EpubContent failure(EpubStatus status, std::string part)
{
    EpubContent out;
    out.status = status;
    out.part = std::move(part);
    return out;
}

} // namespace

std::optional<std::string> resolveBookPath(std::string_view base, std::string_view href)
{
    // Drops any fragment or query and refuses other schemes, absolute paths and NUL bytes. It then
    // percent-decodes and resolves against the folder of base, removing "." and empty components
    // and letting ".." undo one component. An empty reference means base itself. Example: base
    // "OEBPS/content.opf" and href "../Text/ch%201.xhtml#a" give "Text/ch 1.xhtml". One ".." too
    // many, as in "../x" from a top-level base, gives nullopt.
    const size_t end = href.find_first_of("#?");
    std::string_view path = trimmed(href.substr(0, end));
    if (path.empty())
        return base.empty() ? std::nullopt : std::optional<std::string>(std::string(base));
    const size_t colon = path.find(':');
    // A colon before the first slash, or with no slash at all, marks a scheme, so "a:b/c" is
    // refused while "a/b:c" is kept.
    if (colon != std::string_view::npos && path.find('/') > colon)
        return std::nullopt; // another scheme
    if (path.front() == '/')
        return std::nullopt;
    // Decoding comes before the component walk, so "%2E%2E" counts as "..".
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

    // The encryption list may be absent. Only a present one that fails to parse, or that cannot be
    // read for another reason, ends the reading.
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
    // Non-linear entries, items that are not content documents and paths already taken are passed
    // over silently. An unknown idref, an unresolvable href or an encrypted document fails the
    // whole book. If every entry is passed over, docs stays empty and the book ends as NoText.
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
    // targets stays parallel to toc, with an empty path for entries whose href is blank or does
    // not resolve, so index i of both names the same entry. The fragments gathered in wanted tell
    // readDocumentText which ids to locate.
    for (const TocEntry& entry : toc) {
        std::optional<std::string> path;
        if (!trimmed(entry.href).empty())
            path = resolveBookPath(tocPath, entry.href);
        std::string fragment = fragmentOf(entry.href);
        if (path && !fragment.empty())
            wanted[*path].insert(fragment);
        targets.emplace_back(path.value_or(std::string()), std::move(fragment));
    }

    // The text, the documents put together in order.
    std::vector<DocumentRead> reads = readDocuments(archive, parse, docs, wanted, textLimit);
    std::string book;
    std::vector<int32_t> lineStarts;
    for (size_t i = 0; i < docs.size(); ++i) {
        Document& doc = docs[i];
        DocumentRead& r = reads[i];
        // Results are checked in reading order, so the first failing document is the one reported.
        // Documents left undone by a stop lie after the one that stopped the work, which is met
        // first.
        if (r.archive != ArchiveStatus::Ok)
            return failure(statusOf(r.archive, EpubStatus::MissingPart), doc.path);
        if (r.xml == XmlResult::Failed)
            return failure(EpubStatus::Damaged, doc.path);
        if (r.text.tooLarge || !r.done)
            return failure(EpubStatus::TooLarge, doc.path);
        lineStarts.clear();
        const size_t before = book.size();
        appendLines(book, r.text.lines, lineStarts);
        // Releases the document's raw lines once appended, so they and the growing book are not
        // all held at once.
        std::string().swap(r.text.lines);
        // The limit is checked again on the cleaned, joined text.
        if (book.size() > textLimit)
            return failure(EpubStatus::TooLarge, doc.path);
        // The first line's start, even when that line was cleaned away. A document that added
        // nothing to a non-empty book gets a start one past its end. That is why positions are
        // clamped to the size below and why hasText guards the fallback.
        doc.start = lineStarts.front();
        doc.hasText = book.size() > before;
        // An anchor's line number is clamped to the final start appendLines records, so an id
        // beyond the last line lands at the document's end.
        for (const auto& [id, line] : r.text.anchors)
            doc.anchors.emplace(
                id, lineStarts[std::min<size_t>(static_cast<size_t>(line), lineStarts.size() - 1)]);
        doc.heading = std::move(r.text.heading);
        doc.title = std::move(r.text.title);
    }
    if (book.empty())
        return failure(EpubStatus::NoText, *packagePath);

    EpubContent out;
    out.status = EpubStatus::Text;
    const auto size = static_cast<int32_t>(book.size());
    // The text from a position to the next CR; at the book's end it is empty.
    auto lineAt = [&book](int32_t position) {
        const size_t end = book.find('\r', static_cast<size_t>(position));
        return std::string_view(book).substr(static_cast<size_t>(position),
                                             (end == std::string::npos ? book.size() : end) -
                                                 static_cast<size_t>(position));
    };
    // Keys view the paths inside docs, which is no longer resized, so they stay valid.
    std::unordered_map<std::string_view, const Document*> byPath;
    for (const Document& doc : docs)
        byPath.emplace(doc.path, &doc);
    // Each contents entry that points into a reading-order document becomes a chapter. It sits at
    // its anchor, or at the document's start when the fragment is missing or unknown. Entries
    // without a title are named from the line they land on, levels are capped at kMaxLevel, and no
    // more than kMaxChapters are made.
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
    // Without usable contents, each document that added text becomes a level-0 chapter, titled by
    // its heading, else its title, else the start of its text.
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

} // namespace qor
