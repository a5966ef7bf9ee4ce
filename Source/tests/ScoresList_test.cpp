/*
 * Tests the scores layer from several sides. They cover the base reading speed rule, and how
 * ScoresList and ScoresFileStore read and write each reader's score file, including damaged,
 * unreadable and unwritable files. They also cover the fixed 1200-byte filter file kept by
 * FilterOptions, and which scores FilteredScoresList keeps for each view type and option.
 * ScoreSite gives each file test a temporary folder with Users/Ann and routes platform alerts into
 * a recording, so tests can check exactly which messages a reader was shown. Many tests take a
 * treeListing before and after, to prove that nothing outside the expected files was created,
 * changed or removed.
 */
#include "tests/FilterOptions.h"
#include "tests/ScoresList.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/MalformedInputs.h"
#include "base/PropertyList.h"
#include "base/Record.h"
#include "base/TempFolder.h"
#include "shell/Platform.h"
#include "shell/QorAlert.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qor {
namespace {

// Builds a self-paced score: the option set and option are left empty and normalMode is true, so
// base reading speed can count it if its percentage and speed qualify.
ScoreRecord selfPaced(const char* story, int speed, int percent, double seconds, const char* set = "S")
{
    return {speed, percent, seconds, story, set, {}, {}, true};
}

// Builds a forced-speed score: normalMode is false and the option fields are filled. The cases
// below expect such a score never to count toward the base speed, though it still marks its story
// as attempted.
ScoreRecord forced(const char* story, int speed, int percent, double seconds, const char* set = "S")
{
    return {speed, percent, seconds, story, set, "Options", "Two words", false};
}

// A value-initialised BrsRequirements. The cases below rely on its defaults: a 75 % requirement,
// speeds from above 19 up to 1500, and repeats and cancelled first attempts excluded.
BrsRequirements defaults()
{
    return {};
}

// ---- the base reading speed -----------------------------------------------------------------

TEST(BaseReadingSpeed, TheRuleOverTheSiteRequirements)
{
    // Each variant turns off exactly one requirement, so a case shows the effect of that flag
    // alone.
    BrsRequirements repeatsCount = defaults();
    repeatsCount.bExcludeRepeatCancelled = 0;
    BrsRequirements anyPercent = defaults();
    anyPercent.bRequirePercent = 0;
    struct Case {
        const char* what;
        std::vector<ScoreRecord> scores;
        BrsRequirements brs;
        int expected;
    };
    // Stories A, B, then A again at seconds 10, 20, 30. With repeats excluded, the third is a
    // repeat and the latest counting score is B at 300. With repeats counted, it is the final A at
    // 400.
    const std::vector<ScoreRecord> abA = {selfPaced("A", 250, 80, 10), selfPaced("B", 300, 90, 20),
                                          selfPaced("A", 400, 95, 30)};
    // The tie cases pin down how times order. Equal seconds keep the first score in the list
    // (250), and 100.7 followed by 100.5 picks the second (350). A minute's gap picks the later,
    // and placement in the list never overrides a larger time (500 beats 400).
    const Case cases[] = {
        {"no scores", {}, defaults(), 0},
        {"a second attempt at A is a repeat", abA, defaults(), 300},
        {"repeats count when the flag is off", abA, repeatsCount, 400},
        {"70 % is below the required 75 %", {selfPaced("A", 200, 70, 1)}, defaults(), 0},
        {"any percentage when it is not required", {selfPaced("A", 200, 70, 1)}, anyPercent, 200},
        {"a cancelled first attempt makes the next a repeat",
         {selfPaced("A", 200, -1, 1), selfPaced("A", 300, 90, 2)}, defaults(), 0},
        {"a forced-speed score never counts but makes a repeat",
         {forced("A", 500, 100, 1), selfPaced("A", 300, 90, 2)}, defaults(), 0},
        {"1500 counts", {selfPaced("A", 1500, 90, 1)}, defaults(), 1500},
        {"1600 is above the highest speed", {selfPaced("A", 1600, 90, 1)}, defaults(), 0},
        {"19 is below the lowest speed", {selfPaced("A", 19, 90, 1)}, defaults(), 0},
        {"equal times: the earlier", {selfPaced("A", 250, 90, 100), selfPaced("B", 350, 90, 100)}, defaults(), 250},
        {"100.7 then 100.5: the later", {selfPaced("A", 250, 90, 100.7), selfPaced("B", 350, 90, 100.5)}, defaults(),
         350},
        {"a minute apart: the later", {selfPaced("A", 250, 90, 8.0e8), selfPaced("B", 350, 90, 8.0e8 + 60)},
         defaults(), 350},
        {"the most recent by time, not by place",
         {selfPaced("A", 250, 90, 500), selfPaced("B", 350, 90, 400)}, defaults(), 250},
        {"the same story in another set is no repeat",
         {selfPaced("A", 250, 90, 1, "S"), selfPaced("A", 350, 90, 2, "T")}, defaults(), 350},
    };
    // Each case carries its description into the failure message, so a failing row is named rather
    // than numbered.
    for (const Case& c : cases)
        EXPECT_EQ(baseReadingSpeed(c.scores, c.brs), c.expected) << c.what;
}

// The store keeps a shortened name, so a later attempt under the full 200-byte name must still
// match the stored cut. That makes the 400 WPM score a repeat, and the base speed stays at the
// first score's 250.
TEST(BaseReadingSpeed, NamesCompareOnTheStoredCut)
{
    std::string longName(200, 'n');
    ScoreRecord stored = selfPaced("", 250, 90, 1);
    stored.name = scoreName(longName);  // what the store keeps: 79 bytes
    EXPECT_TRUE(sameStory(stored, longName, "S"));
    EXPECT_EQ(baseReadingSpeed({stored, selfPaced(longName.c_str(), 400, 90, 2)}, defaults()), 250)
        << "the full name repeats the stored one";
}

// ---- the score file -------------------------------------------------------------------------

struct ScoreSite {
    // Removed with the fixture, so each test starts from an empty folder.
    TempFolder dir;
    // The site root with a trailing slash; the code under test appends paths like "Users/Ann/..."
    // directly to it.
    std::string external = dir.path() + "/";
    RecordingAlerts alerts;
    // Creates Ann's folder before any store looks for her file, then installs platform services
    // whose alerts land in the recording.
    ScoreSite()
    {
        fs::makeFolders(external + "Users/Ann");
        PlatformServices services;
        services.alerts = &alerts;
        installPlatform(services);
    }
    // Installs empty services so no alert pointer outlives the recording this fixture owns.
    ~ScoreSite() { installPlatform({}); }
    // Only the message of each alert, in the order shown, so tests compare whole sequences at
    // once.
    std::vector<std::string> alertTexts() const
    {
        std::vector<std::string> out;
        for (const auto& a : alerts.shown)
            out.push_back(a.message);
        return out;
    }
    // Ann's score file; its name is the one the store and the filter tests both expect under
    // Users/<reader>.
    std::string file() const { return external + "Users/Ann/Testres3m.db"; }
};

// Covers a round trip and the edge cases of the index API. A missing file loads with status 0 and
// no scores, and removing every score leaves a file with an empty Scores array rather than no
// file.
TEST(ScoresFile, ScoresReadBackWithTheirFullTimeAndAnEmptyArrayRemains)
{
    ScoreSite site;
    ScoresList list(site.external, "Ann");
    EXPECT_EQ(list.loadStatus(), 0);
    EXPECT_EQ(list.count(), 0);
    // Seconds carry six fractional digits to prove the full double survives the write and read.
    const ScoreRecord a = selfPaced("Level 03 Story 1 The Giant Pumpkin", 250, 80, 819'302'400.123456);
    // The name holds a high byte that must come back byte for byte, together with the forced-speed
    // option fields.
    const ScoreRecord b = forced("Level 04 Story 2 Caf\x8e", 400, 60, 819'302'460.5, "# Comprehension Test Set 1");
    ASSERT_TRUE(list.addScore(a));
    ASSERT_TRUE(list.addScore(b));
    struct stat st {};
    ASSERT_EQ(::stat(site.file().c_str(), &st), 0);
    // The new file is expected readable and writable by everyone.
    EXPECT_EQ(st.st_mode & 0777, 0666u);

    ScoresList back(site.external, "Ann");
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.scores()[0], a);
    EXPECT_EQ(back.scores()[1], b) << "Mac OS Roman names and forced-speed fields";
    ScoreRecord out;
    // With two scores, index 2 is one past the end and is refused, as is the negative index below.
    EXPECT_FALSE(back.score(out, 2));
    EXPECT_FALSE(back.removeScoreAtIndex(-1));
    ASSERT_TRUE(back.removeScoreAtIndex(0));
    ASSERT_TRUE(back.removeAllScores());

