/*
 * Tests for the encoding functions, mostly table-driven, with each case named so that a failure
 * points at it. The Mac OS Roman table is checked against glibc's iconv converter where one is
 * installed, and by a round trip of all 256 bytes through UTF-8 and back. UTF-16 cases are written
 * once as little-endian bytes and rerun as big-endian by swapping each byte pair. The last tests
 * pin down the display rule and the case-insensitive listing order.
 */
#include "base/Encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace qor {
namespace {

// glibc's MACINTOSH converter serves as an independent check of our table.
// It predates the euro sign and the increment sign at 0xC6.
std::string iconvMacToUtf8(unsigned char byte)
{
    // iconv_open returns (iconv_t)-1 when the converter is missing; the empty result then lets the
    // first test skip instead of failing.
    iconv_t cd = iconv_open("UTF-8", "MACINTOSH");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* ip = in;
    char* op = out;
    // One input byte makes at most four UTF-8 bytes, so eight always suffice; iconv advances op,
    // and out..op is the converted text.
    size_t il = 1, ol = sizeof out;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    // A byte the converter cannot convert also yields an empty string, so the comparison below
    // fails for that byte.
    if (r == static_cast<size_t>(-1))
        return {};
    return std::string(out, op);
}

TEST(MacRoman, TableAgreesWithTheSystemConverter)
{
    if (iconvMacToUtf8('A').empty())
        GTEST_SKIP() << "no MACINTOSH converter on this system";
    // Control bytes below 0x20 are not compared.
    for (int b = 0x20; b < 0x100; ++b) {
        // DEL; 0xC6, which older tables give as Greek Delta where the
        // current one has the increment sign; the euro (older: currency
        // sign); the logo (a private-use character).
        if (b == 0x7F || b == 0xC6 || b == 0xDB || b == 0xF0)
            continue;
        std::string ours;
        appendUtf8(ours, macRomanToUnicode(static_cast<uint8_t>(b)));
        EXPECT_EQ(ours, iconvMacToUtf8(static_cast<unsigned char>(b))) << "byte 0x" << std::hex << b;
    }
    // The euro byte is checked directly, because the converter's answer for it is skipped above.
    EXPECT_EQ(macRomanToUnicode(0xDB), U'\u20AC');
}

TEST(MacRoman, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    // Every byte must map to a distinct character with a way back, or the round trip would not
    // equal the input.
    std::string utf8 = macRomanToUtf8(all);
    ASSERT_TRUE(isValidUtf8(utf8));
    auto back = utf8ToMacRoman(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(MacRoman, StrictAndLossyToMacRoman)
{
    EXPECT_EQ(utf8ToMacRoman("caf\xC3\xA9").value(), "caf\x8E");
    EXPECT_EQ(utf8ToMacRoman("\xE2\x80\x9Cq\xE2\x80\x9D").value(), "\xD2q\xD3");
    // A character Mac OS Roman lacks (Cyrillic) and invalid UTF-8.
    EXPECT_FALSE(utf8ToMacRoman("\xD0\x96").has_value());
    EXPECT_FALSE(utf8ToMacRoman("a\xFF").has_value());
    // A two-byte character Mac OS Roman lacks becomes one replacement byte, so "a", Cyrillic, "b"
    // gives "a?b".
    EXPECT_EQ(utf8ToMacRomanLossy("a\xD0\x96" "b"), "a?b");
    // Invalid UTF-8 is replaced too, here with a caller-chosen byte.
    EXPECT_EQ(utf8ToMacRomanLossy("a\xFF" "b", '_'), "a_b");
    EXPECT_EQ(unicodeToMacRoman(0x1F600), -1);
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

TEST(Utf8, StrictValidation)
{
    const Utf8Case cases[] = {
        {"empty", "", true},
        {"ascii", "plain text\r\t", true},
        {"two byte", "\xC3\xA9", true},
        {"three byte", "\xE2\x82\xAC", true},
        {"four byte", "\xF0\x9F\x98\x80", true},
        {"max code point", "\xF4\x8F\xBF\xBF", true},
        {"long ascii run then accent", std::string(40, 'a') + "\xC3\xA9", true},
        {"lone continuation", "\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three byte", "\xE0\x80\xAF", false},
        {"overlong four byte", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"truncated at end", "ab\xE2\x82", false},
        {"truncated before ascii", "\xC3" "a", false},
        {"mac roman accent", "caf\x8E", false},
        {"byte FF", "\xFF", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.name;
    // "abc" plus the two-byte é is 5 valid bytes; 0xFF ends the prefix, and the valid "zz" after
    // it does not count.
    EXPECT_EQ(validUtf8Prefix("abc\xC3\xA9\xFFzz"), 5u);
}

TEST(Utf8, DecodeAndEncode)
{
    std::string s;
    for (char32_t cp : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600'})
        appendUtf8(s, cp);
    size_t pos = 0;
    EXPECT_EQ(decodeUtf8(s, pos), U'A');
    EXPECT_EQ(decodeUtf8(s, pos), U'\u00E9');
    EXPECT_EQ(decodeUtf8(s, pos), U'\u20AC');
    EXPECT_EQ(decodeUtf8(s, pos), U'\U0001F600');
    // The four characters take 1 + 2 + 3 + 4 = 10 bytes, all consumed.
    EXPECT_EQ(pos, s.size());
    std::string bad = "\xFF" "a";
    pos = 0;
    EXPECT_EQ(decodeUtf8(bad, pos), U'\uFFFD');
    // An invalid byte consumes one byte, so decoding resumes at the "a".
    EXPECT_EQ(pos, 1u);
    std::string sur;
    appendUtf8(sur, 0xD800);
    // A lone surrogate is not encoded; the three bytes are U+FFFD.
    EXPECT_EQ(sur, "\xEF\xBF\xBD");
}

TEST(Utf16, MarksAndDecoding)
{
    struct MarkCase {
        std::string bytes;
        ByteOrderMark mark;
    };
    // A truncated mark, two of the three UTF-8 mark bytes or a single 0xFF, counts as none.
    const MarkCase marks[] = {
        {"\xEF\xBB\xBFx", ByteOrderMark::Utf8}, {"\xFF\xFEx", ByteOrderMark::Utf16LE},
        {"\xFE\xFF", ByteOrderMark::Utf16BE}, {"\xEF\xBB", ByteOrderMark::None},
        {"\xFF", ByteOrderMark::None},          {"plain", ByteOrderMark::None},
    };
    for (const auto& c : marks)
        EXPECT_EQ(byteOrderMarkOf(c.bytes), c.mark) << c.bytes;
    EXPECT_EQ(byteOrderMarkLength(ByteOrderMark::Utf16BE), 2u);

    struct Case {
        const char* what;
        std::string le; // little-endian units
        std::string utf8;
    };
    const Case cases[] = {
        {"ASCII", std::string("A\0b\0", 4), "Ab"},
        {"two and three bytes", std::string("\xE9\0\xAC\x20", 4), "\xC3\xA9\xE2\x82\xAC"},
        {"a pair", std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80"},
        {"a high surrogate last", "\x3D\xD8", "\xEF\xBF\xBD"},
        {"two high surrogates", std::string("\x3D\xD8\x3D\xD8\x00\xDE", 6), "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {"a low surrogate alone", std::string("\x00\xDCz\0", 4), "\xEF\xBF\xBDz"},
        {"an odd byte", std::string("a\0b", 3), "a\xEF\xBF\xBD"},
        {"U+0000 stays", std::string("\0\0", 2), std::string("\0", 1)},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf16ToUtf8(c.le, false), c.utf8) << c.what;
        std::string be = c.le;
        // A trailing odd byte has no partner and stays in place, so the odd-byte case expects the
        // same output in both orders.
        for (size_t i = 0; i + 1 < be.size(); i += 2)
            std::swap(be[i], be[i + 1]);
        EXPECT_EQ(utf16ToUtf8(be, true), c.utf8) << c.what;
    }
}

TEST(DisplayRule, Utf8FirstMacRomanSecond)
{
    EXPECT_EQ(displayText("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(displayText("caf\x8E"), "caf\xC3\xA9");
    EXPECT_EQ(toUtf8("\x8E", TextEncoding::MacRoman), "\xC3\xA9");
    EXPECT_EQ(fromUtf8("\xC3\xA9", TextEncoding::MacRoman), "\x8E");
    EXPECT_EQ(fromUtf8("\xC3\xA9", TextEncoding::Utf8), "\xC3\xA9");
}

TEST(LetterCase, CompareIgnoringCaseAndListingOrder)
{
    EXPECT_TRUE(equalIgnoringCase("Bob", "bOB"));
    EXPECT_TRUE(equalIgnoringCase("\xC3\x89lodie", "\xC3\xA9LODIE"));  // É / é
    EXPECT_FALSE(equalIgnoringCase("Bob", "Bobby"));
    EXPECT_LT(compareIgnoringCase("apple", "Banana"), 0);
    EXPECT_TRUE(listingLess("apple", "Banana"));
    // "Bob" and "bob" fold equal; bytes then decide, 'B' (0x42) before 'b' (0x62).
    EXPECT_TRUE(listingLess("Bob", "bob"));  // tie broken by bytes
    EXPECT_FALSE(listingLess("bob", "Bob"));
    EXPECT_FALSE(listingLess("x", "x"));
    // Letters fold down: "_" (0x5F) sorts before "A" as before "a".
    EXPECT_LT(compareIgnoringCase("_b", "Ab"), 0);
    EXPECT_GT(compareIgnoringCase("Ab", "_b"), 0);
    // ASCII against a character beyond it, at the same place.
    EXPECT_LT(compareIgnoringCase("Zz", "Z\xC3\xA9"), 0);
    // É folds to é, whose first byte exceeds the 'e' that "ETE" folds to.
    EXPECT_GT(compareIgnoringCase("\xC3\x89t\xC3\xA9", "ETE"), 0);
    EXPECT_EQ(foldCaseUtf8("\xC5\x92UVRE"), "\xC5\x93uvre");  // Œ
}

}  // namespace
}  // namespace qor
