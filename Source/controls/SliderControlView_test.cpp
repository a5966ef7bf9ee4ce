/*
 * Drives SliderControlView through button presses, bus notifications and mouse events. It checks,
 * through the posts logged on the shared bus, what the view sends and what it shows. Each test
 * gets a fresh reader, log and view from the fixture. log.take gives the posts logged since the
 * previous take, so each check sees only what one step caused.
 */
#include "controls/SliderControlView.h"

#include "controls/StripPresenters.h"
#include "controls/StripPresentersTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

using testing_strips::AllPosts;
using Posts = std::vector<std::string>;

struct SliderStrip : ::testing::Test {
    testing_strips::Reader reader;
    // Subscribed first, so it logs each post before the strip handles it.
    AllPosts log{reader.bus};
    // Declared after the log, so a notification posted straight to the bus appears in the log
    // before any post the view makes in answer.
    SliderControlView view{reader.bus};
};

TEST_F(SliderStrip, ButtonsPostTheirCommands)
{
    struct Case {
        SliderControlView::Button button;
        Posts posts;
        bool playingAfter;
    };
    // The cases run in order on one view. Playing stays true from Play until the final Stop,
    // because the navigation buttons do not touch it.
    const Case cases[] = {
        {SliderControlView::Button::Play,
         {"TurnOnLightingBoltNotification(YES)", "StartPlayingNotification"}, true},
        {SliderControlView::Button::PageBack, {"PageBackNotification"}, true},
        {SliderControlView::Button::PageForward, {"PageForwardNotification"}, true},
        {SliderControlView::Button::WordBack, {"WordBackNotification"}, true},
        {SliderControlView::Button::WordForward, {"WordForwardNotification"}, true},
        {SliderControlView::Button::SetBookmark, {"SetBookMarkNotification"}, true},
        {SliderControlView::Button::GotoBookmark, {"GotoBookMarkNotification"}, true},
        {SliderControlView::Button::Stop,
         {"StopPlayingNotification", "TurnOnLightingBoltNotification(NO)"}, false},
    };
    for (const Case& c : cases) {
        view.press(c.button);
        EXPECT_EQ(log.take(), c.posts);
        EXPECT_EQ(view.playing(), c.playingAfter);
    }
}

TEST_F(SliderStrip, ToggleFollowsWhatTheStripLastLearned)
{
    // The toggle starts a run. A forced stop with false then turns the bolt off without posting a
    // stop command, and the next toggle starts playing again.
    reader.bus.post(note::kToggleStopPlay);
    EXPECT_EQ(log.take(), (Posts{"ToggleStopPlayNotification", "TurnOnLightingBoltNotification(YES)",
                                 "StartPlayingNotification"}));
    // The reading window stops the run at the end of the text.
    reader.bus.post(note::kForcedStopPlay, false);
    EXPECT_EQ(log.take(), (Posts{"ForcedStopPlayNotification(NO)", "TurnOnLightingBoltNotification(NO)"}));
    EXPECT_FALSE(view.playing());
    reader.bus.post(note::kToggleStopPlay);
    EXPECT_EQ(log.take().back(), "StartPlayingNotification");

    // stopButton leaves the flag false, so only the forced start that follows makes the next
    // toggle stop.
    view.stopButton();
    // A burst started from the control strip.
    reader.bus.post(note::kForcedStopPlay, true);
    EXPECT_TRUE(view.playing());
    log.take();
    reader.bus.post(note::kToggleStopPlay);
    EXPECT_EQ(log.take(), (Posts{"ToggleStopPlayNotification", "StopPlayingNotification",
                                 "TurnOnLightingBoltNotification(NO)"}));
}

