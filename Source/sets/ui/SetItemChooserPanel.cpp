/*
 * Builds a modal chooser with a menu of sets and a list of the chosen set's items, and keeps a
 * SetItemChooser model in step with both. A set change tells the model and refills the list from
 * it. A row change tells the model and asks it whether OK may be pressed. The constructor leaves
 * the menu and the list empty; initialize() fills them from the model.
 */
#include "sets/ui/SetItemChooserPanel.h"

#include "shell/ui/NameLists.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

SetItemChooserPanel::SetItemChooserPanel(SetItemChooser& model, const SetItemChooserTexts& texts,
                                         QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setWindowTitle(texts.title);
    setModal(true);
    mSetMenu = new QComboBox(this);
    mSetMenu->setObjectName("mSetMenu");
    mItemList = new QListWidget(this);
    mItemList->setObjectName("mItemList");
    mItemList->setSelectionMode(QAbstractItemView::SingleSelection);
    mOKButton = new QPushButton(tr("OK"), this);
    mOKButton->setObjectName("mOKButton");
    mOKButton->setDefault(true);
    mCancelButton = new QPushButton(tr("Cancel"), this);
    mCancelButton->setObjectName("mCancelButton");

    auto* setRow = new QHBoxLayout;
    setRow->addWidget(new QLabel(texts.setLabel, this));
    setRow->addWidget(mSetMenu, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(setRow);
    layout->addWidget(new QLabel(texts.itemLabel, this));
    layout->addWidget(mItemList, 1);
    layout->addLayout(buttons);
    resize(420, 420);

    // The model hears the new set first, so reload() reads that set's items and selection.
    connect(mSetMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.selectSet(index);
        reload();
    });
    connect(mItemList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.selectItem(row);
        mOKButton->setEnabled(m_model.okEnabled());
    });
    // A double-click accepts only when the model allows OK, matching the button's state.
    connect(mItemList, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_model.okEnabled())
            okPressed();
    });
    connect(mOKButton, &QPushButton::clicked, this, [this] { okPressed(); });
    connect(mCancelButton, &QPushButton::clicked, this, [this] {
        // The model is told before the dialog closes.
        m_model.cancel();
        reject();
    });
}

void SetItemChooserPanel::initialize()
{
    m_model.initialize();
    // Blocked so that filling the menu and setting its index emit no currentIndexChanged, which
    // would push an intermediate index into selectSet; the model's own selection is kept.
    QSignalBlocker block(mSetMenu);
    fillNames(mSetMenu, m_model.sets().names());
    mSetMenu->setCurrentIndex(m_model.selectedSet());
    reload();
}

void SetItemChooserPanel::reload()
{
    {
        // Blocked for the same reason: clearing and refilling would report row -1 and intermediate
        // rows to selectItem.
        QSignalBlocker block(mItemList);
        // With no items from the model the list is simply emptied.
        if (const QorCat* items = m_model.items())
            fillNames(mItemList, items->names());
        else
            mItemList->clear();
        mItemList->setCurrentRow(m_model.selectedItem());
    }
    // Scrolling waits until the blocker is gone and happens only when a row is current.
    if (QListWidgetItem* item = mItemList->currentItem())
        mItemList->scrollToItem(item);
    mOKButton->setEnabled(m_model.okEnabled());
}

void SetItemChooserPanel::okPressed()
{
    // A refusal from the model keeps the dialog open.
    if (m_model.ok())
        accept();
}

} // namespace qor
