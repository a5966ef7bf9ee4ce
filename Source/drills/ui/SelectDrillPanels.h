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
class QLayout;
class QListWidget;
class QPushButton;

namespace qor {

// What both choosers show over their DrillListChoice: the drills, a note
// when there is nothing to begin, Begin and Done.
class DrillListPanel : public QDialog {
    Q_OBJECT
public:
    // The reader pressed Done (or closed the panel).
    bool done() const { return m_bDone; }
    // The drill taken by Begin.
    const ChosenDrill& chosen() const { return m_chosen; }

    QListWidget* drillList() const { return mDrillList; }
    QLabel* noteLabel() const { return mNote; }
    QPushButton* beginButton() const { return mBeginButton; }
    QPushButton* doneButton() const { return mDoneButton; }

protected:
    DrillListPanel(DrillListChoice& model, QWidget* parent);

    // Lays the panel out: `above` (may be null), the list under
    // `listLabel`, the note, `below` (may be null), the buttons.
    void layOut(QLayout* above, const QString& listLabel, QWidget* below);
    // Until Begin, closing the panel is Done.
    void startRun() { m_bDone = true; }
    // The model's drills, the note and whether Begin can be taken.
    void refreshDrills();

private:
    void beginPressed();

    DrillListChoice& m_model;
    ChosenDrill m_chosen;
    bool m_bDone = true;
    QListWidget* mDrillList = nullptr;
    QLabel* mNote = nullptr;
    QPushButton* mBeginButton = nullptr;
    QPushButton* mDoneButton = nullptr;
};

class SelectDrillPanel : public DrillListPanel {
    Q_OBJECT
public:
    explicit SelectDrillPanel(DrillChooser& model, QWidget* parent = nullptr);

    // Shows the model's sets and drills.
    void initialize();

    QComboBox* setMenu() const { return mSetMenu; }
    QCheckBox* clipboardBox() const { return mClipboardBox; }

private:
    DrillChooser& m_model;
    QComboBox* mSetMenu = nullptr;
    QCheckBox* mClipboardBox = nullptr;
};

class SelectWarmupDrillPanel : public DrillListPanel {
    Q_OBJECT
public:
    explicit SelectWarmupDrillPanel(WarmupChooser& model, QWidget* parent = nullptr);

    void initialize();
};

}  // namespace qor
