/*
 * Converts between the PlistValue tree and libplist nodes, and adds a file layer on top. Reading
 * runs from bytes to parsePlist, which screens the input for NUL characters in strings before the
 * library sees it, then to fromNode, which copies the node tree into PlistValue under a depth cap.
 * Writing runs from toNode to plistToXml to fs::writeFileAtomic. readPlistFile hands an unparsable
 * file to moveAsideDamaged, so a later write starts from a new file and the old bytes are kept.
 * Each value carries its Type in m_type beside the variant m_v, and the factories set the two
 * together.
 */
#include "base/PropertyList.h"

#include "base/Files.h"
#include "base/Log.h"

#include <plist/plist.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace qor {

// Each factory sets m_type together with the matching variant alternative; Real and Date both
// store a double, so only m_type tells them apart.
PlistValue PlistValue::boolean(bool v)
{
    PlistValue p;
    p.m_type = Type::Bool;
    p.m_v = v;
    return p;
}

PlistValue PlistValue::integer(int64_t v)
{
    PlistValue p;
    p.m_type = Type::Integer;
    p.m_v = v;
    return p;
}

PlistValue PlistValue::real(double v)
{
    PlistValue p;
    p.m_type = Type::Real;
    p.m_v = v;
    return p;
}

PlistValue PlistValue::string(std::string v)
{
    PlistValue p;
    p.m_type = Type::String;
    p.m_v = std::move(v);
    return p;
}

PlistValue PlistValue::data(std::string bytes)
{
    PlistValue p;
    p.m_type = Type::Data;
    p.m_v = std::move(bytes);
    return p;
}

PlistValue PlistValue::date(double seconds)
{
    PlistValue p;
    p.m_type = Type::Date;
    p.m_v = seconds;
    return p;
}

PlistValue PlistValue::array(Array items)
{
    PlistValue p;
    p.m_type = Type::Array;
    p.m_v = std::move(items);
    return p;
}

PlistValue PlistValue::dict(Dict items)
{
    PlistValue p;
    p.m_type = Type::Dict;
    p.m_v = std::move(items);
    return p;
}

// A Date gives def here, though toReal converts it; strings and containers also give def.
bool PlistValue::toBool(bool def) const
{
    switch (m_type) {
    case Type::Bool: return std::get<bool>(m_v);
    case Type::Integer: return std::get<int64_t>(m_v) != 0;
    case Type::Real: return std::get<double>(m_v) != 0.0;
    default: return def;
    }
}

int64_t PlistValue::toInt(int64_t def) const
{
    switch (m_type) {
    case Type::Bool: return std::get<bool>(m_v) ? 1 : 0;
    case Type::Integer: return std::get<int64_t>(m_v);
    case Type::Real: {
        double d = std::get<double>(m_v);
        // A Real is truncated toward zero, so 3.9 gives 3 and -3.9 gives -3; NaN, infinities and
        // magnitudes at or past 9.2e18 give def, which keeps the cast inside the int64_t range.
        if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18)
            return def;
        return static_cast<int64_t>(d);
    }
    default: return def;
    }
}

double PlistValue::toReal(double def) const
{
    switch (m_type) {
    case Type::Bool: return std::get<bool>(m_v) ? 1.0 : 0.0;
    case Type::Integer: return static_cast<double>(std::get<int64_t>(m_v));
    case Type::Real:
    case Type::Date: return std::get<double>(m_v);
    default: return def;
    }
}

std::string PlistValue::toString(std::string_view def) const
{
    if (m_type == Type::String)
        return std::get<std::string>(m_v);
    return std::string(def);
}

// A String's bytes serve as data too; any other type gives an empty string, and there is no
// default to pass.
std::string PlistValue::toData() const
{
    if (m_type == Type::Data || m_type == Type::String)
        return std::get<std::string>(m_v);
    return {};
}

double PlistValue::toDate(double def) const
{
    return m_type == Type::Date ? std::get<double>(m_v) : def;
}

const PlistValue::Array& PlistValue::items() const
{
    // A function-local static lets the reader return a reference that stays valid for a value of
    // another type.
    static const Array empty;
    return m_type == Type::Array ? std::get<Array>(m_v) : empty;
}

PlistValue::Array& PlistValue::items()
{
    // A value of any other type, scalar or dictionary, is replaced by an empty array and its
    // content is lost.
    if (m_type != Type::Array)
        *this = array();
    return std::get<Array>(m_v);
}

const PlistValue::Dict& PlistValue::entries() const
{
    static const Dict empty;
    return m_type == Type::Dict ? std::get<Dict>(m_v) : empty;
}

