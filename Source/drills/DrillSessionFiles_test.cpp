/*
 * Checks the drill set format byte by byte and the drill list that reads and writes it, through
 * files in a temporary site. DrillSetSite adds a Drills folder under the site's external folder,
 * and header and session build raw records with RecordWriter so tests can plant reserved bytes,
 * missing markers, lying counts and cut files. The cases cover golden bytes and round trips,
 * preservation of uninterpreted bytes, truncated and inconsistent input, case-blind stable
 * sorting, deep duplication, failed and refused saves, and the dependency lists.
 */
#include "drills/DrillSessionFiles.h"

#include "base/Files.h"
#include "base/Record.h"
#include "base/TempFolder.h"
#include "tests/TestsTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace qor {
namespace {

using testing_tests::TestSite;

// file() builds the same "Drills/<set>.db" path the list's path() is expected to produce.
struct DrillSetSite : TestSite {
    DrillSetSite() { fs::makeFolders(external + "Drills"); }
    std::string file(const std::string& set) const { return external + "Drills/" + set + ".db"; }
    void put(const std::string& set, const std::string& bytes) const { fs::writeFileAtomic(file(set), bytes); }
};

// The count is written as given, so tests can plant negative or oversized counts.
std::string header(const std::string& name, int16_t count)
{
    RecordWriter w(Drill::kHeaderSize);
    w.str(0, 81, name);
    w.i16(82, count);
    return w.toString();
}

// marker and speech let a test omit the speech marker; speed type 1 and speed 250 are fixed, and
// unwritten bytes stay zero.
std::string session(const std::string& optionSet, int32_t marker = 99, int32_t speech = 11,
                    const std::string& textSet = "# Warm-Up Drills")
{
    RecordWriter w(DrillSession::kSize);
    w.str(0, 81, textSet);
    w.str(81, 81, "01 Text");
    w.str(162, 81, optionSet);
    w.str(243, 81, "Option");
    w.i32(324, 1);
    w.f64(328, 1.0);
    w.i32(340, 250);
    w.i32(348, marker);
    w.i32(352, speech);
    return w.toString();
}

TEST(DrillSetFile, GoldenBytesOfOneDrillWithOneSession)
{
    Drill d;
    d.name = "Speed Ladder";
    DrillSession s = DrillSession::makeNew("# Phrase Reading Drills", "01 Pictures", "# Standard Options", "Two words");
    s.speedType = 0;
    s.factor = 1.25;
    s.forceToChars = true;
    s.speed = 320;
    s.unit = 2;
    s.speechSpeed = 14;
    d.sessions.push_back(s);
    const std::string bytes = encodeDrillSet({d});
    // One 284-byte header plus one 548-byte session: 832 bytes.
    ASSERT_EQ(bytes.size(), 284u + 548u);
    RecordReader r(bytes);
    EXPECT_EQ(r.str(0, 81), "Speed Ladder");
    EXPECT_EQ(r.u8(80), 0) << "the name is terminated";
    EXPECT_EQ(r.i16(82), 1);
    // A new drill has no rawHeader, so bytes 84 to 283 must come out zero.
    for (size_t i = 84; i < 284; ++i)
        ASSERT_EQ(r.u8(i), 0) << "reserved header byte " << i;
    const size_t o = 284;
    EXPECT_EQ(r.str(o + 0, 81), "# Phrase Reading Drills");
    EXPECT_EQ(r.str(o + 81, 81), "01 Pictures");
    EXPECT_EQ(r.str(o + 162, 81), "# Standard Options");
    EXPECT_EQ(r.str(o + 243, 81), "Two words");
    EXPECT_EQ(r.i32(o + 324), 0);
    // 1.25 as a little-endian IEEE double: 00 00 00 00 00 00 F4 3F.
    const unsigned char factor[8] = {0, 0, 0, 0, 0, 0, 0xF4, 0x3F};
    EXPECT_EQ(std::memcmp(bytes.data() + o + 328, factor, 8), 0);
    EXPECT_EQ(r.u8(o + 336), 1);
    EXPECT_EQ(r.i32(o + 340), 320);
    EXPECT_EQ(r.i32(o + 344), 2);
    EXPECT_EQ(r.i32(o + 348), 99);
    EXPECT_EQ(r.i32(o + 352), 14);
    // makeNew leaves raw empty, so every byte after the speech speed (356 to 547) is zero.
    for (size_t i = o + 356; i < o + 548; ++i)
        ASSERT_EQ(r.u8(i), 0) << "reserved session byte " << i - o;

    auto back = parseDrillSet(bytes);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back[0].sessions.size(), 1u);
    EXPECT_EQ(back[0].sessions[0].factor, 1.25);
    // Decoding and re-encoding must reproduce the record exactly, reserved bytes included.
    EXPECT_EQ(encodeDrillSet(back), bytes) << "what was read writes the same bytes";
}

