#pragma once
// Search/Scan's views: Game5View paints the current page of the passage
// where the engine laid it out, the clicked word marked green (the word to
// find) or red, and the announcement of the word between turns;
// Game5ProgressView is the time bar. Painting changes nothing: a click and
// a new size go out as signals, and the panel hands them to the engine.

#include "games/SearchScanGame.h"
#include "games/ui/QtGameTextMeasurer.h"

#include <QWidget>

class QLabel;

namespace qor {

class Game5View : public QWidget {
    Q_OBJECT
public:
    explicit Game5View(const SearchScanGame& game, QWidget* parent = nullptr);

    QLabel* descriptionText() const { return mDescriptionText; }
    QSize sizeHint() const override { return {640, 320}; }
    // Brings the announcement up to date and repaints.
    void refresh();

signals:
    void clicked(QPointF point);
    void resized(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const SearchScanGame& m_game;
    QLabel* mDescriptionText;
    int m_shownColors = -1;
};

class Game5ProgressView : public QWidget {
    Q_OBJECT
public:
    explicit Game5ProgressView(QWidget* parent = nullptr);
    void updatePercent(int percent);
    int percent() const { return m_percent; }
    QSize sizeHint() const override { return {640, 14}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_percent = 0;
};

} // namespace qor
