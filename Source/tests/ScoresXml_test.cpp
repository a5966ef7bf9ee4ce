/*
 * Checks the quick score-file reader against the general property-list reader. generalRead turns
 * bytes into scores the way the library path does, and file and dictWith build score files around
 * chosen items. The first test writes real files through ScoresList and compares the quick read,
 * the general read and the list's own read. The second runs a table of hand-made files, each
 * expected to be either read by the quick pass or declined. Whenever the quick pass reads a file,
 * its scores must equal the general reader's.
 */
#include "tests/ScoresXml.h"

#include "base/Files.h"
#include "base/PropertyList.h"
#include "base/TempFolder.h"
#include "tests/ScoresList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qor {
namespace {

// The scores the property-list reader gives for the bytes; nothing when
// they do not parse.
std::optional<std::vector<ScoreRecord>> generalRead(const std::string& bytes)
{
    PlistValue root;
    // A parse failure gives nullopt rather than an empty list, so a test can tell unparsable bytes
    // from a file with no scores.
    if (!parsePlist(bytes, root))
        return std::nullopt;
    std::vector<ScoreRecord> out;
    // A root without the Scores key yields an empty vector, not nullopt. Items that scoreFromPlist
    // rejects are skipped, so the result can be shorter than the array.
    if (const PlistValue* array = root.find(scorekey::kScores))
        for (const PlistValue& item : array->items()) {
            ScoreRecord r;
            if (scoreFromPlist(item, r))
                out.push_back(r);
        }
    return out;
}

// file() wraps items between kHead and kTail, so cases built with it differ from a store file only
// in their items or in bytes appended after the end.
const char* kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                    "<plist version=\"1.0\">\n<dict>\n\t<key>Scores</key>\n\t<array>\n";
const char* kTail = "\t</array>\n</dict>\n</plist>\n";

std::string file(const std::string& items)
{
    return kHead + items + kTail;
}

// A score dictionary with one value put in place of the usual speed.
std::string dictWith(const std::string& speedValue, const std::string& extra = {})
{
    // Every key but SpeedValue is fixed, so a case varies only the speed's value and whatever
    // extra keys follow it. Extra lands after SpeedValue inside the same dictionary, so repeating
    // SpeedValue there makes a key given twice.
    return "<dict><key>Name</key><string>Level 03 Story 2</string><key>NormalMode</key><true/>"
           "<key>PercentComp</key><integer>80</integer><key>Seconds</key><real>700000000.25</real>"
           "<key>SetName</key><string># Set</string><key>SpeedValue</key>" +
           speedValue + extra + "</dict>";
}

// What the store writes is read in the quick pass, as the library reads it.
TEST(ScoresXml, TheStoresOwnFilesAreReadQuicklyAndAlike)
{
    TempFolder dir;
    const std::string path = dir / "Testres3m.db";
    // The second record holds text that XML must escape (&, <, > and quotes) and negative values.
    // The third holds 2147483647, the largest int32, and a double with no short decimal form.
    std::vector<ScoreRecord> scores = {
        {312, 80, 700000000.25, "Level 03 Story 2", "# Comprehension Test Set 1", {}, {}, true},
        {-7, -1, 0.1, "Caf\x8E & <Bar> \"q\"", "S", "Set;One", "Two Words", false},
        {2147483647, 100, 1e9 / 3, std::string(79, 'x'), "", "", "", true},
    };
    ScoresList list(path);
    ASSERT_TRUE(list.addScores(scores));
    std::string bytes;
    // Reads at most 1 MiB (1 << 20 bytes), far above what these three records take.
    fs::readFile(path, bytes, 1 << 20);
    std::vector<ScoreRecord> quick;
    const std::optional<std::vector<ScoreRecord>> general = generalRead(bytes);
    ASSERT_TRUE(general);
    // The general reader must give back exactly what was written before the quick pass is judged
    // against it.
    EXPECT_EQ(*general, scores);
    // The name with "&" is written with entities: the quick pass declines
    // and the library reads it.
    EXPECT_FALSE(readScoresXml(bytes, quick));
    // ScoresList still answers the written scores, so a file the quick pass declines stays
    // readable through the general path.
    EXPECT_EQ(ScoresList(path).scores(), scores);

    // Dropping the record with the escaped name leaves only text the quick pass accepts; the file
    // is emptied and rewritten so it holds just those two records.
    scores.erase(scores.begin() + 1);
    ASSERT_TRUE(ScoresList(path).removeAllScores());
    ASSERT_TRUE(ScoresList(path).addScores(scores));
    fs::readFile(path, bytes, 1 << 20);
    // Now the quick pass must accept the store's own output and agree with both the written
    // records and the general reader.
    ASSERT_TRUE(readScoresXml(bytes, quick));
    EXPECT_EQ(quick, scores);
    EXPECT_EQ(quick, *generalRead(bytes));
}

// Each case is either read alike or declined, never read otherwise.
TEST(ScoresXml, ReadsOnlyWhatTheLibraryReadsTheSameWay)
{
    // what names the case in failure messages; quick is the expected answer of readScoresXml, not
    // whether the library parses the bytes.
    struct Case {
        const char* what;
        std::string bytes;
        bool quick; // read in the quick pass
    };
    // Passing cases hold values both readers give the same way (an out-of-range or wrongly typed
    // speed reads 0 in both). Failing cases are forms the two could read differently or the quick
    // pass does not handle, such as 010, +5, 0x10, nineteen digits, 1e400 or a denormal.
    const Case cases[] = {
        {"an empty array", file(""), true},
        {"an empty root", "<plist version=\"1.0\"><dict/></plist>", true},
        {"no prolog, an empty dictionary",
         "<plist version=\"1.0\"><dict><key>Scores</key><array><dict/></array></dict></plist>", true},
        {"a negative speed", file(dictWith("<integer>-250</integer>")), true},
        {"a speed given as a real", file(dictWith("<real>312.75</real>")), true},
        {"a speed out of range reads 0", file(dictWith("<integer>4294967296</integer>")), true},
        {"a speed of the wrong type reads 0", file(dictWith("<string>fast</string>")), true},
        {"an unknown key", file(dictWith("<integer>1</integer>", "<key>Extra</key><false/>")), true},
        {"an empty string", file(dictWith("<integer>1</integer>", "<key>PreSetOption</key><string/>")), true},
        {"UTF-8 in a name",
         file(dictWith("<integer>1</integer>", "<key>PreSetOption</key><string>Z\xC3\xBC</string>")), true},
        {"a leading zero is octal to the library", file(dictWith("<integer>010</integer>")), false},
        {"a plus sign", file(dictWith("<integer>+5</integer>")), false},
        {"a hexadecimal number", file(dictWith("<integer>0x10</integer>")), false},
        {"blanks around a number", file(dictWith("<integer> 5</integer>")), false},
        {"an empty number", file(dictWith("<integer></integer>")), false},
        {"nineteen digits", file(dictWith("<integer>1000000000000000000</integer>")), false},
        {"a real beyond the doubles", file(dictWith("<real>1e400</real>")), false},
        {"a denormal real", file(dictWith("<real>1e-310</real>")), false},
        {"nan", file(dictWith("<real>nan</real>")), false},
        {"an entity", file(dictWith("<integer>1</integer>", "<key>Name2</key><string>a&amp;b</string>")),
         false},
        {"a control byte", file(dictWith("<integer>1</integer>", "<key>Name2</key><string>a\rb</string>")),
         false},
        {"invalid UTF-8", file(dictWith("<integer>1</integer>", "<key>Name2</key><string>\xE9</string>")),
         false},
        {"a key given twice",
         file(dictWith("<integer>1</integer>", "<key>SpeedValue</key><integer>2</integer>")), false},
        {"a date",
         file(dictWith("<integer>1</integer>", "<key>Seconds2</key><date>2001-01-01T00:00:00Z</date>")),
         false},
        {"a nested dictionary", file(dictWith("<dict/>")), false},
        {"a comment", file("<!-- note -->" + dictWith("<integer>1</integer>")), false},
        {"CDATA", file(dictWith("<integer>1</integer>", "<key>N</key><string><![CDATA[x]]></string>")),
         false},
        {"an item that is no dictionary", file("<string>x</string>"), false},
        {"another root key", "<plist version=\"1.0\"><dict><key>Other</key><array/></dict></plist>", false},
        {"bytes after the end", file("") + "x", false},
        {"a cut file", file(dictWith("<integer>1</integer>")).substr(0, 300), false},
        {"a doctype with a subset",
         "<!DOCTYPE plist [<!ENTITY a \"b\">]><plist version=\"1.0\"><dict/></plist>", false},
        {"another version", "<plist version=\"2.0\"><dict/></plist>", false},
        {"binary",
         std::string("bplist00\x08\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00"
                     "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x09",
                     42),
         false},
    };
    for (const Case& c : cases) {
        std::vector<ScoreRecord> quick;
        const bool read = readScoresXml(c.bytes, quick);
        EXPECT_EQ(read, c.quick) << c.what;
        // A declined case is not compared with the library, since declining is always allowed;
        // only a quick read must match.
        if (!read)
            continue;
        // Every case the quick pass reads must also parse in the library and give the same scores
        // in the same order.
        const std::optional<std::vector<ScoreRecord>> general = generalRead(c.bytes);
        ASSERT_TRUE(general) << c.what;
        EXPECT_EQ(quick, *general) << c.what;
    }
}

} // namespace
} // namespace qor