TEST(DrillSetFile, ReservedBytesAndAMissingSpeechMarker)
{
    // Marker 0 with speech 15: the reader must ignore the 15 and answer 8.
    std::string s = session("A", 0, 15);
    s[400] = '\x7f';  // a reserved byte somebody else wrote
    auto drills = parseDrillSet(header("D", 1) + s);
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].sessions[0].speechSpeed, 8) << "no marker: the speech speed is 8";
    // Setting 15 again and re-encoding must add the marker, so a second read yields 15.
    drills[0].sessions[0].speechSpeed = 15;
    std::string again = encodeDrillSet(drills);
    EXPECT_EQ(again[284 + 400], '\x7f') << "kept on rewrite";
    EXPECT_EQ(parseDrillSet(again)[0].sessions[0].speechSpeed, 15) << "written with the marker";
}

TEST(DrillSetList, ASaveKeepsTheBytesItDoesNotInterpretWithTheirDrill)
{
    DrillSetSite site;
    // Bytes are planted at header offsets 81 and 200, session offsets 337 and 500, and the last
    // header byte (283) of a drill with no sessions.
    std::string zeta = header("zeta", 1);
    zeta[81] = '\x11';   // not interpreted
    zeta[200] = '\x5a';  // reserved
    std::string zetaSession = session("A");
    zetaSession[337] = '\x22';
    zetaSession[500] = '\x33';
    std::string alpha = header("alpha", 0);
    alpha[283] = '\x44';
    site.put("S", zeta + zetaSession + alpha);

    DrillSessionFilesList list("S", site.external);
    // The list sorts alpha to index 0, so the file's first drill, zeta, is at index 1.
    ASSERT_EQ(list.stringAtIndex(1), "zeta");
    DrillSession changed = list.drillAtIndex(1)->sessions[0];
    changed.speed = 400;
    ASSERT_TRUE(list.updateSession(changed, 0, 1));
    ASSERT_TRUE(list.saveToFile());

    const std::string saved = site.read(site.file("S"));
    // Two headers and one session: 284 + 284 + 548 = 1116 bytes.
    ASSERT_EQ(saved.size(), 284u + 284u + 548u);
    EXPECT_EQ(saved[283], '\x44') << "alpha, now first, keeps its reserved byte";
    // zeta's header now starts after alpha's, which has no sessions, at 284.
    const size_t z = 284;
    EXPECT_EQ(saved[z + 81], '\x11');
    EXPECT_EQ(saved[z + 200], '\x5a');
    EXPECT_EQ(saved[z + 284 + 337], '\x22');
    EXPECT_EQ(saved[z + 284 + 500], '\x33');
    EXPECT_EQ(RecordReader(saved).i32(z + 284 + 340), 400) << "the change is saved";
}

TEST(DrillSetFile, CountsThatLieAndFilesCutShort)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<size_t> sessions;  // per drill
        bool complete;
    };
    const std::string two = header("A", 2) + session("x") + session("y");
    // Each case gives the session count expected per drill and whether the parse is complete:
    // cutting two 548-byte sessions 100 bytes short keeps only the first ({1}, false), and a
    // header cut to 84 bytes yields no drill.
    const Case cases[] = {
        {"empty", "", {}, true},
        {"cut after one byte", two.substr(0, 1), {}, false},
        {"a huge count in a header cut after it", header("A", 32767).substr(0, 84), {}, false},
        {"names that climb out of their folders", header("../../Users/Ann", 1) + session("../prefs", 99, 11, "../../Users"),
         {1}, true},
        {"names in UTF-16", header(std::string("D\0r\0i\0l\0l\0", 10), 1) + session("x"), {1}, true},
        {"a count of 0 is followed by the next header", header("A", 0) + header("B", 1) + session("x"), {0, 1}, true},
        {"a negative count reads as 0", header("A", -3) + header("B", 0), {0, 0}, true},
        {"cut inside the second session", two.substr(0, two.size() - 100), {1}, false},
        {"cut inside a header", two + header("B", 1).substr(0, 50), {2}, false},
        {"a count larger than the file", header("A", 30000) + session("x"), {1}, false},
    };
    for (const Case& c : cases) {
        bool complete = true;
        auto drills = parseDrillSet(c.bytes, &complete);
        std::vector<size_t> got;
        for (const auto& d : drills)
            got.push_back(d.sessions.size());
        EXPECT_EQ(got, c.sessions) << c.what;
        EXPECT_EQ(complete, c.complete) << c.what;
        // What is written back says what it holds.
        for (const auto& d : parseDrillSet(encodeDrillSet(drills)))
            EXPECT_EQ(RecordReader(d.rawHeader).i16(82), static_cast<int16_t>(d.sessions.size())) << c.what;

        // Through the list the drill choosers read: what it holds, the
        // reader told when there is no drill at all, and nothing written.
        DrillSetSite site;
        // Names such as "../../Users/Ann" are only data; the planted Users/Ann/prefs and the tree
        // listings check that loading writes nothing anywhere.
        site.put("Bad", c.bytes);
        site.put("Good", two);
        fs::makeFolders(site.external + "Users/Ann");
        fs::writeFileAtomic(site.external + "Users/Ann/prefs", "<plist><dict/></plist>");
        const std::string before = treeListing(site.dir.path());
        DrillSessionFilesList list("Bad", site.external);
        EXPECT_TRUE(list.loaded()) << c.what;
        EXPECT_EQ(list.complete(), c.complete) << c.what;
        EXPECT_EQ(static_cast<size_t>(list.count()), c.sessions.size()) << c.what;
        // With no drills, asking for index 0 must raise exactly one "DrillDataBaseInvalid" alert;
        // otherwise none.
        EXPECT_EQ(list.sessionCountAtIndex(0), c.sessions.empty() ? 0 : static_cast<int>(c.sessions[0])) << c.what;
        EXPECT_EQ(site.alertTexts(), c.sessions.empty() ? std::vector<std::string>{"DrillDataBaseInvalid"}
                                                        : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(treeListing(site.dir.path()), before) << c.what;
    }
    // A name without its terminator ends at its field's last byte.
    std::string h = header("x", 0);
    // 81 'n' bytes with no terminator read back as 80, so the field's last byte is never part of
    // the name.
    std::memset(h.data(), 'n', 81);
    EXPECT_EQ(parseDrillSet(h)[0].name, std::string(80, 'n'));
}