PlistValue::Dict& PlistValue::entries()
{
    // As with items(), a value of any other type is discarded for an empty dictionary.
    if (m_type != Type::Dict)
        *this = dict();
    return std::get<Dict>(m_v);
}

const PlistValue* PlistValue::find(const std::string& key) const
{
    if (m_type != Type::Dict)
        return nullptr;
    const Dict& d = std::get<Dict>(m_v);
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

void PlistValue::set(const std::string& key, PlistValue v)
{
    // This goes through the mutable entries(), so an array or scalar is replaced first; an
    // existing key's value is overwritten.
    entries()[key] = std::move(v);
}

void PlistValue::append(PlistValue v)
{
    items().push_back(std::move(v));
}

bool PlistValue::operator==(const PlistValue& other) const
{
    // Type is compared first, so a Date and a Real holding the same double differ, while an
    // Integer read from a UID equals one read from an integer.
    return m_type == other.m_type && m_v == other.m_v;
}

// --- libplist bridge -----------------------------------------------------------

namespace {

// Lets unique_ptr release a libplist tree with plist_free, skipping a null root.
struct PlistDeleter {
    void operator()(plist_t p) const
    {
        if (p)
            plist_free(p);
    }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// The root is depth 0, so a node nested at depth 257 fails the whole parse instead of recursing
// further.
constexpr int kMaxDepth = 256;

bool fromNode(plist_t node, PlistValue& out, int depth)
{
    if (!node || depth > kMaxDepth)
        return false;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        out = PlistValue::boolean(b != 0);
        return true;
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        // Integers are signed in our files; the library keeps the bits.
        out = PlistValue::integer(static_cast<int64_t>(v));
        return true;
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        out = PlistValue::real(d);
        return true;
    }
    case PLIST_STRING: {
        uint64_t len = 0;
        const char* s = plist_get_string_ptr(node, &len);
        if (!s || std::strlen(s) != len)
            return false;  // an embedded NUL: no text of ours holds one
        out = PlistValue::string(std::string(s, static_cast<size_t>(len)));
        return true;
    }
    case PLIST_DATA: {
        uint64_t len = 0;
        const char* d = plist_get_data_ptr(node, &len);
        // A data node with no buffer becomes empty Data rather than a failure.
        out = PlistValue::data(d ? std::string(d, static_cast<size_t>(len)) : std::string());
        return true;
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // Library seconds and microseconds are joined into one double: 10 s and 500000 µs give
        // 10.5.
        out = PlistValue::date(static_cast<double>(sec) + usec / 1e6);
        return true;
    }
    // A UID loses its kind here, and toNode writes it back as a plain integer.
    case PLIST_UID: {
        uint64_t v = 0;
        plist_get_uid_val(node, &v);
        out = PlistValue::integer(static_cast<int64_t>(v));
        return true;
    }
    case PLIST_ARRAY: {
        PlistValue arr = PlistValue::array();
        uint32_t n = plist_array_get_size(node);
        arr.items().reserve(n);
        // Any child that fails, by type or depth, fails the whole array, and out is left
        // untouched.
        for (uint32_t i = 0; i < n; ++i) {
            PlistValue item;
            if (!fromNode(plist_array_get_item(node, i), item, depth + 1))
                return false;
            arr.items().push_back(std::move(item));
        }
        out = std::move(arr);
        return true;
    }
    case PLIST_DICT: {
        PlistValue dict = PlistValue::dict();
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        if (!it)
            return false;
        bool ok = true;
        while (true) {
            char* key = nullptr;
            plist_t val = nullptr;
            plist_dict_next_item(node, it, &key, &val);
            // A null value marks the end of the dictionary; key is freed on this exit, on the
            // failure exit and after each stored entry.
            if (!val) {
                free(key);
                break;
            }
            PlistValue item;
            if (!key || !fromNode(val, item, depth + 1)) {
                free(key);
                ok = false;
                break;
            }
            // Entries go into a std::map, so a repeated key keeps the last value read.
            dict.entries()[key] = std::move(item);
            free(key);
        }
        // The iterator is released before either return below.
        free(it);
        if (!ok)
            return false;
        out = std::move(dict);
        return true;
    }
    // Any node type not listed is refused, which fails every enclosing array or dictionary as
    // well.
    default:
        return false;
    }
}

plist_t toNode(const PlistValue& v)
{
    switch (v.type()) {
    case PlistValue::Type::Bool: return plist_new_bool(v.toBool() ? 1 : 0);
    // The cast mirrors fromNode: -1 is stored as 0xFFFFFFFFFFFFFFFF and read back as -1.
    case PlistValue::Type::Integer: return plist_new_uint(static_cast<uint64_t>(v.toInt()));
    case PlistValue::Type::Real: return plist_new_real(v.toReal());
    case PlistValue::Type::String: return plist_new_string(v.toString().c_str());
    case PlistValue::Type::Data: {
        std::string d = v.toData();
        return plist_new_data(d.data(), d.size());
    }
    case PlistValue::Type::Date: {
        double s = v.toDate();
        // Splitting with floor keeps the microsecond part non-negative: -0.25 gives -1 s and
        // 750000 µs.
        double whole = std::floor(s);
        return plist_new_date(static_cast<int32_t>(whole),
                              static_cast<int32_t>(std::lround((s - whole) * 1e6)));
    }
    case PlistValue::Type::Array: {
        plist_t a = plist_new_array();
        for (const auto& item : v.items())
            plist_array_append_item(a, toNode(item));
        return a;
    }
    case PlistValue::Type::Dict: {
        plist_t d = plist_new_dict();
        // Keys are visited in std::map order, so the XML lists them sorted.
        for (const auto& [key, item] : v.entries())
            plist_dict_set_item(d, key.c_str(), toNode(item));
        return d;
    }
    case PlistValue::Type::Null: break;
    }
    // An empty value has no property-list form; it is written as an empty
    // string so the file stays readable.
    return plist_new_string("");
}

// The library stops the process on a string or key with an embedded NUL,
// so such input is refused before it gets there. In XML a NUL can come as
// a raw byte or as a numeric character reference.
bool xmlHasNul(std::string_view xml)
{
    // A raw NUL anywhere refuses the input before any reference is scanned.
    if (xml.find('\0') != std::string_view::npos)
        return true;
    // Each "&#" may start a decimal or hex reference; one or more zeros closed by ';' count as
    // NUL. So "&#0;" and "&#x000;" match, while "&#10;", "&#x30;" and "&#;" do not.
    for (size_t i = xml.find("&#"); i != std::string_view::npos; i = xml.find("&#", i + 2)) {
        size_t j = i + 2;
        bool hex = j < xml.size() && (xml[j] == 'x' || xml[j] == 'X');
        if (hex)
            ++j;
        size_t digits = j;
        while (j < xml.size() && xml[j] == '0')
            ++j;
        if (j > digits && j < xml.size() && xml[j] == ';')
            return true;
    }
    return false;
}

uint64_t readBigEndian(const unsigned char* p, size_t n)
{
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

// Walks the object table of a binary property list and checks every
// string object for a NUL character. False for a malformed table.
bool binaryStringsAreClean(std::string_view bin)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bin.data());
    const size_t n = bin.size();
    // The buffer must hold at least the eight-byte header and the 32-byte trailer.
    if (n < 8 + 32)
        return false;
    const unsigned char* trailer = b + n - 32;
    // The trailer gives the offset width at byte 6, the object count at bytes 8 to 15, and the
    // offset table's start at bytes 24 to 31, all big-endian.
    size_t offsetSize = trailer[6];
    uint64_t count = readBigEndian(trailer + 8, 8);
    uint64_t tableAt = readBigEndian(trailer + 24, 8);
    // Requiring count ≤ n keeps count * offsetSize from overflowing, since offsetSize is at most
    // 8; the table must then end before the trailer. A count of 2^40 in a small file fails here.
    if (offsetSize < 1 || offsetSize > 8 || count > n || tableAt >= n ||
        count * offsetSize > n - 32 - tableAt)
        return false;
    for (uint64_t k = 0; k < count; ++k) {
        uint64_t at = readBigEndian(b + tableAt + k * offsetSize, offsetSize);
        // Each offset must point past the header and before the trailer, so b[at] is in bounds.
        if (at < 8 || at >= n - 32)
            return false;
        unsigned char marker = b[at];
        unsigned kind = marker >> 4;
        // High nibble 5 is a one-byte-per-character string and 6 a UTF-16 string counted in
        // two-byte units; other objects are skipped.
        if (kind != 0x5 && kind != 0x6)
            continue;
        uint64_t length = marker & 0x0F;
        uint64_t start = at + 1;
        // A low nibble of 15 means the length follows as an integer object 0x1N of 2^N bytes, with
        // N at most 3; for example, 0x13 gives an eight-byte length.
        if (length == 0x0F) {
            if (start >= n)
                return false;
            unsigned char intMarker = b[start];
            if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3)
                return false;
            size_t intSize = size_t(1) << (intMarker & 0x0F);
            if (start + 1 + intSize > n)
                return false;
            length = readBigEndian(b + start + 1, intSize);
            start += 1 + intSize;
        }
        uint64_t unit = kind == 0x6 ? 2 : 1;
        // Requiring length ≤ n keeps length * 2 from overflowing; a string claiming more bytes
        // than remain in the buffer fails here.
        if (length > n || start + length * unit > n)
            return false;
        for (uint64_t c = 0; c < length; ++c) {
            // A UTF-16 unit counts as NUL only when both of its bytes are zero.
            bool nul = unit == 1 ? b[start + c] == 0 : (b[start + 2 * c] == 0 && b[start + 2 * c + 1] == 0);
            if (nul)
                return false;
        }
    }
    return true;
}

}  // namespace

