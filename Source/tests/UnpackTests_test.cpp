/*
 * Tests the test-pack format and its unpacking. Small helpers build packs by hand (header, entry),
 * and writeTestPack builds well-formed ones; `parsed` flattens readTestPack's output so each case
 * compares as a list of strings. The UnpackTests cases drive the unpacker step by step and check
 * progress, the files written, the error flag and the alerts. The start-up cases run
 * testPacksToUnpack and unpackShippedTests against a TestSite folder, including swaps killed
 * partway and damaged packs. The final cases check the packs shipped with the program.
 */
#include "tests/UnpackTests.h"

#include "base/Files.h"
#include "base/MalformedInputs.h"
#include "base/Record.h"
#include "base/TempFolder.h"
#include "tests/CompTestQuiz.h"
#include "tests/QuizTool.h"
#include "tests/TestFiles.h"
#include "tests/TestFilesList.h"
#include "tests/TestsTestSupport.h"
#include "text/QorFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace qor {
namespace {

using testing_tests::TestSite;

std::string header(int16_t count)
{
    // The four-byte pack header: the count as a 16-bit value at offset 0, followed by the two
    // bytes the unpacker never reads.
    RecordWriter w(4);
    w.i16(0, count);
    return w.toString();
}

std::string entry(const std::string& name, const std::string& content)
{
    // A header line followed by the content exactly as given. The caller supplies any final LF, so
    // a case can leave the last line unterminated on purpose.
    return "!!!" + name + "\r\n" + content;
}

// The entries as "name=content" for a compact comparison.
std::vector<std::string> parsed(const std::string& pack)
{
    std::vector<std::string> out;
    for (const auto& e : readTestPack(pack))
        out.push_back(e.name + "=" + e.content);
    return out;
}

// Every row goes through readTestPack. For example, a count of 2 over three entries yields only
// the first two, while a count of 32767 over the same three stops at the end of the pack with
// three.
TEST(TestPackParser, EndsAtTheEndOfThePackWhateverTheCountSays)
{
    const std::string three = entry("a.sty", "A\n") + entry("a.tst", "1. Q\r\n") + entry("b.sty", "B\n");
    // 25,000 bytes is longer than two 10,000-byte pieces, so the reader must split this line into
    // several pieces.
    const std::string longLine(25000, 'x');
    struct Case {
        const char* what;
        std::string pack;
        std::vector<std::string> expected;
    };
    // In the long-line row, the second piece begins with "!!!" but continues a line, so it stays
    // content of a.sty. In the overlong-header row, that entry and the "X" line after it are
    // dropped, yet b.sty is still read.
    const Case cases[] = {
        {"the count as written", header(3) + three, {"a.sty=A\n", "a.tst=1. Q\r\n", "b.sty=B\n"}},
        {"a count of 2 over 3 entries", header(2) + three, {"a.sty=A\n", "a.tst=1. Q\r\n"}},
        {"a count too large", header(32767) + three, {"a.sty=A\n", "a.tst=1. Q\r\n", "b.sty=B\n"}},
        {"a negative count", header(-1) + three, {}},
        {"a count of 0", header(0) + three, {}},
        {"only the header", header(5), {}},
        {"shorter than the header", "\x02", {}},
        {"a name ends at LF", header(1) + "!!!a.sty\nA\n", {"a.sty=A\n"}},
        {"a last line without LF is dropped", header(1) + entry("a.sty", "A\nB"), {"a.sty=A\n"}},
        {"lines before the first header belong to no file", header(1) + "junk\n" + entry("a.sty", "A\n"),
         {"a.sty=A\n"}},
        {"names with a slash or dots are refused", header(4) + entry("../x.sty", "1\n") + entry("a/b.sty", "2\n") +
                                                       entry("..", "3\n") + entry("ok.sty", "4\n"),
         {"ok.sty=4\n"}},
        {"a long line is copied whole and never read as a header",
         header(2) + entry("a.sty", longLine.substr(0, 10000) + "!!!" + longLine + "\n") + entry("b.sty", "B\n"),
         {"a.sty=" + longLine.substr(0, 10000) + "!!!" + longLine + "\n", "b.sty=B\n"}},
        {"an overlong header is skipped with its rest",
         header(2) + "!!!" + longLine + ".sty\r\nX\n" + entry("b.sty", "B\n"), {"b.sty=B\n"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed(c.pack), c.expected) << c.what;
}

TEST(TestPackWriter, WritesWhatTheParserReadsAndRefusesWhatItCannot)
{
    // The CRs in a.tst are not line ends; only LF ends a line. So that content is one line, and it
    // gains one LF. The empty e.sty content gains nothing.
    std::vector<PackEntry> entries{{"a.sty", "Line one\r\nLine two"}, {"a.tst", "1. Q\r  *A. x\r"}, {"e.sty", ""}};
    std::string pack;
    ASSERT_TRUE(writeTestPack(entries, pack));
    // A count of 3 comes out little-endian, followed by the two zero bytes.
    EXPECT_EQ(pack.substr(0, 4), std::string("\x03\x00\x00\x00", 4));
    EXPECT_EQ(parsed(pack), (std::vector<std::string>{"a.sty=Line one\r\nLine two\n", "a.tst=1. Q\r  *A. x\r\n",
                                                      "e.sty="}));

    struct Case {
        const char* what;
        PackEntry e;
    };
    // Each of these fails, and each must give a reason in problem. The empty name is refused by
    // the writer even though no header line forbids it.
    const Case refused[] = {
        {"a header inside", {"a.sty", "ok\n!!!b.sty\n"}},
        {"a line too long", {"a.sty", std::string(10001, 'x')}},
        {"a slash in the name", {"a/b.sty", "x\n"}},
        {"a break in the name", {"a\r.sty", "x\n"}},
        {"no name", {"", "x\n"}},
    };
    for (const auto& c : refused) {
        std::string problem;
        EXPECT_FALSE(writeTestPack({c.e}, pack, &problem)) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
    }
}

TEST(UnpackTestsSteps, OpensAndCopiesInStepsReportingProgress)
{
    TestSite site;
    std::string pack;
    // Two.sty has no quiz beside it, so the set ends up holding three files but only one test.
    ASSERT_TRUE(writeTestPack({{"One.sty", "Story\n"}, {"One.tst", "1. Q\r\n  *A. x\r\n"}, {"Two.sty", "S2\n"}}, pack));
    ASSERT_EQ(fs::writeFileAtomic(site.external + "Quorlinth/Resources/pk", pack), 0);

    UnpackTests unpacker;
    std::vector<std::string> progress;
    unpacker.setProgress([&](int current, int total, const std::string& name) {
        progress.push_back(std::to_string(current) + "/" + std::to_string(total) + " " + name);
    });
    // The pack lives under the internal-folder argument. The set "# Set" is created under
    // site.external, where site.set() later finds it.
    ASSERT_TRUE(unpacker.startUnpackingInto(site.external + "Quorlinth/Resources/", site.external, "pk", "# Set"));
    int steps = 0;
    while (unpacker.step())
        ++steps;
    // Three files take two steps each: one to open the file, one to copy its lines. The step that
    // reports the end is not counted.
    EXPECT_EQ(steps, 6) << "an open and a copy for each file";
    EXPECT_TRUE(unpacker.isFinished());
    EXPECT_FALSE(unpacker.hadError());
    // Progress is reported after each open, giving the current file number, the pack's count and
    // the name.
    EXPECT_EQ(progress, (std::vector<std::string>{"1/3 One.sty", "2/3 One.tst", "3/3 Two.sty"}));
    EXPECT_EQ(site.read(site.set("# Set") + "One.tst"), "1. Q\r\n  *A. x\r\n");
    struct stat st {};
    ASSERT_EQ(::stat((site.set("# Set") + "Two.sty").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    EXPECT_EQ(TestFilesList("# Set", site.external).count(), 1);
    EXPECT_TRUE(site.alerts.shown.empty());
}

TEST(UnpackTestsSteps, AMissingPackOrFolderIsShown)
{
    TestSite site;
    UnpackTests unpacker;
    // No pack of that name exists, so the call fails before any step. The unpacker is left
    // finished, and a critical alert is shown.
    EXPECT_FALSE(unpacker.startUnpackingInto(site.external + "Quorlinth/Resources/", site.external, "none", "# S"));
    EXPECT_TRUE(unpacker.isFinished());
    EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"OpenAdditionalTestsErr"});
    EXPECT_EQ(site.alerts.shown.back().severity, kSeverityCritical);

    fs::writeFileAtomic(site.external + "Quorlinth/Resources/pk", header(0));
    // A plain file sits where the set folder should go, so the folder cannot be made. The empty
    // pack is never looked at.
    fs::writeFileAtomic(site.external + "Tests/# S", "a file where the set folder goes");
    EXPECT_FALSE(unpacker.startUnpackingInto(site.external + "Quorlinth/Resources/", site.external, "pk", "# S"));
    EXPECT_EQ(site.alertTexts().back(), "TestFolderNotFoundErr");

    // With an empty internal folder, nothing is shown; the alert count stays at the two from
    // above.
    EXPECT_FALSE(unpacker.startUnpackingInto("", site.external, "pk", "# S"));
    EXPECT_EQ(site.alerts.shown.size(), 2u) << "no folder known: nothing shown";
}

TEST(UnpackTestsSteps, AFileThatCannotBeWrittenEndsWithTheErrorFlag)
{
    TestSite site;
    std::string pack;
    ASSERT_TRUE(writeTestPack({{"a.sty", "A\n"}, {"b.sty", "B\n"}, {"c.sty", "C\n"}}, pack));
    fs::writeFileAtomic(site.external + "pk", pack);
    // The folder at b.sty's path has a file inside it, so the atomic write of b.sty cannot replace
    // it.
    fs::makeFolders(site.set("S") + "b.sty");  // a folder where b.sty goes
    fs::writeFileAtomic(site.set("S") + "b.sty/x", "keeps the folder from being replaced");
    UnpackTests unpacker;
    // This uses the plain unpack into a folder, not the replacing one, so a.sty lands in place
    // before the failure.
    ASSERT_TRUE(unpacker.startUnpacking(site.external + "pk", site.set("S")));
    unpacker.runToEnd();
    EXPECT_TRUE(unpacker.hadError());
    EXPECT_EQ(unpacker.filesWritten(), 1);
    EXPECT_EQ(site.read(site.set("S") + "a.sty"), "A\n");
    // The run stops at the failed file, so c.sty, the entry after it, is never written.
    EXPECT_FALSE(fs::exists(site.set("S") + "c.sty"));
}

TEST(StartUpUnpacking, UnpacksBothPacksOnlyBelow30Tests)
{
    TestSite site;
    // The site is empty, so the count is below 30. Edition 3 gets both packs, while edition 1 gets
    // only "pktsts".
    EXPECT_EQ(testPacksToUnpack(site.external, 3).size(), 2u);
    ASSERT_EQ(testPacksToUnpack(site.external, 1).size(), 1u);
    EXPECT_STREQ(testPacksToUnpack(site.external, 1)[0].pack, "pktsts");
    for (int i = 0; i < 29; ++i) {
        // Each i adds one test: a story and its quiz under the same name.
        site.put(kFirstTestSet, std::to_string(i) + ".sty", "s");
        site.put(kFirstTestSet, std::to_string(i) + ".tst", "1. q");
    }
    EXPECT_EQ(testPacksToUnpack(site.external, 3).size(), 2u) << "29 tests";
    site.put(kFirstTestSet, "29.sty", "s");
    // The thirtieth story has no .tst yet, so the count stays at 29.
    EXPECT_EQ(testPacksToUnpack(site.external, 3).size(), 2u) << "a story without a quiz is no test";
    site.put(kFirstTestSet, "29.tst", "1. q");
    // Thirty tests in the first set are enough for both packs. The SAT-ACT set is not counted on
    // its own when there is no internal folder.
    EXPECT_TRUE(testPacksToUnpack(site.external, 3).empty()) << "30 tests: also not the SAT-ACT set";
}

// Writes a pack of the given tests into the site's resources.
void putPack(const TestSite& site, const char* packName, const std::vector<std::string>& tests,
             const std::string& badName = {})
{
    std::vector<PackEntry> entries;
    for (const auto& t : tests) {
        // Each test is a .sty and .tst pair. An optional bad name is added last, so a refused name
        // comes after every good entry.
        entries.push_back({t + ".sty", "A story called " + t + ".\n"});
        entries.push_back({t + ".tst", "1. Why?\n  *A. Yes\n   B. No\n"});
    }
    if (!badName.empty())
        entries.push_back({badName, "x\n"});
    std::string pack;
    ASSERT_TRUE(writeTestPack(entries, pack));
    ASSERT_EQ(fs::writeFileAtomic(site.external + "Quorlinth/Resources/" + packName, pack), 0);
}

std::vector<std::string> testsOf(const TestSite& site, const char* set)
{
    // The names come in the order TestFilesList lists them.
    TestFilesList list(set, site.external);
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.getStringAtIndex(i));
    return out;
}

// Thirty test names, as a complete first set has.
std::vector<std::string> thirtyTests(const std::string& title)
{
    std::vector<std::string> out;
    for (int i = 1; i <= 30; ++i)
        out.push_back("Level 03 Story " + std::to_string(i) + " " + title);
    // The names are sorted as strings ("Story 10" before "Story 2") so that they compare equal to
    // a sorted listing of the set.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(StartUpUnpacking, ASetFromAnOlderPackIsReplacedWholeAndKeptWhenTheNewOneFails)
{
    TestSite site;
    const std::string resources = site.external + "Quorlinth/Resources/";
    // A site unpacked from an older pack: 30 tests under the old names, no stamp.
    for (int i = 0; i < 30; ++i) {
        site.put(kFirstTestSet, "Old " + std::to_string(i) + ".sty", "s");
        site.put(kFirstTestSet, "Old " + std::to_string(i) + ".tst", "1. q");
    }
    putPack(site, kFirstTestPack, thirtyTests("New"));
    putPack(site, kSatActTestPack, {"Level 10 Story 1 Essay"});
    // With no internal folder there is no fingerprint to compare, and 30 tests means no job.
    EXPECT_TRUE(testPacksToUnpack(site.external, 3).empty()) << "without the resources the count alone decides";
    // The first set carries no stamp, so it does not match the pack's fingerprint. The SAT-ACT set
    // does not exist yet.
    ASSERT_EQ(testPacksToUnpack(site.external, 3, resources).size(), 2u);
    ASSERT_EQ(testPacksToUnpack(site.external, 1, resources).size(), 1u) << "edition 1 has no second set";

    // Both sets are replaced whole. None of the "Old" files survive next to the new ones.
    EXPECT_EQ(unpackShippedTests(resources, site.external, 3), 2);
    EXPECT_EQ(testsOf(site, kFirstTestSet), thirtyTests("New")) << "the old tests are gone";
    EXPECT_EQ(testsOf(site, kSatActTestSet), (std::vector<std::string>{"Level 10 Story 1 Essay"}));
    EXPECT_TRUE(testPacksToUnpack(site.external, 3, resources).empty()) << "the stamps now match the packs";
    std::vector<fs::Entry> left;
    fs::listFolder(site.external + "Tests", left);
    // The hidden staging folder of each swap has been renamed into place or removed.
    for (const auto& e : left)
        EXPECT_EQ(e.name.find(".unpacking"), std::string::npos) << e.name;

    // A newer pack that cannot be unpacked whole leaves the set as it was.
    putPack(site, kFirstTestPack, thirtyTests("Next"), "\x01refused.sty");
    // Only the first pack changed, so only its stamp is now out of date.
    ASSERT_EQ(testPacksToUnpack(site.external, 3, resources).size(), 1u);
    EXPECT_EQ(unpackShippedTests(resources, site.external, 3), 0);
    EXPECT_EQ(testsOf(site, kFirstTestSet), thirtyTests("New"));
    EXPECT_FALSE(fs::exists(site.external + "Tests/." + std::string(kFirstTestSet) + ".unpacking"));
}

// An unpack killed at each point of its swap (the folders left as the kill
// leaves them): the next start-up finds a whole set, the old one or the new
// one, before it unpacks anything, with no leftover of the swap beside it,
// and its unpack then brings the new tests.
TEST(StartUpUnpacking, AKillAtAnyPointOfTheSwapLeavesAWholeSet)
{
    enum class Kill { BeforeFirstRename, BetweenRenames, AfterSecondRename };
    struct Case {
        const char* what;
        Kill kill;
        const char* loaded;  // the tests the site holds after the recovery
    };
    const Case cases[] = {
        {"killed before the first rename", Kill::BeforeFirstRename, "Old"},
        {"killed between the two renames", Kill::BetweenRenames, "Old"},
        {"killed after the second rename", Kill::AfterSecondRename, "New"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSite site;
        const std::string resources = site.external + "Quorlinth/Resources/";
        const std::string tests = site.external + "Tests/";
        const std::string set = tests + kFirstTestSet;
        // The hidden sibling that the unpack writes into.
        const std::string staging = tests + "." + kFirstTestSet + ".unpacking";
        // The hidden name the old set is renamed to during the swap.
        const std::string aside = tests + "." + kFirstTestSet + ".replaced";
        putPack(site, kFirstTestPack, thirtyTests("New"));
        std::string pack;
        // The fingerprint is taken from the pack's bytes, so the test reads them back; 1 << 20
        // caps the read at 1 MiB.
        ASSERT_EQ(fs::readFile(resources + kFirstTestPack, pack, 1 << 20), fs::kNoErr);
        for (const std::string& t : thirtyTests("Old")) {
            site.put(kFirstTestSet, t + ".sty", "s");
            site.put(kFirstTestSet, t + ".tst", "1. q");
        }
        // The staging folder as the unpack finished it: every file, then the stamp.
        ASSERT_EQ(fs::makeFolders(staging), fs::kNoErr);
        for (const std::string& t : thirtyTests("New")) {
            ASSERT_EQ(fs::writeFileAtomic(staging + "/" + t + ".sty", "s"), fs::kNoErr);
            ASSERT_EQ(fs::writeFileAtomic(staging + "/" + t + ".tst", "1. q"), fs::kNoErr);
        }
        // The stamp is written last, as the unpack writes it. Each case then stops the swap at a
        // different point with renames done by hand.
        ASSERT_EQ(fs::writeFileAtomic(staging + "/" + kShippedStampName, packFingerprint(pack)), fs::kNoErr);
        if (c.kill != Kill::BeforeFirstRename) {
            // The first rename moves the old set aside. After it, and before the second rename,
            // the set's own path is empty.
            ASSERT_EQ(fs::renamePath(set, aside), fs::kNoErr);
        }
        if (c.kill == Kill::AfterSecondRename) {
            ASSERT_EQ(fs::renamePath(staging, set), fs::kNoErr);
        }

        // What start-up does before it unpacks: decide, then read the set.
        const bool outdated = !testPacksToUnpack(site.external, 1, resources).empty();
        EXPECT_EQ(testsOf(site, kFirstTestSet), thirtyTests(c.loaded));
        // A restored old set has no stamp and asks for the pack. A staged set that reached its
        // place carries the matching stamp and does not.
        EXPECT_EQ(outdated, std::string(c.loaded) == "Old") << "only the old set asks for the new pack";
        EXPECT_FALSE(fs::exists(staging));
        EXPECT_FALSE(fs::exists(aside));

        unpackShippedTests(resources, site.external, 1);
        EXPECT_EQ(testsOf(site, kFirstTestSet), thirtyTests("New"));
        std::vector<fs::Entry> left;
        fs::listFolder(tests, left);
        // After a real unpack, the Tests folder holds only the set: no staging folder and no old
        // copy.
        ASSERT_EQ(left.size(), 1u) << "nothing beside the set";
        EXPECT_EQ(left[0].name, kFirstTestSet);
    }
}

// Damaged packs at start-up, over a shipped set from an older pack: the
// set stays as it was, nothing else of the site changes, and the reader is
// told why; a whole pack replaces it (the first row).
TEST(StartUpUnpacking, ADamagedPackKeepsTheSetAsItWasAndSaysSo)
{
    std::vector<PackEntry> entries;
    for (const std::string& t : thirtyTests("New")) {
        entries.push_back({t + ".sty", "A story called " + t + ".\n"});
        entries.push_back({t + ".tst", "1. Why?\n  *A. Yes\n   B. No\n"});
    }
    std::string valid;
    ASSERT_TRUE(writeTestPack(entries, valid));
    // The entries without the four-byte header, used for rows that put a different count in front
    // of them.
    const std::string body = valid.substr(4);
    // The search starts at 10, past the first header at offset 4, so it finds the second entry's
    // "!!!".
    const size_t secondHeader = valid.find("!!!", 10);
    struct Case {
        std::string what;
        std::string pack;
        const char* key;  // "" when the set is replaced, nullptr when it is left alone unasked
    };
    // A key of "" marks the only row expected to replace the set. A named key is the one alert
    // expected. nullptr means no job is started at all.
    std::vector<Case> cases = {
        {"the pack as written", valid, ""},
        {"empty", "", "OpenAdditionalTestsErr"},
        {"only its count", header(60), "TestPackDamagedErr"},
        {"a count of 0", header(0) + body, "TestPackDamagedErr"},
        {"a negative count", header(-3) + body, "TestPackDamagedErr"},
        {"a count that claims more files than it holds", header(32767) + body, "TestPackDamagedErr"},
        {"an unterminated name", valid.substr(0, secondHeader + 12), "TestPackDamagedErr"},
        {"a name that climbs out of its folder", header(61) + body + entry("../../Users/Ann/prefs", "x\n"),
         "TestPackDamagedErr"},
        {"a name in UTF-16", header(61) + body + entry(std::string("a\0.\0s\0t\0y\0", 10), "x\n"),
         "TestPackDamagedErr"},
        // Unreadable, so the set's count alone decides, and it is whole.
        {"larger than any pack", "huge", nullptr},
    };
    // Per their labels, cuts of 1 and 3 bytes leave less than the four-byte header. The unpack
    // reports these as a missing pack, like the empty file.
    for (malformed::BadInput& c : malformed::cuts(valid, {1, 3}))
        cases.push_back({"cut after " + std::to_string(c.bytes.size()) + " bytes", c.bytes, "OpenAdditionalTestsErr"});
    // Cuts at 5 bytes, at half the size and one byte short of the end keep the header but lose
    // files or end mid-line.
    for (malformed::BadInput& c : malformed::cuts(valid, {5, valid.size() / 2, valid.size() - 1}))
        cases.push_back({c.what, c.bytes, "TestPackDamagedErr"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSite site;
        const std::string resources = site.external + "Quorlinth/Resources/";
        for (int i = 0; i < 30; ++i) {
            site.put(kFirstTestSet, "Old " + std::to_string(i) + ".sty", "s");
            site.put(kFirstTestSet, "Old " + std::to_string(i) + ".tst", "1. q");
        }
        // A folder for the climbing name to land in, so the listing would show it had that entry
        // been written.
        fs::makeFolders(site.external + "Users/Ann");
        ASSERT_EQ(fs::writeFileAtomic(resources + kFirstTestPack, c.pack == "huge" ? "" : c.pack), 0);
        if (c.pack == "huge") {
            // The file is grown past kMaxPackSize, so reading it fails. The set's 30 tests then
            // mean no job is started.
            ASSERT_EQ(::truncate((resources + kFirstTestPack).c_str(), kMaxPackSize + 1), 0);
        }
        // Every row with a key is outdated, because the old set has no stamp.
        ASSERT_EQ(testPacksToUnpack(site.external, 1, resources).size(), c.key ? 1u : 0u);
        const std::string before = treeListing(site.dir.path());
        const std::string outsideTests = treeListing(site.dir.path(), {"Tests"});

        const int unpacked = unpackShippedTests(resources, site.external, 1);
        // This branch covers both "no job" and "damaged": the whole site tree must match its
        // listing from before.
        if (!c.key || *c.key) {
            EXPECT_EQ(unpacked, 0);
            EXPECT_EQ(site.alertTexts(), c.key ? std::vector<std::string>{c.key} : std::vector<std::string>{});
            EXPECT_EQ(treeListing(site.dir.path()), before) << "the old set whole, nothing else changed";
        } else {
            EXPECT_EQ(unpacked, 1);
            EXPECT_TRUE(site.alertTexts().empty());
            EXPECT_EQ(testsOf(site, kFirstTestSet), thirtyTests("New"));
            // Even a successful replace touches nothing outside Tests, so the climbing names in
            // the other rows are the only way out of the folder.
            EXPECT_EQ(treeListing(site.dir.path(), {"Tests"}), outsideTests);
        }
    }
}

// ---- the shipped tests ------------------------------------------------------

int wordsOf(const std::string& text)
{
    // Counts the runs of non-whitespace that stream extraction finds.
    std::istringstream in(text);
    std::string w;
    int n = 0;
    while (in >> w)
        ++n;
    return n;
}

// Checks one shipped test: the validator accepts it, and it has the form
// every shipped test has.
void checkShippedTest(const std::string& external, const std::string& set, const std::string& name)
{
    SCOPED_TRACE(set + "/" + name);
    const CompTestQuiz quiz = testing_tests::readTestBack(external, set, name);
    ASSERT_FALSE(quiz.story().empty());
    std::optional<QuizProblem> problem = quiz.checkTheTest();
    EXPECT_FALSE(problem.has_value()) << (problem ? problem->key + " at question " + std::to_string(problem->question + 1)
                                                  : std::string());
    int words = wordsOf(quiz.story());
    EXPECT_GE(words, 350);
    EXPECT_LE(words, 1200);

    TextBuffer text = TestFiles::getQuizFileFromURL(TestFiles::getURLRefFromSet(external, set, name, kQuizExt));
    QuizTool tool;
    tool.initalize(text.data(), text.size());
    int lines = tool.generateLines();
    // Reaching kMaxLines would mean the quiz was cut short, and the counts below would miss its
    // end.
    EXPECT_LT(lines, QuizTool::kMaxLines) << "the whole quiz is read";
    int questions = tool.numCatagories();
    EXPECT_GE(questions, 8);
    EXPECT_LE(questions, 10);
    // Exactly one correct choice of four under every question.
    int choices = -1;
    int correct = 0;
    for (int i = 0; i <= lines; ++i) {
        if (i == lines || tool.isQuestion(i)) {
            if (choices >= 0) {
                EXPECT_EQ(choices, 4) << "before line " << i;
                EXPECT_EQ(correct, 1) << "before line " << i;
            }
            choices = 0;
            correct = 0;
            continue;
        }
        ++choices;
        correct += tool.isCorrect(i) ? 1 : 0;
    }
}

#ifdef QOR_TEST_PACKS_DIR
TEST(ShippedTests, ThePacksUnpackAll48TestsAndEachPassesTheValidator)
{
    TestSite site;
    std::string resources = QOR_TEST_PACKS_DIR;
    // Both shipped packs unpack into an empty site, and both count as done.
    ASSERT_EQ(unpackShippedTests(resources, site.external, 3), 2);
    struct Set {
        const char* name;
        int tests;
    };
    // 36 + 12 = 48 tests; each one is also checked on its own by checkShippedTest.
    for (const Set& s : {Set{kFirstTestSet, 36}, Set{kSatActTestSet, 12}}) {
        TestFilesList list(s.name, site.external);
        EXPECT_EQ(list.count(), s.tests) << s.name;
        for (int i = 0; i < list.count(); ++i)
            checkShippedTest(site.external, s.name, list.getStringAtIndex(i));
    }
    EXPECT_TRUE(testPacksToUnpack(site.external, 3, resources).empty()) << "a fresh install is up to date";
    // A second run finds the tests in place and leaves them.
    EXPECT_EQ(unpackShippedTests(resources, site.external, 3), 0);
}
#endif

TEST(ShippedTests, TheSourceFilesAreTheTestsThePacksHold)
{
    // Every story and quiz of the source folders reaches the pack unchanged
    // (apart from a final line feed).
    for (const char* set : {"pktsts", "satact"}) {
        std::string folder = std::string(QOR_RESOURCES_DIR) + "/content/tests/" + set + "/";
        std::vector<fs::Entry> files;
        ASSERT_EQ(fs::listFolder(folder, files), 0) << folder;
        std::vector<PackEntry> entries;
        for (const auto& f : files) {
            // Only stories and quizzes go into a pack. Any other file in the source folders is
            // skipped.
            if (f.name.size() < 4 || (f.name.substr(f.name.size() - 4) != ".sty" && f.name.substr(f.name.size() - 4) != ".tst"))
                continue;
            PackEntry e{f.name, {}};
            ASSERT_EQ(fs::readFile(folder + f.name, e.content, 1 << 20), 0);
            entries.push_back(e);
        }
        std::string pack;
        std::string problem;
        ASSERT_TRUE(writeTestPack(entries, pack, &problem)) << set << ": " << problem;
        // Entries come back in the order they were written, so they can be compared by index.
        auto back = readTestPack(pack);
        ASSERT_EQ(back.size(), entries.size()) << set;
        for (size_t i = 0; i < back.size(); ++i) {
            std::string expected = entries[i].content;
            // writeTestPack appends an LF only to non-empty content that lacks one, so the
            // expectation does the same.
            if (!expected.empty() && expected.back() != '\n')
                expected += '\n';
            EXPECT_EQ(back[i].content, expected) << back[i].name;
        }
    }
}

}  // namespace
}  // namespace qor
