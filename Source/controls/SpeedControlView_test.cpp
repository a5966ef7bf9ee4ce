/*
 * Drives a SpeedControlView over a test reader's options and bus, logging every post. speedOnDisk
 * reads the options file back through a separate CurrentOptions, so it can tell a held speed from
 * a written one. The tests cover placing the knob from a stored speed, holding while dragging and
 * saving on release, button steps on wide and narrow spans, speech leaving its own speed alone,
 * and tooltips.
 */
#include "controls/SpeedControlView.h"

#include "controls/StripPresenters.h"
#include "controls/StripPresentersTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using testing_strips::AllPosts;
using Posts = std::vector<std::string>;

struct SpeedSlider : ::testing::Test {
    testing_strips::Reader reader;
    // Subscribed first, so it logs each post before the strip handles it.
    AllPosts log{reader.bus};
    // Declared after log, so the view's observer subscribes after the logger.
    SpeedControlView view{reader.options, reader.bus};

    // The speed as the reader's options file holds it.
    int speedOnDisk()
    {
        CurrentOptions fresh;
        // Reads the file from the user folder "Ann/", independently of reader.options' record in
        // memory.
        fresh.setUserFolderSource([this] { return reader.site.users() + "Ann/"; });
        fresh.loadOptionsFile();
        return fresh.record().speed;
    }
};

TEST_F(SpeedSlider, KnobFollowsTheStoredSpeed)
{
    // Before any post the knob is at the track's left end, where the constructor puts it.
    EXPECT_DOUBLE_EQ(view.knobX(), 27);
    struct Case {
        int speed;
        double x;
    };
    // 1050 is the middle of 100..2000: (1050 - 100) / 1900 × 111 + 27 = 82.5.
    for (const Case& c : {Case{1050, 82.5}, Case{100, 27}, Case{2000, 138}}) {
        reader.speeds(100, 2000, c.speed);
        reader.bus.post(note::kUpdateTargetSpeed);
        EXPECT_NEAR(view.knobX(), c.x, 1e-4) << c.speed;
    }
    // Only the test's own three posts appear, because updateSpeedSlider does not broadcast.
    EXPECT_EQ(log.take(), Posts(3, "UpdateTargetSpeedNotification"));
}

TEST_F(SpeedSlider, PressAndDragSetTheSpeedSavedOnRelease)
{
    view.mouseDown(82.5, 10);
    EXPECT_EQ(reader.stored().speed, 1050);
    EXPECT_NEAR(view.knobX(), 82.5, 1e-4);
    EXPECT_EQ(log.take(), Posts{"UpdateTargetSpeedNotification"});

    view.mouseDragged(400, 10);  // beyond the track
    EXPECT_DOUBLE_EQ(view.knobX(), 138);
    EXPECT_EQ(reader.stored().speed, 2000);
    // 250 is the speed the file held before the drag.
    EXPECT_EQ(speedOnDisk(), 250);  // not written while dragging

    view.mouseUp(400, 10);
    EXPECT_EQ(speedOnDisk(), 2000);
    // Tracking ended with mouseUp, so this drag is ignored.
    view.mouseDragged(27, 10);  // no longer tracking
    EXPECT_EQ(reader.stored().speed, 2000);

    // x = 2 clamps to 27, which gives the low limit 100.
    view.mouseDown(2, 10);  // left of the track: its left end
    EXPECT_DOUBLE_EQ(view.knobX(), 27);
    EXPECT_EQ(reader.stored().speed, 100);
    view.mouseUp(2, 10);
}

TEST_F(SpeedSlider, ButtonsStepOnePointWithinTheTrack)
{
    struct Case {
        int speed;
        SpeedControlView::Button button;
        double x;
        int after;
    };
    // At either end the speed stays. Going up from 100, one point is 1900 / 111 ≈ 17.1 units,
    // giving 117. Going down from 1050, the knob at 81.5 gives 100 + 1900 × 54.5 / 111 ≈ 1032.
    const Case cases[] = {
        {2000, SpeedControlView::Button::SpeedUp, 138, 2000},
        {100, SpeedControlView::Button::SpeedDown, 27, 100},
        {100, SpeedControlView::Button::SpeedUp, 28, 117},
        {1050, SpeedControlView::Button::SpeedDown, 81.5, 1032},
    };
    for (const Case& c : cases) {
        reader.speeds(100, 2000, c.speed);
        reader.bus.post(note::kUpdateTargetSpeed);
        // Drops the setup post, so only the press's post is checked.
        log.take();
        view.press(c.button);
        EXPECT_EQ(reader.stored().speed, c.after) << c.speed;
        // A press outside a drag is written at once.
        EXPECT_EQ(speedOnDisk(), c.after) << c.speed;
        EXPECT_EQ(log.take(), Posts{"UpdateTargetSpeedNotification"});
        // The knob settles on the position of the stored whole speed.
        EXPECT_NEAR(view.knobX(), strips::knobXForSpeed(c.after, 100, 2000), 1e-4);
        // Loose tolerance, because the knob sits where the whole speed puts it rather than exactly
        // one point away.
        EXPECT_NEAR(view.knobX(), c.x, 0.1) << c.speed;
    }
}

TEST_F(SpeedSlider, ButtonsMoveTheSpeedOnANarrowSpan)
{
    // Twenty units over the track's 111 points: a unit a press, both ways.
    reader.speeds(100, 120, 110);
    reader.bus.post(note::kUpdateTargetSpeed);
    // At 110 the knob is at 82.5. One point more gives 110.18, which truncates back to 110, so
    // speedForButton steps to 111.
    for (int expected : {111, 112}) {
        view.press(SpeedControlView::Button::SpeedUp);
        EXPECT_EQ(reader.stored().speed, expected);
    }
    for (int expected : {111, 110, 109}) {
        view.press(SpeedControlView::Button::SpeedDown);
        EXPECT_EQ(reader.stored().speed, expected);
    }
    EXPECT_EQ(speedOnDisk(), 109);
    EXPECT_NEAR(view.knobX(), strips::knobXForSpeed(109, 100, 120), 1e-4);
}

TEST_F(SpeedSlider, SetsTheReadingSpeedWhileSpeaking)
{
    reader.speaking(true);
    reader.speeds(100, 2000, 250, 9);
    view.mouseDown(138, 10);
    view.mouseUp(138, 10);
    EXPECT_EQ(reader.stored().speed, 2000);
    // The fourth argument to speeds is left alone; only the reading speed changes.
    EXPECT_EQ(reader.stored().speechSpeed, 9);
}

TEST_F(SpeedSlider, Tooltips)
{
    reader.bus.post(note::kTurnOnToolTips, true);
    for (const auto& info : SpeedControlView::buttons()) {
        EXPECT_NE(view.tooltip(info.button), "") << info.outlet;
        // The tooltip is the localized string of the button's key in the tooltip table.
        EXPECT_EQ(view.tooltip(info.button), MessageTables::localizedString(info.tooltipKey, table::kTooltips));
    }
    reader.bus.post(note::kTurnOnToolTips, false);
    EXPECT_EQ(view.tooltip(SpeedControlView::Button::SpeedUp), "");
}

}  // namespace
}  // namespace qor