bool parsePlist(std::string_view bytes, PlistValue& out)
{
    // Inputs under eight bytes or over kMaxPlistBytes are refused before the library sees them;
    // the upper bound also keeps the uint32_t casts below exact.
    if (bytes.size() < 8 || bytes.size() > kMaxPlistBytes)
        return false;
    plist_t root = nullptr;
    // The XML reader expects a terminated buffer.
    std::string copy(bytes);
    if (plist_is_binary(copy.data(), static_cast<uint32_t>(copy.size()))) {
        // Binary input is screened first, so a string holding a NUL, or a table the screen cannot
        // walk, never reaches the library.
        if (!binaryStringsAreClean(copy))
            return false;
        plist_from_bin(copy.data(), static_cast<uint32_t>(copy.size()), &root);
    } else {
        if (xmlHasNul(copy))
            return false;
        plist_from_xml(copy.c_str(), static_cast<uint32_t>(copy.size()), &root);
    }
    // The guard frees the tree on every return below, including after a failed conversion.
    PlistPtr guard(root);
    if (!root)
        return false;
    PlistValue v;
    // out is assigned only once the whole tree converts, so a failure leaves the caller's value as
    // it was.
    if (!fromNode(root, v, 0))
        return false;
    out = std::move(v);
    return true;
}