    // Reads the raw property list to check that the empty Scores array is really written, not just
    // reported.
    PlistValue root;
    ASSERT_EQ(readPlistFile(site.file(), root), 0);
    ASSERT_NE(root.find("Scores"), nullptr);
    EXPECT_TRUE(root.find("Scores")->isArray());
    EXPECT_TRUE(root.find("Scores")->items().empty());
}

// The first entry stores seconds as a real, while the second gives every key a value of the wrong
// type. The third array element is a string, not a dictionary.
TEST(ScoresFile, MissingOrMistypedKeysReadTheirDefaults)
{
    ScoreSite site;
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Scores</key><array>
<dict><key>SpeedValue</key><integer>310</integer><key>PercentComp</key><integer>90</integer>
<key>Seconds</key><real>819302400.0</real><key>Name</key><string>Old float</string>
<key>SetName</key><string>S</string><key>NormalMode</key><true/></dict>
<dict><key>SpeedValue</key><string>fast</string><key>Seconds</key><string>never</string>
<key>Name</key><integer>7</integer><key>NormalMode</key><integer>1</integer></dict>
<string>not a score</string>
</array></dict></plist>)";
    ASSERT_EQ(fs::writeFileAtomic(site.file(), xml), 0);
    ScoresList list(site.external, "Ann");
    // The non-dictionary element is dropped rather than failing the whole file.
    ASSERT_EQ(list.count(), 2) << "an entry that is no dictionary is left out";
    EXPECT_EQ(list.scores()[0], selfPaced("Old float", 310, 90, 819302400.0));
    const ScoreRecord& bad = list.scores()[1];
    EXPECT_EQ(bad.speed, 0);
    // A missing or mistyped percentage defaults to -1, the same value the cases above use for a
    // cancelled test.
    EXPECT_EQ(bad.percent, -1) << "a missing percentage is a cancelled test";
    EXPECT_EQ(bad.seconds, 0.0);
    EXPECT_EQ(bad.name, "");
    EXPECT_FALSE(bad.normalMode);
}

