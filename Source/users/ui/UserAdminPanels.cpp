/*
 * Qt faces for the reader administration dialogs: importing a list, adding readers, making a
 * class, assigning readers to classes, removing readers and removing passwords. Each dialog owns a
 * controller or an importer that holds its state. A click or row change is passed to it, then
 * reload() or showState() copies its lists and selections back into name tables. fillTable()
 * copies with the table's signals blocked, and onCurrentRow() ignores row changes meanwhile, so a
 * refill never reaches a controller as a selection. The file chooser and the class-name asker are
 * passed in as callables; AddToClassesPanel makes a CreateClassPanel when it is given no asker.
 */
#include "users/ui/UserAdminPanels.h"

#include "shell/Messages.h"
#include "shell/ui/NameLists.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qor {

namespace {

// A table of names over a NameTableModel: every row one height, so no
// name is measured to lay out the table, however many there are.
QTableView* nameTable(const QString& heading, QWidget* parent)
{
    auto* table = new QTableView(parent);
    // The model is parented to the table, so it goes with it.
    table->setModel(new NameTableModel(heading, table));
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Whole rows, one at a time, read-only: the current row is the only choice the controllers are
    // told of.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setMinimumHeight(200);
    return table;
}

NameTableModel* namesOf(const QTableView* table)
{
    // The cast is unchecked; it holds only for tables made by nameTable().
    return static_cast<NameTableModel*>(table->model());
}

// Hands `changed` the table's new current row (-1 for none) when the
// administrator moves it; not while fillTable fills the table.
template <typename Changed>
void onCurrentRow(QTableView* table, QObject* context, Changed changed)
{
    // The signal comes from the selection model, which a QSignalBlocker on the table does not
    // block, so the lambda checks the table's own flag instead.
    QObject::connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, context,
                     [table, changed](const QModelIndex& current, const QModelIndex&) {
                         if (!table->signalsBlocked())
                             changed(current.isValid() ? current.row() : -1);
                     });
}

// Fills a table and selects a row (none for -1) without telling anyone.
// A table that holds the names already (the whole site's readers, after a
// click) keeps its rows.
void fillTable(QTableView* table, const std::vector<std::string>& names, int selected)
{
    // The blocker lasts until return, covering the refill and the selection below.
    QSignalBlocker block(table);
    NameTableModel* model = namesOf(table);
    model->setNames(names);
    // An index out of range clears the selection: with 3 names, a selected 5 (or -1) leaves no
    // current row.
    if (selected >= 0 && selected < model->rowCount()) {
        table->setCurrentIndex(model->index(selected, 0));
        table->selectRow(selected);
    } else {
        table->setCurrentIndex({});
        table->clearSelection();
    }
}

QPushButton* button(const QString& title, QWidget* parent)
{
    auto* b = new QPushButton(title, parent);
    // Without auto-default, Return in a field goes to the dialog's default button, not to the
    // button last focused.
    b->setAutoDefault(false);
    return b;
}

std::string text(const QLineEdit* field)
{
    return field->text().toStdString();
}

} // namespace

