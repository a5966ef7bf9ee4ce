#pragma once
// One result graph, speed or comprehension per completed test, drawn from
// the scene the core lays out for the widget's rectangle.

#include "tests/ResultsGraph.h"

#include <QWidget>

#include <vector>

namespace qor {

class ResultsGraphView final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Speed, Comprehension };

    ResultsGraphView(Kind kind, QWidget* parent = nullptr);

    // The scores to draw; the speed graph's top value. Redraws.
    void setList(std::vector<ScoreRecord> scores);
    void setHighSpeed(int top);

    // The scene for the widget's present size.
    ScoreGraphScene scene() const;
    QSize sizeHint() const override { return {420, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    std::vector<ScoreRecord> m_scores;
    int m_highSpeed = 0;
};

} // namespace qor
