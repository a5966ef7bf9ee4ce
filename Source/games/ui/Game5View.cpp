/*
 * Draws the search-scan board: the tokens placed on the current page, a coloured box over the
 * token being outlined, and a description label over the area. Left clicks and resizes leave as
 * signals. refresh() takes the description and colours from the engine and asks for a repaint,
 * while painting reads the board and changes nothing. Game5ProgressView is a separate bar filled
 * in green by percent.
 */
#include "games/ui/Game5View.h"

#include "games/ui/GameViewStyle.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

using gameview::shown;

Game5View::Game5View(const SearchScanGame& game, QWidget* parent) : QWidget(parent), m_game(game)
{
    setObjectName("mGame5View");
    setMinimumSize(480, 240);
    setAttribute(Qt::WA_OpaquePaintEvent);
    mDescriptionText = new QLabel(this);
    mDescriptionText->setObjectName("mDescriptionText");
    mDescriptionText->setAlignment(Qt::AlignCenter);
    mDescriptionText->setWordWrap(true);
    mDescriptionText->setTextFormat(Qt::PlainText);
    mDescriptionText->setFont(gameview::font());
    // The label lets clicks through, so a press over the description still reaches mousePressEvent
    // and the clicked signal.
    mDescriptionText->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mDescriptionText);
}

void Game5View::refresh()
{
    const SearchScanBoard& b = m_game.board();
    const int colors = m_game.options().colors;
    // The palette is rebuilt only when the colour scheme changes; m_shownColors holds the last
    // scheme applied.
    if (colors != m_shownColors) {
        m_shownColors = colors;
        QPalette pal = mDescriptionText->palette();
        pal.setColor(QPalette::WindowText, gameview::ink(colors));
        mDescriptionText->setPalette(pal);
    }
    mDescriptionText->setText(shown(b.description));
    mDescriptionText->setVisible(b.descriptionShown);
    update();
}

void Game5View::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int colors = m_game.options().colors;
    p.fillRect(rect(), gameview::background(colors));
    const SearchScanBoard& b = m_game.board();
    if (b.state != 3)
        return;
    const QFont font = gameview::font();
    const double ascent = QFontMetricsF(font).ascent();
    p.setFont(font);
    p.setPen(gameview::ink(colors));
    const auto& places = m_game.places();
    for (size_t i = 0; i < places.size(); ++i) {
        const TokenPlace& t = places[i];
        // places holds tokens of every page; only those on curPage are drawn.
        if (t.page == b.curPage)
            p.drawText(QPointF(t.left, t.top + ascent), shown(m_game.tokenText(static_cast<int>(i))));
    }
    // The index is checked against places, so -1 or any index past the end draws no outline.
    if (b.doingOutline && b.outlineIdx >= 0 && static_cast<size_t>(b.outlineIdx) < places.size()) {
        const TokenPlace& t = places[static_cast<size_t>(b.outlineIdx)];
        const std::string_view token = m_game.tokenText(b.outlineIdx);
        const QRectF box(QPointF(t.left, t.top), QPointF(t.right, t.bottom));
        // Green when the token matches the search word and red otherwise; the token is drawn again
        // over its fill.
        p.fillRect(box, m_game.matchesSearchWord(token) ? QColor(0, 170, 0) : QColor(220, 0, 0));
        p.drawText(QPointF(t.left, t.top + ascent), shown(token));
    }
}

void Game5View::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(event->position());
    QWidget::mousePressEvent(event);
}

void Game5View::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized(size());
}

Game5ProgressView::Game5ProgressView(QWidget* parent) : QWidget(parent)
{
    setObjectName("mGame5ProgressView");
    setFixedHeight(14);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Game5ProgressView::updatePercent(int percent)
{
    // An unchanged percent asks for no repaint.
    if (percent == m_percent)
        return;
    m_percent = percent;
    update();
}

void Game5ProgressView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF r = rect();
    p.fillRect(r, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (m_percent > 0) {
        // The fill is that percent of the bar's width, capped at width minus 2 to stay inside the
        // frame. On a 200-pixel bar, 50 gives 100, and 100 gives min(200, 198) = 198.
        const double w = std::min(r.width() * m_percent / 100.0, r.width() - 2);
        p.fillRect(QRectF(1, 1, w, r.height() - 2), QColor(0, 170, 0));
    }
}

} // namespace qor
