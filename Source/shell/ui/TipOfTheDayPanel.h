#pragma once
// The tip of the day: a thin Qt face over TipOfTheDay. Previous and Next
// go round the 27 tips; OK keeps the start-up switch and the next tip.

#include "shell/TipOfTheDay.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace qor {

class TipOfTheDayPanel final : public QDialog {
    Q_OBJECT
public:
    explicit TipOfTheDayPanel(WizardSettings& settings, QWidget* parent = nullptr);

    // Prepares a showing centred on `around` (the reading window's frame).
    void initialize(const QRect& around);
    TipOfTheDay& model() { return m_tip; }

private:
    void refresh();

    TipOfTheDay m_tip;
    QLabel* mTextView = nullptr;
    QCheckBox* mShowTipRadio = nullptr;
    QPushButton* mPreviousButton = nullptr;
    QPushButton* mNextButton = nullptr;
    QPushButton* mOKButton = nullptr;
};

// Shows the tip of the day modally, centred on `around`.
void runTipOfTheDay(WizardSettings& settings, const QRect& around, QWidget* parent);

}  // namespace qor