TEST_F(SliderStrip, ShowsEveryPercentageAsReceived)
{
    // Every whole percentage is shown exactly as received, with the knob at knobXForPercent of it.
    // 50 puts the knob at 222.5, and 140 clamps to 100, at the track's right end, 380.
    for (int p = 0; p <= 100; ++p) {
        reader.bus.post(note::kPercentUpdateViaPlay, p);
        EXPECT_EQ(view.percentText(), std::to_string(p));
        EXPECT_DOUBLE_EQ(view.knobX(), strips::knobXForPercent(p));
    }
    reader.bus.post(note::kPercentUpdateViaPlay, 50);
    EXPECT_DOUBLE_EQ(view.knobX(), 222.5);
    reader.bus.post(note::kPercentUpdateViaPlay, 140);
    EXPECT_EQ(view.percentText(), "100");
    EXPECT_DOUBLE_EQ(view.knobX(), 380);
    reader.bus.post(note::kPercentUpdateViaPlay, -3);
    EXPECT_EQ(view.percentText(), "0");
    // Never echoed back.
    for (const std::string& post : log.take())
        EXPECT_EQ(post.rfind("PercentUpdateViaSlider", 0), std::string::npos) << post;
}

TEST_F(SliderStrip, PressDragAndRelease)
{
    struct Press {
        double x;
        bool taken;
    };
    // 64 and 384 lie just outside the press area and 65 and 383 just inside. Each press is
    // followed by a release so tracking never carries over.
    const Press presses[] = {{64, false}, {65, true}, {383, true}, {384, false}};
    for (const Press& p : presses) {
        EXPECT_EQ(view.mouseDown(p.x, 17), p.taken) << p.x;
        view.mouseUp(200, 17);
    }
    log.take();

    // Dragging before any press does nothing.
    view.mouseDragged(300, 17);
    EXPECT_EQ(log.take(), Posts{});

    // A press at x 100 posts 11. A drag to 500 clamps to 380 and posts 100, and a drag to 10
    // clamps to 65 and posts 0.
    ASSERT_TRUE(view.mouseDown(100, 17));
    EXPECT_EQ(log.take(), Posts{"PercentUpdateViaSliderNotification(11)"});
    EXPECT_EQ(view.percentText(), "11");
    view.mouseDragged(500, 17);
    EXPECT_DOUBLE_EQ(view.knobX(), 380);
    EXPECT_EQ(log.take(), Posts{"PercentUpdateViaSliderNotification(100)"});
    view.mouseDragged(10, 17);
    EXPECT_DOUBLE_EQ(view.knobX(), 65);
    EXPECT_EQ(log.take(), Posts{"PercentUpdateViaSliderNotification(0)"});
    view.mouseUp(200, 17);
    EXPECT_FALSE(view.trackingMargin());
    view.mouseDragged(300, 17);
    EXPECT_EQ(log.take(), Posts{});
}

TEST_F(SliderStrip, ReleaseAtTheLeftEndAsksForTheRealPosition)
{
    struct Case {
        double pressX;  // 30 and 400: off the track, the press not taken
        double x;
        bool finished;
    };
    // A release at x 68 or less counts as the left end and posts FinishedSliding, while 69 does
    // not. The same holds after a refused press at 30 or 400.
    const Case cases[] = {{120, 68, true},  {120, 69, false}, {120, 30, true}, {120, 380, false},
                          {30, 30, true},   {30, 68, true},   {30, 200, false}, {400, 64, true},
                          {400, 400, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(view.mouseDown(c.pressX, 17), c.pressX == 120);
        log.take();
        view.mouseUp(c.x, 17);
        EXPECT_EQ(log.take(), c.finished ? Posts{"FinishedSlidingNotification"} : Posts{})
            << c.pressX << " to " << c.x;
        EXPECT_FALSE(view.trackingMargin());
    }
}

TEST_F(SliderStrip, Tooltips)
{
    // Tooltips start off, so every tooltip is empty. Once they are on, each button's text is its
    // key's entry in the tooltip table, and turning them off empties them again.
    EXPECT_EQ(view.tooltip(SliderControlView::Button::Play), "");
    reader.bus.post(note::kTurnOnToolTips, true);
    for (const auto& info : SliderControlView::buttons())
        EXPECT_EQ(view.tooltip(info.button), MessageTables::localizedString(info.tooltipKey, table::kTooltips))
            << info.outlet;
    EXPECT_NE(view.tooltip(SliderControlView::Button::GotoBookmark), "");
    reader.bus.post(note::kTurnOnToolTips, false);
    EXPECT_EQ(view.tooltip(SliderControlView::Button::GotoBookmark), "");
}

}  // namespace
}  // namespace qor
