/*
 * Paints the Fry graph widget: a fixed picture of lines and labels, then a red dot at the plotted
 * place or, when the point is off the graph, a red message centred over the picture. updateDisplay
 * stores the figures and the point, has fryPlot work out the dot or the message, and asks for a
 * repaint. paintEvent only reads that stored plot. The widget is exactly the size of the picture's
 * geometry, so every coordinate is drawn unscaled.
 */
#include "readability/ui/FryGraphView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace qor {

namespace {

// Helvetica is requested by name, and the SansSerif hint lets Qt fall back to another sans font
// where Helvetica is absent. The size is in pixels, not points, so text keeps to the graph's pixel
// geometry.
QFont graphFont(int pixels, bool bold = false)
{
    QFont f("Helvetica");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void drawPicture(QPainter& p, const FryGraphPicture& pic)
{
    p.fillRect(QRectF(0, 0, FryGraphGeometry::kWidth, FryGraphGeometry::kHeight), Qt::white);
    for (const GraphLine& line : pic.lines) {
        QPen pen;
        switch (line.kind) {
        case GraphLine::Kind::Frame:
            pen = QPen(QColor(40, 40, 40), 1.2);
            break;
        case GraphLine::Kind::Grid:
            pen = QPen(QColor(222, 226, 232), 1);
            break;
        case GraphLine::Kind::GradeCurve:
            pen = QPen(QColor(40, 90, 170), 1.4);
            break;
        }
        p.setPen(pen);
        // The path starts at the first point and joins each later one in order, so a line is drawn
        // as an open polyline, never as a closed shape.
        QPainterPath path(QPointF(line.points[0].x, line.points[0].y));
        for (size_t i = 1; i < line.points.size(); ++i)
            path.lineTo(line.points[i].x, line.points[i].y);
        p.drawPath(path);
    }
    for (const GraphLabel& l : pic.labels) {
        QFont font = l.kind == GraphLabel::Kind::Title ? graphFont(12, true)
                                                       : graphFont(10, l.kind == GraphLabel::Kind::Grade);
        p.setFont(font);
        p.setPen(l.kind == GraphLabel::Kind::Grade ? QColor(40, 90, 170) : QColor(50, 50, 50));
        const QString text = QString::fromUtf8(l.text.data(), static_cast<int>(l.text.size()));
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        // Shifts the text so the anchor becomes its left edge, its right edge or its centre. For
        // example, a 40-pixel-wide label starts at 0 when aligned left, at -40 when aligned right
        // and at -20 when centred.
        double dx = l.align == GraphLabel::Align::Left    ? 0
                    : l.align == GraphLabel::Align::Right ? -width
                                                          : -width / 2;
        // save and restore keep one label's translation and rotation from carrying into the next
        // label.
        p.save();
        p.translate(l.at.x, l.at.y);
        if (l.vertical) {
            // After the -90 turn the text reads bottom to top. The shift of half the ascent then
            // moves the baseline sideways, so the letters' height sits about centred on the
            // anchor's x.
            p.rotate(-90);
            p.translate(0, QFontMetricsF(font).ascent() / 2);
        }
        p.drawText(QPointF(dx, 0), text);
        p.restore();
    }
}

} // namespace

FryGraphView::FryGraphView(QWidget* parent) : QWidget(parent)
{
    setObjectName("mGraphView");
    // A fixed size makes the minimum and maximum sizes equal, which the test checks, so layouts
    // can never stretch the picture.
    setFixedSize(FryGraphGeometry::kWidth, FryGraphGeometry::kHeight);
}

void FryGraphView::updateDisplay(double syllablesPer100Words, double sentencesPer100Words, QPoint point)
{
    m_point = {syllablesPer100Words, sentencesPer100Words, static_cast<int16_t>(point.x()),
               static_cast<int16_t>(point.y())};
    // fryPlot decides inRange, the dot's corner and the message. update() only schedules a
    // repaint, so several calls in a row paint once.
    m_plot = fryPlot(m_point);
    update();
}

void FryGraphView::paintEvent(QPaintEvent*)
{
    // The picture does not depend on the point, so it is built on the first paint and shared by
    // every view afterwards.
    static const FryGraphPicture picture = fryGraphPicture();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawPicture(p, picture);
    const QColor red(255, 0, 0);
    // Off the graph, the message is measured in 28-pixel bold and centred in the widget, and the
    // early return leaves out the dot.
    if (!m_plot.inRange) {
        const QFont font = graphFont(28, true);
        const QString text = QString::fromStdString(m_plot.message);
        const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, text);
        p.setFont(font);
        p.setPen(red);
        p.drawText(
            QRectF((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height()),
            Qt::AlignCenter, text);
        return;
    }
    p.setPen(red);
    p.setBrush(red);
    // dotLeft and dotTop are the dot's top-left corner. In the test, the point (237, 184) gives
    // red around the square from (237, 176).
    p.drawEllipse(
        QRectF(m_plot.dotLeft, m_plot.dotTop, FryGraphGeometry::kDotSize, FryGraphGeometry::kDotSize));
}

} // namespace qor
