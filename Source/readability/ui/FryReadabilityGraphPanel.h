#pragma once
// The modal panel of the Fry graph: the graph with the text's point and
// the two per-100-word figures it is placed by.

#include <QDialog>

class QLineEdit;

namespace qor {

class FryGraphView;
struct FryPoint;

class FryReadabilityGraphPanel : public QDialog {
    Q_OBJECT
public:
    explicit FryReadabilityGraphPanel(QWidget* parent = nullptr);

    // Shows the figures ("%.1f") and hands them with the point to the view.
    void initialize(const FryPoint& point);

    FryGraphView* graphView() const { return mGraphView; }

private:
    FryGraphView* mGraphView = nullptr;
    QLineEdit* mSyllables = nullptr;
    QLineEdit* mSentences = nullptr;
};

} // namespace qor