std::optional<std::string> chooseListFileWithDialog(QWidget* parent)
{
    // A cancelled dialog gives an empty path, which becomes nothing. QDialog::tr gives the free
    // function a translation context.
    const QString path = QFileDialog::getOpenFileName(parent, QDialog::tr("Import User List"), QString(),
                                                      QDialog::tr("Text files (*.txt)"));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

// --- import -------------------------------------------------------------------------------------

ImportUserListPanel::ImportUserListPanel(QorAdmin& admin, ChooseListFile choose, QWidget* parent)
    : QDialog(parent), m_importer(admin), m_choose(std::move(choose))
{
    setWindowTitle(tr("Import User List"));
    setModal(true);
    // Only mTab's check is read at import time; any other state means semicolons.
    mSemicolon = new QRadioButton(tr("Semicolon (name;password;class)"), this);
    mTab = new QRadioButton(tr("Tab (name, password and class separated by tabs)"), this);
    auto* group = new QButtonGroup(this);
    group->addButton(mSemicolon, 0);
    group->addButton(mTab, 1);
    auto* box = new QGroupBox(tr("Fields are separated by"), this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(mSemicolon);
    boxLayout->addWidget(mTab);

    auto* hint = new QLabel(tr("One reader a line. Write \"none\" for no password or no class."), this);
    hint->setWordWrap(true);
    mResult = new QLabel(this);
    mResult->setWordWrap(true);
    mBrowseButton = button(tr("&Choose List and Import..."), this);
    auto* cancel = button(tr("Cancel"), this);
    // OK and Cancel only close the panel: the import has already been done by the browse button.
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mBrowseButton);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(hint);
    layout->addWidget(mResult);
    layout->addLayout(buttons);

    connect(mBrowseButton, &QPushButton::clicked, this, [this] { browseButton(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ImportUserListPanel::initialize()
{
    // A panel that is shown again starts with semicolons and with no result from a past import.
    mSemicolon->setChecked(true);
    mResult->clear();
    m_outcome = {};
}

void ImportUserListPanel::browseButton()
{
    // With no chooser, or a cancelled choice, nothing happens and the last result stays shown.
    std::optional<std::string> path = m_choose ? m_choose(this) : std::nullopt;
    if (!path)
        return;
    // The delimiter is read at the moment of import, so the radio buttons can be changed between
    // two imports.
    m_outcome = m_importer.importFile(*path, mTab->isChecked() ? kTabDelimiter : kSemicolonDelimiter);
    if (!m_outcome.imported) {
        mResult->setText(tr("Nothing was imported."));
        return;
    }
    // With 3 added, 1 replaced and 2 left out this reads "Added: 3. Replaced: 1. Left out: 2."
    mResult->setText(tr("Added: %1. Replaced: %2. Left out: %3.")
                         .arg(m_outcome.added)
                         .arg(m_outcome.replaced)
                         .arg(m_outcome.skipped));
}

// --- adding readers -----------------------------------------------------------------------------

AddUserPanel::AddUserPanel(QorAdmin& admin, ChooseListFile choose, QWidget* parent)
    : QDialog(parent), m_admin(admin), m_controller(admin), m_choose(std::move(choose))
{
    setWindowTitle(tr("Add Users"));
    setModal(true);
    mUserName = new QLineEdit(this);
    mPassword1 = new QLineEdit(this);
    mPassword2 = new QLineEdit(this);
    for (QLineEdit* field : {mPassword1, mPassword2})
        field->setEchoMode(QLineEdit::Password);
    mUserCreatePassword = new QRadioButton(tr("The reader chooses a password at the first logon"), this);
    mAdminCreatePassword = new QRadioButton(tr("I set the password:"), this);
    // The group has no ids; it only makes the two buttons exclusive.
    auto* group = new QButtonGroup(this);
    group->addButton(mUserCreatePassword);
    group->addButton(mAdminCreatePassword);

    auto* form = new QFormLayout;
    form->addRow(tr("User name:"), mUserName);
    form->addRow(mUserCreatePassword);
    form->addRow(mAdminCreatePassword);
    form->addRow(tr("Password:"), mPassword1);
    form->addRow(tr("Password again:"), mPassword2);
    mAddButton = new QPushButton(tr("Add User"), this);
    mAddButton->setDefault(true);
    form->addRow(QString(), mAddButton);

    mUserListTableView = nameTable(tr("Users"), this);
    mImportButton = button(tr("&Import List..."), this);
    mDoneButton = button(tr("Done"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mImportButton);
    buttons->addStretch();
    buttons->addWidget(mDoneButton);

    auto* top = new QHBoxLayout;
    top->addLayout(form, 3);
    top->addWidget(mUserListTableView, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(mAddButton, &QPushButton::clicked, this, [this] { addUserButton(); });
    connect(mImportButton, &QPushButton::clicked, this, [this] { runImport(); });
    connect(mDoneButton, &QPushButton::clicked, this, &QDialog::accept);
    // In an exclusive group this button toggles both when it is chosen and when the other one is,
    // so this one connection follows both. showState() blocks its signals, so setting the buttons
    // there does not call back in.
    connect(mAdminCreatePassword, &QRadioButton::toggled, this, [this](bool on) {
        m_controller.adminCreatesPassword = on;
        showState();
    });
}

void AddUserPanel::initialize()
{
    m_controller.initialize();
    showState();
    mUserName->setFocus();
}

void AddUserPanel::showState()
{
    // Blocking only this button is enough: checking mUserCreatePassword unchecks it, and that
    // toggle is what would otherwise re-enter.
    QSignalBlocker block(mAdminCreatePassword);
    mAdminCreatePassword->setChecked(m_controller.adminCreatesPassword);
    mUserCreatePassword->setChecked(!m_controller.adminCreatesPassword);
    // The password fields are enabled as the controller says, so they follow the choice of who
    // sets the password.
    mPassword1->setEnabled(m_controller.passwordFieldsEnabled());
    mPassword2->setEnabled(m_controller.passwordFieldsEnabled());
    // Every field is rewritten from the controller, so after an add the fields show whatever the
    // controller kept.
    mUserName->setText(QString::fromStdString(m_controller.userName));
    mPassword1->setText(QString::fromStdString(m_controller.password1));
    mPassword2->setText(QString::fromStdString(m_controller.password2));
    fillTable(mUserListTableView, m_controller.users(), -1);
}

void AddUserPanel::addUserButton()
{
    // The controller's fields are updated only here, not on each edit, so they must be copied
    // before the add.
    m_controller.userName = text(mUserName);
    m_controller.password1 = text(mPassword1);
    m_controller.password2 = text(mPassword2);
    m_controller.addUserButton();
    showState();
    mUserName->setFocus();
}

void AddUserPanel::runImport()
{
    // The import panel writes readers on its own, so the controller's list is reloaded afterwards,
    // whatever the import did.
    ImportUserListPanel panel(m_admin, m_choose, this);
    panel.initialize();
    panel.exec();
    m_controller.reloadUsers();
    showState();
}

// --- classes ------------------------------------------------------------------------------------

CreateClassPanel::CreateClassPanel(const Classes& classes, QWidget* parent)
    : QDialog(parent), m_classes(classes)
{
    setWindowTitle(tr("New Class"));
    setModal(true);
    mClassNameText = new QLineEdit(this);
    mErrorMessageText = new QLabel(this);
    mErrorMessageText->setWordWrap(true);
    // The error label is red and hidden until tryCreate() finds a problem.
    mErrorMessageText->setStyleSheet("color: #b00020;");
    mErrorMessageText->hide();
    mCreateButton = new QPushButton(tr("Create"), this);
    mCreateButton->setDefault(true);
    mCancelButton = button(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mCreateButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Name of the new class:"), this));
    layout->addWidget(mClassNameText);
    layout->addWidget(mErrorMessageText);
    layout->addLayout(buttons);

    connect(mCreateButton, &QPushButton::clicked, this, [this] { tryCreate(); });
    connect(mCancelButton, &QPushButton::clicked, this, [this] {
        // Both the field and m_name are emptied, so a cancelled panel holds no name.
        mClassNameText->clear();
        m_name.clear();
        reject();
    });
    // Any edit hides a shown error until the next try.
    connect(mClassNameText, &QLineEdit::textEdited, mErrorMessageText, &QLabel::hide);
}

void CreateClassPanel::tryCreate()
{
    const std::string name = text(mClassNameText);
    // An empty key means the name passes; otherwise it names the error message to show. The panel
    // stays open so the name can be corrected.
    const std::string key = checkClassName(name, m_classes);
    if (!key.empty()) {
        mErrorMessageText->setText(
            QString::fromStdString(MessageTables::localizedString(key, table::kError)));
        mErrorMessageText->show();
        return;
    }
    m_name = name;
    accept();
}

AddToClassesPanel::AddToClassesPanel(QorAdmin& admin, QWidget* parent, AskClassName askName)
    : QDialog(parent), m_controller(admin), m_askName(std::move(askName))
{
    setWindowTitle(tr("Assign Users to Classes"));
    setModal(true);
    if (!m_askName)
        m_askName = [](QWidget* over, const Classes& classes) {
            // The panel runs modally; its class name is read once exec() returns.
            CreateClassPanel panel(classes, over);
            panel.exec();
            return panel.className();
        };
    mUserTableView = nameTable(tr("Users"), this);
    mClassTableView = nameTable(tr("Classes"), this);
    mUsersInClassTableView = nameTable(tr("Members of the Class"), this);
    mAssignButton = button(tr("Add to Class"), this);
    mDeleteMemberButton = button(tr("Remove from Class"), this);
    mAddClassButton = button(tr("New Class..."), this);
    mDeleteClassButton = button(tr("Delete Class"), this);
    mCancelButton = button(tr("Cancel"), this);
    mOKButton = new QPushButton(tr("OK"), this);
    mOKButton->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(mUserTableView, 0, 0);
    grid->addWidget(mClassTableView, 0, 1);
    grid->addWidget(mUsersInClassTableView, 0, 2);
    grid->addWidget(mAssignButton, 1, 0);
    auto* classButtons = new QHBoxLayout;
    classButtons->addWidget(mAddClassButton);
    classButtons->addWidget(mDeleteClassButton);
    grid->addLayout(classButtons, 1, 1);
    grid->addWidget(mDeleteMemberButton, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(640, 380);

    onCurrentRow(mUserTableView, this, [this](int row) { m_controller.selectUser(row); });
    onCurrentRow(mClassTableView, this, [this](int row) {
        // Members depend on the selected class, so they are refilled whenever it changes.
        m_controller.selectClass(row);
        reloadMembers();
    });
    onCurrentRow(mUsersInClassTableView, this, [this](int row) { m_controller.selectMember(row); });
    connect(mAddClassButton, &QPushButton::clicked, this, [this] {
        // The asker sees the current classes, so a new name can be checked against them; the
        // controller gets the name as returned.
        m_controller.addClass(m_askName(this, m_controller.classes()));
        reload();
    });
    connect(mDeleteClassButton, &QPushButton::clicked, this, [this] {
        m_controller.deleteClass();
        reload();
    });
    connect(mAssignButton, &QPushButton::clicked, this, [this] {
        m_controller.assignUser();
        reload();
    });
    connect(mDeleteMemberButton, &QPushButton::clicked, this, [this] {
        m_controller.deleteUserFromClass();
        reload();
    });
    connect(mOKButton, &QPushButton::clicked, this, [this] {
        // The controller decides whether OK may close the panel; when it refuses, the panel stays
        // open.
        if (m_controller.okButton())
            accept();
    });
    connect(mCancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void AddToClassesPanel::initialize()
{
    m_controller.initialize();
    reload();
}

void AddToClassesPanel::reload()
{
    // Users, classes, then members, so the member list follows the class that has just been
    // selected.
    fillTable(mUserTableView, m_controller.users(), m_controller.selectedUser());
    fillTable(mClassTableView, m_controller.classes().classNames(), m_controller.selectedClass());
    reloadMembers();
}

void AddToClassesPanel::reloadMembers()
{
    fillTable(mUsersInClassTableView, m_controller.members(), m_controller.selectedMember());
    // Button states are set again after each refill, since they depend on the selections just
    // restored.
    mAssignButton->setEnabled(m_controller.assignEnabled());
    mDeleteClassButton->setEnabled(m_controller.deleteClassEnabled());
    mDeleteMemberButton->setEnabled(m_controller.deleteMemberEnabled());
}

// --- removing readers ---------------------------------------------------------------------------

RemoveUserPanel::RemoveUserPanel(QorAdmin& admin, QWidget* parent) : QDialog(parent), m_controller(admin)
{
    setWindowTitle(tr("Remove Users"));
    setModal(true);
    // The index of each mode's button is also its id in the group. reload() indexes mModes by the
    // controller's mode, so that mode must be 0, 1 or 2.
    mModes[0] = new QRadioButton(tr("The selected user"), this);
    mModes[1] = new QRadioButton(tr("The users of the selected class"), this);
    mModes[2] = new QRadioButton(tr("All users"), this);
    auto* group = new QButtonGroup(this);
    auto* modes = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        group->addButton(mModes[i], i);
        modes->addWidget(mModes[i]);
    }
    auto* box = new QGroupBox(tr("Remove"), this);
    box->setLayout(modes);
    mUserListTableView = nameTable(tr("Users"), this);
    mClassesListTableView = nameTable(tr("Classes"), this);
    mRemoveButton = button(tr("Remove..."), this);
    mDoneButton = new QPushButton(tr("Done"), this);
    mDoneButton->setDefault(true);
    auto* tables = new QHBoxLayout;
    tables->addWidget(mUserListTableView);
    tables->addWidget(mClassesListTableView);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mRemoveButton);
    buttons->addStretch();
    buttons->addWidget(mDoneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(tables);
    layout->addLayout(buttons);

    // idClicked comes only from a click, not from reload() checking a button.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        m_controller.mode = id;
        // The table the mode acts on takes the focus.
        if (id == RemoveUsersController::kClassUsers)
            mClassesListTableView->setFocus();
        else
            mUserListTableView->setFocus();
    });
    onCurrentRow(mUserListTableView, this, [this](int row) { m_controller.selectUser(row); });
    onCurrentRow(mClassesListTableView, this, [this](int row) { m_controller.selectClass(row); });
    connect(mRemoveButton, &QPushButton::clicked, this, [this] {
        // A removal changes both lists, so both tables are refilled from the controller.
        m_controller.performRemoveButton();
        reload();
    });
    connect(mDoneButton, &QPushButton::clicked, this, &QDialog::accept);
}

void RemoveUserPanel::initialize()
{
    m_controller.initialize();
    reload();
    mUserListTableView->setFocus();
}

void RemoveUserPanel::reload()
{
    // The checked mode follows the controller.
    mModes[m_controller.mode]->setChecked(true);
    fillTable(mUserListTableView, m_controller.users(), m_controller.selectedUser());
    fillTable(mClassesListTableView, m_controller.classes().classNames(), m_controller.selectedClass());
}

// --- passwords ----------------------------------------------------------------------------------

RemoveUserPasswordPanel::RemoveUserPasswordPanel(QorAdmin& admin, QWidget* parent)
    : QDialog(parent), m_controller(admin)
{
    setWindowTitle(tr("Remove User Password"));
    setModal(true);
    // The table lists the readers the controller gives, headed as readers with a password.
    mUserListTableView = nameTable(tr("Users with a password"), this);
    mRemoveButton = button(tr("Remove Password..."), this);
    mDoneButton = new QPushButton(tr("Done"), this);
    mDoneButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mRemoveButton);
    buttons->addStretch();
    buttons->addWidget(mDoneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("A reader without a password chooses a new one at the next logon."), this));
    layout->addWidget(mUserListTableView);
    layout->addLayout(buttons);

    onCurrentRow(mUserListTableView, this, [this](int row) { m_controller.selectUser(row); });
    connect(mRemoveButton, &QPushButton::clicked, this, [this] {
        // Refilling after the removal shows the controller's list and selection.
        m_controller.removePasswordButton();
        reload();
    });
    connect(mDoneButton, &QPushButton::clicked, this, &QDialog::accept);
}

void RemoveUserPasswordPanel::initialize()
{
    m_controller.initialize();
    reload();
}

void RemoveUserPasswordPanel::reload()
{
    fillTable(mUserListTableView, m_controller.users(), m_controller.selectedUser());
}

} // namespace qor
