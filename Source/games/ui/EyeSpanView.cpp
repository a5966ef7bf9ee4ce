/*
 * Paints the Eye-Span board from the engine without changing it. While the board's state is 1 it
 * draws a line growing from the centre, while it is 3 the flashed words, and otherwise only the
 * background. The word places come from eyeSpanTextPoints, fed with measurements in the current
 * font and the widget's size.
 */
#include "games/ui/EyeSpanView.h"

#include "games/ui/GameViewStyle.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qor {

using gameview::shown;

EyeSpanView::EyeSpanView(const EyeSpanGame& game, QWidget* parent) : QWidget(parent), m_game(game)
{
    setObjectName("mGame1View");
    setMinimumSize(480, 240);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::array<TextPoint, 4> EyeSpanView::wordPlaces() const
{
    const QFontMetricsF fm(gameview::font(), this);
    const EyeSpanBoard& b = m_game.board();
    EyeSpanMetrics m;
    // All four words are measured even when fewer are flashed, so the layout has every width to
    // work with.
    for (size_t i = 0; i < 4; ++i)
        m.widths[i] = fm.horizontalAdvance(shown(b.words[i]));
    m.space = fm.horizontalAdvance(QChar(' '));
    m.lineHeight = fm.height();
    const GameOptionsRecord& o = m_game.options();
    return eyeSpanTextPoints(m, Rect{0, 0, double(width()), double(height())}, o.width, o.height,
                             o.numWordsToFlash, b.oddRows);
}

void EyeSpanView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int colors = m_game.options().colors;
    const bool light = colors == 1;
    p.fillRect(rect(), gameview::background(colors));
    const EyeSpanBoard& b = m_game.board();
    if (b.state == 1 && b.linePercent > 0) {
        const double c = width() / 2.0;
        // Half the line's length: at linePercent 100 the line spans 110 pixels, 55 on each side of
        // the centre; at 50 it spans 55.
        const double half = b.linePercent * 55.0 / 100.0;
        const double y = height() / 2.0;
        p.setPen(QPen(light ? Qt::black : Qt::white, 1));
        p.drawLine(QPointF(c - half, y), QPointF(c + half, y));
    } else if (b.state == 3) {
        p.setFont(gameview::font());
        p.setPen(gameview::ink(colors));
        const QFontMetricsF fm(gameview::font(), this);
        const auto places = wordPlaces();
        // Held to 2..4, so the four-entry places and words are never read past their end.
        const int n = std::clamp<int>(m_game.options().numWordsToFlash, 2, 4);
        for (int i = 0; i < n; ++i) {
            const TextPoint& pt = places[static_cast<size_t>(i)];
            // Places give the top of the text; adding the ascent gives drawText its baseline.
            p.drawText(QPointF(pt.x, pt.y + fm.ascent()), shown(b.words[static_cast<size_t>(i)]));
        }
    }
}

} // namespace qor