// A file that does not parse, or parses into something other than a list
// of scores, is kept aside whole before the next score starts a new file,
// and the reader hears of it once.
TEST(ScoresFile, AFileThatIsNoListOfScoresIsKeptAsideAndTheReaderIsTold)
{
    // One minimal score entry, reused to build both the damaged shapes and the valid baseline
    // passed to the malformed-input generator.
    const std::string score = "<dict><key>SpeedValue</key><integer>310</integer><key>PercentComp</key>"
                              "<integer>90</integer><key>Name</key><string>A</string></dict>";
    // Wraps a body in the XML prologue and plist element, so each case differs only in its
    // content.
    auto plist = [](const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + body + "</plist>";
    };
    std::vector<malformed::BadInput> cases = {
        {"it does not parse", "<?xml version=\"1.0\"?><plist><dict><key>Scores</key><array><dict>"},
        {"\"Scores\" is a dictionary", plist("<dict><key>Scores</key><dict><key>0</key>" + score + "</dict></dict>")},
        {"the root is an array", plist("<array>" + score + "</array>")},
        {"the key is misspelt", plist("<dict><key>Score</key><array>" + score + "</array></dict>")},
    };
    // Every bad property list is no list of scores (a dictionary without
    // "Scores" included).
    for (malformed::BadInput& c : malformed::propertyLists(
             plist("<dict><key>Scores</key><array>" + score + score + "</array></dict>")))
        cases.push_back(std::move(c));
    // A fresh site per case, so alerts and the .bad copy from one case cannot leak into the next.
    for (const malformed::BadInput& c : cases) {
        ScoreSite site;
        ASSERT_EQ(fs::writeFileAtomic(site.file(), c.bytes), 0);
        // Bob's score file and Ann's prefs are bystanders. The tree listing below must show them
        // unchanged after Ann's damaged file is handled.
        fs::makeFolders(site.external + "Users/Bob");
        fs::writeFileAtomic(site.external + "Users/Bob/Testres3m.db", plist("<dict><key>Scores</key><array/></dict>"));
        fs::writeFileAtomic(site.external + "Users/Ann/prefs", "<plist><dict/></plist>");
        GlobalOptions siteOptions(site.external, 3);
        siteOptions.loadOptionsPlist();
        // Only Ann's score file and its .bad copy may differ between the two listings.
        const std::set<std::string> allowed = {"Users/Ann/Testres3m.db", "Users/Ann/Testres3m.db.bad"};
        const std::string before = treeListing(site.dir.path(), allowed);
        ScoresFileStore store(site.external, siteOptions);
        // Reading, computing the speed and adding a score each meet the damaged file, yet the
        // check below expects exactly one alert.
        EXPECT_TRUE(store.scores("Ann").empty()) << c.what;
        EXPECT_EQ(store.currentBRS("Ann"), 0) << c.what;
        EXPECT_TRUE(store.addScore("Ann", selfPaced("B", 250, 90, 1))) << c.what;
        EXPECT_EQ(site.alertTexts(), std::vector<std::string>{"ScoreFileDamaged"}) << c.what;
        // The new file starts over: it holds only the score just added, not anything salvaged from
        // the damaged bytes.
        EXPECT_EQ(ScoresList(site.external, "Ann").count(), 1) << c.what;
        // The old bytes are kept, whole, beside the new file.
        std::string kept;
        // Reads up to 1 MiB, far more than any case writes.
        EXPECT_EQ(fs::readFile(site.file() + ".bad", kept, 1 << 20), 0) << c.what;
        EXPECT_EQ(kept, c.bytes) << c.what;
        EXPECT_EQ(treeListing(site.dir.path(), allowed), before) << c.what;
    }
}

