/*
 * A widget that draws one graph of score records. On each paint it asks speedGraph or
 * comprehensionGraph, according to its kind, to lay out a scene for the widget's present size,
 * then draws that scene with QPainter. The setters store new data and schedule a repaint; nothing
 * is cached between paints.
 */
#include "tests/ui/ResultsGraphView.h"

#include <QPainter>
#include <QPolygonF>

namespace qor {

ResultsGraphView::ResultsGraphView(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setMinimumSize(120, 60);
    // Each paint fills the whole rectangle with black first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ResultsGraphView::setList(std::vector<ScoreRecord> scores)
{
    m_scores = std::move(scores);
    update();
}

void ResultsGraphView::setHighSpeed(int top)
{
    m_highSpeed = top;
    update();
}

ScoreGraphScene ResultsGraphView::scene() const
{
    const ScoreGraphRect bounds{0, 0, static_cast<double>(width()), static_cast<double>(height())};
    return m_kind == Kind::Speed ? speedGraph(m_scores, m_highSpeed, bounds)
                                 : comprehensionGraph(m_scores, bounds);
}

void ResultsGraphView::paintEvent(QPaintEvent*)
{
    const ScoreGraphScene g = scene();
    QPainter p(this);
    p.fillRect(QRectF(g.bounds.x, g.bounds.y, g.bounds.width, g.bounds.height), Qt::black);
    // Ticks are drawn without antialiasing so the one-pixel lines stay sharp; antialiasing is
    // turned on only for the score line.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::red, 1));
    for (const ScoreTick& l : g.ticks)
        p.drawLine(QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y));
    // With fewer than two points there is no line to draw, only the black area and the ticks.
    if (g.stroke.size() < 2)
        return;
    QPolygonF line;
    for (const ScorePoint& pt : g.stroke)
        line << QPointF(pt.x, pt.y);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::yellow, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(line);
}

} // namespace qor
