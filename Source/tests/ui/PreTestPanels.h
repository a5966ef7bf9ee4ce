#pragma once
// The panels before a test: PreTestSelfTestPanel (a test set and a test)
// and PreTestForcedSpeedPanel (a test, the custom option set and option,
// and the speed). Their rules are PreTestChooser, OptionSetChoice and
// ForcedSpeedChoice; the panels show them and pass the reader's changes on.

#include "tests/PreTestChoice.h"
#include "tests/TestFlows.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QWidget;

namespace qor {

// The test set pop-up over the test table (name, and a mark for the tests
// the reader has taken), shared by both panels.
class PreTestTestList : public QWidget {
    Q_OBJECT
public:
    PreTestTestList(PreTestChooser& model, const QString& takenColumn, QWidget* parent = nullptr);
    void reload();
    QComboBox* setMenu() const { return mSetMenu; }
    QTableWidget* table() const { return mTable; }

signals:
    void chosen();       // a double click on a test
    void selectionChanged();

private:
    PreTestChooser& m_model;
    QComboBox* mSetMenu = nullptr;
    QTableWidget* mTable = nullptr;
};

class PreTestSelfTestPanel : public QDialog {
    Q_OBJECT
public:
    explicit PreTestSelfTestPanel(PreTestChooser& model, QWidget* parent = nullptr);

    // Opens the lists (the test after the last one taken selected).
    void initialize();
    // After exec(): the test chosen with Begin.
    ChosenTest chosenTest() const;

    PreTestTestList* tests() const { return m_tests; }
    QPushButton* beginButton() const { return mBegin; }

private:
    void begin();

    PreTestChooser& m_model;
    PreTestTestList* m_tests = nullptr;
    QPushButton* mBegin = nullptr;
    QPushButton* mCancel = nullptr;
};

class PreTestForcedSpeedPanel : public QDialog {
    Q_OBJECT
public:
    PreTestForcedSpeedPanel(PreTestChooser& tests, OptionSetChoice& optionSets, ForcedSpeedChoice& speed,
                            QWidget* parent = nullptr);

    void initialize();
    // After exec(): Begin (with the test, the speed and the options),
    // Cancel, or a self-paced test instead.
    ForcedTestChoice choice() const;

    PreTestTestList* tests() const { return m_tests; }
    QComboBox* optionSetMenu() const { return mOptionSetMenu; }
    QComboBox* optionMenu() const { return mOptionMenu; }
    QRadioButton* relativeRow() const { return mRelative; }
    QRadioButton* explicitRow() const { return mExplicit; }
    QSpinBox* explicitSpeed() const { return mSpeed; }
    QComboBox* unitMenu() const { return mUnit; }
    QLabel* approximation() const { return mApproximation; }
    QCheckBox* forceToChar() const { return mForceToChar; }
    QDoubleSpinBox* factor() const { return mFactor; }
    QLabel* relativeLine() const { return mRelativeLine; }
    QSpinBox* speechSpeed() const { return mSpeechSpeed; }
    QPushButton* beginButton() const { return mBegin; }

private:
    QGroupBox* buildOptionsBox();
    QGroupBox* buildSpeedBox();
    QWidget* buildExplicitBox(QWidget* parent);
    QWidget* buildRelativeBox(QWidget* parent);
    QWidget* buildSpeechBox(QWidget* parent);
    void connectControls();
    void refresh();
    void rowChosen(int row);
    void begin();

    PreTestChooser& m_testModel;
    OptionSetChoice& m_optionSets;
    ForcedSpeedChoice& m_speed;
    PreTestTestList* m_tests = nullptr;
    QComboBox* mOptionSetMenu = nullptr;
    QComboBox* mOptionMenu = nullptr;
    QWidget* mRowBox = nullptr;
    QButtonGroup* m_rows = nullptr;
    QRadioButton* mRelative = nullptr;
    QRadioButton* mExplicit = nullptr;
    QWidget* mExplicitBox = nullptr;
    QSpinBox* mSpeed = nullptr;
    QComboBox* mUnit = nullptr;
    QLabel* mApproximation = nullptr;
    QWidget* mRelativeBox = nullptr;
    QCheckBox* mForceToChar = nullptr;
    QDoubleSpinBox* mFactor = nullptr;
    QLabel* mRelativeLine = nullptr;
    QCheckBox* mIgnoreFineTune = nullptr;
    QWidget* mSpeechBox = nullptr;
    QSpinBox* mSpeechSpeed = nullptr;
    QPushButton* mBegin = nullptr;
    QPushButton* mCancel = nullptr;
    ForcedTestChoice::End m_end = ForcedTestChoice::End::Canceled;
    ForcedSpeedChoice::Selected m_selected;
};

}  // namespace qor