TEST(DrillSetList, SortsIgnoringCaseStablyAndDuplicatesDeeply)
{
    DrillSetSite site;
    // File order beta, Alpha, alpha2, beta, alpha: the equal names Alpha and alpha must keep that
    // order after sorting.
    site.put("S", header("beta", 0) + header("Alpha", 0) + header("alpha2", 1) + session("x") + header("beta", 0)
                      + header("alpha", 0));
    DrillSessionFilesList list("S", site.external);
    std::vector<std::string> names;
    for (int i = 0; i < list.count(); ++i)
        names.push_back(list.stringAtIndex(i));
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "alpha", "alpha2", "beta", "beta"}));
    EXPECT_LT(compareDrillNames("Alpha", "alpha2"), 0);
    EXPECT_EQ(compareDrillNames("Alpha", "alpha"), 0);
    EXPECT_FALSE(drillNameLess("alpha", "Alpha"));

    int index = list.indexOfEqualString("alpha2");
    // "Copy" sorts between alpha2 and beta, so its index is looked up by name after the
    // duplication.
    ASSERT_TRUE(list.duplicateDrillAtIndex(index, "Copy"));
    int copy = list.indexOfEqualString("Copy");
    ASSERT_GE(copy, 0);
    DrillSession changed = list.drillAtIndex(copy)->sessions[0];
    changed.speed = 999;
    ASSERT_TRUE(list.updateSession(changed, 0, copy));
    // Changing the copy's session must leave the source drill's session at 250.
    EXPECT_EQ(list.drillByName("alpha2")->sessions[0].speed, 250) << "the original is untouched";
    EXPECT_EQ(list.drillByName("Copy")->sessions[0].speed, 999);
}