// A name in another encoding than UTF-8 does not make the file damaged: the
// score is read, the bytes that are no UTF-8 as "?", nothing is set aside
// and nobody is told.
TEST(ScoresFile, ANameInAnotherEncodingKeepsItsScore)
{
    // The name contains a byte that is not valid UTF-8 inside a file that declares UTF-8.
    ScoreSite site;
    const std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>Scores</key>"
                              "<array><dict><key>SpeedValue</key><integer>310</integer><key>PercentComp</key>"
                              "<integer>90</integer><key>Name</key><string>Caf\xE9</string></dict></array></dict></plist>";
    ASSERT_EQ(fs::writeFileAtomic(site.file(), bytes), 0);
    GlobalOptions siteOptions(site.external, 3);
    siteOptions.loadOptionsPlist();
    // The listing covers the whole tree: no .bad copy may appear and the file itself must not be
    // rewritten.
    const std::string before = treeListing(site.dir.path());
    ScoresFileStore store(site.external, siteOptions);
    ASSERT_EQ(store.scores("Ann").size(), 1u);
    EXPECT_EQ(store.scores("Ann")[0].name, "Caf?");
    EXPECT_EQ(store.scores("Ann")[0].speed, 310);
    EXPECT_TRUE(site.alertTexts().empty());
    EXPECT_EQ(treeListing(site.dir.path()), before);
}

// Something that cannot be read stands in the file's place: the reader
// hears of it once a session, however often the store is asked, and it is
// never written over. A score logged meanwhile is held, and written once
// the file can be written again.
TEST(ScoresFile, AnUnreadableFileIsToldOnceASessionAndAHeldScoreIsWrittenWhenItClears)
{
    // Each case puts something other than a regular file at the score file's path. The second
    // argument is a path outside the reader's folder.
    struct Case {
        const char* what;
        std::function<void(const std::string&, const std::string&)> block;  // (file, elsewhere)
    };
    const Case cases[] = {
        {"a folder", [](const std::string& file, const std::string&) { fs::makeFolder(file); }},
        {"a named pipe", [](const std::string& file, const std::string&) { ::mkfifo(file.c_str(), 0666); }},
        {"a link", [](const std::string& file, const std::string& elsewhere) {
             // The link case first writes a real score file elsewhere, so that writing through the
             // link would be detectable.
             ScoresList(elsewhere).addScore(selfPaced("Elsewhere", 400, 90, 1));
             ::symlink(elsewhere.c_str(), file.c_str());
         }},
    };
    for (const Case& c : cases) {
        ScoreSite site;
        const std::string elsewhere = site.external + "elsewhere.db";
        c.block(site.file(), elsewhere);
        std::string before;
        // Captures the linked-to bytes, to prove later that nothing was written through the link.
        fs::readFile(elsewhere, before, 1 << 20);
        GlobalOptions siteOptions(site.external, 3);
        ScoresFileStore store(site.external, siteOptions);
        // Three questions within one session still produce only the single alert expected below.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(store.currentBRS("Ann"), 0) << c.what;
        EXPECT_TRUE(store.scores("Ann").empty()) << c.what;
        // The write fails, but the score is held in memory, so the base speed below counts it.
        EXPECT_FALSE(store.addScore("Ann", selfPaced("A", 250, 90, 1))) << c.what;
        // One unreadable alert for the session, then one alert for the score that could not be
        // saved.
        EXPECT_EQ(site.alertTexts(), (std::vector<std::string>{"ScoreFileUnreadable", "ScoreNotSaved"})) << c.what;
        EXPECT_EQ(store.currentBRS("Ann"), 250) << c.what << ": the held score counts";
        struct stat st {};
        EXPECT_EQ(::lstat(site.file().c_str(), &st), 0) << c.what;
        EXPECT_FALSE(S_ISREG(st.st_mode)) << c.what << ": left as it is";
        std::string after;
        fs::readFile(elsewhere, after, 1 << 20);
        EXPECT_EQ(after, before) << c.what << ": nothing written through a link";

        // A new session resets the once-per-session flag, so the next question alerts again.
        store.startReaderSession();
        store.scores("Ann");
        EXPECT_EQ(site.alertTexts().size(), 3u) << c.what << ": told again in the next session";
        EXPECT_EQ(site.alertTexts().back(), "ScoreFileUnreadable") << c.what;

        // Cleared: the next question writes the held score.
        ASSERT_EQ(std::remove(site.file().c_str()), 0) << c.what;
        // The first question after the path clears writes the held score and lists it.
        EXPECT_EQ(store.scores("Ann").size(), 1u) << c.what;
        EXPECT_EQ(store.pendingCount("Ann"), 0) << c.what;
        EXPECT_EQ(ScoresList(site.external, "Ann").count(), 1) << c.what;
        // Nothing is still held, so this succeeds without a new alert.
        EXPECT_TRUE(store.writeHeldScores()) << c.what;
        EXPECT_EQ(site.alertTexts().size(), 3u) << c.what;
    }
}

