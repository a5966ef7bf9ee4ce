/*
 * Checks speed resolution against a table of sessions, option units, base reading speeds and
 * overrides, then the refusal of non-finite factors, the options a run receives, the panel lines
 * and the chooser row. explicitSession and relativeSession build sessions with fixed one-letter
 * names, and optionsIn gives options with limits 100 to 2000, speed 400 and a nonzero sentence
 * delay, so that limit widening and delay clearing are visible.
 */
#include "drills/DrillSpeed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qor {
namespace {

DrillSession explicitSession(int speed, int unit)
{
    DrillSession s = DrillSession::makeNew("T", "t", "O", "o");
    // speedType 1 is explicit; the factor fields keep what makeNew set.
    s.speedType = 1;
    s.speed = speed;
    s.unit = unit;
    return s;
}

DrillSession relativeSession(double factor, bool forceToChars = false)
{
    DrillSession s = DrillSession::makeNew("T", "t", "O", "o");
    // speedType 0 is relative; speed and unit keep what makeNew set.
    s.speedType = 0;
    s.factor = factor;
    s.forceToChars = forceToChars;
    return s;
}

OptionsRecord optionsIn(int unit)
{
    OptionsRecord o;
    o.lowSpeed = 100;
    o.highSpeed = 2000;
    o.speed = 400;
    o.unit = static_cast<uint16_t>(unit);
    // A nonzero delay, so a cleared one reads as 0.
    o.delay.sentenceDelay = 300;
    o.delay.bSentenceDelay = 1;
    return o;
}

TEST(DrillSpeed, ResolutionTable)
{
    // Field order is relative, factor, forceToChars, customSpeed, speedUnit, ignoreFineTune.
    DrillOverride relForced{true, 1.5, true, 0, 0, false};
    DrillOverride relWords{true, 1.5, false, 0, 0, false};
    // Explicit 20 CPS with fine tuning ignored; 20 CPS converts to 240 WPM, as the last table row
    // expects.
    DrillOverride explicitCps{false, 1.0, false, 20, 1, true};
    struct Case {
        const char* what;
        DrillSession session;
        int optionUnit;
        int brs;
        const DrillOverride* override;
        int speed;
        int unit;
        bool clearDelays;
    };
    // Worked rows: 250 WPM is 1250 CPM, five characters to a word; 1.2 × 300 is 360; a float 0.9
    // widened to double still gives 270 of 300; 333 × 0.5 keeps the integer part, 166; forced 1.5
    // × 300 is 450 WPM, so 2250 CPM.
    const Case cases[] = {
        {"explicit session, WPM option", explicitSession(250, 0), 0, 300, nullptr, 250, 0, false},
        {"explicit WPM session, CPM option: converted", explicitSession(250, 0), 2, 300, nullptr, 1250, 2, false},
        {"explicit CPM session, WPM option: converted", explicitSession(1250, 2), 0, 300, nullptr, 250, 0, false},
        {"relative session 1.2 of 300", relativeSession(1.2), 0, 300, nullptr, 360, 0, false},
        {"relative session into a CPM option", relativeSession(1.0), 2, 300, nullptr, 1500, 2, false},
        {"relative session forced to characters", relativeSession(1.0, true), 0, 300, nullptr, 1500, 2, false},
        {"a factor widened from a float", relativeSession(static_cast<double>(0.9f)), 0, 300, nullptr, 270, 0, false},
        {"the integer part of 301 x 1.5", relativeSession(1.5), 0, 301, nullptr, 451, 0, false},
        {"the integer part of 333 x 0.5", relativeSession(0.5), 0, 333, nullptr, 166, 0, false},
        {"override relative, the integer part", explicitSession(250, 0), 0, 301, &relWords, 451, 0, false},
        {"factor 0 runs at 1, never 0", relativeSession(0.0), 0, 300, nullptr, 1, 0, false},
        {"no BRS runs at 1", relativeSession(1.0), 0, 0, nullptr, 1, 0, false},
        {"override relative forced", explicitSession(250, 0), 0, 300, &relForced, 2250, 2, false},
        {"override relative in words", explicitSession(250, 0), 0, 300, &relWords, 450, 0, false},
        {"override explicit CPS into a WPM option, fine tune ignored", explicitSession(250, 0), 0, 300, &explicitCps,
         240, 0, true},
    };
    for (const Case& c : cases) {
        // Each row gets fresh options in its own unit; in rows with an override the session's
        // speed plays no part.
        auto r = resolveDrillSpeed(c.session, optionsIn(c.optionUnit), c.brs, c.override);
        ASSERT_TRUE(r.has_value()) << c.what;
        EXPECT_EQ(r->speed, c.speed) << c.what;
        EXPECT_EQ(r->unit, c.unit) << c.what;
        EXPECT_EQ(r->clearDelays, c.clearDelays) << c.what;
    }
}

TEST(DrillSpeed, FactorsThatAreNoNumberRefuseTheSession)
{
    // NaN and infinity must both give nullopt, as a session factor and as an override factor.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(resolveDrillSpeed(relativeSession(bad), optionsIn(0), 300, nullptr).has_value());
        DrillOverride o{true, bad, false, 0, 0, false};
        EXPECT_FALSE(resolveDrillSpeed(explicitSession(250, 0), optionsIn(0), 300, &o).has_value());
    }
    // A huge finite factor is not refused; the result is held at 999999.
    EXPECT_EQ(relativeSpeed(300, 1e12), 999999) << "held within what a record takes";
}