TEST(DrillSetList, CountsAtBadIndexesAndSavesAtomically)
{
    DrillSetSite site;
    site.put("S", header("One", 2) + session("x") + session("y"));
    DrillSessionFilesList list("S", site.external);
    EXPECT_EQ(list.sessionCountAtIndex(0), 2);
    // Index 5 must not fall back to drill 0's count of 2.
    EXPECT_EQ(list.sessionCountAtIndex(5), 0) << "out of range: 0, not the first drill's count";
    EXPECT_EQ(site.alertTexts().back(), "DrillSessionInvalid");
    DrillSessionFilesList none("Missing", site.external);
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(site.alertTexts().back(), "The Drill \"Missing\" was not found.");
    EXPECT_EQ(none.sessionCountAtIndex(0), 0);
    EXPECT_EQ(site.alertTexts().back(), "DrillDataBaseInvalid");
    EXPECT_FALSE(none.saveToFile()) << "a set that does not exist is not created by a save";
    EXPECT_FALSE(fs::exists(site.file("Missing")));

    ASSERT_TRUE(list.removeSessionIndex(0, 0));
    // The name is far longer than 79 bytes and holds a three-byte UTF-8 character, which becomes
    // the single byte expected at offset 5.
    list.addNewDrillFromSession(DrillSession::makeNew("T", "t", "O", "o"), "Zeta \xE2\x80\x94 long name " + std::string(100, 'z'));
    ASSERT_TRUE(list.saveToFile());
    struct stat st {};
    ASSERT_EQ(::stat(site.file("S").c_str(), &st), 0);
    // The saved file must carry mode 0666 as well as the right bytes.
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    DrillSessionFilesList back("S", site.external);
    // "One", now with one session, sorts before the new "Zeta" drill.
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.sessionCountAtIndex(0), 1);
    EXPECT_EQ(back.stringAtIndex(1).size(), 79u) << "names are cut to 79 bytes";
    EXPECT_EQ(back.stringAtIndex(1).substr(0, 7), "Zeta \xD1 ") << "converted to Mac OS Roman";

    // A save that fails before the new file is in place says so, and the
    // set on disk is the one saved before.
    const std::string before = site.read(site.file("S"));
    back.addSession(DrillSession::makeNew("T", "t2", "O", "o"), 0);
    // The hook deletes the temporary file before it is put in place, so the write fails; clearing
    // it afterwards keeps later saves normal.
    fs::setAtomicWriteHookForTesting([](const std::string& temp) { ::unlink(temp.c_str()); });
    const size_t alerts = site.alertTexts().size();
    EXPECT_FALSE(back.saveToFile());
    fs::setAtomicWriteHookForTesting(nullptr);
    EXPECT_EQ(site.alertTexts().size(), alerts + 1) << "the failure is shown";
    // The failed save must leave the earlier file's bytes untouched.
    EXPECT_EQ(site.read(site.file("S")), before);
}

TEST(DrillSetList, NamesThatLeaveTheFolderAndLinksAreRefused)
{
    DrillSetSite site;
    const std::string outside = site.external + "outside.db";
    const std::string kept = header("Outside", 0);
    fs::writeFileAtomic(outside, kept);
    auto lastAlert = [&site] {
        const auto texts = site.alertTexts();
        return texts.empty() ? std::string() : texts.back();
    };
    // For each refused name both the constructor and a save after setDrills must show
    // "DrillSetNameInvalid", and nothing is written.
    for (const char* bad : {"../outside", "", ".hidden", "a/b", "..", " blank"}) {
        DrillSessionFilesList list(bad, site.external);
        EXPECT_EQ(list.count(), 0) << bad;
        EXPECT_EQ(lastAlert(), "DrillSetNameInvalid") << bad;
        list.setDrills(parseDrillSet(header("Planted", 0)));
        EXPECT_FALSE(list.saveToFile()) << bad;
        EXPECT_EQ(lastAlert(), "DrillSetNameInvalid") << bad;
    }
    EXPECT_EQ(site.read(outside), kept) << "nothing outside the folder is written";

    // A link planted in the folder is neither followed nor replaced.
    ASSERT_EQ(::symlink(outside.c_str(), site.file("Link").c_str()), 0);
    DrillSessionFilesList link("Link", site.external);
    EXPECT_EQ(link.count(), 0) << "the link's target is not read";
    EXPECT_EQ(lastAlert(), "DrillSetNotAFile");
    link.setDrills(parseDrillSet(header("Planted", 0)));
    EXPECT_FALSE(link.saveToFile());
    EXPECT_EQ(lastAlert(), "DrillSetNotAFile");
    EXPECT_TRUE(fs::isLink(site.file("Link"))) << "the link stays as it was";
    EXPECT_EQ(site.read(outside), kept);
}

TEST(DrillSetList, DependencyListsInOrderOfFirstUse)
{
    auto drills = parseDrillSet(header("D1", 2) + session("A", 99, 11, "T1") + session("B", 99, 11, "T2")
                                + header("D2", 2) + session("A", 99, 11, "T1") + session("C", 99, 11, "T1"));
    // Option sets in first use across D1 then D2: A, B, then C; text sets T1, T2, T1, T1 reduce to
    // T1, T2.
    EXPECT_EQ(drillOptionSets(drills), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(drillTextSets(drills), (std::vector<std::string>{"T1", "T2"}));

    // The drills are walked in the list's order, whatever their order in the file.
    auto unsorted = parseDrillSet(header("zeta", 1) + session("B", 99, 11, "T2") + header("Alpha", 1)
                                  + session("A", 99, 11, "T1") + header("beta", 1) + session("B", 99, 11, "T1"));
    // The list order is Alpha, beta, zeta, so A precedes B and T1 precedes T2, the reverse of file
    // order.
    EXPECT_EQ(drillOptionSets(unsorted), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(drillTextSets(unsorted), (std::vector<std::string>{"T1", "T2"}));
}

}  // namespace
}  // namespace qor