TEST(ScoresFile, AScoreThatCannotBeWrittenIsHeldUntilItCanBe)
{
    ScoreSite site;
    GlobalOptions siteOptions(site.external, 3);
    ScoresFileStore store(site.external, siteOptions);
    // The first score is written normally, so the file holds one score before writes start
    // failing.
    ASSERT_TRUE(store.addScore("Ann", selfPaced("A", 250, 90, 1)));
    // The temporary file vanishes before it replaces the store: every write fails.
    fs::setAtomicWriteHookForTesting([](const std::string& temp) { ::unlink(temp.c_str()); });
    EXPECT_FALSE(store.addScore("Ann", selfPaced("B", 300, 90, 2)));
    EXPECT_EQ(site.alertTexts().back(), "ScoreNotSaved");
    // One score from the file plus the one held, with the held score not doubled.
    EXPECT_EQ(store.scores("Ann").size(), 2u) << "the held score is listed, once";
    // The held score is the most recent qualifying one, so it sets the speed.
    EXPECT_EQ(store.currentBRS("Ann"), 300);
    EXPECT_EQ(ScoresList(site.external, "Ann").count(), 1) << "the file holds what it held";

    // Quitting now: the score cannot be written, so it is logged and told.
    std::vector<std::string> logged;
    // The lambda captures nothing, so it reaches the local vector through this static pointer.
    static std::vector<std::string>* sink = nullptr;
    sink = &logged;
    setLogSink([](std::string_view line) { sink->emplace_back(line); });
    // Writing held scores fails again, so each lost score is logged in full and the reader is
    // alerted.
    EXPECT_FALSE(store.writeHeldScores());
    // Detaches the sink before the vector it points to goes out of scope.
    setLogSink(nullptr);
    EXPECT_EQ(site.alertTexts().back(), "HeldScoresLost");
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("story \"B\", set \"S\", 300 WPM, 90 percent, self-paced"), std::string::npos)
        << logged.back();

    // The next question once the file can be written writes it.
    fs::setAtomicWriteHookForTesting(nullptr);
    EXPECT_EQ(store.scores("Ann").size(), 2u);
    EXPECT_EQ(store.pendingCount("Ann"), 0);
    EXPECT_EQ(ScoresList(site.external, "Ann").count(), 2);
}

// ---- the filter file ------------------------------------------------------------------------

