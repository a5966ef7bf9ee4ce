/*
 * Converts text between UTF-8, UTF-16 and Mac OS Roman, and compares UTF-8 strings with a small
 * case fold. sequenceLength is the one UTF-8 validity test, and validUtf8Prefix and decodeUtf8
 * both go through it. decodeUtf8 turns an invalid byte into U+FFFD and steps one byte, which lets
 * every decoding loop here advance on any input. Mac OS Roman goes forward through the upper-half
 * table and back through reverseTable, a sorted copy built on first use. Each UTF-8 output is
 * written by appendUtf8.
 */
#include "base/Encoding.h"

#include <array>
#include <algorithm>

namespace qor {

namespace {

// Upper half of Mac OS Roman (0x80-0xFF), with the euro sign at 0xDB.
constexpr std::array<char16_t, 128> kMacRomanHigh = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,  // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,  // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,  // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,  // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,  // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,  // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,  // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,  // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,  // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,  // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,  // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,  // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,  // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,  // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,  // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,  // F8
};

// Pairs a code point from the table with the byte 0x80 + index that stands for it.
struct ReverseEntry {
    char16_t cp;
    uint8_t byte;
};

// The upper half sorted by code point, for the way back.
const std::array<ReverseEntry, 128>& reverseTable()
{
    // The function-local static is built once, on first call, and C++11 makes that first
    // initialisation thread-safe. Sorting by cp is what lets unicodeToMacRoman use lower_bound.
    static const std::array<ReverseEntry, 128> table = [] {
        std::array<ReverseEntry, 128> t{};
        for (size_t i = 0; i < 128; ++i)
            t[i] = {kMacRomanHigh[i], static_cast<uint8_t>(0x80 + i)};
        std::sort(t.begin(), t.end(),
                  [](const ReverseEntry& a, const ReverseEntry& b) { return a.cp < b.cp; });
        return t;
    }();
    return table;
}

// Length of the valid sequence at s[i], or 0.
size_t sequenceLength(const unsigned char* s, size_t n, size_t i)
{
    // Follows the UTF-8 rules. For example C3 A9 gives 2, while C3 41 gives 0 because 0x41 is not
    // a continuation byte.
    unsigned char c = s[i];
    if (c < 0x80)
        return 1;
    if (c < 0xC2)
        return 0;  // continuation byte or overlong 2-byte lead
    // The bounds check makes a sequence cut off at the end of the input return 0 instead of
    // reading past n.
    auto cont = [&](size_t k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
    if (c < 0xE0)
        return cont(1) ? 2 : 0;
    if (c < 0xF0) {
        if (!cont(1) || !cont(2))
            return 0;
        unsigned char c1 = s[i + 1];
        if (c == 0xE0 && c1 < 0xA0)
            return 0;  // overlong
        if (c == 0xED && c1 >= 0xA0)
            return 0;  // surrogate
        return 3;
    }
    if (c < 0xF5) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        unsigned char c1 = s[i + 1];
        if (c == 0xF0 && c1 < 0x90)
            return 0;  // overlong
        if (c == 0xF4 && c1 >= 0x90)
            return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

size_t validUtf8Prefix(std::string_view bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        // Fast path over ASCII, eight bytes at a time.
        while (i + 8 <= n) {
            uint64_t w;
            __builtin_memcpy(&w, s + i, 8);
            // The mask tests the top bit of all eight bytes. If any is set, the slow path resumes
            // at i, where sequenceLength still takes any leading ASCII bytes one at a time.
            if (w & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        size_t len = sequenceLength(s, n, i);
        // Returns the offset of the first bad byte; for example "ab\xFF" gives 2.
        if (len == 0)
            return i;
        i += len;
    }
    return n;
}

bool isValidUtf8(std::string_view bytes)
{
    return validUtf8Prefix(bytes) == bytes.size();
}

void appendUtf8(std::string& out, char32_t cp)
{
    // Out-of-range values and surrogates become U+FFFD, so the output is always valid UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

ByteOrderMark byteOrderMarkOf(std::string_view bytes)
{
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // Only the UTF-8 and the two UTF-16 marks are recognised. Anything else, including input
    // shorter than the mark, is None.
    if (bytes.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF)
        return ByteOrderMark::Utf8;
    if (bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE)
        return ByteOrderMark::Utf16LE;
    if (bytes.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF)
        return ByteOrderMark::Utf16BE;
    return ByteOrderMark::None;
}

size_t byteOrderMarkLength(ByteOrderMark mark)
{
    switch (mark) {
    case ByteOrderMark::Utf8: return 3;
    case ByteOrderMark::Utf16LE:
    case ByteOrderMark::Utf16BE: return 2;
    case ByteOrderMark::None: break;
    }
    return 0;
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // An odd trailing byte is not part of any unit, and it becomes a single U+FFFD at the end.
    const size_t units = bytes.size() / 2;
    auto unit = [&](size_t i) -> char32_t {
        return bigEndian ? (char32_t(b[2 * i]) << 8) | b[2 * i + 1] : (char32_t(b[2 * i + 1]) << 8) | b[2 * i];
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (size_t i = 0; i < units; ++i) {
        char32_t u = unit(i);
        // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A high surrogate
        // in the last unit, or one followed by a non-low unit, falls through to become U+FFFD.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            char32_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        appendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
    }
    if (bytes.size() % 2)
        appendUtf8(out, 0xFFFD);
    return out;
}

char32_t decodeUtf8(std::string_view bytes, size_t& pos)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    // The caller must keep pos below bytes.size(), because sequenceLength reads s[pos] unchecked.
    size_t len = sequenceLength(s, bytes.size(), pos);
    if (len == 0) {
        ++pos;
        return 0xFFFD;
    }
    char32_t cp;
    switch (len) {
    case 1: cp = s[pos]; break;
    // For example C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    case 2: cp = (char32_t(s[pos] & 0x1F) << 6) | (s[pos + 1] & 0x3F); break;
    case 3:
        cp = (char32_t(s[pos] & 0x0F) << 12) | (char32_t(s[pos + 1] & 0x3F) << 6) |
             (s[pos + 2] & 0x3F);
        break;
    default:
        cp = (char32_t(s[pos] & 0x07) << 18) | (char32_t(s[pos + 1] & 0x3F) << 12) |
             (char32_t(s[pos + 2] & 0x3F) << 6) | (s[pos + 3] & 0x3F);
        break;
    }
    pos += len;
    return cp;
}

char32_t macRomanToUnicode(uint8_t byte)
{
    return byte < 0x80 ? char32_t(byte) : char32_t(kMacRomanHigh[byte - 0x80]);
}

int unicodeToMacRoman(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<int>(cp);
    // The table holds only char16_t values, so nothing above U+FFFF can match.
    if (cp > 0xFFFF)
        return -1;
    const auto& t = reverseTable();
    auto it = std::lower_bound(t.begin(), t.end(), cp,
                               [](const ReverseEntry& e, char32_t v) { return e.cp < v; });
    // lower_bound lands on the first entry not below cp, and only an exact match counts.
    if (it != t.end() && it->cp == cp)
        return it->byte;
    return -1;
}

std::string macRomanToUtf8(std::string_view macRoman)
{
    std::string out;
    out.reserve(macRoman.size() + macRoman.size() / 4);
    for (char c : macRoman)
        appendUtf8(out, macRomanToUnicode(static_cast<uint8_t>(c)));
    return out;
}

std::optional<std::string> utf8ToMacRoman(std::string_view utf8)
{
    // The conversion is all or nothing: invalid UTF-8 or any code point outside the table gives
    // nullopt, never a partial string.
    if (!isValidUtf8(utf8))
        return std::nullopt;
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        int b = unicodeToMacRoman(decodeUtf8(utf8, pos));
        if (b < 0)
            return std::nullopt;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

std::string utf8ToMacRomanLossy(std::string_view utf8, char replacement)
{
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        int b = unicodeToMacRoman(decodeUtf8(utf8, pos));
        // Each unmappable code point, including the U+FFFD that an invalid byte decodes to, is
        // looked up like any other, and the replacement is written when the lookup fails.
        out.push_back(b < 0 ? replacement : static_cast<char>(b));
    }
    return out;
}

std::string displayText(std::string_view bytes)
{
    // A single invalid byte makes the whole input read as Mac OS Roman, including any multi-byte
    // sequences that were valid on their own.
    if (isValidUtf8(bytes))
        return std::string(bytes);
    return macRomanToUtf8(bytes);
}

std::string toUtf8(std::string_view bytes, TextEncoding enc)
{
    // Any encoding other than Utf8 is read as Mac OS Roman.
    return enc == TextEncoding::Utf8 ? displayText(bytes) : macRomanToUtf8(bytes);
}

std::string fromUtf8(std::string_view utf8, TextEncoding enc)
{
    return enc == TextEncoding::Utf8 ? std::string(utf8) : utf8ToMacRomanLossy(utf8);
}

char32_t foldCase(char32_t cp)
{
    // Folds only ASCII A–Z, U+00C0–U+00DE except U+00D7, and the two pairs below. For example
    // U+00C9 becomes U+00E9. Every other code point is returned as it is.
    if (cp >= 'A' && cp <= 'Z')
        return cp + 0x20;
    if (cp < 0xC0)
        return cp;
    if (cp <= 0xDE && cp != 0xD7)
        return cp + 0x20;
    if (cp == 0x0152)
        return 0x0153;
    if (cp == 0x0178)
        return 0x00FF;
    return cp;
}

std::string foldCaseUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t start = pos;
        char32_t cp = decodeUtf8(utf8, pos);
        // An invalid byte is copied through unchanged instead of becoming U+FFFD. A real U+FFFD in
        // the input takes three bytes, so it is not caught by this test.
        if (cp == 0xFFFD && pos == start + 1 && static_cast<unsigned char>(utf8[start]) >= 0x80)
            out.push_back(utf8[start]);  // keep an invalid byte as it is
        else
            appendUtf8(out, foldCase(cp));
    }
    return out;
}

int compareIgnoringCase(std::string_view a, std::string_view b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ba = static_cast<unsigned char>(a[i]), bb = static_cast<unsigned char>(b[j]);
        // Two ASCII bytes go through foldCase without decoding. Any non-ASCII byte on either side
        // sends both sides through decodeUtf8.
        if (ba < 0x80 && bb < 0x80) {
            // Two ASCII bytes are their own code points: no decoding.
            const char32_t fa = foldCase(ba), fb = foldCase(bb);
            ++i, ++j;
            if (fa != fb)
                return fa < fb ? -1 : 1;
            continue;
        }
        // Invalid bytes on both sides decode to U+FFFD and so compare equal here.
        char32_t ca = foldCase(decodeUtf8(a, i));
        char32_t cb = foldCase(decodeUtf8(b, j));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // When one string runs out first, as "ab" against "abc", the longer one sorts after.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return compareIgnoringCase(a, b) == 0;
}

bool endsWithIgnoringCase(std::string_view name, std::string_view suffix)
{
    // The suffix is matched over its byte length; for example "Notes.TXT" ends with ".txt".
    return name.size() >= suffix.size() && equalIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
}

bool listingLess(std::string_view a, std::string_view b)
{
    int c = compareIgnoringCase(a, b);
    if (c != 0)
        return c < 0;
    // Ties are broken bytewise, so "Apple" sorts before "apple" (0x41 < 0x61). This gives distinct
    // strings a fixed order.
    return a < b;
}

}  // namespace qor
