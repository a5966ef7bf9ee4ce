/*
 * Paints the main view's DisplayFrame into a widget, repainting only what changes. After each
 * paint the widget keeps the frame, font and font colours it used. changedRegion compares the next
 * frame with them and returns either the whole widget or the text boxes. prepareNext can paint the
 * next frame ahead into an offscreen image while the view still needs display. paintEvent then
 * copies from that image only while preparedHolds finds the frame, font, colours, ratio and size
 * unchanged.
 */
#include "display/ui/MainViewWidget.h"

#include "display/ui/QtImageLoader.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <optional>

namespace qor {

QColor paintColor(const QorColor& c)
{
    // Components are clamped to 0..65535 and scaled to 0..1. The colour's own alpha is ignored, so
    // the result is always opaque.
    auto f = [](int32_t v) { return std::clamp(v, 0, 65535) / 65535.0; };
    return QColor::fromRgbF(static_cast<float>(f(c.red)), static_cast<float>(f(c.green)), static_cast<float>(f(c.blue)), 1.0f);
}

// The font at `scale` times its size.
static QFont scaledFont(const QFont& font, float scale)
{
    QFont f = font;
    // A font set in pixels has a pointSizeF of -1, so its pixel size is scaled instead. Either way
    // the size never drops below 1.
    if (font.pointSizeF() > 0)
        f.setPointSizeF(std::max(1.0, font.pointSizeF() * static_cast<double>(scale)));
    else
        f.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    return f;
}

QColor quietColor(const QorColor& text, const QorColor& page)
{
    const QColor t = paintColor(text);
    const QColor b = paintColor(page);
    // The mix is sixty per cent text and forty per cent page, so black text on a white page gives
    // 0.4 in each channel.
    auto mix = [](float a, float c) { return 0.6f * a + 0.4f * c; };
    return QColor::fromRgbF(mix(t.redF(), b.redF()), mix(t.greenF(), b.greenF()), mix(t.blueF(), b.blueF()), 1.0f);
}

MainViewWidget::MainViewWidget(MainView& view, QtTextMeasurer& measurer, QWidget* parent)
    : QWidget(parent), m_view(view), m_measurer(measurer)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MainViewWidget::updateIfNeeded()
{
    // Clearing the flag first keeps one change from scheduling a second paint. update() paints
    // later, through the event loop.
    if (m_view.needsDisplay()) {
        m_view.clearNeedsDisplay();
        update();
    }
}

namespace {

bool sameText(const DrawText& a, const DrawText& b)
{
    return a.x == b.x && a.y == b.y && a.bytes == b.bytes && a.highlight == b.highlight && a.accent == b.accent &&
           a.quiet == b.quiet && a.scale == b.scale;
}

bool sameFrame(const DisplayFrame& a, const DisplayFrame& b)
{
    return sameColor(a.background, b.background) && sameColor(a.accent, b.accent) && a.picture == b.picture &&
           a.pictureX == b.pictureX && a.pictureY == b.pictureY && a.singleChar == b.singleChar &&
           std::equal(a.texts.begin(), a.texts.end(), b.texts.begin(), b.texts.end(), sameText);
}

bool sameFontColors(const FontTrait& a, const FontTrait& b)
{
    return sameColor(a.fontColor, b.fontColor) && sameColor(a.highlightFontColor, b.highlightFontColor) &&
           sameColor(a.highlightBackgroundColor, b.highlightBackgroundColor);
}

}  // namespace

void MainViewWidget::paintNowIfNeeded()
{
    if (!m_view.needsDisplay())
        return;
    m_view.clearNeedsDisplay();
    if (!isVisible()) {
        update();
        return;
    }
    DisplayFrame next;
    m_view.frame(next);
    // repaint paints at once. When the prepared image holds, exactly the region painted ahead is
    // requested, so paintEvent can copy it.
    repaint(preparedHolds(next) ? m_preparedRegion : changedRegion(next));
}

bool MainViewWidget::preparedHolds(const DisplayFrame& next) const
{
    const qreal ratio = devicePixelRatioF();
    return m_hasPrepared && sameFrame(next, m_preparedFrame) && m_measurer.font() == m_preparedFont &&
           sameFontColors(m_view.fontAttribute(), m_preparedColors) && m_prepared.devicePixelRatio() == ratio &&
           m_prepared.size() == (QSizeF(size()) * ratio).toSize();
}

void MainViewWidget::prepareNext()
{
    m_hasPrepared = false;
    // This needs the flag still set, so it has to run before paintNowIfNeeded or updateIfNeeded
    // clears it.
    if (!isVisible() || !m_view.needsDisplay())
        return;
    m_view.frame(m_preparedFrame);
    m_preparedRegion = changedRegion(m_preparedFrame);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pixels.isEmpty())
        return;
    // The image is reused while size and ratio stay the same. Outside the prepared region its
    // pixels are stale or uninitialised, and paintEvent never copies them.
    if (m_prepared.size() != pixels || m_prepared.devicePixelRatio() != ratio) {
        m_prepared = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_prepared.setDevicePixelRatio(ratio);
    }
    // Point sizes in the image as on the screen.
    m_prepared.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    m_prepared.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    {
        // Only the places that change: the image holds nothing else.
        QPainter p(&m_prepared);
        p.setClipRegion(m_preparedRegion);
        paintFrame(p, m_preparedFrame);
    }
    m_preparedFont = m_measurer.font();
    m_preparedColors = m_view.fontAttribute();
    m_hasPrepared = true;
}

