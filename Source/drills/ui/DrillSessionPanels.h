#pragma once
// The panels between a drill's sessions: DrillSessionInfoPanel (which
// session comes and at what speed; Begin or Abort) driving
// DrillSessionInfo, its sheets DrillSessionInfoDetailPanel (the session's
// names and speed) and DrillSessionSpeedOverridePanel (the reader's own
// drill speed) driving DrillOverrideModel.

#include "drills/DrillSessionInfo.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace qor {

class CurrentPrefs;

class DrillSessionInfoDetailPanel : public QDialog {
    Q_OBJECT
public:
    explicit DrillSessionInfoDetailPanel(QWidget* parent = nullptr);

    // The session at a 0-based index of the drill.
    void initialize(const Drill& drill, int sessionIndex, const std::string& setName, int brs);

    // The value label of a row ("mSetName", "mDrillName", "mTextSet",
    // "mText", "mOptionSet", "mOption", "mCounter", "mSpeed").
    QLabel* value(const char* name) const;

private:
    QLabel* addRow(QFormLayout* form, const QString& label, const char* name);
};

class DrillSessionSpeedOverridePanel : public QDialog {
    Q_OBJECT
public:
    explicit DrillSessionSpeedOverridePanel(DrillOverrideModel& model, QWidget* parent = nullptr);

    // The controls from the preferences.
    void initialize();

    QRadioButton* relativeRow() const { return mRelativeRow; }
    QRadioButton* explicitRow() const { return mExplicitRow; }
    QDoubleSpinBox* factorField() const { return mFactor; }
    QCheckBox* forceToCharsBox() const { return mForceToChars; }
    QLabel* relativeDescription() const { return mRelativeText; }
    QSpinBox* speedField() const { return mSpeed; }
    QComboBox* unitMenu() const { return mUnit; }
    QLabel* explicitDescription() const { return mExplicitText; }
    QCheckBox* ignoreFineTuneBox() const { return mIgnoreFineTune; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    void refresh();

    DrillOverrideModel& m_model;
    QRadioButton* mRelativeRow = nullptr;
    QRadioButton* mExplicitRow = nullptr;
    QDoubleSpinBox* mFactor = nullptr;
    QCheckBox* mForceToChars = nullptr;
    QLabel* mRelativeText = nullptr;
    QSpinBox* mSpeed = nullptr;
    QComboBox* mUnit = nullptr;
    QLabel* mExplicitText = nullptr;
    QCheckBox* mIgnoreFineTune = nullptr;
    QPushButton* mOKButton = nullptr;
    QPushButton* mCancelButton = nullptr;
};

class DrillSessionInfoPanel : public QDialog {
    Q_OBJECT
public:
    // `prefs` holds the reader's own drill speed.
    DrillSessionInfoPanel(DrillSessionInfo& model, CurrentPrefs& prefs, QWidget* parent = nullptr);

    // Shows the model: the counter, row 0 and its speed line.
    void initialize();
    bool aborted() const { return m_model.aborted(); }
    bool useOverride() const { return m_model.useOverride(); }

    QLabel* counterLabel() const { return mCounter; }
    QRadioButton* sessionRow() const { return mSessionRow; }
    QRadioButton* overrideRow() const { return mOverrideRow; }
    QLabel* speedLabel() const { return mSpeedLine; }
    QPushButton* setSpeedButton() const { return mSetSpeedButton; }
    QPushButton* detailsButton() const { return mDetailsButton; }
    QPushButton* beginButton() const { return mBeginButton; }
    QPushButton* abortButton() const { return mAbortButton; }

    // The sheets, run window-modal on the panel (the buttons call them).
    void runSpeedOverrideSheet();
    void runDetailsSheet();

private:
    void refreshSpeedLine();

    DrillSessionInfo& m_model;
    CurrentPrefs& m_prefs;
    QLabel* mCounter = nullptr;
    QRadioButton* mSessionRow = nullptr;
    QRadioButton* mOverrideRow = nullptr;
    QButtonGroup* mSpeedTypeMatrix = nullptr;
    QLabel* mSpeedLine = nullptr;
    QPushButton* mSetSpeedButton = nullptr;
    QPushButton* mDetailsButton = nullptr;
    QPushButton* mBeginButton = nullptr;
    QPushButton* mAbortButton = nullptr;
};

}  // namespace qor
