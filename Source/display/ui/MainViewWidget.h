#pragma once
// The reading view on screen: passes its size to the engine and paints the
// engine's frame. Painting changes nothing in the engine.

#include "display/MainView.h"
#include "display/ui/QtTextMeasurer.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

class QPainter;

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
    // Paints the places that change in what the engine holds now into an
    // image, off screen, so that the next paintNowIfNeeded only copies them
    // to the screen (a paced display whose words are taken just ahead of
    // their moment). The image is used only while the engine's frame, the
    // widget's size, font and colours are still those it was made with,
    // and for no place outside those it holds.
    void prepareNext();
    bool hasPrepared() const { return m_hasPrepared; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where a frame's texts lie, given the frame painted last.
    QRegion changedRegion(const DisplayFrame& next) const;
    // The whole frame: the page, then its picture or its texts.
    void paintFrame(QPainter& p, const DisplayFrame& frame) const;
    // Notes what the paint of m_frame was made with.
    void notePainted();
    // The image painted ahead shows `next` as this widget would paint it.
    bool preparedHolds(const DisplayFrame& next) const;

    MainView& m_view;
    QtTextMeasurer& m_measurer;
    DisplayFrame m_frame;  // the frame painted last
    // What the last whole paint was made with.
    bool m_painted = false;
    QFont m_paintedFont;
    FontTrait m_paintedColors;
    // The frame painted ahead (prepareNext), and the places it changes.
    bool m_hasPrepared = false;
    DisplayFrame m_preparedFrame;
    QRegion m_preparedRegion;
    QImage m_prepared;
    QFont m_preparedFont;
    FontTrait m_preparedColors;
};

QColor paintColor(const QorColor& c);
// Text drawn fainter than the words: six parts of its colour to four of
// the page's.
QColor quietColor(const QorColor& text, const QorColor& page);

}  // namespace qor
