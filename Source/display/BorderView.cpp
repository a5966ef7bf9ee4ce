/*
 * Turns presses and drags on the margin strip into the column width kept in the shared options
 * record. A press or drag becomes a distance from the nearer edge; updateMargin makes that a width
 * of strip width minus twice the distance and posts kUpdateMarginsFromUser. setMargin clamps the
 * width between 40 and widestColumn, holds it while a drag is tracked and saves it otherwise;
 * mouseUp saves a held value once. A manual override keeps a local width and makes setMargin do
 * nothing.
 */
#include "display/BorderView.h"

#include "display/CurrentOptions.h"
#include "shell/Notifications.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qor {

namespace {
constexpr float kTrackBand = 22;
constexpr float kEdgeDead = 16;
constexpr float kCentreDead = 20;
constexpr float kDragLimit = 24;
}  // namespace

BorderView::BorderView(CurrentOptions& options, NotificationBus& bus, bool observeMaximize)
    : m_options(options), m_bus(bus), m_observer(bus)
{
    if (observeMaximize)
        m_observer.observe(note::kMaximizeMargins, [this](const Notification&) { receiveMaximizeMargins(); });
}

int32_t BorderView::widestColumn() const
{
    float w = std::isfinite(m_width) ? m_width : 0;
    // The strip width minus 40, kept between 40 and kMaxColumnWidth: a 400-point strip allows 360,
    // and a 30-point or non-finite one allows 40.
    int64_t widest = static_cast<int64_t>(w) - kMinMarginColumn;
    return static_cast<int32_t>(std::clamp<int64_t>(widest, kMinMarginColumn, kMaxColumnWidth));
}

int32_t BorderView::clampColumn(int64_t width) const
{
    return static_cast<int32_t>(std::clamp<int64_t>(width, kMinMarginColumn, widestColumn()));
}

int32_t BorderView::getMargin() const
{
    if (m_bManualOverride)
        return m_margin;
    return m_options.options().font.margin;
}

void BorderView::setMargin(int32_t width)
{
    if (m_bManualOverride)
        return;
    OptionsRecord rec = m_options.options();
    const int32_t w = clampColumn(width);
    // An unchanged width is neither held nor saved, so m_bMarginHeld stays false.
    if (rec.font.margin == w)
        return;
    rec.font.margin = w;
    // While the margin is dragged it is held, and stored once at the release.
    if (m_bTrackingMargin) {
        m_options.holdOptions(rec);
        m_bMarginHeld = true;
    } else if (const int status = m_options.setOptions(rec); status != 0) {
        alertOptionsNotSaved(status);
    }
}

void BorderView::mouseUp()
{
    m_bTrackingMargin = false;
    // std::exchange clears the flag and returns its old value, so only a drag that changed the
    // margin saves, and only once.
    if (!std::exchange(m_bMarginHeld, false))
        return;
    if (const int status = m_options.saveOptionsFile(); status != 0)
        alertOptionsNotSaved(status);
}

void BorderView::setManualMargin(int32_t width)
{
    m_margin = width;
    m_bManualOverride = true;
}

void BorderView::setStripWidth(float width)
{
    m_width = std::isfinite(width) && width > 0 ? width : 0;
    // Narrowing is stored: at strip width 200, widestColumn is 160, so a margin of 352 becomes
    // 160.
    if (!m_bManualOverride && getMargin() > widestColumn())
        setMargin(widestColumn());
}

void BorderView::updateMargin(float distance)
{
    // Posted even when setMargin changed nothing; a 400-point strip and distance 100 give a width
    // of 200.
    setMargin(static_cast<int32_t>(std::trunc(m_width - 2 * distance)));
    m_bus.post(note::kUpdateMarginsFromUser);
}

float BorderView::drawnMargin() const
{
    // Clamped again because a manual or stored margin can lie outside what the strip allows.
    return static_cast<float>(std::clamp<int32_t>(getMargin(), kMinMarginColumn, widestColumn()));
}

float BorderView::leftMarkerCentre() const
{
    return (m_width - drawnMargin()) / 2 - 3;
}

float BorderView::rightMarkerCentre() const
{
    return (m_width + drawnMargin()) / 2 + 3;
}

bool BorderView::mouseDown(float x, float y)
{
    if (y < 0 || y > kTrackBand)
        return false;
    if (x < kEdgeDead || x > m_width - kEdgeDead)
        return false;
    const float centre = m_width / 2;
    float distance;
    // Within 20 of the centre, the distance is the centre minus 20, which gives the 40-point
    // column: width 400 and x 190 give distance 180 and 400 - 360 = 40. Elsewhere x 350 gives
    // distance 50 and a width of 300.
    if (std::fabs(x - centre) <= kCentreDead)
        distance = centre - kCentreDead;
    else
        distance = x < centre ? x : m_width - x;
    // Set before updateMargin so that setMargin holds the value instead of saving it.
    m_bTrackingMargin = true;
    updateMargin(distance);
    return true;
}

void BorderView::mouseDragged(float x)
{
    if (!m_bTrackingMargin)
        return;
    // std::max keeps the upper bound from falling below the lower one on strips under 48 points.
    x = std::clamp(x, kDragLimit, std::max(kDragLimit, m_width - kDragLimit));
    const float centre = m_width / 2;
    // A drag into the centre zone leaves the last margin in force.
    if (std::fabs(x - centre) <= kCentreDead)
        return;
    updateMargin(x < centre ? x : m_width - x);
}

}  // namespace qor
