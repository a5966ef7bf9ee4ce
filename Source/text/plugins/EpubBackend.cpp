#include "text/plugins/EpubBackend.h"

#include "base/Encoding.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>
#include <unistd.h>
#include <zip.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qor::epub_backend {

namespace {

// --- zip --------------------------------------------------------------------------

// An entry name that could point outside a folder it were unpacked into.
bool unusableName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return true;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

class ZipArchive final : public BookArchive {
public:
    ZipArchive(zip_t* zip, const ArchiveLimits& limits) : m_zip(zip), m_limits(limits) {}
    ~ZipArchive() override { zip_discard(m_zip); }

    ArchiveStatus index()
    {
        const zip_int64_t count = zip_get_num_entries(m_zip, 0);
        if (count < 0)
            return ArchiveStatus::Damaged;
        if (count > m_limits.maxEntries)
            return ArchiveStatus::TooLarge;
        m_index.reserve(static_cast<size_t>(count));
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
            if (!name)
                return ArchiveStatus::Damaged;
            const std::string_view n(name);
            if (unusableName(n))
                return ArchiveStatus::Damaged;
            if (n.back() != '/')
                m_index.emplace(std::string(n), static_cast<zip_uint64_t>(i));
        }
        return ArchiveStatus::Ok;
    }

    ArchiveStatus read(const std::string& name, std::string& out) override
    {
        out.clear();
        const auto it = m_index.find(name);
        if (it == m_index.end())
            return ArchiveStatus::Missing;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, it->second, 0, &st) != 0)
            return ArchiveStatus::Damaged;
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return ArchiveStatus::Encrypted;
        if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE) ||
            !(st.valid & ZIP_STAT_COMP_METHOD) || !zip_compression_method_supported(st.comp_method, 0))
            return ArchiveStatus::Damaged;
        const auto size = static_cast<int64_t>(std::min<zip_uint64_t>(st.size, INT64_MAX));
        const auto packed = static_cast<int64_t>(std::min<zip_uint64_t>(st.comp_size, INT64_MAX));
        if (size > m_limits.maxEntryBytes || size > m_limits.maxTotalBytes - m_total)
            return ArchiveStatus::TooLarge;
        if (size > m_limits.ratioFloorBytes && size / std::max<int64_t>(packed, 1) >= m_limits.maxRatio)
            return ArchiveStatus::TooLarge;
        // The same over every entry read: many small entries that each
        // expand a thousandfold are one bomb.
        const int64_t total = m_total + size;
        const int64_t totalPacked = m_packed + std::min(packed, INT64_MAX - m_packed);
        if (total > m_limits.totalRatioFloorBytes && total / std::max<int64_t>(totalPacked, 1) >= m_limits.maxRatio)
            return ArchiveStatus::TooLarge;
        m_total = total;
        m_packed = totalPacked;

        zip_file_t* file = zip_fopen_index(m_zip, it->second, 0);
        if (!file) {
            const int code = zip_error_code_zip(zip_get_error(m_zip));
            return code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_ENCRNOTSUPP
                       ? ArchiveStatus::Encrypted
                       : ArchiveStatus::Damaged;
        }
        out.resize(static_cast<size_t>(size));
        size_t got = 0;
        ArchiveStatus status = ArchiveStatus::Ok;
        while (got < out.size()) {
            const zip_int64_t n = zip_fread(file, out.data() + got, out.size() - got);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        // Exactly the bytes it stated: one more read must find the end,
        // and the end is where the checksum is compared.
        char extra = 0;
        if (got != out.size() || zip_fread(file, &extra, 1) != 0)
            status = ArchiveStatus::Damaged;
        zip_fclose(file);
        if (status != ArchiveStatus::Ok)
            out.clear();
        return status;
    }

private:
    zip_t* m_zip;
    ArchiveLimits m_limits;
    int64_t m_total = 0;  // bytes of the entries read, as unpacked
    int64_t m_packed = 0; // and as stored
    std::unordered_map<std::string, zip_uint64_t> m_index;
};

ArchiveStatus openFailure(int code)
{
    return code == ZIP_ER_MEMORY ? ArchiveStatus::TooLarge : ArchiveStatus::Damaged;
}

std::unique_ptr<BookArchive> indexed(zip_t* zip, const ArchiveLimits& limits, ArchiveStatus& status)
{
    auto archive = std::make_unique<ZipArchive>(zip, limits);
    status = archive->index();
    if (status != ArchiveStatus::Ok)
        return nullptr;
    return archive;
}

// --- XML --------------------------------------------------------------------------

struct ParseState {
    XmlSink* sink = nullptr;
    xmlParserCtxtPtr ctxt = nullptr;
    bool failed = false;
    bool started = false;
    std::vector<XmlAttribute> attributes;
};

