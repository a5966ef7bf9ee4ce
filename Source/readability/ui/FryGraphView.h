#pragma once
// The Fry graph with a text's place on it: the picture of the graph drawn
// to its fixed geometry (never scaled) and the red dot, or the message
// that the point is off the graph.

#include "readability/FryGraph.h"

#include <QWidget>

namespace qor {

class FryGraphView : public QWidget {
    Q_OBJECT
public:
    explicit FryGraphView(QWidget* parent = nullptr);

    // The two per-100-word figures and the point (x from the left, y from
    // the top of the picture).
    void updateDisplay(double syllablesPer100Words, double sentencesPer100Words, QPoint point);

    const FryPlot& plot() const { return m_plot; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FryPoint m_point;
    FryPlot m_plot = fryPlot({});
};

} // namespace qor
