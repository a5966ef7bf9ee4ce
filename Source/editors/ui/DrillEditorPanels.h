#pragma once
// The drill editor's panels over their models (editors/DrillEditorModel.h,
// editors/DrillEditorDialogs.h): SelectDrillSetPanel chooses the set,
// DrillEditorPanel edits its drills and sessions, NewDrillNamePanel names
// a new or copied drill. They show their model's state and forward every
// change to it; the rules are the models'.

#include "editors/DrillEditorDialogs.h"
#include "editors/DrillEditorModel.h"

#include <QDialog>
#include <QSpinBox>

#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qor {

class SelectDrillSetPanel : public QDialog {
    Q_OBJECT
public:
    explicit SelectDrillSetPanel(SelectDrillSetModel& model, QWidget* parent = nullptr);

    // Shows the model's sets (call after the model's initialize()).
    void initialize();

    QListWidget* setList() const { return mDrillSetTableView; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* newSetButton() const { return mCreateSetButton; }

private:
    void refresh();
    void okPressed();

    SelectDrillSetModel& m_model;
    QListWidget* mDrillSetTableView = nullptr;
    QLabel* mEmptyTxt = nullptr;
    QPushButton* mCreateSetButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    QPushButton* mOKButton = nullptr;
};

class NewDrillNamePanel : public QDialog {
    Q_OBJECT
public:
    explicit NewDrillNamePanel(NewDrillNameModel& model, QWidget* parent = nullptr);
    QLineEdit* nameField() const { return mSetNameEdit; }
    QPushButton* okButton() const { return mOKButton; }

private:
    NewDrillNameModel& m_model;
    QLineEdit* mSetNameEdit = nullptr;
    QPushButton* mOKButton = nullptr;
};

// The speech speed: a field with a stepper whose steps the model takes.
class DrillSpeechSpeedBox : public QSpinBox {
    Q_OBJECT
public:
    explicit DrillSpeechSpeedBox(QWidget* parent = nullptr);
    void stepBy(int steps) override;

signals:
    void stepped(int steps);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

class DrillEditorPanel : public QDialog {
    Q_OBJECT
public:
    explicit DrillEditorPanel(DrillEditorModel& model, QWidget* parent = nullptr);
    ~DrillEditorPanel() override;

    // Shows the model (call after the model's initializeName()).
    void initialize();

    // Escape and the close box: the model's question about unsaved changes.
    void reject() override;

    QLabel* descriptionText() const { return mDescriptionText; }
    QLabel* readOnlyNote() const { return mReadOnlyTxt; }
    QLabel* missingNote() const { return mMissingTxt; }
    QListWidget* drillList() const { return mDrillTableView; }
    QListWidget* sessionList() const { return mSessionTableView; }
    QComboBox* textSetMenu() const { return mDrillTextSetMenu; }
    QListWidget* textList() const { return mDrillTextTableView; }
    QComboBox* optionSetMenu() const { return mPresetOptionsSetMenu; }
    QListWidget* optionList() const { return mPresetOptionsTableView; }
    QRadioButton* relativeRadio() const { return mRelativeRadio; }
    QRadioButton* explicitRadio() const { return mExplicitRadio; }
    QLineEdit* factorField() const { return mRelativeMultiplierEdit; }
    QCheckBox* forceToCharsBox() const { return mRelativeForceToCharChk; }
    QLineEdit* speedField() const { return mExplicitSpeedEdit; }
    QComboBox* unitMenu() const { return mExplicitSpeedMenu; }
    DrillSpeechSpeedBox* speechSpeedBox() const { return mTextToSpeechEdt; }
    QPushButton* addDrillButton() const { return mDrillAddButton; }
    QPushButton* duplicateDrillButton() const { return mDrillDuplicateButton; }
    QPushButton* removeDrillButton() const { return mDrillRemoveButton; }
    QPushButton* addSessionButton() const { return mSessionAddButton; }
    QPushButton* removeSessionButton() const { return mSessionRemoveButton; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    QLayout* buildDrillColumn();
    QLayout* buildSessionColumn();
    QGroupBox* buildSpeedBox();
    QLayout* buildButtons();
    void connectChoices();
    void connectSpeedControls();
    void connectCommands();

    void refresh();
    void runNameDialog(NewDrillNameModel& name);
    void commitTypedFigures();
    void commitFactor();
    void commitSpeed();
    void commitSpeechSpeed();

    DrillEditorModel& m_model;
    QLabel* mDescriptionText = nullptr;
    QLabel* mReadOnlyTxt = nullptr;
    QLabel* mMissingTxt = nullptr;
    QPushButton* mDrillAddButton = nullptr;
    QPushButton* mDrillDuplicateButton = nullptr;
    QPushButton* mDrillRemoveButton = nullptr;
    QPushButton* mSessionAddButton = nullptr;
    QPushButton* mSessionRemoveButton = nullptr;
    QListWidget* mDrillTableView = nullptr;
    QListWidget* mSessionTableView = nullptr;
    QComboBox* mDrillTextSetMenu = nullptr;
    QListWidget* mDrillTextTableView = nullptr;
    QComboBox* mPresetOptionsSetMenu = nullptr;
    QListWidget* mPresetOptionsTableView = nullptr;
    QButtonGroup* mTargetSpeedMatrix = nullptr;
    QRadioButton* mRelativeRadio = nullptr;
    QRadioButton* mExplicitRadio = nullptr;
    QWidget* mRelativeControls = nullptr;
    QLineEdit* mRelativeMultiplierEdit = nullptr;
    QCheckBox* mRelativeForceToCharChk = nullptr;
    QWidget* mExplicitControls = nullptr;
    QLineEdit* mExplicitSpeedEdit = nullptr;
    QComboBox* mExplicitSpeedMenu = nullptr;
    QWidget* mTextToSpeechControls = nullptr;
    DrillSpeechSpeedBox* mTextToSpeechEdt = nullptr;
    QPushButton* mCancelButton = nullptr;
    QPushButton* mOKButton = nullptr;
};

// The administrator's drill editor command (task 1353): the administrator
// check, the chooser, then the editor on the chosen set.
void runDrillEditor(QWidget* parent);
// The editor on one set (also after a drill set was created).
void openDrillEditor(QWidget* parent, const std::string& setName);

}  // namespace qor
