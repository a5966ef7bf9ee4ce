#pragma once
// The reading view on screen: passes its size to the engine and paints the
// engine's frame. Painting changes nothing in the engine.

#include "display/MainView.h"
#include "display/ui/QtTextMeasurer.h"

#include <QWidget>

namespace qor {

class MainViewWidget : public QWidget {
    Q_OBJECT
public:
    MainViewWidget(MainView& view, QtTextMeasurer& measurer, QWidget* parent = nullptr);
    // Repaints when the engine marked a change.
    void updateIfNeeded();
    // The same, painted before returning (a paced display's onset). Only
    // what changed is painted: the places of the texts drawn last time and
    // of those drawn now, unless the page itself changed.
    void paintNowIfNeeded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where a frame's texts lie, given the frame painted last.
    QRegion changedRegion(const DisplayFrame& next) const;

    MainView& m_view;
    QtTextMeasurer& m_measurer;
    DisplayFrame m_frame;  // the frame painted last
    // What the last whole paint was made with.
    bool m_painted = false;
    QFont m_paintedFont;
    FontTrait m_paintedColors;
};

QColor paintColor(const QorColor& c);
// Text drawn fainter than the words: six parts of its colour to four of
// the page's.
QColor quietColor(const QorColor& text, const QorColor& page);

}  // namespace qor
