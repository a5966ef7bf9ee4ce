/*
 * Tests the filter dialog model on a test site whose requirements are changed (low 50, high 1200,
 * percent 70, high-speed exclusion off), with a reader's filter file loaded from the site's
 * external folder. An atomic-write hook counts writes in g_writes, so the tests can check that OK
 * writes exactly once and Cancel never writes. A freshly loaded file has always-match on in its
 * records, which would make initialize show the site's values. Tests that type their own numbers
 * therefore call ownRequirements first.
 */
#include "tests/ResultsFilterDialog.h"

#include "base/Files.h"
#include "base/Record.h"
#include "users/UsersTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

using Records = ResultsFilterDialogModel::Records;

// The hook is a lambda without captures, so the count lives in a global; each FilterSite resets
// it.
int g_writes = 0;

// A reader's filter file on a site whose requirements differ from the
// defaults, with every atomic write counted.
struct FilterSite {
    FilterSite()
    {
        BrsRequirements req;
        req.lowSpeed = 50;
        req.highSpeed = 1200;
        req.requiredPercent = 70;
        req.bExcludeHighSpeed = 0;
        site.site->saveBRSValues(req);
        filter.load(path);
        // Resetting here means only the writes made by the test itself are counted.
        g_writes = 0;
        fs::setAtomicWriteHookForTesting([](const std::string&) { ++g_writes; });
    }
    // Removes the hook so writes in later tests are not counted against a destroyed site.
    ~FilterSite() { fs::setAtomicWriteHookForTesting(nullptr); }
    std::string bytes() const
    {
        std::string out;
        // Reads up to 4096 bytes, enough for the whole file, which holds the view pair at byte 0
        // and the export pair at byte 600.
        fs::readFile(path, out, 4096);
        return out;
    }
    // Turns "always match" off in the stored records of a pair.
    void ownRequirements(Records which)
    {
        ResultsFilter f =
            which == Records::View ? filter.getViewFilterValues() : filter.getExportFilterValues();
        f.alwaysMatchBRS = 0;
        which == Records::View ? filter.saveViewFilterValues(f) : filter.saveExportFilterValues(f);
        // The save above counts as a write, so the count is reset again.
        g_writes = 0;
    }

    testing_site::Site site;
    // Members are initialized in declaration order, so site must come before path, which reads
    // site.external.
    std::string path = site.external + "filter";
    FilterOptions filter;
};

TEST(ResultsFilterDialog, NumbersAreHeldToTheirRangesOnOk)
{
    struct Case {
        int64_t low, high, percent;
        uint32_t storedLow, storedHigh, storedPercent;
    };
    // Each value is held to its own range. For example, 25000 becomes 20000, -5 and 0 become 1,
    // 150 becomes 100, 9 becomes 10, and values already in range are kept.
    const Case cases[] = {
        {0, 25000, 0, 1, 20000, 10},
        {-5, 0, 150, 1, 1, 100},
        {20000, 20001, 9, 20000, 20000, 10},
        {1, 1500, 100, 1, 1500, 100},
    };
    for (const Case& c : cases) {
        FilterSite s;
        s.ownRequirements(Records::View);
        ResultsFilterDialogModel m(s.filter, *s.site.site, Records::View);
        m.initialize();
        m.lowSpeed = c.low;
        m.highSpeed = c.high;
        m.requiredPercent = c.percent;
        m.ok();
        EXPECT_FALSE(m.canceled());
        // Reads the stored pair back, with the site's values passed as its fallback.
        const BrsRequirements stored = s.filter.getViewSelfPacedValues(s.site.site->brsValues());
        EXPECT_EQ(stored.lowSpeed, c.storedLow) << c.low;
        EXPECT_EQ(stored.highSpeed, c.storedHigh) << c.high;
        EXPECT_EQ(stored.requiredPercent, c.storedPercent) << c.percent;
    }
}

// OK stores both records of its pair with one atomic write; the other
// pair stays as it was; Cancel writes nothing.
TEST(ResultsFilterDialog, OkWritesTheFileOnceAndCancelNever)
{
    for (Records which : {Records::View, Records::Export}) {
        FilterSite s;
        s.ownRequirements(which);
        const std::string before = s.bytes();
        ResultsFilterDialogModel m(s.filter, *s.site.site, which);
        m.initialize();
        // Cancel moves 0 up to 10 in the field but writes nothing.
        m.requiredPercent = 0;
        m.cancel();
        EXPECT_TRUE(m.canceled());
        EXPECT_EQ(m.requiredPercent, 10) << "the field shown is held to its range";
        EXPECT_EQ(g_writes, 0);
        EXPECT_EQ(s.bytes(), before);

        m.initialize();
        // The radio can move because ownRequirements turned always-match off; row 2 is stored as
        // option 3.
        m.setRow(2);
        m.excludeRepeatedForced = false;
        m.usePartialNameForced = true;
        m.partialNameForced = "Level 05";
        m.excludeLowSpeeds = false;
        m.ok();
        EXPECT_EQ(g_writes, 1);
        const std::string after = s.bytes();
        ASSERT_EQ(after.size(), FilterOptions::kFileSize);
        // Our pair and the other pair sit at opposite 600-byte halves of the file.
        const size_t ours = which == Records::View ? 0 : 600;
        const size_t theirs = which == Records::View ? 600 : 0;
        RecordReader r(after);
        EXPECT_EQ(r.u32(ours + 4), 0u) << "low speeds no longer excluded";
        EXPECT_EQ(r.i32(ours + 68), 3) << "forced-speed results";
        EXPECT_EQ(r.i32(ours + 68 + 4), 0);
        EXPECT_EQ(r.i32(ours + 68 + 16), 1);
        EXPECT_EQ(r.str(ours + 68 + 20 + 256, 256), "Level 05");
        // The other dialog's pair must be identical byte for byte.
        EXPECT_EQ(after.substr(theirs, 600), before.substr(theirs, 600));
    }
}

