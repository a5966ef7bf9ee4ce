#pragma once
// The two drill choosers: SelectDrillPanel (a drill set pop-up over its
// drills, the clipboard choice) driving DrillChooser, and
// SelectWarmupDrillPanel (the warm-up drills) driving WarmupChooser. Begin
// or a double click takes the selected drill; Done (or closing the panel)
// ends the drill command.

#include "drills/DrillRunner.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace qor {

class SelectDrillPanel : public QDialog {
    Q_OBJECT
public:
    explicit SelectDrillPanel(DrillChooser& model, QWidget* parent = nullptr);

    // Shows the model's sets and drills.
    void initialize();
    // The reader pressed Done (or closed the panel).
    bool done() const { return m_bDone; }
    // The drill taken by Begin.
    const ChosenDrill& chosen() const { return m_chosen; }

    QComboBox* setMenu() const { return mSetMenu; }
    QListWidget* drillList() const { return mDrillList; }
    QCheckBox* clipboardBox() const { return mClipboardBox; }
    QLabel* noteLabel() const { return mNote; }
    QPushButton* beginButton() const { return mBeginButton; }
    QPushButton* doneButton() const { return mDoneButton; }

private:
    void reload();
    void beginPressed();

    DrillChooser& m_model;
    ChosenDrill m_chosen;
    bool m_bDone = true;
    QComboBox* mSetMenu = nullptr;
    QListWidget* mDrillList = nullptr;
    QCheckBox* mClipboardBox = nullptr;
    QLabel* mNote = nullptr;
    QPushButton* mBeginButton = nullptr;
    QPushButton* mDoneButton = nullptr;
};

class SelectWarmupDrillPanel : public QDialog {
    Q_OBJECT
public:
    explicit SelectWarmupDrillPanel(WarmupChooser& model, QWidget* parent = nullptr);

    void initialize();
    bool done() const { return m_bDone; }
    const ChosenDrill& chosen() const { return m_chosen; }

    QListWidget* drillList() const { return mDrillList; }
    QLabel* noteLabel() const { return mNote; }
    QPushButton* beginButton() const { return mBeginButton; }
    QPushButton* doneButton() const { return mDoneButton; }

private:
    void refresh();
    void beginPressed();

    WarmupChooser& m_model;
    ChosenDrill m_chosen;
    bool m_bDone = true;
    QListWidget* mDrillList = nullptr;
    QLabel* mNote = nullptr;
    QPushButton* mBeginButton = nullptr;
    QPushButton* mDoneButton = nullptr;
};

}  // namespace qor
