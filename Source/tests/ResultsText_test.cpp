/*
 * Checks the text forms of scores against fixed expectations: the result line, its date and time
 * against ObjUtils' formatting in several zones, and the limits applied to shown seconds. It also
 * checks each export format's header, delimiters, line ends, name cleaning and CSV quoting. The
 * rest builds a temporary external folder (Site) and checks which export targets isDataPath
 * refuses, however they are spelled, and what writeResultsExport answers for a refused, a normal
 * and a failing target. InZone fixes the local zone for each test so that dates and times do not
 * depend on the machine running them.
 */
#include "tests/ResultsText.h"

#include "base/Files.h"
#include "base/TempFolder.h"
#include "shell/ObjUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace qor {
namespace {

// Runs a test in a given time zone and puts the old one back.
class InZone {
public:
    // Setting TZ alone is not enough: tzset() makes the C library reread it, so the local-time
    // calls in the code under test see the new zone at once.
    explicit InZone(const char* tz)
    {
        // Only a TZ that was set is remembered; m_old stays empty otherwise.
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~InZone()
    {
        // An empty m_old means TZ was unset before, so it is removed rather than set to "". A TZ
        // that was set to "" also comes back unset.
        if (m_old.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", m_old.c_str(), 1);
        ::tzset();
    }

private:
    std::string m_old;
};

// Seconds since 2001, the epoch scoreShownSeconds uses. The UTC cases below expect exactly the
// date and time in this comment.
constexpr double k0314at0905 = 227178300; // 03/14/2008 09:05 UTC

// A self-paced score: the last field true gives "Self-Paced (Non-Flashing)", and the option set
// and option stay empty.
ScoreRecord selfPaced(int speed, int percent, const char* story = "Level 03 Story 2",
                      const char* set = "# Comprehension Test Set 1")
{
    return {speed, percent, k0314at0905, story, set, {}, {}, true};
}

ScoreRecord forced(int speed, int percent, const char* optionSet, const char* option)
{
    // One minute after the self-paced scores, so its lines show 09:06, and false gives the "Paced
    // Flashing" read mode with its option set and option.
    return {speed, percent, k0314at0905 + 60, "Level 05 Story 1", "Set B", optionSet, option, false};
}

// The percent is padded to three places ("%3d"): 80 shows as " 80", 5 as "  5", 100 as "100", and
// -1 (cancelled) as "---".
TEST(ResultLine, TheTextOfEachScore)
{
    InZone utc("UTC0");
    struct Case {
        ScoreRecord score;
        const char* expected;
    };
    const Case cases[] = {
        {selfPaced(312, 80),
         "Words/Min = 312; Comprehension Score =  80%; Date = 03/14/2008; Time = 09:05; Read Mode = "
         "Self-Paced (Non-Flashing); Story Set = # Comprehension Test Set 1; Story Name = Level 03 Story 2"},
        {selfPaced(250, 100, "A", "S"),
         "Words/Min = 250; Comprehension Score = 100%; Date = 03/14/2008; Time = 09:05; Read Mode = "
         "Self-Paced (Non-Flashing); Story Set = S; Story Name = A"},
        {selfPaced(250, 5, "A", "S"),
         "Words/Min = 250; Comprehension Score =   5%; Date = 03/14/2008; Time = 09:05; Read Mode = "
         "Self-Paced (Non-Flashing); Story Set = S; Story Name = A"},
        {selfPaced(180, -1, "A", "S"),
         "Words/Min = 180; Comprehension Score = ---%; Date = 03/14/2008; Time = 09:05; Read Mode = "
         "Self-Paced (Non-Flashing); Story Set = S; Story Name = A"},
        {forced(600, 70, "Fast Lines", "Two Words"),
         "Words/Min = 600; Comprehension Score =  70%; Date = 03/14/2008; Time = 09:06; Read Mode = "
         "Paced Flashing (Option Set => Fast Lines) (Option => Two Words); Story Set = Set B; Story Name = "
         "Level 05 Story 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultLine(c.score), c.expected);
}

// The date and time are those the rest of the system shows for a time,
// in the local zone; a time outside what a score can show is held to it.
TEST(ResultLine, DatesAndTimesAgreeWithTheSystemsFormat)
{
    // The times include a fraction (59.9 must show as 59) and the largest value a score can show,
    // 2^32-1.
    const double times[] = {0, 1, 59.9, 86399, k0314at0905, 730943940, 4294967295.0};
    // The same instant falls on different local dates and hours in these zones, so the line must
    // follow the local zone as ObjUtils does, not UTC.
    for (const char* tz : {"UTC0", "EST5EDT", "NZST-12NZDT"}) {
        InZone zone(tz);
        for (double t : times) {
            ScoreRecord s = selfPaced(100, 90, "A", "S");
            s.seconds = t;
            const std::string line = resultLine(s);
            // For these in-range times the cast truncates just as scoreShownSeconds does, so both
            // sides format the same whole second.
            const uint32_t whole = static_cast<uint32_t>(t);
            EXPECT_NE(line.find("Date = " + ObjUtils::formatDateDT(whole) +
                                "; Time = " + ObjUtils::formatTimeDT(whole)),
                      std::string::npos)
                << tz << " " << t << ": " << line;
        }
    }
    struct Held {
        double seconds;
        uint32_t shown;
    };
    // Negative, NaN and infinite times read as 0, 1e12 is held to 2^32-1, and 100.99 truncates to
    // 100.
    const Held held[] = {{-5, 0},
                         {std::nan(""), 0},
                         {std::numeric_limits<double>::infinity(), 0},
                         {1e12, 4294967295u},
                         {100.99, 100}};
    for (const Held& h : held)
        EXPECT_EQ(scoreShownSeconds(h.seconds), h.shown) << h.seconds;
}

// ---- exports --------------------------------------------------------------------------------

TEST(ResultsExport, OneReaderInEachDelimiter)
{
    InZone utc("UTC0");
    // In the delimited formats the percent keeps its "%3d" padding (" 80") and the date its
    // MM/DD/YYYY form. The one-reader header has no "User Name" column.
    const std::vector<ScoreRecord> scores = {selfPaced(312, 80), selfPaced(180, -1, "A", "S"),
                                             forced(600, 100, "Fast Lines", "Two Words")};
    EXPECT_EQ(
        ResultsExport::ofOneReader(ExportFormat::Tab, scores),
        "Words/Min\tComprehension Score\tDate\tTime\tRead Mode\tStory Set\tStory Name\r"
        "312\t 80\t03/14/2008\t09:05\tSelf-Paced (Non-Flashing)\t# Comprehension Test Set 1\tLevel 03 Story "
        "2\r"
        "180\t---\t03/14/2008\t09:05\tSelf-Paced (Non-Flashing)\tS\tA\r"
        "600\t100\t03/14/2008\t09:06\tPaced Flashing (Option Set => Fast Lines) (Option => Two Words)\tSet "
        "B\tLevel 05 Story 1\r");
    EXPECT_EQ(
        ResultsExport::ofOneReader(ExportFormat::Semicolon, scores),
        "Words/Min;Comprehension Score;Date;Time;Read Mode;Story Set;Story Name\r"
        "312; 80;03/14/2008;09:05;Self-Paced (Non-Flashing);# Comprehension Test Set 1;Level 03 Story 2\r"
        "180;---;03/14/2008;09:05;Self-Paced (Non-Flashing);S;A\r"
        "600;100;03/14/2008;09:06;Paced Flashing (Option Set => Fast Lines) (Option => Two Words);Set "
        "B;Level 05 Story 1\r");
    // No scores: the header alone.
    EXPECT_EQ(ResultsExport::ofOneReader(ExportFormat::Semicolon, {}),
              "Words/Min;Comprehension Score;Date;Time;Read Mode;Story Set;Story Name\r");
}

TEST(ResultsExport, SeveralReadersBeginEachLineWithTheName)
{
    InZone utc("UTC0");
    // Bob has no scores and so gives no line at all. Zoë's UTF-8 name is written as its single Mac
    // OS Roman byte.
    const std::vector<ReaderScores> readers = {
        {"Ann", {selfPaced(312, 80, "A", "S"), selfPaced(180, -1, "B", "S")}},
        {"Bob", {}},
        {"Zoë", {selfPaced(400, 90, "C", "S")}},
    };
    EXPECT_EQ(ResultsExport::ofReaders(ExportFormat::Semicolon, readers),
              "User Name;Words/Min;Comprehension Score;Date;Time;Read Mode;Story Set;Story Name\r"
              "Ann;312; 80;03/14/2008;09:05;Self-Paced (Non-Flashing);S;A\r"
              "Ann;180;---;03/14/2008;09:05;Self-Paced (Non-Flashing);S;B\r"
              "Zo\x91;400; 90;03/14/2008;09:05;Self-Paced (Non-Flashing);S;C\r");
    EXPECT_EQ(ResultsExport::ofReaders(ExportFormat::Tab, readers),
              "User Name\tWords/Min\tComprehension Score\tDate\tTime\tRead Mode\tStory Set\tStory Name\r"
              "Ann\t312\t 80\t03/14/2008\t09:05\tSelf-Paced (Non-Flashing)\tS\tA\r"
              "Ann\t180\t---\t03/14/2008\t09:05\tSelf-Paced (Non-Flashing)\tS\tB\r"
              "Zo\x91\t400\t 90\t03/14/2008\t09:05\tSelf-Paced (Non-Flashing)\tS\tC\r");
}

// Drops everything up to and including the first CR. This relies on the header holding no CR, so
// it suits only the delimited formats.
std::string afterHeader(const std::string& bytes)
{
    return bytes.substr(bytes.find('\r') + 1);
}

// A name holding the delimiter, a CR or an LF would shift the columns or
// break the line: in the delimited formats each becomes a space, and only
// the delimiter in use does.
TEST(ResultsExport, NamesCannotBreakTheirLineOrShiftTheColumns)
{
    InZone utc("UTC0");
    // The option set, the option, the story name and the set name each carry a semicolon, a tab, a
    // CR or an LF.
    ScoreRecord s = forced(300, 90, "Set;One", "Op\ttion");
    s.name = "Story\rNine;\n";
    s.setName = "Tests\t2";
    const std::vector<ReaderScores> readers = {{"Ann;Lee", {s}}};
    // With ";" as the delimiter, only ";", CR and LF become spaces, and the tab in the option
    // survives: "Story\rNine;\n" becomes "Story Nine  ".
    EXPECT_EQ(afterHeader(ResultsExport::ofReaders(ExportFormat::Semicolon, readers)),
              "Ann Lee;300; 90;03/14/2008;09:06;Paced Flashing (Option Set => Set One) (Option => Op\ttion);"
              "Tests\t2;Story Nine  \r");
    // With tab as the delimiter, the tabs become spaces and the semicolons are kept: the story
    // name ends "Story Nine; ".
    EXPECT_EQ(afterHeader(ResultsExport::ofReaders(ExportFormat::Tab, readers)),
              "Ann;Lee\t300\t 90\t03/14/2008\t09:06\tPaced Flashing (Option Set => Set;One) (Option => Op "
              "tion)\tTests 2\tStory Nine; \r");
}

TEST(ResultsExport, CsvQuotesWhatNeedsQuotingInUtf8)
{
    InZone utc("UTC0");
    // The CSV expectations show what differs from the delimited formats: a byte-order mark, CRLF,
    // the unpadded "80", the ISO date, and double quotes around fields holding a comma, a quote or
    // a line break, with inner quotes doubled. The Mac OS Roman set name comes out re-encoded as
    // UTF-8, and "Line\r\nbreak" keeps its CRLF inside quotes.
    ScoreRecord a = selfPaced(312, 80, "Plain", "S");
    ScoreRecord b = forced(600, -1, "Fast, \"new\"", "Two");
    b.name = "Line\r\nbreak";
    b.setName = "Caf\x8E"; // Mac OS Roman e-acute
    const std::vector<ReaderScores> readers = {{"Ann", {a}}, {"Lee, Jo", {b}}};
    EXPECT_EQ(
        ResultsExport::ofReaders(ExportFormat::CsvUtf8, readers),
        "\xEF\xBB\xBFUser Name,Words/Min,Comprehension Score,Date,Time,Read Mode,Story Set,Story Name\r\n"
        "Ann,312,80,2008-03-14,09:05,Self-Paced (Non-Flashing),S,Plain\r\n"
        "\"Lee, Jo\",600,---,2008-03-14,09:06,"
        "\"Paced Flashing (Option Set => Fast, \"\"new\"\") (Option => Two)\",Caf\xC3\xA9,"
        "\"Line\r\nbreak\"\r\n");
    EXPECT_EQ(ResultsExport::ofOneReader(ExportFormat::CsvUtf8, {a}),
              "\xEF\xBB\xBFWords/Min,Comprehension Score,Date,Time,Read Mode,Story Set,Story Name\r\n"
              "312,80,2008-03-14,09:05,Self-Paced (Non-Flashing),S,Plain\r\n");
}

// ---- where an export may go -----------------------------------------------------------------

struct Site {
    // "Saved" is the one folder that is not a data folder, so it is where writes are allowed.
    // Quorlinth is never created, which shows that a data name is refused whether or not it
    // exists.
    Site()
    {
        for (const char* f : {"Users/Ann", "Tests/Set", "DrillText", "Drills", "CustomOptions3", "Courses",
                              "Library", "Saved"})
            fs::makeFolders(external + f);
        fs::writeFileAtomic(external + "Users/Ann/Testres3m.db", "scores");
        fs::writeFileAtomic(external + "globalConfig", "site");
        fs::writeFileAtomic(external + "classes", "classes");
    }
    TempFolder dir;
    // dir is declared before external, so it is built first and dir.path() is valid when this
    // initializer runs.
    std::string external = dir.path() + "/site/";
};

TEST(ExportTarget, TheDataFoldersAndFilesAreRefusedHoweverTheyAreSpelled)
{
    Site site;
    const std::string& e = site.external;
    // Two links: "readers" points at the site's Users folder and "siteLink" at the site itself.
    // Targets through them must still be refused once the links are resolved.
    ASSERT_EQ(::symlink((e + "Users").c_str(), (site.dir / "readers").c_str()), 0);
    ASSERT_EQ(::symlink(e.c_str(), (site.dir / "siteLink").c_str()), 0);
    struct Case {
        std::string target;
        bool refused;
    };
    // The refused targets include files that do not exist, other letter cases, "." and ".."
    // segments, and paths through links. The allowed ones only look similar: a name that starts
    // with a data name ("Users.txt"), or a data name below a non-data folder ("Saved/Users").
    const Case cases[] = {
        {e + "Users/Ann/Testres3m.db", true},
        {e + "Users/Ann/filter", true},
        {e + "Users/new.txt", true},
        {e + "Users", true},
        {e + "globalConfig", true},
        {e + "classes", true},
        {e + "Tests/Set/Untitled.txt", true},
        {e + "DrillText/a.txt", true},
        {e + "Drills/a.txt", true},
        {e + "CustomOptions3/a.txt", true},
        {e + "Courses/a.txt", true},
        {e + "Library/a.txt", true},
        {e + "Quorlinth/quorlinth", true}, // the application itself
        {e + "Quorlinth/Resources/wrds", true},
        {e + "users/Ann/Testres3m.db", true}, // another letter case
        {e + "GLOBALCONFIG", true},
        {e + "Saved/../Users/Ann/Testres3m.db", true},
        {e + "./Library/./a.txt", true},
        {site.dir / "readers/Ann/Testres3m.db", true}, // through a link to Users
        {site.dir / "siteLink/classes", true},         // through a link to the site
        {e + "Saved/Untitled.txt", false},
        {e + "Untitled.txt", false},
        {e + "Users.txt", false},
        {e + "classes.txt", false},
        {e + "Saved/Users/a.txt", false},
        {site.dir / "elsewhere.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDataPath(c.target, e), c.refused) << c.target;
    // The site given without its trailing slash, or through a link.
    EXPECT_TRUE(isDataPath(e + "Users/Ann/x", e.substr(0, e.size() - 1)));
    EXPECT_TRUE(isDataPath(e + "Users/Ann/x", site.dir / "siteLink"));
}

TEST(ExportTarget, ARefusedTargetIsLeftAloneAndOthersAreWrittenAtomically)
{
    Site site;
    const std::string scores = site.external + "Users/Ann/Testres3m.db";
    // The refusal leaves the reader's score file exactly as it was, still holding "scores".
    ExportWrite w = writeResultsExport(scores, "export", site.external);
    EXPECT_EQ(w.outcome, ExportOutcome::Refused);
    std::string bytes;
    fs::readFile(scores, bytes, 100);
    EXPECT_EQ(bytes, "scores");

    // An existing export is whole until the new one replaces it.
    const std::string target = site.external + "Saved/Untitled.txt";
    fs::writeFileAtomic(target, "old export");
    // These are static so that the lambda, which captures nothing, can reach them.
    static std::string seen;
    static std::string watched;
    watched = target;
    // The hook reads the target while the atomic write is under way. Seeing the old text there
    // shows the file was never truncated or half-written in place.
    fs::setAtomicWriteHookForTesting([](const std::string&) { fs::readFile(watched, seen, 100); });
    w = writeResultsExport(target, "new export", site.external);
    // Cleared so that no later write in the process runs the hook.
    fs::setAtomicWriteHookForTesting(nullptr);
    EXPECT_EQ(w.outcome, ExportOutcome::Written);
    EXPECT_EQ(seen, "old export");
    fs::readFile(target, bytes, 100);
    EXPECT_EQ(bytes, "new export");

    // A target in a folder that does not exist is not refused, since it is not a data path. It
    // fails, and the failure carries the file status kFileNotFound.
    w = writeResultsExport(site.external + "Missing/Untitled.txt", "x", site.external);
    EXPECT_EQ(w.outcome, ExportOutcome::Failed);
    EXPECT_EQ(w.status, fs::kFileNotFound);
}

} // namespace
} // namespace qor