TEST(FilterFile, FourRecordsAtTheirOffsets)
{
    // Layout as the offsets below use it: view BRS at 0 (68 bytes), view filter at 68, export BRS
    // at 600 and export filter at 668. Each filter record has its option at +0 and two 256-byte
    // name fields at +20 and +276.
    FilterOptions f;
    BrsRequirements site;
    // A site low speed of 33 must not leak into a newly created file.
    site.lowSpeed = 33;
    TempFolder dir;
    f.load(dir.path() + "/filter");
    std::string bytes;
    ASSERT_EQ(fs::readFile(dir.path() + "/filter", bytes, 4096), 0) << "a missing file is created";
    ASSERT_EQ(bytes.size(), 1200u);
    // Its BRS records are the site record's defaults, whatever the site requires now.
    EXPECT_EQ(bytes.substr(0, 68), GlobalOptions::getBRSDefaults().encode());
    EXPECT_EQ(bytes.substr(600, 68), GlobalOptions::getBRSDefaults().encode());
    // Offset 16 of a BRS record is lowSpeed, 20 in the defaults; offset 20 is highSpeed and 24
    // requiredPercent.
    EXPECT_EQ(RecordReader(bytes).u32(16), 20u) << "view BRS lowSpeed";
    BrsRequirements viewBrs = site;
    viewBrs.highSpeed = 900;
    ResultsFilter view;
    view.viewOption = 3;
    view.partialNameSP = "Level 07";
    BrsRequirements exportBrs = site;
    exportBrs.requiredPercent = 60;
    ResultsFilter exported;
    exported.viewOption = 1;
    // 300 bytes cannot fit a 256-byte field; the check below expects 255 bytes plus a terminator.
    exported.partialNameFS = std::string(300, 'x');
    ASSERT_TRUE(f.saveView(viewBrs, view));
    ASSERT_TRUE(f.saveExport(exportBrs, exported));
    ASSERT_EQ(fs::readFile(dir.path() + "/filter", bytes, 4096), 0);
    ASSERT_EQ(bytes.size(), 1200u);
    RecordReader r(bytes);
    EXPECT_EQ(r.u32(0 + 20), 900u) << "view BRS highSpeed";
    EXPECT_EQ(r.u32(0 + 16), 33u) << "view BRS lowSpeed";
    EXPECT_EQ(r.i32(68), 3) << "view filter option";
    EXPECT_EQ(r.str(68 + 20, 256), "Level 07");
    EXPECT_EQ(r.u32(600 + 24), 60u) << "export BRS requiredPercent";
    EXPECT_EQ(r.i32(668), 1) << "export filter option";
    EXPECT_EQ(r.str(668 + 20 + 256, 256), std::string(255, 'x')) << "cut with its terminator";

    FilterOptions back;
    back.load(dir.path() + "/filter");
    EXPECT_EQ(back.getViewFilterValues().viewOption, 3);
    EXPECT_EQ(back.getExportFilterValues().partialNameFS, std::string(255, 'x'));
}

TEST(FilterFile, AShortOrCorruptFileKeepsTheDefaultsOfWhatItLacks)
{
    BrsRequirements site;
    ResultsFilter view;
    view.viewOption = 1;
    view.alwaysMatchBRS = 0;
    BrsRequirements viewBrs = site;
    viewBrs.lowSpeed = 99;
    // Only the view records are whole; the view option of the export record is bad.
    std::string bytes = viewBrs.encode() + view.encode();
    FilterOptions f;
    // An empty path loads nothing from disk; decode then supplies the bytes directly.
    f.load("");
    f.decode(bytes);
    EXPECT_EQ(f.getViewFilterValues().viewOption, 1);
    EXPECT_EQ(f.getViewSelfPacedValues(site).lowSpeed, 99u);
    EXPECT_EQ(f.getExportFilterValues(), ResultsFilter{});
    EXPECT_EQ(f.getExportSelfPacedValues(site), site);

    // A default file with the view option forced to 77 and the first name field filled with no
    // terminator.
    std::string corrupt = FilterOptions().encode();
    RecordWriter w(4);
    w.i32(0, 77);
    corrupt.replace(68, 4, w.toString());                  // view option 77
    std::fill(corrupt.begin() + 88, corrupt.begin() + 88 + 256, 'y');  // no terminator
    f.decode(corrupt);
    // 77 is out of range and falls back to the default option 2; the unterminated name is cut to
    // 255 bytes.
    EXPECT_EQ(f.getViewFilterValues().viewOption, 2);
    EXPECT_EQ(f.getViewFilterValues().partialNameSP, std::string(255, 'y'));
}

