/*
 * Checks the property-list reader and writer: values built with the PlistValue factories survive
 * an XML file round trip, binary input made with libplist is read, and the loose accessors fall
 * back on missing keys or mismatched types. It also checks the fault paths. An unparsable file is
 * renamed aside to a numbered ".bad" name rather than lost, input with an embedded NUL is refused,
 * and a missing file reports fs::kFileNotFound.
 */
#include "base/PropertyList.h"

#include "base/Files.h"
#include "base/TempFolder.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

namespace qor {
namespace {

PlistValue sample()
{
    PlistValue root = PlistValue::dict();
    // Non-ASCII bytes plus the XML-special characters <, & and double quotes test that the writer
    // escapes them and the reader restores the exact bytes.
    root.set("Name", PlistValue::string("Caf\xC3\xA9 <&> \"reader\""));
    root.set("Count", PlistValue::integer(42));
    root.set("Negative", PlistValue::integer(-7));
    root.set("Big", PlistValue::integer(int64_t(1) << 40));
    root.set("Ratio", PlistValue::real(0.25));
    root.set("Flag", PlistValue::boolean(true));
    root.set("Off", PlistValue::boolean(false));
    // Built with an explicit length of 3 so the leading NUL and the 0xFF byte stay in the data.
    root.set("Blob", PlistValue::data(std::string("\0\x01\xFF", 3)));
    root.set("When", PlistValue::date(86400.0));  // XML dates hold whole seconds
    PlistValue list = PlistValue::array();
    list.append(PlistValue::integer(1));
    list.append(PlistValue::string(""));
    PlistValue inner = PlistValue::dict();
    inner.set("k", PlistValue::integer(0));
    list.append(inner);
    root.set("List", list);
    root.set("Empty", PlistValue::dict());
    return root;
}

TEST(PropertyList, XmlFileRoundTrip)
{
    TempFolder dir;
    PlistValue v = sample();
    ASSERT_EQ(writePlistFile(dir / "prefs", v), 0);
    PlistValue back;
    ASSERT_EQ(readPlistFile(dir / "prefs", back), 0);
    EXPECT_EQ(back, v);
    EXPECT_EQ(back.find("Negative")->toInt(), -7);
    EXPECT_EQ(back.find("Name")->toString(), "Caf\xC3\xA9 <&> \"reader\"");
}

TEST(PropertyList, ReadsBinary)
{
    plist_t d = plist_new_dict();
    plist_dict_set_item(d, "Speed", plist_new_uint(300));
    plist_dict_set_item(d, "Voice", plist_new_string("en"));
    char* bin = nullptr;
    uint32_t len = 0;
    // The binary form is made by libplist directly, so parsePlist must accept binary input as well
    // as the XML that writePlistFile produces.
    plist_to_bin(d, &bin, &len);
    std::string bytes(bin, len);
    free(bin);
    plist_free(d);
    PlistValue v;
    ASSERT_TRUE(parsePlist(bytes, v));
    EXPECT_EQ(v.find("Speed")->toInt(), 300);
    EXPECT_EQ(v.find("Voice")->toString(), "en");
}

TEST(PropertyList, LooseReadersAndMissingKeys)
{
    PlistValue v = sample();
    // find answers nullptr both for an absent key and, below, when called on a value that is not a
    // dictionary.
    EXPECT_EQ(v.find("missing"), nullptr);
    // The readers convert between compatible kinds: a true boolean reads as 1, and a nonzero
    // integer reads as true.
    EXPECT_EQ(v.find("Flag")->toInt(), 1);
    EXPECT_TRUE(v.find("Count")->toBool());
    // A kind with no conversion, such as a string read as an integer, yields the fallback passed
    // in.
    EXPECT_EQ(v.find("Name")->toInt(99), 99);
    EXPECT_EQ(v.find("Ratio")->toString("none"), "none");
    EXPECT_TRUE(v.find("Count")->items().empty());
    EXPECT_EQ(PlistValue::integer(3).find("x"), nullptr);
}

TEST(PropertyList, UnparsableFileIsMovedAsideNotLost)
{
    TempFolder dir;
    std::string f = dir / "globalConfig";
    ASSERT_EQ(fs::writeFileAtomic(f, "<?xml version=\"1.0\"?><plist><dict><key>x"), 0);
    PlistValue v;
    // The damaged file no longer sits at its own path, so the next save starts fresh.
    EXPECT_EQ(readPlistFile(f, v), kPlistUnreadable);
    EXPECT_FALSE(fs::exists(f));
    std::string kept;
    ASSERT_EQ(fs::readFile(f + ".bad", kept, 1024), 0);
    EXPECT_EQ(kept, "<?xml version=\"1.0\"?><plist><dict><key>x");

    // A second damaged file never replaces the first copy.
    ASSERT_EQ(fs::writeFileAtomic(f, "second"), 0);
    std::string movedTo;
    // The optional third argument reports where the file went; with ".bad" taken, the second copy
    // goes to ".bad.2".
    EXPECT_EQ(readPlistFile(f, v, &movedTo), kPlistUnreadable);
    EXPECT_EQ(movedTo, f + ".bad.2");
    ASSERT_EQ(fs::readFile(f + ".bad", kept, 1024), 0);
    EXPECT_EQ(kept, "<?xml version=\"1.0\"?><plist><dict><key>x");
    ASSERT_EQ(fs::readFile(f + ".bad.2", kept, 1024), 0);
    EXPECT_EQ(kept, "second");
}

TEST(PropertyList, EmbeddedNulIsRefusedNotFatal)
{
    // Strings with a NUL stop the underlying library; such files are
    // refused (and so moved aside) instead.
    PlistValue v;
    std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Name</key><string>a";
    EXPECT_FALSE(parsePlist(xml + std::string("\0b", 2) + "</string></dict></plist>", v));
    // A NUL spelled as a numeric character reference, in hex or in decimal with leading zeros, is
    // refused like a raw NUL byte.
    EXPECT_FALSE(parsePlist(xml + "&#x0;b</string></dict></plist>", v));
    EXPECT_FALSE(parsePlist(xml + "&#000;b</string></dict></plist>", v));
    // Other character references still decode, so only the NUL case is rejected.
    EXPECT_TRUE(parsePlist(xml + "&#65;b</string></dict></plist>", v));
    EXPECT_EQ(v.find("Name")->toString(), "aAb");

    plist_t d = plist_new_dict();
    plist_dict_set_item(d, "Name", plist_new_string("abc"));
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(d, &bin, &len);
    std::string bytes(bin, len);
    free(bin);
    plist_free(d);
    ASSERT_TRUE(parsePlist(bytes, v));
    size_t at = bytes.find("abc");
    ASSERT_NE(at, std::string::npos);
    // Overwriting the middle byte of the stored string plants a NUL inside a binary string object.
    bytes[at + 1] = '\0';
    EXPECT_FALSE(parsePlist(bytes, v));
    EXPECT_FALSE(parsePlist(bytes.substr(0, bytes.size() - 5), v));  // a cut trailer
}

TEST(PropertyList, MissingFileIsNotAnError)
{
    TempFolder dir;
    PlistValue v;
    // Unlike an unparsable file, a missing file is not moved anywhere and leaves the value null.
    EXPECT_EQ(readPlistFile(dir / "none", v), fs::kFileNotFound);
    EXPECT_TRUE(v.isNull());
    // Empty input and arbitrary text both fail to parse rather than yielding an empty value.
    EXPECT_FALSE(parsePlist("", v));
    EXPECT_FALSE(parsePlist("not a plist at all", v));
}

}  // namespace
}  // namespace qor
