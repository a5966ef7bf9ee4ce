#pragma once
// Test support: the bad inputs every stored format is held to, for the
// malformed-input tables of the formats' tests. Each table feeds these (and
// the cases of its own format) through the format's real loading path and
// compares the site's treeListing before and after.

#include <cstdint>
#include <string>
#include <vector>

namespace qor::malformed {

struct BadInput {
    std::string what;
    std::string bytes;
    // The format's parser takes it as it is (the loader must then hold the
    // values to their rules); otherwise it is damage.
    bool parses = false;
};

// The valid bytes cut after each of the given lengths (those shorter than
// the bytes).
inline std::vector<BadInput> cuts(const std::string& valid, const std::vector<size_t>& lengths)
{
    std::vector<BadInput> out;
    for (size_t n : lengths)
        if (n < valid.size())
            out.push_back({"cut after " + std::to_string(n) + " bytes", valid.substr(0, n)});
    return out;
}

// Cut at the first byte, a quarter, a half, and one byte before the end.
inline std::vector<BadInput> cuts(const std::string& valid)
{
    return cuts(valid, {1, valid.size() / 4, valid.size() / 2, valid.size() - 1});
}

inline void putBigEndian(std::string& s, size_t at, uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i, v >>= 8)
        s[at + static_cast<size_t>(i)] = static_cast<char>(v & 0xFF);
}

// A binary property list of the dictionary {"K": <value object>}: the
// objects, a one-byte offset table and the trailer, whose object count can
// be made to lie.
inline std::string binaryPlist(const std::string& valueObject, uint64_t objectCount = 3)
{
    std::string s = "bplist00";
    s += std::string("\xD1\x01\x02", 3); // a dictionary of one pair: object 1 -> object 2
    s += "\x51K";
    const size_t value = s.size();
    s += valueObject;
    const size_t table = s.size();
    s += static_cast<char>(8);
    s += static_cast<char>(11);
    s += static_cast<char>(value);
    std::string trailer(32, '\0');
    trailer[6] = 1; // offset size
    trailer[7] = 1; // object reference size
    putBigEndian(trailer, 8, objectCount, 8);
    putBigEndian(trailer, 16, 0, 8);
    putBigEndian(trailer, 24, table, 8);
    return s + trailer;
}

// The bad inputs of a property-list file, from a valid one (XML): empty,
// cut at several points, a binary list whose object count lies, one whose
// dictionary claims more entries than it holds, one whose string claims a
// huge size, an unterminated key, and text in the wrong encoding: UTF-16
// without a byte order mark is damage, while Latin-1 bytes in a UTF-8 file
// parse, their bytes kept as they are (a path on disk need not be UTF-8).
inline std::vector<BadInput> propertyLists(const std::string& validXml)
{
    std::vector<BadInput> out = {{"empty", ""}};
    const size_t n = validXml.size();
    // The last cut falls inside the last entry: a list cut only in its
    // closing tags has lost nothing, and parses.
    for (BadInput& c : cuts(validXml, {1, n / 4, n / 2, n - 20}))
        out.push_back(std::move(c));
    out.push_back({"binary, an object count that lies", binaryPlist("\x53" "abc", uint64_t{1} << 40)});
    std::string claimsMore = binaryPlist("\x53" "abc");
    claimsMore[8] = static_cast<char>(0xDE); // 14 pairs, one there
    out.push_back({"binary, a dictionary that claims 14 entries", claimsMore});
    out.push_back({"binary, a string of a huge size",
                   binaryPlist(std::string("\x5F\x13\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 10) + "abc")});
    out.push_back({"an unterminated key", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">"
                                          "<dict><key>TipNumber"});
    std::string utf16;
    for (char c : validXml) {
        utf16 += c;
        utf16 += '\0';
    }
    out.push_back({"UTF-16 without a byte order mark", utf16});
    out.push_back({"Latin-1 bytes in a UTF-8 file",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                   "<key>K\xE9y</key><string>caf\xE9</string></dict></plist>",
                   true});
    return out;
}

} // namespace qor::malformed