QRegion MainViewWidget::changedRegion(const DisplayFrame& next) const
{
    const FontTrait& font = m_view.fontAttribute();
    const bool sameColors = sameFontColors(font, m_paintedColors);
    // A picture, a new background or accent, other font colours or another font can change every
    // pixel, and so can the first paint.
    if (!m_painted || next.picture || m_frame.picture || !sameColor(next.background, m_frame.background) ||
        !sameColor(next.accent, m_frame.accent) || !sameColors || m_measurer.font() != m_paintedFont)
        return rect();
    // Each text's box, with room for glyphs that reach past their advance.
    const QFontMetricsF& fm = m_measurer.metrics();
    const float lineH = std::max(m_measurer.lineHeight(), static_cast<float>(fm.height()));
    // A line height of 30, for example, gives a pad of 12 on each side.
    const qreal pad = lineH / 3 + 2;
    QRegion region;
    // The old frame's texts are included so that text which disappears is painted over with the
    // background.
    for (const DisplayFrame* f : {&m_frame, &next}) {
        for (const DrawText& t : f->texts) {
            const qreal w = fm.horizontalAdvance(QtTextMeasurer::toQString(t.bytes));
            region += QRectF(t.x - pad, t.y - pad, w + 2 * pad, lineH + 2 * pad).toAlignedRect();
        }
    }
    return region;
}

void MainViewWidget::resizeEvent(QResizeEvent* event)
{
    m_hasPrepared = false;
    m_view.setViewSize(static_cast<float>(event->size().width()), static_cast<float>(event->size().height()));
    QWidget::resizeEvent(event);
}

void MainViewWidget::notePainted()
{
    m_painted = true;
    m_paintedFont = m_measurer.font();
    m_paintedColors = m_view.fontAttribute();
}

void MainViewWidget::paintEvent(QPaintEvent* event)
{
    DisplayFrame next;
    m_view.frame(next);
    QPainter p(this);
    // The copy is used only when every place Qt asks for lies inside the region painted ahead.
    if (preparedHolds(next) && (event->region() - m_preparedRegion).isEmpty()) {
        // Painted ahead: only copied here, place by place.
        m_hasPrepared = false;
        m_frame = std::move(next);
        notePainted();
        const qreal ratio = m_prepared.devicePixelRatio();
        // Event rectangles are in logical pixels and the image is in device pixels. At ratio 2, a
        // 10x10 rectangle reads 20x20 image pixels.
        for (const QRect& r : event->region())
            p.drawImage(QRectF(r), m_prepared,
                        QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
        return;
    }
    m_hasPrepared = false;
    m_frame = std::move(next);
    notePainted();
    paintFrame(p, m_frame);
}

void MainViewWidget::paintFrame(QPainter& p, const DisplayFrame& frame) const
{
    p.fillRect(QRect(QPoint(0, 0), size()), paintColor(frame.background));
    // A frame with a picture shows only the picture, drawn when it is a QtSequenceImage, and none
    // of its texts.
    if (frame.picture) {
        if (auto* img = dynamic_cast<const QtSequenceImage*>(frame.picture->image.get()))
            p.drawImage(QPointF(frame.pictureX, frame.pictureY), img->image());
        return;
    }
    const FontTrait& font = m_view.fontAttribute();
    const float lineH = m_measurer.lineHeight();
    // The reading font, and the one smaller size a frame may use besides it.
    const QFont normal = m_measurer.font();
    const QFontMetricsF& normalMetrics = m_measurer.metrics();
    float smallScale = 1.0f;
    QFont small = normal;
    std::optional<QFontMetricsF> smallMetrics;
    for (const DrawText& t : frame.texts) {
        const QString s = QtTextMeasurer::toQString(t.bytes);
        const QFontMetricsF* metrics = &normalMetrics;
        // The scaled font and its metrics are kept while consecutive scaled texts share a scale,
        // and rebuilt when the scale changes.
        if (t.scale != 1.0f) {
            if (t.scale != smallScale || !smallMetrics) {
                smallScale = t.scale;
                small = scaledFont(normal, t.scale);
                smallMetrics.emplace(small);
            }
            p.setFont(small);
            metrics = &*smallMetrics;
        } else {
            p.setFont(normal);
        }
        const QFontMetricsF& fm = *metrics;
        if (t.highlight) {
            p.fillRect(QRectF(t.x, t.y, fm.horizontalAdvance(s), lineH * t.scale),
                       paintColor(font.highlightBackgroundColor));
            p.setPen(paintColor(font.highlightFontColor));
        } else if (t.accent) {
            p.setPen(paintColor(frame.accent));
        } else if (t.quiet) {
            p.setPen(quietColor(font.fontColor, frame.background));
        } else {
            p.setPen(paintColor(font.fontColor));
        }
        // t.y is the top of the line box, so the baseline sits one ascent below it.
        p.drawText(QPointF(t.x, t.y + fm.ascent()), s);
    }
}

}  // namespace qor
