/*
 * Pins the 692-byte stored options record and the option set files built from it. sampleOption
 * gives every field its own value, and goldenBytes lays out the exact bytes convertToPCRec must
 * produce for that record, so one test checks writing byte by byte and another checks reading
 * back, after resetting the values the record does not keep. Further cases poke single bytes into
 * an all-zero record to pin each reading rule. The remaining tests use SetSite to drive
 * CustomOptionsFiles and CustomOptionsFilesList over ".db" files under CustomOptions3/, covering
 * record counts, appends, removals, sort order, alerts and the "# Standard Options" set, which
 * refuses changes.
 */
#include "sets/CustomOptionsFiles.h"
#include "sets/SetsTestSupport.h"

#include "display/StandardOptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <unistd.h>

namespace qor {
namespace {

using testing_sets::modeOf;
using testing_sets::SetSite;

// Every field of the options record with a value of its own.
OptionFileRec sampleOption()
{
    // Distinct values make a field written at the wrong offset show up in GoldenBytes. The alphas
    // and jnk1 get non-default values so the read-back test can show that they are dropped.
    OptionFileRec r;
    r.name = "Fast \x8E"; // Mac OS Roman é
    OptionsRecord& o = r.options;
    o.lowSpeed = 101;
    o.highSpeed = 2002;
    o.speed = 303;
    o.speechSpeed = 7;
    o.timer = 125;
    o.unit = 2;
    o.windowX = -12;
    o.windowY = 34;
    o.windowWidth = 800;
    o.windowHeight = 600;
    o.burst = {3, 17};
    o.delay = {1100, 9, 1200, 1300, 1400, 1500, 1600, 1, 1, 0, 1, 1, 0, 1};
    o.font.fontColor = {1, 2, 3, 4};
    o.font.backgroundColor = {65535, 65534, 65533, 9};
    o.font.highlightBackgroundColor = {10, 11, 12, 13};
    o.font.highlightFontColor = {20, 21, 22, 23};
    o.font.margin = 480;
    o.font.style = 1 | 2 | 8;
    o.font.size = 36;
    o.font.fontName = "Georgia";
    o.displayMode = {4, 8, 3, 1};
    o.hideProgress = 1;
    o.hideControls = 0;
    o.jnk1 = 5;
    return r;
}

// The stored bytes of sampleOption(), field by field: offset and the
// little-endian bytes found there. Everything else is zero.
std::string goldenBytes()
{
    // Each put or i32 call below overwrites one field of 692 zeros. Any offset not named here must
    // come out of convertToPCRec as zero.
    std::string g(692, '\0');
    auto put = [&](size_t off, std::string_view bytes) { g.replace(off, bytes.size(), bytes); };
    // Writes the unsigned form of v low byte first, so windowX -12 becomes the two's-complement
    // bytes F4 FF FF FF.
    auto i32 = [&](size_t off, int32_t v) {
        for (int i = 0; i < 4; ++i)
            g[off + i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    };
    put(0, "Fast \x8E");
    // 303 is the speed from sampleOption, so the speed sits at offset 84, just after the 84-byte
    // name field.
    i32(84, 303);
    // Only red, green and blue of backgroundColor are stored; its alpha of 9 has no slot.
    i32(92, 65535), i32(96, 65534), i32(100, 65533);
    i32(108, 4), i32(112, 3), i32(116, 3); // the copies of mode and modeOptNum
    i32(120, 3);
    // lowSpeed 101, highSpeed 2002 and unit 2, in that order.
    i32(132, 101), i32(136, 2002), i32(140, 2);
    i32(144, 1), i32(148, 1100), i32(152, 9);
    i32(156, 0), i32(160, 1200);
    i32(164, 1), i32(168, 1300), i32(172, 1);
    put(176, "Georgia");
    i32(260, 1), i32(264, 2), i32(268, 3);
    // font.style 1|2|8 (11) is spread over several fields: 3 at 288 for bit 1, 0 at 292 because
    // bit 4 is clear, 1 at 296 for bit 8, and byte 414 for bit 2.
    i32(288, 3), i32(292, 0), i32(296, 1); // bold, no bit 4, bit 8
    i32(300, 36);
    i32(308, -12), i32(312, 34), i32(316, 800), i32(320, 600), i32(324, 480);
    g[328] = 0;                                   // progress hidden
    g[329] = 1;                                   // controls shown
    // The timer of 125 is stored as 125 / 60 = 2 minutes and 125 % 60 = 5 seconds, each a 16-bit
    // little-endian value.
    put(330, std::string("\x02\x00\x05\x00", 4)); // 2 minutes 5 seconds
    g[414] = 1;                                   // style bit 2
    // displayMode {4, 8, 3, 1}: the first three values go here, and the last one is the single
    // byte at 428.
    i32(416, 4), i32(420, 8), i32(424, 3);
    g[428] = 1;
    i32(436, 10), i32(440, 11), i32(444, 12);
    i32(452, 20), i32(456, 21), i32(460, 22);
    // Each delay value stored here has a 32-bit flag word before it, in the same pattern as
    // offsets 144 to 172.
    i32(464, 1), i32(468, 1400), i32(472, 0), i32(476, 1500), i32(480, 1), i32(484, 1600);
    // burst {3, 17} is split: the 3 is at offset 120 and the 17 is here.
    i32(488, 17);
    // speechSpeed 7. Every byte after it, up to 692, stays zero.
    i32(552, 7);
    return g;
}

TEST(StoredOptionRecord, GoldenBytes)
{
    std::string stored = CustomOptionsFiles::convertToPCRec(sampleOption());
    ASSERT_EQ(stored.size(), 692u);
    std::string golden = goldenBytes();
    // Comparing byte by byte makes a failure report the first wrong offset instead of two 692-byte
    // strings.
    for (size_t i = 0; i < 692; ++i)
        ASSERT_EQ(uint8_t(stored[i]), uint8_t(golden[i])) << "offset " << i;
}

TEST(StoredOptionRecord, EveryFieldReadsBack)
{
    OptionFileRec back;
    ASSERT_TRUE(CustomOptionsFiles::convertFromPCRec(goldenBytes(), back));
    // The record has no slot for alpha or jnk1, so reading gives 65535 and 0 whatever was written.
    OptionFileRec want = sampleOption();
    // What the file does not keep: the alphas (65535) and jnk1.
    for (QorColor* c : {&want.options.font.fontColor, &want.options.font.backgroundColor,
                        &want.options.font.highlightBackgroundColor, &want.options.font.highlightFontColor})
        c->alpha = 65535;
    want.options.jnk1 = 0;
    EXPECT_EQ(back.name, want.name);
    // Compares the whole record with operator==, then spot-checks the fields whose storage is
    // transformed: the split timer, the inverted flags and the scattered style bits.
    EXPECT_TRUE(back.options == want.options);
    EXPECT_EQ(back.options.timer, 125u);
    EXPECT_EQ(back.options.hideProgress, 1);
    EXPECT_EQ(back.options.hideControls, 0);
    EXPECT_EQ(back.options.font.style, 1 | 2 | 8);
    EXPECT_EQ(back.options.font.highlightFontColor.alpha, 65535);
}

TEST(StoredOptionRecord, ReadingRules)
{
    // Each case writes bytes at one offset of an otherwise zero record and checks one field.
    struct Case {
        const char* what;
        size_t off;
        std::string bytes;
        std::function<bool(const OptionsRecord&)> check;
    };
    // Traces: 01 01 at 144 still gives flag 1, because only the low byte counts. Minutes 1 with
    // seconds -1 give 60 - 1 = 59. Minutes -1 give -60, which reads as no timer. At 292 the value
    // 0x200 counts as set. 0x80 at 428 counts as set. Bytes 1 1 at 328 invert to both hide flags
    // 0.
    const std::vector<Case> cases = {
        {"flag from the low byte", 144, std::string("\x01\x01\x00\x00", 4),
         [](const OptionsRecord& o) { return o.delay.bLongWordDelay == 1; }},
        {"unit from the low 16 bits", 140, std::string("\x01\x00\x07\x00", 4),
         [](const OptionsRecord& o) { return o.unit == 1; }},
        {"timer minutes and seconds signed", 330, std::string("\x01\x00\xFF\xFF", 4),
         [](const OptionsRecord& o) { return o.timer == 59; }},
        {"a negative timer is none", 330, std::string("\xFF\xFF\x00\x00", 4),
         [](const OptionsRecord& o) { return o.timer == 0; }},
        {"bold only when 3", 288, std::string("\x01\x00\x00\x00", 4),
         [](const OptionsRecord& o) { return o.font.style == 0; }},
        {"bit 4 from any non-zero", 292, std::string("\x00\x02\x00\x00", 4),
         [](const OptionsRecord& o) { return o.font.style == 4; }},
        {"combine from any non-zero byte", 428, std::string("\x80", 1),
         [](const OptionsRecord& o) { return o.displayMode.modeOptCombineRes == 1; }},
        {"the copies are not read", 108, std::string("\x09", 1),
         [](const OptionsRecord& o) { return o.displayMode.mode == 0; }},
        {"shown flags invert", 328, std::string("\x01\x01", 2),
         [](const OptionsRecord& o) { return o.hideProgress == 0 && o.hideControls == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string stored(692, '\0');
        stored.replace(c.off, c.bytes.size(), c.bytes);
        OptionFileRec r;
        ASSERT_TRUE(CustomOptionsFiles::convertFromPCRec(stored, r));
        EXPECT_TRUE(c.check(r.options));
    }
    OptionFileRec r;
    // A record one byte short is refused, and convertFromPCRec returns false.
    EXPECT_FALSE(CustomOptionsFiles::convertFromPCRec(std::string(691, 'x'), r));
}

TEST(StoredOptionRecord, LongNamesAreCutInsideTheirFields)
{
    OptionFileRec r;
    r.name = std::string(100, 'n');
    r.options.font.fontName = std::string(200, 'f');
    std::string stored = CustomOptionsFiles::convertToPCRec(r);
    // A name keeps at most 63 bytes in its 84-byte field, and the rest is zero. A font name keeps
    // 79 bytes plus a terminator in its 80-byte field.
    EXPECT_EQ(stored.substr(0, 84), std::string(63, 'n') + std::string(21, '\0'));
    EXPECT_EQ(stored.substr(176, 80), std::string(79, 'f') + '\0');
    // A record from elsewhere with no terminator in its fields.
    std::string foreign(692, 'z');
    OptionFileRec back;
    // With no terminator at all, reading stops at the same 63- and 79-byte limits.
    ASSERT_TRUE(CustomOptionsFiles::convertFromPCRec(foreign, back));
    EXPECT_EQ(back.name, std::string(63, 'z'));
    EXPECT_EQ(back.options.font.fontName, std::string(79, 'z'));
}

TEST(StoredOptionRecord, FontNamesOfTheOtherPlatform)
{
    struct Case {
        const char* stored;
        bool bold;
        const char* loaded;
    };
    // On reading, three space-separated names become the listed PostScript-style names, and a bold
    // byte of 3 at 288 picks the bold form. Any other name passes through unchanged, including a
    // different-case spelling and a bold "Arial Black".
    const Case cases[] = {
        {"Times New Roman", false, "TimesNewRomanPSMT"},
        {"Times New Roman", true, "TimesNewRomanPS-BoldMT"},
        {"Arial", false, "ArialMT"},
        {"Arial", true, "Arial-BoldMT"},
        {"Courier New", false, "CourierNewPSMT"},
        {"Courier New", true, "CourierNewPS-BoldMT"},
        {"Arial Black", true, "Arial Black"},
        {"arial", false, "arial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string stored(692, '\0');
        stored.replace(176, std::strlen(c.stored), c.stored);
        if (c.bold)
            stored[288] = 3;
        OptionFileRec r;
        // The return value is ignored here; only the name mapping and the bold bit are checked.
        CustomOptionsFiles::convertFromPCRec(stored, r);
        EXPECT_EQ(r.options.font.fontName, c.loaded);
        EXPECT_EQ(r.options.font.style & 1, c.bold ? 1 : 0);
    }
    // Writing keeps the name as it is.
    OptionFileRec w;
    w.options.font.fontName = "ArialMT";
    // Writing does no reverse mapping: "ArialMT" is stored as given, with its terminator.
    EXPECT_EQ(CustomOptionsFiles::convertToPCRec(w).substr(176, 8), std::string("ArialMT\0", 8));
}

// Stored bytes of a default record with the given name and speed, used to build set files.
std::string storedNamed(const std::string& name, int speed = 300)
{
    OptionFileRec r;
    r.name = name;
    r.options.speed = speed;
    return CustomOptionsFiles::convertToPCRec(r);
}

// An option set file of any bytes lists its whole records, names within
// their field, told nothing, and reading it changes nothing of the site.
TEST(OptionSetFile, RecordCountIsTheSizeOver692AndBadBytesAreReadSafely)
{
    struct Case {
        std::string what;
        std::string bytes;
        int records;
    };
    const std::string data = storedNamed("one") + storedNamed("two");
    std::vector<Case> cases;
    // Sizes on both sides of record boundaries. Bytes past the data are 0x55, and a part record is
    // not counted: 1383 / 692 gives 1.
    for (size_t size : {0, 1, 691, 692, 1383, 1384}) {
        std::string b = data;
        b.resize(size, '\x55');
        cases.push_back({std::to_string(size) + " bytes", b, static_cast<int>(size / 692)});
    }
    cases.push_back({"every byte 0xFF", std::string(692, '\xff'), 1});
    cases.push_back({"an unterminated name", std::string(64, 'n') + data.substr(64), 2});
    cases.push_back({"a name that climbs out", storedNamed("../../Users/Ann/prefs"), 1});
    cases.push_back({"a name in UTF-16", std::string("O\0n\0e\0\0\0", 8) + data.substr(8, 684), 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSite s;
        s.file("CustomOptions3/Set.db", c.bytes);
        s.file("CustomOptions3/Other.db", data);
        // A snapshot of the tree, so the test can show that listing a set writes nothing.
        const std::string before = treeListing(s.external);
        CustomOptionsFilesList list("set", s.external);
        EXPECT_EQ(list.count(), c.records);
        EXPECT_EQ(list.loadStatus(), fs::kNoErr);
        for (int i = 0; i < list.count(); ++i) {
            const std::string& name = list.optionFileRecFromIndex(i)->name; // as stored
            EXPECT_LT(name.size(), kOptionNameField);
            EXPECT_EQ(name.find('\0'), std::string::npos);
            OptionsRecord applied = list.optionFileRecFromIndex(i)->options;
            // The first call may change the copy; the second must then return true.
            validateOptions(applied);
            EXPECT_TRUE(validateOptions(applied)) << "valid once validated";
        }
        EXPECT_TRUE(s.alerts.shown.empty());
        EXPECT_EQ(treeListing(s.external), before);
    }
}

TEST(OptionSetFile, AnAddToAPartFileStartsAtTheLastWholeRecord)
{
    SetSite s;
    // The 691 trailing bytes are one short of a record, so the add writes the new record at 692
    // over them and the file ends at 1384.
    std::string data = storedNamed("one") + std::string(691, '\x55');
    s.file("CustomOptions3/Set.db", data);
    OptionsRecord current;
    StandardOptions::defaultWindowOptions(current);
    CustomOptionsFiles files(s.external);
    ASSERT_EQ(files.addOption("two", "Set", current), fs::kNoErr);
    std::string after = s.read("CustomOptions3/Set.db");
    ASSERT_EQ(after.size(), 1384u);
    EXPECT_EQ(after.substr(0, 692), storedNamed("one"));
    EXPECT_EQ(CustomOptionsFiles::storedName(after.substr(692)), "two");
    // The rewritten file must have mode 0666.
    EXPECT_EQ(modeOf(s.path("CustomOptions3/Set.db")), 0666u);
    CustomOptionsFilesList list("Set", s.external);
    ASSERT_EQ(list.count(), 2);
    // The expected options go through a write and a read, so only what the record keeps is
    // compared.
    EXPECT_TRUE(list.optionFileRecFromIndex(1)->options == [&] {
        OptionFileRec r;
        CustomOptionsFiles::convertFromPCRec(CustomOptionsFiles::convertToPCRec({"two", current}), r);
        return r.options;
    }());
}

TEST(OptionSetFile, AddComparesTheNameAsStored)
{
    SetSite s;
    s.file("CustomOptions3/Set.db", storedNamed(std::string(63, 'a')));
    CustomOptionsFiles files(s.external);
    OptionsRecord current;
    // Cut to 63 bytes, the name is the one stored.
    EXPECT_EQ(files.addOption(std::string(70, 'a'), "Set", current), fs::kDuplicateName);
    EXPECT_EQ(s.read("CustomOptions3/Set.db").size(), 692u);
    // Name comparison is case-sensitive, so 63 'A's are a new option.
    EXPECT_EQ(files.addOption(std::string(63, 'A'), "Set", current), fs::kNoErr); // case counts
    // Each of the next calls is refused before anything is written, so only the one append above
    // grows the file, to 1384 bytes.
    EXPECT_EQ(files.addOption("", "Set", current), fs::kBadName);
    EXPECT_EQ(files.addOption("snow \xE2\x98\x83", "Set", current), fs::kBadName);
    EXPECT_EQ(files.addOption("x", "Missing", current), fs::kFileNotFound);
    EXPECT_EQ(files.addOption("x", "../Users/x", current), fs::kBadName);
    EXPECT_EQ(s.read("CustomOptions3/Set.db").size(), 1384u);
}

TEST(OptionSetFile, ShippedSetsRefuseChanges)
{
    SetSite s;
    s.file("CustomOptions3/# Standard Options.db", storedNamed("Normal"));
    CustomOptionsFiles files(s.external);
    OptionsRecord current;
    // Each change path is refused with kAccessDenied, and the file bytes stay exactly as they
    // were.
    EXPECT_EQ(files.addOption("Mine", "# Standard Options", current), fs::kAccessDenied);
    EXPECT_EQ(files.removeOption("Normal", "# Standard Options"), fs::kAccessDenied);
    EXPECT_EQ(files.removeOptionsSet("# Standard Options"), fs::kAccessDenied);
    CustomOptionsFilesList list("# Standard Options", s.external);
    EXPECT_EQ(list.removeOptionAtIndex(0), fs::kAccessDenied);
    EXPECT_EQ(s.read("CustomOptions3/# Standard Options.db"), storedNamed("Normal"));
}

TEST(OptionSetFile, RemoveRewritesTheOtherRecordsAsStoredInNameOrder)
{
    SetSite s;
    // Records appended out of name order; one carries bytes a re-encoding
    // would drop (a filler byte), and a part record trails.
    std::string odd = storedNamed("beta");
    // Byte 295 lies in a field that the writer sets to zero, so the expected result shows that
    // removal copies the stored records as they are.
    odd[300 - 5] = '\x7F';
    // "tail" is a part record; removal drops it.
    std::string data = storedNamed("delta") + odd + storedNamed("Alpha") + storedNamed("gamma") + "tail";
    s.file("CustomOptions3/Set.db", data);
    s.file("CustomOptions3/Other.db", storedNamed("delta"));
    CustomOptionsFiles files(s.external);
    int calls = 0;
    // The hook lambda captures nothing, so it reaches the counter through a static pointer.
    static int* hookCalls;
    hookCalls = &calls;
    fs::setAtomicWriteHookForTesting([](const std::string&) { ++*hookCalls; });
    EXPECT_EQ(files.removeOption("delta", "set"), fs::kNoErr);
    fs::setAtomicWriteHookForTesting(nullptr);
    // The whole removal is one atomic write.
    EXPECT_EQ(calls, 1);
    // "set" finds Set.db despite the case. "delta" is gone, and the others come back sorted by
    // bytes, with "Alpha" first because 'A' is 0x41.
    EXPECT_EQ(s.read("CustomOptions3/Set.db"), storedNamed("Alpha") + odd + storedNamed("gamma"));
    EXPECT_EQ(s.read("CustomOptions3/Other.db"), storedNamed("delta"));
    // An option that is not there changes nothing.
    EXPECT_EQ(files.removeOption("omega", "Set"), fs::kNoErr);
    // Removing a missing option succeeds and leaves the 3 records in place.
    EXPECT_EQ(s.read("CustomOptions3/Set.db").size(), 3 * 692u);
}

TEST(OptionSetFile, ListIsSortedByUnsignedBytes)
{
    SetSite s;
    // Sorting compares unsigned bytes. 'B' (0x42) comes before 'a' (0x61), "a" before "ab", and
    // the name starting with byte 0x8E sorts last; as a signed char it would sort first.
    s.file("CustomOptions3/Set.db", storedNamed("b") +
                                        storedNamed("\x8E"
                                                    "t") +
                                        storedNamed("ab") + storedNamed("B") + storedNamed("a"));
    CustomOptionsFilesList list("Set", s.external);
    ASSERT_EQ(list.count(), 5);
    std::vector<std::string> names;
    for (int i = 0; i < list.count(); ++i)
        names.push_back(list.getCString(i, 64));
    EXPECT_EQ(names, (std::vector<std::string>{"B", "a", "ab", "b",
                                               "\x8E"
                                               "t"}));
    // stringAtIndex gives the name converted to UTF-8, and indexOfEqualString matches that form.
    // getCString keeps the stored bytes.
    EXPECT_EQ(list.stringAtIndex(4), "\xC3\xA9t");
    EXPECT_EQ(list.indexOfEqualString("\xC3\xA9t"), 4);
    // Matching is exact and case-sensitive; no match gives -1.
    EXPECT_EQ(list.indexOfEqualString("A"), -1);
    // A buffer size of 2 cuts "ab" to one byte plus its terminator.
    EXPECT_EQ(list.getCString(2, 2), "a");
    // An index one past the last record gives nullptr.
    EXPECT_EQ(list.optionFileRecFromIndex(5), nullptr);
}

TEST(OptionSetFile, MissingAndUnreadableFilesAreReported)
{
    SetSite s;
    CustomOptionsFilesList missing("Nowhere", s.external);
    EXPECT_EQ(missing.count(), 0);
    // A missing set raises one alert that names it.
    EXPECT_EQ(s.alertTexts(),
              std::vector<std::string>{"The Custom Option file \"Nowhere\" could not be found"});
    // A file that cannot be read (here: larger than any set) is the
    // file error, not a missing set.
    s.file("CustomOptions3/Huge.db");
    // truncate extends the file past kMaxOptionSetBytes, so loading fails with kMemFull instead of
    // a missing-set alert.
    ASSERT_EQ(::truncate(s.path("CustomOptions3/Huge.db").c_str(), off_t(kMaxOptionSetBytes) + 2 * 692), 0);
    CustomOptionsFilesList huge("Huge", s.external);
    EXPECT_EQ(huge.count(), 0);
    EXPECT_EQ(huge.loadStatus(), fs::kMemFull);
    ASSERT_EQ(s.alerts.shown.size(), 2u);
    EXPECT_EQ(s.alerts.shown[1].message, "The file could not be opened.");
    // Passing false as the third argument suppresses alerts, so the count stays at 2.
    CustomOptionsFilesList quiet("Nowhere", s.external, false);
    EXPECT_EQ(s.alerts.shown.size(), 2u);
}

TEST(OptionSetFile, FetchForARun)
{
    SetSite s;
    OptionFileRec fast;
    fast.name = "Fast";
    fast.options.speed = 600;
    fast.options.windowWidth = 640;
    fast.options.windowHeight = 480;
    std::string data = storedNamed("Slow", 150) + CustomOptionsFiles::convertToPCRec(fast);
    s.file("CustomOptions3/# Standard Options.db", data);
    s.file("CustomOptions3/Copy.db", data);
    s.file("CustomOptions3/Empty.db");
    CustomOptionsFiles files(s.external);

    OptionFileRec out;
    ASSERT_TRUE(files.getOptions(out, "# Standard Options", "Fast"));
    EXPECT_EQ(out.options.speed, 600);
    // Read from "# Standard Options", the window width and height become 0x7FFFFFFF whatever was
    // stored. Read from a copy, they stay 640 and 480.
    EXPECT_EQ(out.options.windowWidth, 0x7FFFFFFF);
    EXPECT_EQ(out.options.windowHeight, 0x7FFFFFFF);
    ASSERT_TRUE(files.getOptions(out, "copy", "Fast"));
    EXPECT_EQ(out.options.windowWidth, 640);
    EXPECT_EQ(out.options.windowHeight, 480);
    // An unknown option name falls back to the first record in sorted order. "Fast" sorts before
    // "Slow" even though it is stored second.
    ASSERT_TRUE(files.getOptions(out, "Copy", "Unknown")); // the first option
    EXPECT_EQ(out.name, "Fast");

    out.options.speed = 42;
    // Both failures leave out untouched and raise no alert.
    EXPECT_FALSE(files.getOptions(out, "Empty", "Fast"));
    EXPECT_FALSE(files.getOptions(out, "Missing", "Fast"));
    EXPECT_EQ(out.options.speed, 42);
    EXPECT_TRUE(s.alerts.shown.empty());
}

TEST(OptionSetFile, SetsAreFileKindSets)
{
    SetSite s;
    CustomOptionsFiles files(s.external);
    EXPECT_EQ(files.getParentFolder(), s.path("CustomOptions3/"));
    EXPECT_EQ(files.getFilePath("Fast"), s.path("CustomOptions3/Fast.db"));
    EXPECT_EQ(files.createOptionsSet("Fast"), fs::kNoErr);
    // Set names match files without regard to case, and the path keeps the case used at creation.
    EXPECT_EQ(files.getFilePath("FAST"), s.path("CustomOptions3/Fast.db"));
    EXPECT_EQ(files.createOptionsSet("fast"), fs::kDuplicateName);
    EXPECT_EQ(files.duplicateOptionsSet("fast", "Faster"), fs::kNoErr);
    EXPECT_EQ(files.removeOptionsSet("FAST"), fs::kNoErr);
    EXPECT_FALSE(fs::exists(s.path("CustomOptions3/Fast.db")));
    EXPECT_TRUE(fs::exists(s.path("CustomOptions3/Faster.db")));
}

} // namespace
} // namespace qor