std::string_view view(const xmlChar* s)
{
    return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

// A failure inside the sink (no memory) stops the parse instead of
// unwinding through the parser.
template <typename F> void guarded(void* user, F&& f)
{
    auto* state = static_cast<ParseState*>(user);
    if (state->failed)
        return;
    try {
        f(*state);
    } catch (...) {
        state->failed = true;
        xmlStopParser(state->ctxt);
    }
}

void onStart(void* user, const xmlChar* name, const xmlChar*, const xmlChar* uri, int, const xmlChar**,
             int count, int, const xmlChar** a)
{
    guarded(user, [&](ParseState& s) {
        s.started = true;
        s.attributes.clear();
        for (int i = 0; i < count; ++i) {
            const xmlChar** at = a + 5 * i;
            s.attributes.push_back(
                {view(at[0]), view(at[2]),
                 std::string_view(reinterpret_cast<const char*>(at[3]), static_cast<size_t>(at[4] - at[3]))});
        }
        s.sink->startElement(view(name), view(uri), s.attributes.data(), s.attributes.size());
    });
}

void onEnd(void* user, const xmlChar* name, const xmlChar*, const xmlChar*)
{
    guarded(user, [&](ParseState& s) { s.sink->endElement(view(name)); });
}

void onText(void* user, const xmlChar* text, int len)
{
    guarded(user, [&](ParseState& s) {
        s.sink->characters(std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(len)));
    });
}

// No entity is ever looked up: the references the parser could meet are
// character references by now (see withCharacterReferences), and nothing
// declared in a document expands.
xmlEntityPtr noEntity(void*, const xmlChar*)
{
    return nullptr;
}

bool nameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool nameChar(char c)
{
    return nameStart(c) || (c >= '0' && c <= '9');
}

// The code point of a named entity of XML or HTML; 0 for any other name.
// libxml2 looks HTML's names up one by one, so the answers are kept (for
// as many names as a thousand, enough for every name HTML has).
unsigned int namedEntity(std::string_view name)
{
    static const struct {
        std::string_view name;
        unsigned int value;
    } kXml[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& e : kXml)
        if (e.name == name)
            return e.value;
    thread_local std::unordered_map<std::string, unsigned int> known;
    std::string key(name);
    if (auto it = known.find(key); it != known.end())
        return it->second;
    const htmlEntityDesc* html = htmlEntityLookup(reinterpret_cast<const xmlChar*>(key.c_str()));
    const unsigned int value = html ? html->value : 0;
    if (known.size() < 1000)
        known.emplace(std::move(key), value);
    return value;
}

// Where the next "<!" starts (a CDATA section, a comment, a declaration).
size_t nextMarkup(std::string_view in, size_t from)
{
    for (size_t at = in.find('<', from); at != std::string_view::npos; at = in.find('<', at + 1))
        if (at + 1 < in.size() && in[at + 1] == '!')
            return at;
    return std::string_view::npos;
}

// Named references become character references, and a "&" that starts no
// reference becomes one too: the parser decodes character references even
// after an error it recovered from (it drops named ones from then on), and
// a stray "&" is the commonest such error. CDATA sections and comments stay
// as they are, as do names that are not XML's or HTML's (the parser drops
// those). The copy grows by at most a quarter of the document and 1 KB;
// beyond that the rest is left as it is.
std::string withCharacterReferences(std::string_view in)
{
    std::string out;
    out.reserve(in.size() + in.size() / 16);
    const size_t budget = in.size() + in.size() / 4 + 1024;
    size_t i = 0;
    size_t markup = nextMarkup(in, 0);
    while (i < in.size()) {
        const size_t amp = in.find('&', i);
        if (markup < amp) { // copied as it stands up to its end
            size_t stop = markup + 2;
            for (const auto& [open, close] :
                 {std::pair<std::string_view, std::string_view>{"<![CDATA[", "]]>"}, {"<!--", "-->"}}) {
                if (in.substr(markup, open.size()) == open) {
                    const size_t end = in.find(close, markup + open.size());
                    stop = end == std::string_view::npos ? in.size() : end + close.size();
                    break;
                }
            }
            out.append(in.substr(i, stop - i));
            i = stop;
            markup = nextMarkup(in, i);
            continue;
        }
        if (amp == std::string_view::npos || out.size() + (amp - i) > budget) {
            out.append(in.substr(i));
            break;
        }
        out.append(in.substr(i, amp - i));
        i = amp;
        size_t j = i + 1;
        if (j < in.size() && in[j] == '#') { // a character reference already
            out.push_back('&');
            ++i;
            continue;
        }
        if (j < in.size() && nameStart(in[j])) {
            while (j < in.size() && j - i <= 32 && nameChar(in[j]))
                ++j;
            if (j < in.size() && in[j] == ';') {
                if (const unsigned int cp = namedEntity(in.substr(i + 1, j - i - 1))) {
                    out += "&#";
                    out += std::to_string(cp);
                    out += ';';
                } else {
                    out.append(in.substr(i, j + 1 - i));
                }
                i = j + 1;
                continue;
            }
        }
        out += "&#38;";
        ++i;
    }
    return out;
}