// A filter file of any bytes is read as far as it holds whole records, each
// value held to its range; the reader goes on, and the next save writes the
// whole file. Nothing is told: the file only remembers a view.
TEST(FilterFile, MalformedFilesKeepTheDefaultsOfWhatTheyLackAndNothingElseChanges)
{
    FilterOptions saved;
    ResultsFilter third;
    third.viewOption = 3;
    third.partialNameSP = "Grade 5";
    // Saving before any load still fills the records, giving a whole 1200-byte image with view
    // option 3 and a name.
    saved.saveView(BrsRequirements{}, third);
    const std::string whole = saved.encode();
    std::vector<malformed::BadInput> cases = {{"empty", ""}};
    // Each cut is a prefix of the whole file. The lengths land inside the first record, just
    // before a whole record, partway into a name field and one byte short of the end.
    for (malformed::BadInput& c : malformed::cuts(whole, {1, 67, 68 + 20, 599, 600 + 68 + 300, 1199}))
        cases.push_back(std::move(c));
    std::string huge = whole;
    RecordWriter w(4);
    w.i32(0, std::numeric_limits<int32_t>::min());
    huge.replace(68, 4, w.toString());
    cases.push_back({"a view option far out of range", huge});
    std::string unterminated = whole;
    // Both 256-byte name fields of the view record, all dots and no terminator.
    std::fill(unterminated.begin() + 88, unterminated.begin() + 88 + 512, '.');
    cases.push_back({"unterminated names of dots", unterminated});
    std::string latin1 = whole;
    // Replaces the start of the first name field, terminator included, with a name holding a
    // non-UTF-8 byte.
    latin1.replace(88, 5, "Caf\xE9\0", 5);
    cases.push_back({"a name in Latin-1", latin1});

    for (const malformed::BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreSite site;
        // Gives Ann a score file so the user change has a complete reader folder to read from.
        fs::writeFileAtomic(site.external + "Users/Ann/Testres3m.db", "<plist><dict/></plist>");
        fs::writeFileAtomic(site.external + "Users/Ann/filter", c.bytes);
        const std::string before = treeListing(site.dir.path());
        FilterOptions f;
        f.userChanged(site.external, "Ann");
        EXPECT_EQ(treeListing(site.dir.path()), before) << "read only";
        EXPECT_TRUE(site.alertTexts().empty());
        const ResultsFilter view = f.getViewFilterValues();
        EXPECT_GE(view.viewOption, 1);
        EXPECT_LE(view.viewOption, 3);
        EXPECT_LT(view.partialNameSP.size(), ResultsFilter::kNameField);
        EXPECT_EQ(view.partialNameSP.find('\0'), std::string::npos);
        // Any input of at least 600 bytes holds the whole view records, so its option 3 survives.
        // The one exception is the out-of-range option.
        if (c.bytes.size() >= 600 && c.what != std::string("a view option far out of range")) {
            EXPECT_EQ(view.viewOption, 3);
        }
        // Shorter input never holds a whole view filter record, so the view keeps all its
        // defaults.
        if (c.bytes.size() < 600) {
            EXPECT_EQ(view, ResultsFilter{});
        }
        // Lists everything except the filter file, which the save below is allowed to rewrite.
        const std::string others = treeListing(site.dir.path(), {"Users/Ann/filter"});
        EXPECT_TRUE(f.saveView(BrsRequirements{}, third));
        std::string after;
        EXPECT_EQ(fs::readFile(site.external + "Users/Ann/filter", after, 4096), 0);
        EXPECT_EQ(after.size(), 1200u);
        EXPECT_EQ(treeListing(site.dir.path(), {"Users/Ann/filter"}), others);
    }
}

// Only a plain file is the reader's filter file: a link is not followed and
// never written through, and whatever stands in its place makes a save
// fail rather than vanish. A longer file is read from its first 1200 bytes.
TEST(FilterFile, OnlyAPlainFileIsReadOrWritten)
{
    FilterOptions saved;
    ResultsFilter third;
    third.viewOption = 3;
    saved.saveView(BrsRequirements{}, third);
    const std::string whole = saved.encode();
    // The cases rely on exactly one whole file image of 1200 bytes.
    ASSERT_EQ(whole.size(), 1200u);
    struct Case {
        const char* what;
        std::function<void(const std::string&, const std::string&)> make;  // (file, elsewhere)
        int viewOption;
        bool saves;
    };
    // Readable cases report the saved option 3 and can be saved. Links, folders and pipes are not
    // read, so they report the default 2, and saving fails.
    const Case cases[] = {
        {"a plain file", [&](const std::string& file, const std::string&) { fs::writeFileAtomic(file, whole); }, 3,
         true},
        {"a longer file", [&](const std::string& file, const std::string&) { fs::writeFileAtomic(file, whole + "x"); },
         3, true},
        {"a link", [&](const std::string& file, const std::string& elsewhere) {
             fs::writeFileAtomic(elsewhere, whole);
             ::symlink(elsewhere.c_str(), file.c_str());
         }, 2, false},
        {"a folder", [](const std::string& file, const std::string&) { fs::makeFolder(file); }, 2, false},
        {"a named pipe", [](const std::string& file, const std::string&) { ::mkfifo(file.c_str(), 0666); }, 2, false},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const std::string file = dir.path() + "/filter";
        const std::string elsewhere = dir.path() + "/elsewhere";
        c.make(file, elsewhere);
        FilterOptions f;
        f.load(file);
        EXPECT_EQ(f.getViewFilterValues().viewOption, c.viewOption) << c.what;
        ResultsFilter first;
        first.viewOption = 1;
        EXPECT_EQ(f.saveViewFilterValues(first), c.saves) << c.what;
        struct stat st {};
        ASSERT_EQ(::lstat(file.c_str(), &st), 0) << c.what;
        EXPECT_EQ(S_ISREG(st.st_mode), c.saves) << c.what << ": what stands there stays";
        std::string other;
        // Only the link case creates the other file. If it exists, its bytes must be unchanged.
        if (fs::readFile(elsewhere, other, 4096) == 0) {
            EXPECT_EQ(other, whole) << c.what << ": nothing written through the link";
        }
    }
}

