/*
 * Drives a ControlView through the notification bus of a testing_strips::Reader and checks what
 * the strip shows and what it posts. Each test changes the reader's stored options or preferences,
 * posts notifications, and then reads the view's texts, image names and bar index, or the posts
 * captured by log. The fixture builds the reader first, then the log, then the view, so all three
 * share one bus and the log records every post, including the ones the view sends in reply. Most
 * tests are tables of cases run against one fixture, so cases that depend on the speeds set them
 * again before acting.
 */
#include "controls/ControlView.h"

#include "controls/StripPresenters.h"
#include "controls/StripPresentersTestSupport.h"
#include "display/SpeedOptionsModel.h"
#include "display/StandardOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qor {
namespace {

using testing_strips::AllPosts;
using Posts = std::vector<std::string>;

struct ControlStrip : ::testing::Test {
    testing_strips::Reader reader;
    // Subscribed first, so it logs each post before the strip handles it.
    AllPosts log{reader.bus};
    // Declared last, so it is destroyed first and the reader's options, prefs and bus passed to it
    // outlive it.
    ControlView view{reader.options, reader.prefs, reader.bus};
};

TEST_F(ControlStrip, SpeedFigureBarAndLimits)
{
    struct Case {
        bool speaking;
        int low, high, speed, speechSpeed;
        const char* figure;
        int index;
        const char* lowText;
        const char* highText;
    };
    // The expected indices fit a unit of (high − low) / 19, truncated: for 100..2000 the unit is
    // 100, so 250 gives (250 − 100) / 100 = 1; for 300..900 it is 31, so 620 gives 320 / 31 = 10.
    // While speaking, the figure and limits are the speech speed's 1..20 and the index is
    // speechSpeed − 1.
    const Case cases[] = {
        {false, 100, 2000, 250, 11, "250", 1, "100", "2000"},
        {false, 100, 2000, 2000, 11, "2000", 19, "100", "2000"},
        {false, 100, 2000, 100, 11, "100", 0, "100", "2000"},
        {false, 300, 900, 620, 11, "620", 10, "300", "900"},  // unit 31
        {true, 100, 2000, 250, 6, "6", 5, "1", "20"},
        {true, 100, 2000, 250, 20, "20", 19, "1", "20"},
    };
    for (const Case& c : cases) {
        reader.speaking(c.speaking);
        reader.speeds(c.low, c.high, c.speed, c.speechSpeed);
        // Both notifications are posted so that the figure and index, and also the two limit
        // texts, reflect the new stored values.
        reader.bus.post(note::kUpdateTargetSpeed);
        reader.bus.post(note::kTargetSpeedLimits);
        EXPECT_EQ(view.targetSpeedText(), c.figure) << c.speed;
        EXPECT_EQ(view.speedBarIndex(), c.index) << c.speed;
        EXPECT_EQ(view.lowLimitText(), c.lowText);
        EXPECT_EQ(view.highLimitText(), c.highText);
    }
}

TEST_F(ControlStrip, DrawingTheBarIgnoresIndicesOutside)
{
    // With index 7, segments 8 and 9 get different images; the indices -1, 20 and 1000 then leave
    // the index at 7, so valid indices run 0..19.
    view.setSpeedBar(7);
    EXPECT_EQ(view.segmentImage(8), "bar08c.png");
    EXPECT_EQ(view.segmentImage(9), "bar09b.png");
    for (int bad : {-1, 20, 1000}) {
        view.setSpeedBar(bad);
        EXPECT_EQ(view.speedBarIndex(), 7) << bad;
    }
}

TEST_F(ControlStrip, SpeedSteps)
{
    struct Case {
        int speed;
        std::string_view name;
        int after;
        bool posts;
    };
    // At 2000, the high limit, a one-unit step up changes nothing and posts nothing, while a
    // bar-unit step up still posts even when clamped (1990 → 2000, 2000 → 2000). Bar-unit steps
    // move by 100 within 100..2000 and clamp at the limits, so 150 stepped down gives 100.
    const Case cases[] = {
        {2000, note::kFasterSpeedOneUnit, 2000, false},
        {1990, note::kFasterSpeedBarUnit, 2000, true},
        {2000, note::kFasterSpeedBarUnit, 2000, true},
        {500, note::kFasterSpeedBarUnit, 600, true},
        {500, note::kSlowerSpeedBarUnit, 400, true},
        {150, note::kSlowerSpeedBarUnit, 100, true},
        {500, note::kFasterSpeedOneUnit, 501, true},
        {500, note::kSlowerSpeedOneUnit, 499, true},
        {100, note::kSlowerSpeedOneUnit, 100, false},
    };
    for (const Case& c : cases) {
        reader.speeds(100, 2000, c.speed);
        // Drains the posts caused by setting the speeds, so only the step's own posts are
        // compared.
        log.take();
        reader.bus.post(c.name);
        EXPECT_EQ(reader.stored().speed, c.after) << c.name << " at " << c.speed;
        // The step's own name comes first because log subscribed to the bus before the view.
        const Posts expected = c.posts ? Posts{std::string(c.name), "UpdateTargetSpeedNotification"}
                                       : Posts{std::string(c.name)};
        EXPECT_EQ(log.take(), expected) << c.name << " at " << c.speed;
        if (c.posts) {
            EXPECT_EQ(view.targetSpeedText(), std::to_string(c.after));
        }
    }

    // The steps change the reading speed also while speech paces.
    reader.speaking(true);
    // Speech speed 7 must survive the step while the reading speed goes from 500 to 501.
    reader.speeds(100, 2000, 500, 7);
    reader.bus.post(note::kFasterSpeedOneUnit);
    EXPECT_EQ(reader.stored().speed, 501);
    EXPECT_EQ(reader.stored().speechSpeed, 7);
}

TEST_F(ControlStrip, ClicksOnTheSpeedBar)
{
    struct Case {
        double x, y;
        bool taken;
        int speed;
        int index;
    };
    // Going by the case notes, x' is x less 16.5 and y' is y less 105; x' = 0 is refused, y' = 13
    // is taken and 14 is not. Segment 5 at 100..2000 sets 100 + 5 × 100 = 600. Refused clicks
    // leave speed 250 and index 1 and post nothing.
    const Case cases[] = {
        {16.5, 110, false, 250, 1},  // x' = 0
        {175, 110, true, 2000, 19},  // x' = 159: segment 19
        {20, 118, true, 100, 0},     // y' = 13
        {20, 119, false, 250, 1},    // y' = 14: above segment 0
        {60, 110, true, 600, 5},
        {200, 110, false, 250, 1},   // right of the bar's frame
        {100, 100, false, 250, 1},   // below it
    };
    for (const Case& c : cases) {
        reader.speeds(100, 2000, 250);
        reader.bus.post(note::kUpdateTargetSpeed);
        log.take();
        // mouseUp reports whether the click was taken.
        EXPECT_EQ(view.mouseUp(c.x, c.y), c.taken) << c.x << "," << c.y;
        EXPECT_EQ(reader.stored().speed, c.speed) << c.x << "," << c.y;
        EXPECT_EQ(view.speedBarIndex(), c.index) << c.x << "," << c.y;
        EXPECT_EQ(log.take(), c.taken ? Posts{"UpdateTargetSpeedNotification"} : Posts{});
    }
}

TEST_F(ControlStrip, ClickWhileSpeakingSetsTheSpeechSpeed)
{
    // While speaking, segment 5 sets speech speed 5 + 1 = 6 and leaves the reading speed at 250.
    reader.speaking(true);
    reader.speeds(100, 2000, 250, 11);
    reader.bus.post(note::kTargetSpeedLimits);
    ASSERT_TRUE(view.mouseUp(60, 110));  // segment 5
    EXPECT_EQ(reader.stored().speechSpeed, 6);
    EXPECT_EQ(reader.stored().speed, 250);
    EXPECT_EQ(view.targetSpeedText(), "6");
    EXPECT_EQ(view.speedBarIndex(), 5);
    EXPECT_EQ(view.lowLimitText(), "1");
    EXPECT_EQ(view.highLimitText(), "20");
}

TEST_F(ControlStrip, NewReaderAnnouncesTheirSettings)
{
    struct Case {
        bool speaking;
        int unit;
        // Pointer to the one DelayOptions flag to set, or null for none.
        uint8_t DelayOptions::*flag;
        Posts posts;
        const char* unitImage;
        const char* fineTune;
    };
    // A new reader (kUserChanged) leads to fine-tune, unit, speed and limits posts, in that order.
    // Fine-tune reads YES when bMinimumDelay or bFixed is set; units 0 and 2 pick the wpm and cpm
    // images, and speaking replaces the unit image with speech_speed.png.
    const Case cases[] = {
        {false, 2, nullptr,
         {"UserChangedNotification", "FineTuneOnNotification(NO)", "TargetSpeedUnitNotification(2)",
          "UpdateTargetSpeedNotification", "TargetSpeedLimitsNotification"},
         "targetcpm.png", "finetuneoff.png"},
        {false, 0, &DelayOptions::bMinimumDelay,
         {"UserChangedNotification", "FineTuneOnNotification(YES)", "TargetSpeedUnitNotification(0)",
          "UpdateTargetSpeedNotification", "TargetSpeedLimitsNotification"},
         "targetwpm.png", "finetuneon.png"},
        {true, 1, &DelayOptions::bFixed,
         {"UserChangedNotification", "FineTuneOnNotification(YES)", "TargetSpeedUnitNotification(1)",
          "UpdateTargetSpeedNotification", "TargetSpeedLimitsNotification"},
         "speech_speed.png", "finetuneon.png"},
    };
    for (const Case& c : cases) {
        reader.speaking(c.speaking);
        OptionsRecord rec = reader.stored();
        rec.unit = static_cast<uint16_t>(c.unit);
        // Clears every delay flag so that only the case's flag, set through the member pointer, is
        // on.
        rec.delay = DelayOptions{};
        if (c.flag)
            rec.delay.*c.flag = 1;
        reader.options.setOptions(rec);
        log.take();
        reader.bus.post(note::kUserChanged);
        EXPECT_EQ(log.take(), c.posts);
        EXPECT_EQ(view.unitImage(), c.unitImage);
        EXPECT_EQ(view.fineTuneImage(), c.fineTune);
        EXPECT_EQ(view.lowLimitText(), c.speaking ? "1" : "100");
    }
}

TEST_F(ControlStrip, TheUnitLabelFollowsSpeechWhoeverPostsTheUnit)
{
    // Every poster of the unit but the speech switch sends the options'
    // unit; while speech is on the label is the speech rate's, as the
    // figure and the limits are.
    struct Poster {
        const char* name;
        std::function<void()> post;
        const char* label;  // with speech off
    };
    const Poster posters[] = {
        {"speed dialog",
         [&] {
             // The dialog is built on the reader's options and bus, switched to cps and accepted
             // with ok().
             SpeedOptionsModel dialog(reader.options, reader.bus);
             dialog.initialize();
             dialog.setUnit(kUnitCPS);
             ASSERT_TRUE(dialog.ok());
         },
         "targetcps.png"},
        {"preset", [&] { StandardOptions::applyStandardOption(4000, reader.options, reader.bus); }, "targetwpm.png"},
        {"custom option set",  // what it posts: the record's unit
         [&] { reader.bus.post(note::kTargetSpeedUnit, kUnitCPM); }, "targetcpm.png"},
        {"new reader", [&] { reader.bus.post(note::kUserChanged); }, nullptr},
    };
    for (bool speaking : {false, true}) {
        for (const Poster& p : posters) {
            SCOPED_TRACE(std::string(p.name) + (speaking ? ", speaking" : ""));
            // Posting cpm and then wpm with speech off leaves the label at wpm before each poster
            // runs.
            reader.speaking(false);
            reader.bus.post(note::kTargetSpeedUnit, kUnitCPM);
            reader.bus.post(note::kTargetSpeedUnit, kUnitWPM);
            reader.speaking(speaking);
            p.post();
            // The new-reader poster has no label of its own, so its expected image is derived from
            // the stored unit.
            const std::string ownUnit = strips::unitImage(reader.stored().unit);
            EXPECT_EQ(view.unitImage(), speaking ? "speech_speed.png" : p.label ? p.label : ownUnit);
            EXPECT_EQ(view.lowLimitText(), speaking ? "1" : std::to_string(reader.stored().lowSpeed));
        }
    }
}

TEST_F(ControlStrip, ReadOutsFromTheBus)
{
    struct Case {
        std::string_view name;
        int value;
        const std::string& (ControlView::*text)() const;
        const char* shown;
    };
    // Timer and ETA values read as seconds shown mm:ss: 5999 gives 99:59, 6000 and above cap at
    // 99:+, and negatives show 00:00. Negative speeds show ?. The traditional figure is the value
    // over 250: 2600 gives 10.4 x and 200 gives 0.8 x.
    const Case cases[] = {
        {note::kSetReadTimer, 5999, &ControlView::readTimerText, "99:59"},
        {note::kSetReadTimer, 6000, &ControlView::readTimerText, "99:+"},
        {note::kSetReadTimer, -90, &ControlView::readTimerText, "00:00"},
        {note::kSetCompletionETA, 5999, &ControlView::completionETAText, "99:59"},
        {note::kSetCompletionETA, 6000, &ControlView::completionETAText, "99:+"},
        {note::kSetCompletionETA, -1, &ControlView::completionETAText, "00:00"},
        {note::kSetWordsPerMinute, 412, &ControlView::lastActualText, "412"},
        {note::kSetWordsPerMinute, -1, &ControlView::lastActualText, "?"},
        {note::kSetLastTraditional, 2600, &ControlView::lastTraditionalText, "10.4 x"},
        {note::kSetLastTraditional, 200, &ControlView::lastTraditionalText, "0.8 x"},
        {note::kSetLastTraditional, -1, &ControlView::lastTraditionalText, "?"},
    };
    for (const Case& c : cases) {
        reader.bus.post(c.name, c.value);
        EXPECT_EQ((view.*c.text)(), c.shown) << c.name << " " << c.value;
    }

    reader.bus.post(note::kTargetSpeedUnit, 1);
    reader.bus.post(note::kTargetSpeedUnit, 7);  // not a unit: the label stays
    EXPECT_EQ(view.unitImage(), "targetcps.png");
    reader.bus.post(note::kTurnOnLightingBolt, true);
    EXPECT_EQ(view.lightingBoltImage(), "frontLogoOn.png");
    reader.bus.post(note::kTurnOnLightingBolt, false);
    EXPECT_EQ(view.lightingBoltImage(), "frontLogo.png");
}

TEST_F(ControlStrip, AverageAndItsReset)
{
    // The expected average fits words × 60000 / time: 50000 × 60000 / 600000 = 5000.
    reader.prefs.setInt64Values({{prefkey::kAveTotalWords, 50000}, {prefkey::kAveTotalTime, 600000}});
    reader.bus.post(note::kSetAverageActual);
    EXPECT_EQ(view.averageActualText(), "5000");

    // Both totals are beyond 32-bit range yet must still give 3e9 × 60000 / 3.6e10 = 5000.
    reader.prefs.setInt64Values({{prefkey::kAveTotalWords, 3000000000LL}, {prefkey::kAveTotalTime, 36000000000LL}});
    reader.bus.post(note::kSetAverageActual);
    EXPECT_EQ(view.averageActualText(), "5000");

    log.take();
    // The reset zeroes both stored totals, shows 0 and posts SetAverageActual once.
    view.resetActualWPM();
    EXPECT_EQ(reader.prefs.int64Value(prefkey::kAveTotalWords), 0);
    EXPECT_EQ(reader.prefs.int64Value(prefkey::kAveTotalTime), 0);
    EXPECT_EQ(view.averageActualText(), "0");
    EXPECT_EQ(log.take(), Posts{"SetAverageActualNotification"});
}

TEST_F(ControlStrip, ButtonsPostTheirCommands)
{
    struct Case {
        ControlView::Button button;
        Posts posts;
    };
    const Case cases[] = {
        {ControlView::Button::ManualForward, {"ManualForwardNotification"}},
        {ControlView::Button::ManualBack, {"ManualBackNotification"}},
        // The reading window itself announces that the burst started.
        {ControlView::Button::BurstRepeat, {"BurstRepeatNotification"}},
        {ControlView::Button::BurstForward, {"BurstForwardNotification"}},
        {ControlView::Button::Wizard, {"LaunchWizardPanelNotification"}},
        {ControlView::Button::ResetTimer, {"SetReadTimerNotification(0)"}},
        {ControlView::Button::ResetActualWPM, {"SetAverageActualNotification"}},
        {ControlView::Button::StartTimer, {"ManualStartTimerNotification"}},
        {ControlView::Button::StopTimer, {"ManualStopTimerNotification"}},
    };
    for (const Case& c : cases) {
        // Each press must post exactly its own command and nothing else.
        view.press(c.button);
        EXPECT_EQ(log.take(), c.posts);
    }
    reader.bus.post(note::kSetReadTimer, 75);
    // The read timer shows 75 seconds before the reset and 00:00 after it.
    view.resetTimer();
    EXPECT_EQ(view.readTimerText(), "00:00");
}

TEST_F(ControlStrip, TooltipsFollowTheBus)
{
    // Tooltips start off, so every button's tooltip is empty.
    for (const auto& info : ControlView::buttons())
        EXPECT_EQ(view.tooltip(info.button), "") << info.outlet;
    reader.bus.post(note::kTurnOnToolTips, true);
    for (const auto& info : ControlView::buttons()) {
        // Every button's key must exist in the tooltip table, and the view must show that table's
        // localized text.
        EXPECT_TRUE(MessageTables::has(info.tooltipKey, table::kTooltips)) << info.tooltipKey;
        EXPECT_EQ(view.tooltip(info.button), MessageTables::localizedString(info.tooltipKey, table::kTooltips));
        EXPECT_NE(view.tooltip(info.button), "") << info.outlet;
    }
    reader.bus.post(note::kTurnOnToolTips, false);
    EXPECT_EQ(view.tooltip(ControlView::Button::Wizard), "");

    // A key the table lacks shows nothing rather than the key.
    EXPECT_EQ(stripTooltip(true, "NoSuchControlKey"), "");
}

}  // namespace
}  // namespace qor