// Whether the bytes are in an encoding that writes ASCII as ASCII (not
// UTF-16 or UTF-32, which start with a byte-order mark or a zero byte).
bool asciiCompatible(std::string_view s)
{
    if (s.size() >= 2 && ((s[0] == '\xFE' && s[1] == '\xFF') || (s[0] == '\xFF' && s[1] == '\xFE')))
        return false;
    return s.size() < 2 || (s[0] != '\0' && s[1] != '\0');
}

// A document in UTF-16 (a byte-order mark, or "<" written as two bytes
// with a zero) as UTF-8, so that its named references are turned into
// character references like any other's; empty when it is not UTF-16.
// A lone surrogate becomes U+FFFD.
std::string utf16AsUtf8(std::string_view s)
{
    if (s.size() < 2)
        return {};
    const auto b = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    bool big = false;
    size_t at = 0;
    if (b(0) == 0xFE && b(1) == 0xFF) {
        big = true;
        at = 2;
    } else if (b(0) == 0xFF && b(1) == 0xFE) {
        at = 2;
    } else if (b(0) == 0 && b(1) == '<') {
        big = true;
    } else if (!(b(0) == '<' && b(1) == 0)) {
        return {};
    }
    // Whole units only: a last odd byte is no character.
    const std::string_view units = s.substr(at, (s.size() - at) & ~size_t{1});
    return utf16ToUtf8(units, big);
}

void quietStructured(void*, xmlErrorPtr) {}
void quietGeneric(void*, const char*, ...) {}

// The parser is set up once; its messages are kept quiet on every thread
// that parses (libxml2 keeps that setting for each thread).
void initParser()
{
    static const bool done = [] {
        xmlInitParser();
        return true;
    }();
    (void)done;
    thread_local const bool quiet = [] {
        xmlSetGenericErrorFunc(nullptr, quietGeneric);
        return true;
    }();
    (void)quiet;
}

} // namespace

std::unique_ptr<BookArchive> openZipFile(int fd, const ArchiveLimits& limits, ArchiveStatus& status)
{
    int error = 0;
    zip_t* zip = zip_fdopen(fd, ZIP_RDONLY, &error);
    if (!zip) {
        ::close(fd);
        status = openFailure(error);
        return nullptr;
    }
    return indexed(zip, limits, status);
}

std::unique_ptr<BookArchive> openZipBytes(const void* data, size_t size, const ArchiveLimits& limits,
                                          ArchiveStatus& status)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    if (!source) {
        status = openFailure(zip_error_code_zip(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!zip) {
        zip_source_free(source);
        status = openFailure(zip_error_code_zip(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    return indexed(zip, limits, status);
}

XmlResult parseXml(const char* data, size_t size, XmlSink* sink)
{
    if (!sink || !data || size == 0 || size > static_cast<size_t>(INT_MAX))
        return XmlResult::Failed;
    initParser();
    xmlSAXHandler handler{};
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = onStart;
    handler.endElementNs = onEnd;
    handler.characters = onText;
    handler.cdataBlock = onText;
    handler.ignorableWhitespace = onText;
    handler.getEntity = noEntity;
    handler.serror = quietStructured;
    // No entityDecl, externalSubset or resolveEntity: declarations are
    // not kept and nothing outside the document is ever loaded.

    // UTF-16 is read as UTF-8, its declaration's encoding then ignored.
    std::string utf8;
    if (!asciiCompatible({data, size})) {
        utf8 = utf16AsUtf8({data, size});
        if (!utf8.empty()) {
            data = utf8.data();
            size = utf8.size();
        }
    }
    std::string converted;
    if (asciiCompatible({data, size}) && std::memchr(data, '&', size)) {
        converted = withCharacterReferences({data, size});
        data = converted.data();
        size = converted.size();
        if (size > static_cast<size_t>(INT_MAX))
            return XmlResult::Failed;
    }
    ParseState state;
    state.sink = sink;
    xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(data, static_cast<int>(size));
    if (!ctxt)
        return XmlResult::Failed;
    // Our handler in place of the default one, as a SAX parse of memory
    // sets it up.
    auto* own = static_cast<xmlSAXHandler*>(xmlMalloc(sizeof(xmlSAXHandler)));
    if (!own) {
        xmlFreeParserCtxt(ctxt);
        return XmlResult::Failed;
    }
    *own = handler;
    xmlFree(ctxt->sax);
    ctxt->sax = own;
    ctxt->userData = &state;
    state.ctxt = ctxt;
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_RECOVER |
                                (utf8.empty() ? 0 : XML_PARSE_IGNORE_ENC));
    xmlParseDocument(ctxt);
    const bool wellFormed = ctxt->wellFormed != 0;
    xmlFreeParserCtxt(ctxt);
    if (state.failed || !state.started)
        return XmlResult::Failed;
    return wellFormed ? XmlResult::WellFormed : XmlResult::Recovered;
}

} // namespace qor::epub_backend
