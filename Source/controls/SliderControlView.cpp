/*
 * Runs the slider control strip: eight buttons, a draggable knob with a percentage read-out, and
 * tooltips, all linked to the reader through the notification bus. Buttons and the Stop/Play
 * toggle go through playButton and stopButton, which post commands and update m_bPlaying; a forced
 * stop overwrites that flag from outside. Presses and drags post the slider's percentage, while
 * percentages from play only move the knob, so neither echoes the other. Visible changes end in
 * changed, which runs the m_changed callback when one is set.
 */
#include "controls/SliderControlView.h"

#include "controls/ControlView.h"
#include "controls/StripPresenters.h"
#include "shell/Notifications.h"

namespace qor {

// Pairs each Button with an outlet name and a tooltip key; tooltip looks buttons up here. The
// function-local static is built once, on first use.
const std::array<SliderControlView::ButtonInfo, SliderControlView::kButtonCount>& SliderControlView::buttons()
{
    static const std::array<ButtonInfo, kButtonCount> kButtons = {{
        {Button::Stop, "mStopButton", "StopButton"},
        {Button::Play, "mPlayButton", "PlayButton"},
        {Button::PageBack, "mPageBack", "PageBack"},
        {Button::PageForward, "mPageForward", "PageForward"},
        {Button::WordBack, "mWordBack", "WordBack"},
        {Button::WordForward, "mWordForward", "WordForward"},
        {Button::SetBookmark, "mSetBookmark", "SetBookmark"},
        {Button::GotoBookmark, "mGotoBookmark", "GotoBookmark"},
    }};
    return kButtons;
}

// The knob starts at the track's left end, halfway up the strip.
SliderControlView::SliderControlView(NotificationBus& bus)
    : m_bus(bus), m_observer(bus), m_knobX(strips::kSliderLeft), m_knobY(strips::kSliderHeight / 2)
{
    m_observer.observe(note::kTurnOnToolTips, [this](const Notification& n) { turnOnToolTips(n.boolValue()); });
    m_observer.observe(note::kPercentUpdateViaPlay,
                       [this](const Notification& n) { updateSliderAndPercent(n.intValue()); });
    m_observer.observe(note::kToggleStopPlay, [this](const Notification&) { receiveTogglePlayStop(); });
    m_observer.observe(note::kForcedStopPlay,
                       [this](const Notification& n) { receiveForcedPlayStop(n.boolValue()); });
}

void SliderControlView::changed()
{
    // With no callback set, a change is simply not reported.
    if (m_changed)
        m_changed();
}

// --- the buttons ---------------------------------------------------------------------

void SliderControlView::press(Button button)
{
    switch (button) {
    case Button::Stop: stopButton(); break;
    case Button::Play: playButton(); break;
    case Button::PageBack: pageBack(); break;
    case Button::PageForward: pageForward(); break;
    case Button::WordBack: backWord(); break;
    case Button::WordForward: forwardWord(); break;
    case Button::SetBookmark: bookMarkAdd(); break;
    case Button::GotoBookmark: gotoBookMark(); break;
    }
}

// The bolt is turned on before play starts, with the flag set in between; the tests expect this
// order of posts.
void SliderControlView::playButton()
{
    m_bus.post(note::kTurnOnLightingBolt, true);
    m_bPlaying = true;
    m_bus.post(note::kStartPlaying);
}

// Stop is posted before the bolt is turned off, the reverse of playButton's order.
void SliderControlView::stopButton()
{
    m_bus.post(note::kStopPlaying);
    m_bus.post(note::kTurnOnLightingBolt, false);
    m_bPlaying = false;
}

void SliderControlView::pageBack() { m_bus.post(note::kPageBack); }
void SliderControlView::pageForward() { m_bus.post(note::kPageForward); }
void SliderControlView::backWord() { m_bus.post(note::kWordBack); }
void SliderControlView::forwardWord() { m_bus.post(note::kWordForward); }
void SliderControlView::bookMarkAdd() { m_bus.post(note::kSetBookMark); }
void SliderControlView::gotoBookMark() { m_bus.post(note::kGotoBookMark); }

// --- the mouse -----------------------------------------------------------------------

bool SliderControlView::mouseDown(double x, double y, double height)
{
    // A press outside the press area answers false and leaves tracking off. The area reaches
    // kSliderPressRight, past the track's right end, so a press there is taken and the knob is
    // clamped to the end.
    if (x < strips::kSliderLeft || x >= strips::kSliderPressRight || y < 0 || y >= height)
        return false;
    m_bTrackingMargin = true;
    updateSlider(x, y, true);
    return true;
}

void SliderControlView::mouseDragged(double x, double y)
{
    // Only a taken press starts tracking, so a drag before a press or after a release posts
    // nothing.
    if (!m_bTrackingMargin)
        return;
    // Clamping to the track keeps a drag past either end at that end's percentage.
    updateSlider(strips::clampX(x, strips::kSliderLeft, strips::kSliderRight), y, true);
}

void SliderControlView::mouseUp(double x, double y)
{
    // Tracking ends on every release, whether or not the press was taken.
    m_bTrackingMargin = false;
    // Let go at the left end, also after a press the track did not take:
    // the reading window answers with where the text really is.
    if (strips::percentForX(x) == 0)
        m_bus.post(note::kFinishedSliding);
}

void SliderControlView::updateSlider(double x, double y, bool broadcast)
{
    const int percent = strips::percentForX(x);
    if (broadcast)
        m_bus.post(note::kPercentUpdateViaSlider, percent);
    setKnob(x, y, percent);
}

void SliderControlView::setKnob(double x, double y, int percent)
{
    // A press between the track's end and the edge of the press area puts
    // the knob at the end, where its percentage is.
    m_knobX = strips::clampX(x, strips::kSliderLeft, strips::kSliderRight);
    m_knobY = y;
    // The read-out shows the percentage passed in, not one recomputed from the clamped x.
    m_percentText = std::to_string(percent);
    changed();
}

// --- what the bus announces ----------------------------------------------------------

void SliderControlView::turnOnToolTips(bool on)
{
    m_bTooltips = on;
    changed();
}

void SliderControlView::updateSliderAndPercent(int percent)
{
    // The knob's x need not map back onto the same whole percentage, so the
    // read-out shows the one received.
    const int shown = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    setKnob(strips::knobXForPercent(shown), m_knobY, shown);
}

void SliderControlView::receiveTogglePlayStop()
{
    // The toggle goes by m_bPlaying, which a forced stop or start may have set, not only the
    // strip's own buttons.
    if (m_bPlaying)
        stopButton();
    else
        playButton();
}

void SliderControlView::receiveForcedPlayStop(bool playing)
{
    // Posts no start or stop command, because the run was already changed elsewhere; only the flag
    // and the bolt follow it.
    m_bPlaying = playing;
    m_bus.post(note::kTurnOnLightingBolt, playing);
}

std::string SliderControlView::tooltip(Button button) const
{
    // The tooltip text depends on whether tooltips are on; a button missing from the table gives
    // "".
    for (const ButtonInfo& info : buttons())
        if (info.button == button)
            return stripTooltip(m_bTooltips, info.tooltipKey);
    return "";
}

}  // namespace qor
