/*
 * Builds the two modal drill choosers on a shared base, DrillListPanel. The base owns the drill
 * list, a note line and the Begin and Done buttons, and passes every choice to its DrillListChoice
 * model. Each subclass creates its extra controls and calls layOut once to stack them around the
 * list. In initialize it calls startRun and then refreshDrills, so the list is filled from the
 * model. Begin or a double-click accepts the panel only when the model's begin succeeds, while
 * Done sets m_bDone before rejecting.
 */
#include "drills/ui/SelectDrillPanels.h"

#include "shell/ui/NameLists.h"

#include "shell/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

// --- what both choosers share ----------------------------------------------------------------

DrillListPanel::DrillListPanel(DrillListChoice& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setModal(true);
    mDrillList = new QListWidget(this);
    mDrillList->setObjectName("mDrillList");
    mDrillList->setSelectionMode(QAbstractItemView::SingleSelection);
    mNote = new QLabel(this);
    mNote->setObjectName("mNote");
    mNote->setWordWrap(true);
    mNote->setVisible(false);
    mBeginButton = new QPushButton(tr("Begin"), this);
    mBeginButton->setObjectName("mBeginButton");
    mBeginButton->setDefault(true);
    mDoneButton = new QPushButton(tr("Done"), this);
    mDoneButton->setObjectName("mDoneButton");

    // Each row change goes to the model first. Begin is then enabled by the model's canBegin, not
    // by whether a row is selected.
    connect(mDrillList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.selectDrill(row);
        mBeginButton->setEnabled(m_model.canBegin());
    });
    connect(mDrillList, &QListWidget::itemDoubleClicked, this, [this] { beginPressed(); });
    connect(mBeginButton, &QPushButton::clicked, this, [this] { beginPressed(); });
    connect(mDoneButton, &QPushButton::clicked, this, [this] {
        // Done is the only path here that sets m_bDone to true, and beginPressed clears it again.
        m_bDone = true;
        reject();
    });
}

void DrillListPanel::layOut(QLayout* above, const QString& listLabel, QWidget* below)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mDoneButton);
    buttons->addWidget(mBeginButton);
    // Creating the layout with `this` installs it on the dialog, so layOut is called just once,
    // from each subclass constructor.
    auto* layout = new QVBoxLayout(this);
    if (above)
        layout->addLayout(above);
    layout->addWidget(new QLabel(listLabel, this));
    // The stretch factor of 1 gives the list all the extra height.
    layout->addWidget(mDrillList, 1);
    layout->addWidget(mNote);
    if (below)
        layout->addWidget(below);
    layout->addLayout(buttons);
}

void DrillListPanel::refreshDrills()
{
    {
        // Signals are blocked while refilling, so clear() and setCurrentRow don't send transient
        // rows such as -1 back to selectDrill.
        QSignalBlocker block(mDrillList);
        mDrillList->clear();
        for (const std::string& name : m_model.drillNames())
            mDrillList->addItem(QString::fromStdString(name));
        mDrillList->setCurrentRow(m_model.selectedDrill());
        if (QListWidgetItem* item = mDrillList->currentItem())
            mDrillList->scrollToItem(item);
    }
    const std::string note = m_model.emptyText();
    mNote->setText(QString::fromStdString(note));
    // The note line is visible only when the model supplies text for it.
    mNote->setVisible(!note.empty());
    // Set here because the blocked signals skipped the row-changed handler, which normally updates
    // Begin.
    mBeginButton->setEnabled(m_model.canBegin());
}

void DrillListPanel::beginPressed()
{
    // If the model refuses, the panel stays open and nothing is chosen.
    if (!m_model.begin(m_chosen))
        return;
    // Cleared so that an accepted panel never reads as Done.
    m_bDone = false;
    accept();
}

// --- the drill chooser -----------------------------------------------------------------------

SelectDrillPanel::SelectDrillPanel(DrillChooser& model, QWidget* parent) : DrillListPanel(model, parent), m_model(model)
{
    setWindowTitle(tr("Choose a Drill"));
    mSetMenu = new QComboBox(this);
    mSetMenu->setObjectName("mSetMenu");
    mClipboardBox = new QCheckBox(tr("Flash the text on the clipboard instead of the drill texts"), this);
    mClipboardBox->setObjectName("mClipboardBox");
    auto* setRow = new QHBoxLayout;
    auto* setLabel = new QLabel(tr("Drill &set:"), this);
    setLabel->setBuddy(mSetMenu);
    setRow->addWidget(setLabel);
    setRow->addWidget(mSetMenu, 1);
    layOut(setRow, tr("Drills:"), mClipboardBox);
    // Top to bottom: the set, then its drills.
    setTabOrder(mSetMenu, drillList());
    resize(440, 440);

    // A new set is passed to the model and the drill list is rebuilt from it.
    connect(mSetMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.selectSet(index);
        refreshDrills();
    });
    connect(mClipboardBox, &QCheckBox::clicked, this, [this](bool on) {
        // The model decides whether the box stays checked, given the platform clipboard. The box
        // then shows the model's answer, which can differ from the click.
        bool now = m_model.setUseClipboard(on, platform().clipboard);
        QSignalBlocker block(mClipboardBox);
        mClipboardBox->setChecked(now);
    });
}

void SelectDrillPanel::initialize()
{
    startRun();
    {
        // Blocked so that filling the menu doesn't fire the set handler before the model's current
        // set is applied.
        QSignalBlocker block(mSetMenu);
        fillNames(mSetMenu, m_model.sets());
        mSetMenu->setCurrentIndex(m_model.currentSet());
        // With no sets, the menu is disabled.
        mSetMenu->setEnabled(!m_model.sets().empty());
    }
    mSetMenu->setFocus();
    QSignalBlocker block(mClipboardBox);
    mClipboardBox->setChecked(m_model.useClipboard());
    // Comes last, so the list is built once from the set the menu now shows.
    refreshDrills();
}

// --- the warm-up chooser ---------------------------------------------------------------------

SelectWarmupDrillPanel::SelectWarmupDrillPanel(WarmupChooser& model, QWidget* parent) : DrillListPanel(model, parent)
{
    setWindowTitle(tr("Choose a Warm-up Drill"));
    layOut(nullptr, tr("Warm-up drills:"), nullptr);
    resize(400, 380);
}

void SelectWarmupDrillPanel::initialize()
{
    // With no set menu, initialize only starts the run and fills the list.
    startRun();
    refreshDrills();
}

}  // namespace qor