TEST(ResultsFilterDialog, AlwaysMatchShowsTheSiteRequirementsOnSelfPacedResults)
{
    FilterSite s;
    ResultsFilter stored = s.filter.getViewFilterValues();
    // Option 3 and a ticked name box are stored with always-match still on, to show that
    // initialize overrides both.
    stored.viewOption = 3;
    stored.bUsePartialNameSP = 1;
    s.filter.saveViewFilterValues(stored); // always match stays on

    ResultsFilterDialogModel m(s.filter, *s.site.site, Records::View);
    m.initialize();
    EXPECT_TRUE(m.alwaysMatchBRS);
    EXPECT_EQ(m.row, 1);
    EXPECT_TRUE(m.selfPacedGroupVisible());
    EXPECT_FALSE(m.forcedGroupVisible());
    EXPECT_FALSE(m.radioEnabled());
    EXPECT_FALSE(m.selfPacedGroupEnabled());
    EXPECT_FALSE(m.usePartialNameSelfPaced) << "unticked at opening";
    EXPECT_EQ(m.lowSpeed, 50);
    EXPECT_EQ(m.highSpeed, 1200);
    EXPECT_EQ(m.requiredPercent, 70);
    EXPECT_FALSE(m.excludeHighSpeeds);
    // The radio is disabled, so the row stays at 1.
    m.setRow(0);
    EXPECT_EQ(m.row, 1) << "the radio cannot move";

    // Off: the group and the radio come back; each field follows its box.
    m.setAlwaysMatchBRS(false);
    // The low-speed field follows the box the site's values ticked; the high box is off, so its
    // field stays disabled.
    EXPECT_TRUE(m.radioEnabled());
    EXPECT_TRUE(m.lowSpeedEnabled());
    EXPECT_FALSE(m.highSpeedEnabled());
    struct Row {
        int row;
        bool selfPaced, forced;
    };
    for (const Row& r : {Row{0, false, false}, Row{1, true, false}, Row{2, false, true}}) {
        m.setRow(r.row);
        EXPECT_EQ(m.selfPacedGroupVisible(), r.selfPaced) << r.row;
        EXPECT_EQ(m.forcedGroupVisible(), r.forced) << r.row;
    }
    // On again: back to row 1 and the site's requirements.
    m.lowSpeed = 5;
    // Turning the box back on overwrites the typed 5 with the site's 50.
    m.setAlwaysMatchBRS(true);
    EXPECT_EQ(m.row, 1);
    EXPECT_EQ(m.lowSpeed, 50);
}

TEST(ResultsFilterDialog, TheViewDialogKeepsADateRangeAndNamesInTheirField)
{
    FilterSite s;
    ResultsFilterDialogModel view(s.filter, *s.site.site, Records::View);
    view.initialize();
    EXPECT_TRUE(view.hasDateRange());
    EXPECT_FALSE(view.firstDay || view.lastDay);
    // Days given the wrong way round are put in order.
    view.firstDay = DateRange::Day{2024, 3, 31};
    view.lastDay = DateRange::Day{2024, 3, 1};
    // Always-match is turned off so the self-paced name box takes effect.
    view.setAlwaysMatchBRS(false);
    view.usePartialNameSelfPaced = true;
    // The UTF-8 é becomes one Mac OS Roman byte, so the 305-character name is cut to 254 bytes.
    view.partialNameSelfPaced = "Caf\xC3\xA9 " + std::string(300, 'x');
    view.ok();
    EXPECT_EQ(s.filter.viewDateRange(),
              DateRange::ofDays(DateRange::Day{2024, 3, 1}, DateRange::Day{2024, 3, 31}));
    const std::string name = s.filter.getViewFilterValues().partialNameSP;
    EXPECT_EQ(name.size(), 254u);
    EXPECT_EQ(name.substr(0, 5), "Caf\x8E ");

    // Reading back turns the exclusive end into the day before it, and the name back into UTF-8.
    view.initialize();
    ASSERT_TRUE(view.firstDay && view.lastDay);
    EXPECT_EQ(view.firstDay->day, 1);
    EXPECT_EQ(view.lastDay->day, 31);
    EXPECT_EQ(view.partialNameSelfPaced.substr(0, 5), "Caf\xC3\xA9");

    ResultsFilterDialogModel exporting(s.filter, *s.site.site, Records::Export);
    exporting.initialize();
    EXPECT_FALSE(exporting.hasDateRange());
    exporting.ok();
    EXPECT_TRUE(s.filter.viewDateRange().any()) << "the export dialog leaves the view's range";
}

TEST(ResultsFilterDialog, AFileThatCannotBeWrittenSaysSoAndTheSettingsHold)
{
    FilterSite s;
    s.ownRequirements(Records::View);
    fs::removeFile(s.path);
    // A folder with content in the file's place makes the write fail.
    fs::makeFolders(s.path + "/inner"); // a folder stands in the file's place
    ResultsFilterDialogModel m(s.filter, *s.site.site, Records::View);
    m.initialize();
    m.setRow(0);
    m.ok();
    EXPECT_EQ(s.site.alertTexts(), std::vector<std::string>{"FilterNotSaved"});
    // Row 0 is still held as option 1 after the failed save.
    EXPECT_EQ(s.filter.getViewFilterValues().viewOption, 1);
}

} // namespace
} // namespace qor
