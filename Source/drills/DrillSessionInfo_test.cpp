/*
 * Tests the session panel, the details sheet and the own-speed sheet. Helper functions build
 * sessions of each speed type, and ReaderSite logs a user on and loads that user's preferences so
 * the sheet reads and writes a real preferences file.
 */
#include "drills/DrillSessionInfo.h"

#include "sets/SetsTestSupport.h"
#include "users/CurrentPrefs.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace qor {
namespace {

// Speed type 1 marks an explicit speed given in the chosen unit.
DrillSession explicitSession(int speed, int unit)
{
    DrillSession s = DrillSession::makeNew("Texts", "01 Harbor", "# Standard Options", "Two words");
    s.speedType = 1;
    s.speed = speed;
    s.unit = unit;
    return s;
}

DrillSession relativeSession(double factor, bool forceToChars = false)
{
    // Starts from an explicit session so the names are filled in, then switches to speed type 0
    // with a factor.
    DrillSession s = explicitSession(250, 0);
    s.speedType = 0;
    s.factor = factor;
    s.forceToChars = forceToChars;
    return s;
}

Drill drillOf(std::vector<DrillSession> sessions)
{
    Drill d;
    d.name = "Ladder \x80";  // Mac OS Roman: A with diaeresis
    d.sessions = std::move(sessions);
    return d;
}

// A relative own speed with factor 1.5 that is forced to characters. It gives every override line
// in these tests.
const DrillOverride kOwnRelativeForced{true, 1.5, true, 200, 0, false};

TEST(DrillSessionInfo, CounterRowsAndTheLineOfEachRow)
{
    // Covers an explicit speed in each of the three units, plus relative speeds with and without
    // forcing. Session 2 is 1.2 × the BRS of 300, which is 360 WPM.
    Drill d = drillOf({explicitSession(250, 0), relativeSession(1.2), relativeSession(1.0, true),
                       explicitSession(20, 1), explicitSession(1250, 2)});
    struct Case {
        int session;
        const char* counter;
        const char* line;
    };
    const Case cases[] = {
        {1, "1 of 5", "250 WPM (explicit speed)"},
        {2, "2 of 5", "360 WPM (speed relative to your personal Base Reading Speed)"},
        {3, "3 of 5", "1500 CPM (300 WPM) (speed relative to your personal Base Reading Speed)"},
        {4, "4 of 5", "20 CPS (240 WPM) (explicit speed)"},
        {5, "5 of 5", "1250 CPM (250 WPM) (explicit speed)"},
    };
    for (const Case& c : cases) {
        // All cases use a BRS of 300, so session 3's factor of 1.0 forced to characters shows 1500
        // CPM (300 WPM).
        DrillSessionInfo info(d, c.session, "Speed Drills", 300, true);
        EXPECT_EQ(info.counterText(), c.counter);
        EXPECT_EQ(info.row(), DrillSessionInfo::kSessionRow) << "the session's own speed comes first";
        EXPECT_EQ(info.speedLine(kOwnRelativeForced), c.line);
        info.selectRow(DrillSessionInfo::kOverrideRow);
        EXPECT_TRUE(info.useOverride());
        // The override line is the same for every session because it does not depend on the
        // session.
        EXPECT_EQ(info.speedLine(kOwnRelativeForced), "2250 CPM (450 WPM) (speed relative to your personal BRS)");
    }
    DrillSessionInfo spoken(d, 1, "Speed Drills", 300, true, 11);
    EXPECT_EQ(spoken.speedLine(kOwnRelativeForced), "11 (Text-To-Speech Speed Setting)");
    Drill empty = drillOf({});
    // Even with session number 1, a drill without sessions gives an empty counter.
    EXPECT_EQ(DrillSessionInfo(empty, 1, "S", 300, true).counterText(), "");
}

TEST(DrillSessionInfo, WithoutTheSitesLeaveTheSessionSpeedAlwaysApplies)
{
    Drill d = drillOf({explicitSession(250, 0)});
    // The site forbids the override here, so row 1 must be refused.
    DrillSessionInfo info(d, 1, "Speed Drills", 300, false);
    EXPECT_FALSE(info.overrideAllowed());
    EXPECT_EQ(info.overrideTooltip(), "NoDrillOverride");
    info.selectRow(DrillSessionInfo::kOverrideRow);
    EXPECT_EQ(info.row(), DrillSessionInfo::kSessionRow);
    EXPECT_FALSE(info.useOverride());
    EXPECT_EQ(info.speedLine(kOwnRelativeForced), "250 WPM (explicit speed)");
    EXPECT_EQ(DrillSessionInfo(d, 1, "S", 300, true).overrideTooltip(), "");

    // The abort flag stands apart from the rows: begin clears what abort set.
    info.abort();
    EXPECT_TRUE(info.aborted());
    info.begin();
    EXPECT_FALSE(info.aborted());
}

TEST(DrillSessionInfo, DetailsOfASessionAndOfOneThatIsNotThere)
{
    // A BRS of 200 is used here, so the relative session at 1.5 shows 300 WPM.
    Drill d = drillOf({explicitSession(1250, 2), relativeSession(1.5)});
    DrillSessionDetails first = drillSessionDetails(d, 0, "Speed Drills", 200);
    EXPECT_TRUE(first.valid);
    EXPECT_EQ(first.drillName, "Ladder \xC3\x84");
    EXPECT_EQ(first.textSet, "Texts");
    EXPECT_EQ(first.text, "01 Harbor");
    EXPECT_EQ(first.optionSet, "# Standard Options");
    EXPECT_EQ(first.option, "Two words");
    EXPECT_EQ(first.counter, "1 of 2");
    EXPECT_EQ(first.speedLine, "1250 CPM (explicit speed)");
    EXPECT_EQ(drillSessionDetails(d, 1, "S", 200).speedLine,
              "300 WPM (speed relative to your personal Base Reading Speed)");
    // -1 and 2 lie just outside a two-session drill.
    for (int bad : {-1, 2}) {
        DrillSessionDetails none = drillSessionDetails(d, bad, "Speed Drills", 200);
        EXPECT_FALSE(none.valid);
        EXPECT_EQ(none.setName, "Speed Drills");
        EXPECT_EQ(none.drillName, "");
        EXPECT_EQ(none.speedLine, "");
    }
}

struct ReaderSite : testing_sets::SetSite {
    ReaderSite()
    {
        logOn("Ann");
        prefs.loadPrefsFileForUser("Ann");
    }
    // Built from the site's administrator before the constructor body runs, so logOn and the file
    // load act on this member.
    CurrentPrefs prefs{*admin};
};

TEST(DrillOverrideModel, OpensOnTheStoredSpeedAndDescribesIt)
{
    ReaderSite s;
    DrillOverrideModel fresh(s.prefs, 300);
    fresh.initialize();
    // A fresh user gets the defaults: an explicit speed of 200 words per minute.
    EXPECT_EQ(fresh.row(), DrillOverrideModel::kExplicitRow) << "the defaults: explicit 200 WPM";
    EXPECT_EQ(fresh.values().customSpeed, 200);
    EXPECT_EQ(fresh.explicitDescription(), "") << "words per minute need no approximation";

    struct Case {
        bool force;
        double factor;
        int speed, unit;
        const char* relative;
        const char* explicitLine;
    };
    // 1250 CPM is approximately 250 WPM and 20 CPS approximately 240 WPM. The third case feeds a
    // float-widened 0.9, which lies slightly below 0.9, and still expects 270 rather than 269.
    const Case cases[] = {
        {true, 1.5, 1250, 2, "2250 CPM (Approximately 450 WPM)", "Approximately 250 Words Per Minute"},
        {false, 1.5, 20, 1, "450 Words Per Minute", "Approximately 240 Words Per Minute"},
        {false, static_cast<double>(0.9f), 300, 0, "270 Words Per Minute", ""},
    };
    for (const Case& c : cases) {
        DrillOverrideModel m(s.prefs, 300);
        m.initialize();
        m.setForceToChars(c.force);
        m.setFactor(c.factor);
        m.setCustomSpeed(c.speed);
        m.setUnit(c.unit);
        EXPECT_EQ(m.relativeDescription(), c.relative);
        EXPECT_EQ(m.explicitDescription(), c.explicitLine);
    }
}

TEST(DrillOverrideModel, OkStoresAllSixAndCancelNothing)
{
    ReaderSite s;
    {
        // This model leaves scope without ok, so its edits must not reach the preferences.
        DrillOverrideModel cancelled(s.prefs, 300);
        cancelled.initialize();
        cancelled.selectRow(DrillOverrideModel::kRelativeRow);
        cancelled.setFactor(2.0);
    }
    EXPECT_FALSE(s.prefs.boolValue("OverrideRelativeType")) << "nothing stored without OK";

    DrillOverrideModel m(s.prefs, 300);
    m.initialize();
    m.selectRow(DrillOverrideModel::kRelativeRow);
    m.setFactor(1.25);
    m.setForceToChars(false);
    m.setIgnoreFineTune(true);
    m.setCustomSpeed(20);
    m.setUnit(1);
    // Asserted, because the remaining checks read a fresh CurrentPrefs that depends on the save.
    ASSERT_TRUE(m.ok());
    // A second CurrentPrefs reloads the user's file, which shows the values reached the file and
    // not only memory.
    CurrentPrefs again(*s.admin);
    again.loadPrefsFileForUser("Ann");
    DrillOverride stored = readDrillOverride(again);
    EXPECT_TRUE(stored.relative);
    EXPECT_EQ(stored.factor, 1.25);
    EXPECT_FALSE(stored.forceToChars);
    EXPECT_TRUE(stored.ignoreFineTune);
    EXPECT_EQ(stored.customSpeed, 20);
    EXPECT_EQ(stored.speedUnit, 1);
}

TEST(DrillOverrideModel, UnusableStoredValuesAndInputsNeverGiveASpeedOfZero)
{
    ReaderSite s;
    // Stores a zero speed, a zero factor and an out-of-range unit directly, bypassing the sheet.
    s.prefs.setIntValue(0, "OverrideCustomSpeed");
    s.prefs.setDoubleValue(0.0, "OverrideSpeedFactor");
    s.prefs.setIntValue(7, "OverrideSpeedType");
    DrillOverride read = readDrillOverride(s.prefs);
    EXPECT_EQ(read.customSpeed, 1);
    // A stored factor of 0 reads as the default 1.5, while setFactor(0.0) below clamps to 0.1.
    EXPECT_EQ(read.factor, 1.5) << "a factor of 0 reads as the default";
    EXPECT_EQ(read.speedUnit, 0);

    DrillOverrideModel m(s.prefs, 300);
    m.initialize();
    m.setFactor(std::numeric_limits<double>::quiet_NaN());
    // After initialize the factor is the default 1.5, and NaN leaves it unchanged.
    EXPECT_EQ(m.values().factor, 1.5) << "not a number: refused";
    m.setFactor(0.0);
    EXPECT_EQ(m.values().factor, DrillOverrideModel::kMinFactor);
    m.setCustomSpeed(-5);
    EXPECT_EQ(m.values().customSpeed, 1);

    // A factor stored beyond what the sheet allows runs held within it.
    struct Stored {
        double factor, read;
    };
    // Above the range clamps to 10, below it clamps to 0.1, and 2.5 inside the range is kept.
    for (const Stored& c : {Stored{50.0, DrillOverrideModel::kMaxFactor}, Stored{0.01, DrillOverrideModel::kMinFactor},
                            Stored{2.5, 2.5}}) {
        s.prefs.setDoubleValue(c.factor, "OverrideSpeedFactor");
        EXPECT_EQ(readDrillOverride(s.prefs).factor, c.read) << c.factor;
    }
}

}  // namespace
}  // namespace qor
