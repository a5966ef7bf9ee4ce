/*
 * Turns the speed slider's buttons and mouse input into a reading speed, and keeps the knob placed
 * on the stored speed. speedBarChange and updateSlider work out a speed, and holdSpeed puts it in
 * force through holdOptions and posts kUpdateTargetSpeed. That post also reaches this view's own
 * observer, so updateSpeedSlider moves the knob back onto the stored speed's position without
 * posting again. m_bHeldUnsaved records a held speed that is not yet written. A button press
 * writes it at once, while a drag waits for mouseUp.
 */
#include "controls/SpeedControlView.h"

#include "controls/ControlView.h"
#include "controls/StripPresenters.h"
#include "display/CurrentOptions.h"
#include "shell/Notifications.h"

namespace qor {

const std::array<SpeedControlView::ButtonInfo, 2>& SpeedControlView::buttons()
{
    // Built on the first call. tooltip() takes the first entry whose button matches.
    static const std::array<ButtonInfo, 2> kButtons = {{
        {Button::SpeedDown, "mSpeedDown", "SpeedDownButton"},
        {Button::SpeedUp, "mSpeedUp", "SpeedUpButton"},
    }};
    return kButtons;
}

SpeedControlView::SpeedControlView(CurrentOptions& options, NotificationBus& bus)
    : m_options(options), m_bus(bus), m_observer(bus), m_knobX(strips::kSpeedLeft)
{
    // The handlers capture this, so the view must stay at one address while m_observer is
    // subscribed.
    m_observer.observe(note::kTurnOnToolTips, [this](const Notification& n) { turnOnToolTips(n.boolValue()); });
    m_observer.observe(note::kUpdateTargetSpeed, [this](const Notification&) { updateSpeedSlider(); });
}

void SpeedControlView::changed()
{
    if (m_changed)
        m_changed();
}

void SpeedControlView::press(Button button)
{
    if (button == Button::SpeedDown)
        speedDownButton();
    else
        speedUpButton();
}

void SpeedControlView::speedBarChange(int d)
{
    OptionsRecord rec;
    m_options.getOptions(rec);
    // Computed before m_knobX moves, from the old x and the stored speed. On 100..2000 with the
    // knob at 82.5, +1 gives 1067.
    const int speed = strips::speedForButton(m_knobX, d, rec.speed, rec.lowSpeed, rec.highSpeed);
    m_knobX = strips::clampX(m_knobX + d, strips::kSpeedLeft, strips::kSpeedRight);
    changed();
    holdSpeed(speed);  // the knob then settles on the speed's own place
    // During a drag, holdSpeed still sets the flag, but saving is left to mouseUp.
    if (m_bHeldUnsaved && !m_bTrackingMargin) {
        m_bHeldUnsaved = false;
        const int status = m_options.saveOptionsFile();
        // A negative status means the file was not written.
        if (status < 0)
            alertOptionsNotSaved(status);
    }
}

void SpeedControlView::mouseDown(double x, double y)
{
    // Every press starts tracking, even one left or right of the track, because x is clamped onto
    // it.
    m_bTrackingMargin = true;
    updateSlider(strips::clampX(x, strips::kSpeedLeft, strips::kSpeedRight), y, true);
}

void SpeedControlView::mouseDragged(double x, double y)
{
    // Drags that arrive after mouseUp change nothing.
    if (!m_bTrackingMargin)
        return;
    updateSlider(strips::clampX(x, strips::kSpeedLeft, strips::kSpeedRight), y, true);
}

void SpeedControlView::mouseUp(double, double)
{
    m_bTrackingMargin = false;
    // Writes only if a speed was held since the last save.
    if (!m_bHeldUnsaved)
        return;
    m_bHeldUnsaved = false;
    const int status = m_options.saveOptionsFile();
    if (status < 0)
        alertOptionsNotSaved(status);
}

void SpeedControlView::updateSlider(double x, double y, bool broadcast)
{
    m_knobX = x;
    m_knobY = y;
    changed();
    // updateSpeedSlider passes false. Posting here would reach this view's own observer again.
    if (!broadcast)
        return;
    OptionsRecord rec;
    m_options.getOptions(rec);
    // For example, x = 82.5 on 100..2000 is half the track, which gives 1050.
    holdSpeed(strips::speedForKnobX(x, rec.lowSpeed, rec.highSpeed));
}

void SpeedControlView::holdSpeed(int speed)
{
    OptionsRecord rec;
    m_options.getOptions(rec);
    rec.speed = speed;
    // A drag sets many speeds in quick succession: they are put in force
    // at once and written when the knob is let go.
    m_options.holdOptions(rec);
    m_bHeldUnsaved = true;
    m_bus.post(note::kUpdateTargetSpeed);
}

void SpeedControlView::turnOnToolTips(bool on)
{
    m_bTooltips = on;
    changed();
}

void SpeedControlView::updateSpeedSlider()
{
    OptionsRecord rec;
    m_options.getOptions(rec);
    // Only x follows the speed. The last y is kept.
    updateSlider(strips::knobXForSpeed(rec.speed, rec.lowSpeed, rec.highSpeed), m_knobY, false);
}

std::string SpeedControlView::tooltip(Button button) const
{
    for (const ButtonInfo& info : buttons())
        if (info.button == button)
            return stripTooltip(m_bTooltips, info.tooltipKey);
    // Reached only for a button missing from buttons().
    return "";
}

}  // namespace qor
