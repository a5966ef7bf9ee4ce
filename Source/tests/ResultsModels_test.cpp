#include "tests/ResultsModels.h"

#include "base/Encoding.h"
#include "tests/ScoresList.h"
#include "users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace qor {
namespace {

ScoreRecord selfPaced(const char* story, int speed, int percent, double seconds)
{
    return {speed, percent, seconds, story, "S", {}, {}, true};
}

ScoreRecord forced(const char* story, int speed, int percent, double seconds)
{
    return {speed, percent, seconds, story, "S", "Fast", "Two", false};
}

constexpr double kDay = 86400;

// A site with readers' score files, the stores the panels read, and a
// filter of the reader logged on in memory, on the site's defaults.
struct ResultsSite {
    ResultsSite()
    {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        filter.load(site.external + "filter");
    }
    ~ResultsSite()
    {
        ::unsetenv("TZ");
        ::tzset();
    }
    void give(const std::string& user, const std::vector<ScoreRecord>& scores)
    {
        site.addUser(user);
        ScoresList(site.external, user).addScores(scores);
    }
    std::vector<ScoreRecord> stored(const std::string& user) const
    {
        return ScoresList(site.external, user).scores();
    }
    ResultsSource source() { return {&store, site.site.get(), &filter}; }

    testing_site::Site site;
    ScoresFileStore store{site.external, *site.site};
    FilterOptions filter;
};

TEST(ResultsView, TheReadersFilteredLinesAndBaseReadingSpeed)
{
    ResultsSite s;
    s.give("Ann", {selfPaced("A", 250, 80, 10 * kDay), forced("B", 600, 90, 11 * kDay),
                   selfPaced("C", 312, -1, 12 * kDay), selfPaced("D", 312, 90, 13 * kDay)});
    s.site.addUser("Bob");
    ResultsViewModel view(s.source());

    view.initializeWithUser("Bob");
    EXPECT_EQ(view.title(), "Test Results For: Bob");
    EXPECT_EQ(view.brsField(), "Undetermined");
    EXPECT_FALSE(view.graphsEnabled());
    EXPECT_TRUE(view.lines().empty());

    // The default view: self-paced results that meet the requirements.
    view.initializeWithUser("Ann");
    EXPECT_EQ(view.brsField(), "312 Words/Minute");
    EXPECT_TRUE(view.graphsEnabled());
    ASSERT_EQ(view.lines().size(), 2u);
    EXPECT_EQ(view.lines()[0].find("Words/Min = 250; Comprehension Score =  80%; Date = 01/11/2001"), 0u);
    EXPECT_NE(view.lines()[1].find("Story Name = D"), std::string::npos);

    // All results, within the days 11 to 12: the forced test and the
    // cancelled one; the base reading speed stays the reader's.
    ResultsFilter all = s.filter.getViewFilterValues();
    all.viewOption = 1;
    all.alwaysMatchBRS = 0;
    s.filter.saveViewFilterValues(all);
    s.filter.setViewDateRange({static_cast<int64_t>(11 * kDay), static_cast<int64_t>(13 * kDay)});
    view.refresh();
    ASSERT_EQ(view.lines().size(), 2u);
    EXPECT_NE(view.lines()[0].find("Paced Flashing"), std::string::npos);
    EXPECT_NE(view.lines()[1].find("Comprehension Score = ---%"), std::string::npos);
    EXPECT_EQ(view.brsField(), "312 Words/Minute");
}

TEST(ResultsView, NamesShowAsText)
{
    ResultsSite s;
    s.give("Ann", {selfPaced("Caf\x8E", 250, 80, kDay)}); // Mac OS Roman, as a score holds it
    ResultsViewModel view(s.source());
    view.initializeWithUser("Ann");
    ASSERT_EQ(view.lines().size(), 1u);
    EXPECT_TRUE(isValidUtf8(view.lines()[0]));
    EXPECT_NE(view.lines()[0].find("Story Name = Caf\xC3\xA9"), std::string::npos);
}

TEST(BrsSummary, OneLinePerReaderAndAnEmptyOneAfterUndetermined)
{
    ResultsSite s;
    s.give("Ann", {selfPaced("A", 250, 80, 1 * kDay), selfPaced("B", 312, 90, 5 * kDay)});
    s.give("Bob", {selfPaced("A", 250, 50, 1 * kDay)});
    s.site.addUser("Cy");
    const std::vector<std::string> users = {"Ann", "Bob", "Cy"};
    EXPECT_EQ(brsSummaryLines(s.source(), users, {}),
              (std::vector<std::string>{"User:  Ann, BRS = 312", "User:  Bob, BRS = Undetermined", "",
                                        "User:  Cy, BRS = Undetermined", ""}));
    // Within days 0 to 2 Ann's speed was 250; from day 6 on nobody has one.
    EXPECT_EQ(brsSummaryLines(s.source(), {"Ann"}, DateRange::ofDays({{2001, 1, 1}}, {{2001, 1, 3}})),
              (std::vector<std::string>{"User:  Ann, BRS = 250"}));
    EXPECT_EQ(brsSummaryLines(s.source(), {"Ann"}, DateRange::ofDays({{2001, 1, 7}}, std::nullopt)),
              (std::vector<std::string>{"User:  Ann, BRS = Undetermined", ""}));
}

TEST(DateRangeFilter, DaysAreLocalAndTheLastDayIsWhole)
{
    ResultsSite s; // in UTC
    const DateRange r = DateRange::ofDays({{2001, 1, 2}}, {{2001, 1, 3}});
    EXPECT_EQ(r.from, static_cast<int64_t>(kDay));
    EXPECT_EQ(r.until, static_cast<int64_t>(3 * kDay));
    struct Case {
        double seconds;
        bool in;
    };
    const Case cases[] = {{kDay - 1, false}, {kDay, true}, {3 * kDay - 0.5, true}, {3 * kDay, false}};
    for (const Case& c : cases)
        EXPECT_EQ(r.contains(c.seconds), c.in) << c.seconds;
    // Month ends roll over; open ends take everything on their side.
    EXPECT_EQ(DateRange::ofDays(std::nullopt, {{2001, 1, 31}}).until, static_cast<int64_t>(31 * kDay));
    EXPECT_TRUE(DateRange::ofDays(std::nullopt, std::nullopt).contains(-5));
    EXPECT_EQ(dateRangeText(r), "01/02/2001 to 01/03/2001");
    EXPECT_EQ(dateRangeText(DateRange::ofDays({{2001, 1, 2}}, std::nullopt)), "from 01/02/2001");
    // Views and graphs keep to it; exports do not.
    const std::vector<ScoreRecord> scores = {selfPaced("A", 250, 80, 0), selfPaced("B", 300, 80, kDay),
                                             selfPaced("C", 350, 80, 3 * kDay)};
    s.filter.setViewDateRange(r);
    const BrsRequirements site = s.site.site->brsValues();
    for (int type : {FilteredScoresList::kView, FilteredScoresList::kGraph}) {
        const FilteredScoresList list(type, scores, site, s.filter);
        ASSERT_EQ(list.count(), 1) << type;
        EXPECT_EQ(list.scores()[0].name, "B");
        EXPECT_EQ(list.getCurrentUserBRS(), 350) << "the reader's, whatever the range";
    }
    EXPECT_EQ(FilteredScoresList(FilteredScoresList::kExport, scores, site, s.filter).count(), 3);
    // A reader's range ends with the reader.
    s.filter.userChanged(s.site.external, "Ann");
    EXPECT_FALSE(s.filter.viewDateRange().any());
}

TEST(ResultsGraphs, ReadersWrapRoundAndGraphsShowCompletedTestsOnly)
{
    ResultsSite s;
    s.give("Ann", {selfPaced("A", 200, 80, 1), selfPaced("B", 300, 90, 2), selfPaced("C", 450, 100, 3)});
    s.give("Bob", {selfPaced("A", 500, -1, 1), forced("B", 700, 60, 2)});
    s.site.addUser("Cy");
    ResultsFilter all = s.filter.getViewFilterValues();
    all.viewOption = 1;
    all.alwaysMatchBRS = 0;
    s.filter.saveViewFilterValues(all);

    ResultsGraphModel g(s.source());
    g.initializeUser("Ann");
    EXPECT_FALSE(g.browsing());
    EXPECT_EQ(g.title(), "Test Result Graphs (completed tests only) for: Ann");
    EXPECT_EQ(g.topSpeed(), 450);
    EXPECT_EQ(g.labels().mid, "225");

    g.initializeWithList({"Ann", "Bob", "Cy"});
    EXPECT_TRUE(g.browsing());
    struct Step {
        void (ResultsGraphModel::*move)();
        const char* user;
        size_t scores;
        int top;
    };
    const Step steps[] = {
        {&ResultsGraphModel::previousUser, "Cy", 0, 0}, // from the first to the last
        {&ResultsGraphModel::nextUser, "Ann", 3, 450},  // from the last to the first
        {&ResultsGraphModel::nextUser, "Bob", 1, 700},  // the cancelled test is left out
        {&ResultsGraphModel::previousUser, "Ann", 3, 450},
    };
    for (const Step& step : steps) {
        (g.*step.move)();
        EXPECT_EQ(g.user(), step.user);
        EXPECT_EQ(g.scores().size(), step.scores) << step.user;
        EXPECT_EQ(g.topSpeed(), step.top) << step.user;
    }
    // An empty list: nothing to show, nothing to move to.
    g.initializeWithList({});
    g.nextUser();
    EXPECT_TRUE(g.scores().empty());
    EXPECT_EQ(g.user(), "");
}

TEST(ClearResults, RemovesTheChosenScoresAfterTheQuestion)
{
    ResultsSite s;
    const std::vector<ScoreRecord> four = {selfPaced("A", 200, 80, 1), forced("B", 300, -1, 2),
                                           selfPaced("C", 400, 90, 3), selfPaced("D", 500, 95, 4)};
    s.give("Ann", four);
    ClearResultsModel m(s.site.external);
    m.initializeWithUser("Ann");
    ASSERT_EQ(m.lines().size(), 4u); // every score, unfiltered
    EXPECT_EQ(m.selectedRow(), 0);
    EXPECT_TRUE(m.buttonsEnabled());

    // No keeps them; Yes on the third row removes the third score only.
    m.selectRow(2);
    s.site.alerts.answers = {1};
    m.removeSelected();
    EXPECT_EQ(s.stored("Ann"), four);
    s.site.alerts.answers = {0};
    m.removeSelected();
    EXPECT_EQ(s.stored("Ann"), (std::vector<ScoreRecord>{four[0], four[1], four[3]}));
    EXPECT_EQ(m.lines().size(), 3u);
    EXPECT_EQ(m.selectedRow(), 2);
    EXPECT_EQ(s.site.alertTexts(), (std::vector<std::string>{"RemoveSelectedTest", "RemoveSelectedTest"}));

    // Another panel removed a score meanwhile: the row shown is not the
    // store's any more, so nothing is removed and the list is shown afresh.
    m.selectRow(0);
    {
        ScoresList other(s.site.external, "Ann");
        other.removeScoreAtIndex(0);
    }
    s.site.alerts.answers = {0};
    m.removeSelected();
    EXPECT_EQ(s.stored("Ann"), (std::vector<ScoreRecord>{four[1], four[3]}));
    EXPECT_EQ(m.lines().size(), 2u);

    s.site.alerts.answers = {0};
    m.removeAll();
    EXPECT_TRUE(s.stored("Ann").empty());
    EXPECT_FALSE(m.buttonsEnabled());
    EXPECT_EQ(m.selectedRow(), -1);
}

TEST(ClearResults, AStoreThatCannotBeWrittenKeepsItsScoresAndSaysSo)
{
    ResultsSite s;
    s.site.addUser("Ann");
    // Something that is no score file stands in its place.
    fs::makeFolders(s.site.userFile("Ann", "Testres3m.db") + "/inner");
    ClearResultsModel m(s.site.external);
    m.initializeWithUser("Ann");
    EXPECT_FALSE(m.buttonsEnabled());
    m.removeAll(); // nothing listed: no question
    EXPECT_TRUE(s.site.alertTexts().empty());

    s.give("Bob", {selfPaced("A", 200, 80, 1)});
    m.initializeWithUser("Bob");
    const std::string file = s.site.userFile("Bob", "Testres3m.db");
    fs::removeFile(file);
    fs::makeFolders(file + "/inner");
    s.site.alerts.answers = {0};
    m.removeAll();
    EXPECT_EQ(s.site.alertTexts(), (std::vector<std::string>{"RemoveAllTests", "ScoresNotRemoved"}));
    EXPECT_TRUE(fs::isFolder(file + "/inner"));
}

TEST(ResultsExports, EachReadersExportFilteredScoresInListOrder)
{
    ResultsSite s;
    s.give("Ann", {selfPaced("A", 250, 80, 1), forced("B", 600, 90, 2)});
    s.give("Bob", {selfPaced("C", 300, 40, 3)}); // below the required percentage
    s.site.addUser("Cy");

    // The default export: self-paced scores that meet the requirements.
    EXPECT_EQ(exportReaderResults(s.source(), "Ann", ExportFormat::Semicolon),
              "Words/Min;Comprehension Score;Date;Time;Read Mode;Story Set;Story Name\r"
              "250; 80;01/01/2001;00:00;Self-Paced (Non-Flashing);S;A\r");
    ReadersExport e = exportReadersResults(s.source(), {"Bob", "Ann", "Cy"}, ExportFormat::Tab);
    EXPECT_TRUE(e.anyScores);
    EXPECT_EQ(e.bytes,
              "User Name\tWords/Min\tComprehension Score\tDate\tTime\tRead Mode\tStory Set\tStory Name\r"
              "Ann\t250\t 80\t01/01/2001\t00:00\tSelf-Paced (Non-Flashing)\tS\tA\r");
    // Bob's score is filtered out but is a score: only readers without any
    // have nothing to export.
    EXPECT_TRUE(exportReadersResults(s.source(), {"Bob"}, ExportFormat::Tab).anyScores);
    EXPECT_FALSE(exportReadersResults(s.source(), {"Cy"}, ExportFormat::Tab).anyScores);

    // The export records, not the view's, choose.
    ResultsFilter forcedOnly = s.filter.getExportFilterValues();
    forcedOnly.viewOption = 3;
    forcedOnly.alwaysMatchBRS = 0;
    s.filter.saveExportFilterValues(forcedOnly);
    EXPECT_NE(exportReaderResults(s.source(), "Ann", ExportFormat::Tab).find("600\t 90"), std::string::npos);
}

} // namespace
} // namespace qor