TEST(DrillSpeed, TheOptionsARunGets)
{
    // Speed 2250 lies above optionsIn's high limit of 2000, and clearDelays is set.
    ResolvedSpeed r{2250, 2, true};
    OptionsRecord o = applyDrillSpeed(optionsIn(0), r);
    EXPECT_EQ(o.speed, 2250);
    EXPECT_EQ(o.unit, 2);
    EXPECT_EQ(o.highSpeed, 2250) << "the limits make room for the speed";
    EXPECT_EQ(o.delay.sentenceDelay, 0);
    EXPECT_EQ(o.delay.bSentenceDelay, 0);
    OptionsRecord kept = applyDrillSpeed(optionsIn(0), ResolvedSpeed{300, 0, false});
    EXPECT_EQ(kept.delay.sentenceDelay, 300) << "fine tuning stays unless the override ignores it";
}

TEST(DrillSpeed, LinesThePanelsShow)
{
    // 300 × 1.2 is 360 WPM; in the spoken case the line shows 11 whatever the session speed is.
    EXPECT_EQ(sessionSpeedLine(relativeSession(1.2), 300), "360 WPM (speed relative to your personal Base Reading Speed)");
    EXPECT_EQ(sessionSpeedLine(explicitSession(250, 0), 300), "250 WPM (explicit speed)");
    EXPECT_EQ(sessionSpeedLine(explicitSession(20, 1), 300), "20 CPS (240 WPM) (explicit speed)");
    EXPECT_EQ(sessionSpeedLine(relativeSession(1.0, true), 300),
              "1500 CPM (300 WPM) (speed relative to your personal Base Reading Speed)");
    EXPECT_EQ(sessionSpeedLine(explicitSession(250, 0), 300, 11), "11 (Text-To-Speech Speed Setting)");

    // Forced override: 300 × 1.5 is 450 WPM, shown as 2250 CPM with 450 WPM beside it and the
    // short BRS wording.
    EXPECT_EQ(overrideSpeedLine({true, 1.5, true, 0, 0, false}, 300),
              "2250 CPM (450 WPM) (speed relative to your personal BRS)");
    EXPECT_EQ(overrideSpeedLine({true, 1.5, false, 0, 0, false}, 300),
              "450 WPM (speed relative to your personal Base Reading Speed)");
    EXPECT_EQ(overrideSpeedLine({false, 1.0, false, 1250, 2, false}, 300), "1250 CPM (250 WPM) (explicit speed)");
    EXPECT_EQ(overrideSpeedLine({false, 1.0, false, 300, 0, false}, 300), "300 WPM (explicit speed)");

    // The detail line gives only the figure's own unit, with no WPM conversion.
    EXPECT_EQ(sessionDetailSpeedLine(explicitSession(1250, 2), 300), "1250 CPM (explicit speed)");
    EXPECT_EQ(sessionDetailSpeedLine(relativeSession(1.5), 200),
              "300 WPM (speed relative to your personal Base Reading Speed)");
    EXPECT_EQ(sessionDetailSpeedLine(explicitSession(20, 1), 300), "20 CPS (explicit speed)");

    // A relative session keeps a unit for its explicit speed; its relative
    // figure is in words per minute all the same, in every line.
    DrillSession relativeKeepingCps = relativeSession(1.2);
    // A unit of 1 on a relative session changes nothing: the figure stays WPM, or CPM when forced,
    // so forced 1.2 × 300 shows 1800 CPM.
    relativeKeepingCps.unit = 1;
    EXPECT_EQ(sessionSpeedLine(relativeKeepingCps, 300),
              "360 WPM (speed relative to your personal Base Reading Speed)");
    EXPECT_EQ(sessionDetailSpeedLine(relativeKeepingCps, 300),
              "360 WPM (speed relative to your personal Base Reading Speed)");
    DrillSession forcedKeepingCps = relativeSession(1.2, true);
    forcedKeepingCps.unit = 1;
    EXPECT_EQ(sessionDetailSpeedLine(forcedKeepingCps, 300),
              "1800 CPM (speed relative to your personal Base Reading Speed)");
}

TEST(DrillSpeed, TheRowAfterTheLastDrill)
{
    struct Case {
        int last, count, row;
    };
    // After 2 of 5 comes 3; the last row 4 stays; -1 and 7 lie outside and give 0, as does an
    // empty list.
    for (const Case& c : {Case{2, 5, 3}, Case{4, 5, 4}, Case{-1, 5, 0}, Case{7, 5, 0}, Case{0, 0, 0}})
        EXPECT_EQ(rowAfterLast(c.last, c.count), c.row) << c.last << " of " << c.count;
}

}  // namespace
}  // namespace qor