// The results filter takes the site's requirements as they are now, as the
// base reading speed does, not as they were when the reader logged on.
TEST(FilteredScores, TheSitesCurrentRequirementsApply)
{
    // At logon the default 75 % requirement rejects the 60 % score; the site now requires 50 %.
    BrsRequirements atLogon;
    BrsRequirements now;
    now.requiredPercent = 50;
    FilterOptions f;
    f.load("");
    const std::vector<ScoreRecord> scores = {selfPaced("A", 250, 60, 1)};
    EXPECT_EQ(FilteredScoresList(FilteredScoresList::kView, scores, atLogon, f).count(), 0);
    // The site lowers the percentage required.
    EXPECT_EQ(FilteredScoresList(FilteredScoresList::kView, scores, now, f).count(), 1);
    EXPECT_EQ(FilteredScoresList(FilteredScoresList::kExport, scores, now, f).count(), 1);
}

// ---- filtered lists -------------------------------------------------------------------------

TEST(FilteredScores, EachViewOptionAndType)
{
    BrsRequirements site;
    BrsRequirements repeatsKept = site;
    repeatsKept.bExcludeRepeatCancelled = 0;
    // Indexes 0 to 5: A at 80 %, then B cancelled, then C forced at 70 % and its repeat. Next come
    // D forced and cancelled under Level 05, and finally a repeat of A.
    const std::vector<ScoreRecord> scores = {
        selfPaced("Level 03 A", 250, 80, 1), selfPaced("Level 03 B", 300, -1, 2), forced("Level 03 C", 400, 70, 3),
        forced("Level 03 C", 450, 90, 4),    forced("Level 05 D", 500, -1, 5),    selfPaced("Level 03 A", 350, 90, 6),
    };
    struct Case {
        const char* what;
        int type;
        int viewOption;
        bool matchSite;
        BrsRequirements brs;
        const char* partial;
        std::vector<int> expected;  // indexes into scores
    };
    // Under the site rules, option 2 keeps only 0, since B is cancelled and the second A is a
    // repeat. Option 3 keeps the first forced attempt of each story (2 and 4), and a graph of it
    // drops the cancelled 4.
    const Case cases[] = {
        {"all results", FilteredScoresList::kView, 1, true, site, nullptr, {0, 1, 2, 3, 4, 5}},
        {"a graph leaves out cancelled tests", FilteredScoresList::kGraph, 1, true, site, nullptr, {0, 2, 3, 5}},
        {"self-paced: no repeats, no cancels", FilteredScoresList::kView, 2, true, site, nullptr, {0}},
        {"self-paced with repeats kept lists the cancel", FilteredScoresList::kView, 2, false, repeatsKept, nullptr,
         {0, 1, 5}},
        {"a graph of self-paced never shows a cancel", FilteredScoresList::kGraph, 2, false, repeatsKept, nullptr,
         {0, 5}},
        {"forced: first attempts only", FilteredScoresList::kView, 3, true, site, nullptr, {2, 4}},
        {"forced graph: completed only", FilteredScoresList::kGraph, 3, true, site, nullptr, {2}},
        {"forced with a partial name", FilteredScoresList::kView, 3, true, site, "Level 05", {4}},
        {"an unknown type lists everything", 9, 3, true, site, nullptr, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        FilterOptions f;
        f.load("");
        ResultsFilter rf;
        rf.viewOption = c.viewOption;
        rf.alwaysMatchBRS = c.matchSite ? 1 : 0;
        if (c.partial) {
            rf.bUsePartialNameFS = 1;
            rf.partialNameFS = c.partial;
        }
        f.saveView(c.brs, rf);
        // The list is always built against the site record, while c.brs reaches it only through
        // the saved view filter.
        FilteredScoresList list(c.type, scores, site, f);
        std::vector<int> got;
        // Maps each listed score back to its index by equality; the six scores are distinct, so
        // each match is unique.
        for (const ScoreRecord& s : list.scores())
            for (size_t i = 0; i < scores.size(); ++i)
                if (s == scores[i])
                    got.push_back(static_cast<int>(i));
        EXPECT_EQ(got, c.expected) << c.what;
        // The speed comes from the first A (250 at 80 %): B is cancelled, the second A is a repeat
        // and the forced scores never count.
        EXPECT_EQ(list.getCurrentUserBRS(), 250) << c.what;
    }
}

}  // namespace
}  // namespace qor
