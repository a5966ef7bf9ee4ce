/*
 * Provides two modal Qt dialogs, one to save an editor item and one to remove items, each a thin
 * view over a model that holds all the state. Each panel fills its set menu and item list from the
 * model with fillMenu and fillList, then forwards every set change, row change and button press
 * back to the model. After each forwarded change it reloads the widgets from the model, so enabled
 * states always follow the model's answers. runSaveItemPanel and runRemoveItemPanel each build and
 * initialize a model on the stack, run the panel with exec, and read any result from the model
 * only after the panel closes.
 */
#include "editors/ui/EditorDialogPanels.h"

#include "editors/ui/EditorWidgets.h"
#include "sets/ui/SetPanels.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// QString::fromStdString reads the bytes as UTF-8, so model strings must be UTF-8.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// --- the save dialog -----------------------------------------------------------------------

SaveItemPanel::SaveItemPanel(SaveItemDialogModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("SaveItemPanel");
    setWindowTitle(tr(model.kind().saveTitle));
    setModal(true);

    mSetMenu = new QComboBox(this);
    // The object names are how the widget tests find these controls with child<...>(w, "mSetMenu")
    // inside modal watches, so renaming one breaks those tests.
    mSetMenu->setObjectName("mSetMenu");
    mNewSetButton = new QPushButton(tr("New S&et..."), this);
    mNewSetButton->setObjectName("mNewSetButton");
    // With autoDefault off, focusing New Set or Cancel does not make it the default button, so
    // Return in the name field still presses OK.
    mNewSetButton->setAutoDefault(false);
    mItemList = new QListWidget(this);
    mItemList->setObjectName("mItemList");
    mNameEdit = new QLineEdit(this);
    mNameEdit->setObjectName("mNameEdit");
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("mCancelButton");
    cancel->setAutoDefault(false);
    mOKButton = new QPushButton(tr("OK"), this);
    mOKButton->setObjectName("mOKButton");
    mOKButton->setDefault(true);

    auto* setLabel = new QLabel(tr(model.kind().setLabel), this);
    setLabel->setBuddy(mSetMenu);
    auto* nameLabel = new QLabel(tr(model.kind().nameLabel), this);
    nameLabel->setBuddy(mNameEdit);
    auto* setRow = new QHBoxLayout;
    setRow->addWidget(setLabel);
    setRow->addWidget(mSetMenu, 1);
    setRow->addWidget(mNewSetButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(setRow);
    layout->addWidget(new QLabel(tr(model.kind().itemsLabel), this));
    layout->addWidget(mItemList, 1);
    layout->addWidget(nameLabel);
    layout->addWidget(mNameEdit);
    layout->addLayout(buttons);
    resize(440, 420);

    connect(mSetMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The model is updated first so that reloadItems reads the new set's items and the
        // matching OK state.
        m_model.selectSet(index);
        reloadItems();
    });
    connect(mItemList, &QListWidget::currentRowChanged, this, [this](int row) { m_model.selectItem(row); });
    connect(mNewSetButton, &QPushButton::clicked, this, [this] { newSet(); });
    connect(mOKButton, &QPushButton::clicked, this, [this] {
        // The model only sees the typed name when it is pushed here, and ok() judges that name: a
        // refused name such as "../Tuesday" raises the "BadItemName" alert and leaves the dialog
        // open.
        m_model.setNameField(mNameEdit->text().toStdString());
        if (m_model.ok())
            accept();
        else
            activateWindow();  // back from the alert
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // QDialog::rejected fires for Cancel and also for Escape and the close box, so the model hears
    // of every dismissal that is not OK.
    connect(this, &QDialog::rejected, this, [this] { m_model.cancel(); });
    // Filling from the model comes after the connections are made, and the name text is selected
    // so that typing replaces any offered name.
    showModel();
    mNameEdit->setFocus();
    mNameEdit->selectAll();
}

void SaveItemPanel::showModel()
{
    fillMenu(mSetMenu, m_model.sets(), m_model.selectedSet());
    reloadItems();
    // The name field is overwritten from the model, so any typed text must be pushed to the model
    // before this runs.
    mNameEdit->setText(q(m_model.nameField()));
}

void SaveItemPanel::reloadItems()
{
    fillList(mItemList, m_model.items(), m_model.selectedItem());
    // OK's enabled state is recomputed on every reload, including each set change.
    mOKButton->setEnabled(m_model.okEnabled());
}

void SaveItemPanel::newSet()
{
    // The set kind of the editor picks the create dialog, and an empty optional means no set was
    // created.
    std::optional<std::string> made = m_model.kind().setKind == SetKindId::DrillText
                                          ? QorPanels::instance().createNewDrillTextSet(this)
                                          : QorPanels::instance().createNewCompTestSet(this);
    activateWindow();  // back from the create dialog
    if (!made)
        return;
    // The typed name is saved first because showModel rewrites the field from the model and would
    // otherwise lose it.
    m_model.setNameField(mNameEdit->text().toStdString());
    // Records the new set so that the refill below shows it in the menu.
    m_model.setCreated(*made);
    showModel();
    mNameEdit->setFocus();
}

std::optional<EditorItem> runSaveItemPanel(QWidget* parent, const EditorKind& kind, const std::string& externalFolder,
                                           const std::optional<std::string>& set,
                                           const std::optional<std::string>& name)
{
    // The panel holds only a reference, so the model must outlive it, which this stack order
    // ensures.
    SaveItemDialogModel model(kind, externalFolder);
    model.initializeSetName(set, name);
    SaveItemPanel panel(model, parent);
    panel.exec();
    // A false result (Cancel, Escape, the close box) gives no item.
    if (!model.result())
        return std::nullopt;
    return EditorItem{model.chosenSet(), model.chosenName()};
}

// --- the remove dialog -----------------------------------------------------------------------

RemoveItemPanel::RemoveItemPanel(RemoveItemDialogModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("RemoveItemPanel");
    setWindowTitle(tr(model.kind().removeTitle));
    setModal(true);

    mSetMenu = new QComboBox(this);
    mSetMenu->setObjectName("mSetMenu");
    mItemList = new QListWidget(this);
    mItemList->setObjectName("mItemList");
    mRemoveButton = new QPushButton(tr("&Remove"), this);
    mRemoveButton->setObjectName("mRemoveButton");
    mRemoveButton->setAutoDefault(false);
    auto* done = new QPushButton(tr("&Done"), this);
    done->setObjectName("mDoneButton");
    done->setDefault(true);

    auto* setLabel = new QLabel(tr(model.kind().setLabel), this);
    setLabel->setBuddy(mSetMenu);
    auto* setRow = new QHBoxLayout;
    setRow->addWidget(setLabel);
    setRow->addWidget(mSetMenu, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mRemoveButton);
    buttons->addStretch();
    buttons->addWidget(done);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(setRow);
    layout->addWidget(new QLabel(tr(model.kind().itemsLabel), this));
    layout->addWidget(mItemList, 1);
    layout->addLayout(buttons);
    resize(440, 400);

    connect(mSetMenu, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.selectSet(index);
        reloadItems();
    });
    // Remove is usable only while a row is selected, so its state follows every row change.
    connect(mItemList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.selectItem(row);
        mRemoveButton->setEnabled(m_model.removeEnabled());
    });
    connect(mRemoveButton, &QPushButton::clicked, this, [this] {
        // The model does the removal, including any confirming question, and the list is then
        // reread so a removed item disappears.
        m_model.remove();
        reloadItems();
        activateWindow();  // back from the question
    });
    // Done just closes, and the remove dialog returns nothing to its caller.
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    // Fills from the model's initial set and item, chosen by initialize() before the panel was
    // built.
    fillMenu(mSetMenu, m_model.sets(), m_model.selectedSet());
    reloadItems();
}

void RemoveItemPanel::reloadItems()
{
    fillList(mItemList, m_model.items(), m_model.selectedItem());
    mRemoveButton->setEnabled(m_model.removeEnabled());
}

void runRemoveItemPanel(QWidget* parent, const EditorKind& kind, const std::string& externalFolder)
{
    // Removals happen while the dialog is open, so nothing is read back after exec.
    RemoveItemDialogModel model(kind, externalFolder);
    model.initialize();
    RemoveItemPanel panel(model, parent);
    panel.exec();
}

} // namespace qor
