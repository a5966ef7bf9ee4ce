#include "drills/ui/SelectDrillPanels.h"

#include "shell/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

QLabel* makeNote(QWidget* parent)
{
    auto* note = new QLabel(parent);
    note->setObjectName("mNote");
    note->setWordWrap(true);
    note->setVisible(false);
    return note;
}

void fillList(QListWidget* list, const std::vector<std::string>& names, int selected)
{
    QSignalBlocker block(list);
    list->clear();
    for (const std::string& name : names)
        list->addItem(QString::fromStdString(name));
    list->setCurrentRow(selected);
    if (QListWidgetItem* item = list->currentItem())
        list->scrollToItem(item);
}

void showNote(QLabel* note, const std::string& text)
{
    note->setText(QString::fromStdString(text));
    note->setVisible(!text.empty());
}

}  // namespace

// --- the drill chooser -----------------------------------------------------------------------

SelectDrillPanel::SelectDrillPanel(DrillChooser& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setWindowTitle(tr("Choose a Drill"));
    setModal(true);
    mSetMenu = new QComboBox(this);
    mSetMenu->setObjectName("mSetMenu");
    mDrillList = new QListWidget(this);
    mDrillList->setObjectName("mDrillList");
    mDrillList->setSelectionMode(QAbstractItemView::SingleSelection);
    mNote = makeNote(this);
    mClipboardBox = new QCheckBox(tr("Flash the text on the clipboard instead of the drill texts"), this);
    mClipboardBox->setObjectName("mClipboardBox");
    mBeginButton = new QPushButton(tr("Begin"), this);
    mBeginButton->setObjectName("mBeginButton");
    mBeginButton->setDefault(true);
    mDoneButton = new QPushButton(tr("Done"), this);
    mDoneButton->setObjectName("mDoneButton");

    auto* setRow = new QHBoxLayout;
    setRow->addWidget(new QLabel(tr("Drill set:"), this));
    setRow->addWidget(mSetMenu, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mDoneButton);
    buttons->addWidget(mBeginButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(setRow);
    layout->addWidget(new QLabel(tr("Drills:"), this));
    layout->addWidget(mDrillList, 1);
    layout->addWidget(mNote);
    layout->addWidget(mClipboardBox);
    layout->addLayout(buttons);
    resize(440, 440);

    connect(mSetMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.selectSet(index);
        reload();
    });
    connect(mDrillList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.selectDrill(row);
        mBeginButton->setEnabled(m_model.canBegin());
    });
    connect(mDrillList, &QListWidget::itemDoubleClicked, this, [this] { beginPressed(); });
    connect(mClipboardBox, &QCheckBox::clicked, this, [this](bool on) {
        bool now = m_model.setUseClipboard(on, platform().clipboard);
        QSignalBlocker block(mClipboardBox);
        mClipboardBox->setChecked(now);
    });
    connect(mBeginButton, &QPushButton::clicked, this, [this] { beginPressed(); });
    connect(mDoneButton, &QPushButton::clicked, this, [this] {
        m_bDone = true;
        reject();
    });
}

void SelectDrillPanel::initialize()
{
    m_bDone = true;  // until Begin: closing the panel is Done
    {
        QSignalBlocker block(mSetMenu);
        mSetMenu->clear();
        for (const std::string& name : m_model.sets())
            mSetMenu->addItem(QString::fromStdString(name));
        mSetMenu->setCurrentIndex(m_model.currentSet());
        mSetMenu->setEnabled(!m_model.sets().empty());
    }
    QSignalBlocker block(mClipboardBox);
    mClipboardBox->setChecked(m_model.useClipboard());
    reload();
}

void SelectDrillPanel::reload()
{
    fillList(mDrillList, m_model.drillNames(), m_model.selectedDrill());
    showNote(mNote, m_model.emptyText());
    mBeginButton->setEnabled(m_model.canBegin());
}

void SelectDrillPanel::beginPressed()
{
    if (!m_model.begin(m_chosen))
        return;
    m_bDone = false;
    accept();
}

// --- the warm-up chooser ---------------------------------------------------------------------

SelectWarmupDrillPanel::SelectWarmupDrillPanel(WarmupChooser& model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setWindowTitle(tr("Choose a Warm-up Drill"));
    setModal(true);
    mDrillList = new QListWidget(this);
    mDrillList->setObjectName("mDrillList");
    mDrillList->setSelectionMode(QAbstractItemView::SingleSelection);
    mNote = makeNote(this);
    mBeginButton = new QPushButton(tr("Begin"), this);
    mBeginButton->setObjectName("mBeginButton");
    mBeginButton->setDefault(true);
    mDoneButton = new QPushButton(tr("Done"), this);
    mDoneButton->setObjectName("mDoneButton");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mDoneButton);
    buttons->addWidget(mBeginButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Warm-up drills:"), this));
    layout->addWidget(mDrillList, 1);
    layout->addWidget(mNote);
    layout->addLayout(buttons);
    resize(400, 380);

    connect(mDrillList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.selectDrill(row);
        mBeginButton->setEnabled(m_model.canBegin());
    });
    connect(mDrillList, &QListWidget::itemDoubleClicked, this, [this] { beginPressed(); });
    connect(mBeginButton, &QPushButton::clicked, this, [this] { beginPressed(); });
    connect(mDoneButton, &QPushButton::clicked, this, [this] {
        m_bDone = true;
        reject();
    });
}

void SelectWarmupDrillPanel::initialize()
{
    m_bDone = true;
    refresh();
}

void SelectWarmupDrillPanel::refresh()
{
    fillList(mDrillList, m_model.drillNames(), m_model.selectedDrill());
    showNote(mNote, m_model.emptyText());
    mBeginButton->setEnabled(m_model.canBegin());
}

void SelectWarmupDrillPanel::beginPressed()
{
    if (!m_model.begin(m_chosen))
        return;
    m_bDone = false;
    accept();
}

}  // namespace qor