std::string plistToXml(const PlistValue& v)
{
    PlistPtr node(toNode(v));
    char* xml = nullptr;
    uint32_t len = 0;
    plist_to_xml(node.get(), &xml, &len);
    // When no buffer comes back, the result is an empty string, which writePlistFile reports as
    // kMemFull.
    std::string out = xml ? std::string(xml, len) : std::string();
    if (xml)
        plist_to_xml_free(xml);
    return out;
}

std::string moveAsideDamaged(const std::string& path)
{
    constexpr int kMaxCopies = 1000;
    // Tries .bad, then .bad.2 and on up to .bad.1000; only a name already taken moves on to the
    // next, and any other failure stops at once.
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::string aside = path + ".bad" + (n == 1 ? std::string() : "." + std::to_string(n));
        int rc = fs::renameNoReplace(path, aside);
        if (rc == fs::kNoErr) {
            logLine("The damaged file " + path + " was moved aside to " + aside);
            return aside;
        }
        if (rc != fs::kDuplicateName)
            break;
    }
    logLine("The damaged file " + path + " could not be moved aside");
    return {};
}

int readPlistFile(const std::string& path, PlistValue& out, std::string* movedTo)
{
    if (movedTo)
        movedTo->clear();
    std::string bytes;
    int rc = fs::readFile(path, bytes, kMaxPlistBytes, fs::Links::Refuse);
    // A missing file counts as no damage: it is returned without logging or moving anything.
    if (rc == fs::kFileNotFound)
        return rc;
    if (rc == fs::kNoErr && parsePlist(bytes, out))
        return fs::kNoErr;
    // A kMemFull read falls through with the parse failures and is moved aside; any other read
    // failure leaves the file in place.
    if (rc != fs::kNoErr && rc != fs::kMemFull) {
        logLine("Property list " + path + " could not be read (" + std::to_string(rc) + ")");
        return rc;  // could not be read at all: leave it where it is
    }
    logLine("Property list " + path + " does not parse");
    std::string aside = moveAsideDamaged(path);
    if (movedTo)
        *movedTo = aside;
    return kPlistUnreadable;
}

int writePlistFile(const std::string& path, const PlistValue& v)
{
    std::string xml = plistToXml(v);
    if (xml.empty())
        return fs::kMemFull;
    return fs::writeFileAtomic(path, xml, fs::kFileMode);
}

}  // namespace qor
