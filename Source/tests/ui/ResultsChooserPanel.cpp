/*
 * Builds the dialog for choosing whose test results to view, export or clear. The user and class
 * tables and the row radios write straight into the public fields of a ResultsChooserModel. The
 * action button asks that model for an Action and hands it to the matching results panel or to the
 * export path. The Kind sets the title, the action label and the row texts. Only Export adds the
 * format group and shows the filter button. runUserResultsChooser builds the panel, initializes it
 * and runs it modally.
 */
#include "tests/ui/ResultsPanels.h"

#include "base/Files.h"
#include "shell/Messages.h"
#include "shell/QorAlert.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// A one-column, single-row-selection table of names with no editing.
QTableWidget* nameTable(QWidget* parent, const QString& title, const char* name)
{
    auto* t = new QTableWidget(0, 1, parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels({title});
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control: the table has one column, and the
    // arrow keys and typing a name choose in it.
    t->setTabKeyNavigation(false);
    return t;
}

// Signals are blocked so filling the table does not fire currentCellChanged into the model. A
// negative selected index leaves no current row.
void fill(QTableWidget* table, const std::vector<std::string>& names, int selected)
{
    QSignalBlocker block(table);
    table->setRowCount(static_cast<int>(names.size()));
    for (size_t i = 0; i < names.size(); ++i)
        table->setItem(static_cast<int>(i), 0, new QTableWidgetItem(QString::fromStdString(names[i])));
    if (selected >= 0)
        table->setCurrentCell(selected, 0);
}

// The index of each row text becomes its radio's id, which is the value the model keeps in row.
struct KindTexts {
    const char* title;
    const char* action;
    std::vector<const char*> rows;
};

// View offers five rows, and Export and Clear offer three each. The model reads row by these
// positions, so their order matters.
KindTexts textsOf(ResultsChooserModel::Kind kind)
{
    switch (kind) {
    case ResultsChooserModel::Kind::View:
        return {"View User Test Results",
                "&View",
                {"Results of the selected user", "Base reading speeds of the selected class",
                 "Base reading speeds of all users", "Graphs of the selected class", "Graphs of all users"}};
    case ResultsChooserModel::Kind::Export:
        return {"Export User Test Results",
                "&Export...",
                {"Results of the selected user", "Results of the selected class", "Results of all users"}};
    case ResultsChooserModel::Kind::Clear:
        return {"Clear User Test Results",
                "&Remove...",
                {"Results of the selected user", "All results of the selected class",
                 "All results of all users"}};
    }
    return {};
}

} // namespace

UserResultsChooserPanel::UserResultsChooserPanel(const ResultsContext& context,
                                                 ResultsChooserModel::Kind kind, QorAdmin& admin,
                                                 QWidget* parent)
    : QDialog(parent), m_context(context), m_model(kind, admin)
{
    const KindTexts texts = textsOf(kind);
    setModal(true);
    setWindowTitle(tr(texts.title));
    mUserListTableView = nameTable(this, tr("Users"), "mUserListTableView");
    mClassesListTableView = nameTable(this, tr("Classes"), "mClassesListTableView");
    auto* tables = new QHBoxLayout;
    tables->addWidget(mUserListTableView);
    tables->addWidget(mClassesListTableView);

    auto* which = new QGroupBox(tr("Whose results"), this);
    auto* rows = new QVBoxLayout(which);
    mTypeRadioButton = new QButtonGroup(this);
    // Each radio's id is its position in texts.rows, matching m_model.row.
    for (size_t i = 0; i < texts.rows.size(); ++i) {
        auto* r = new QRadioButton(tr(texts.rows[i]), which);
        r->setObjectName(QString("mTypeRadioButton%1").arg(i));
        mTypeRadioButton->addButton(r, static_cast<int>(i));
        rows->addWidget(r);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tables, 1);
    layout->addWidget(which);
    if (kind == ResultsChooserModel::Kind::Export) {
        auto* format = new QGroupBox(tr("Save as"), this);
        auto* formatRows = new QVBoxLayout(format);
        // Only an Export panel builds the format choice that exportReaders() reads.
        mDelimiterRadioButton = addExportFormatChoice(format, formatRows);
        layout->addWidget(format);
    }
    auto* filter = new QPushButton(tr("Filter Options..."), this);
    filter->setObjectName("mFilterOptionsButton");
    filter->setAutoDefault(false);
    filter->setVisible(kind == ResultsChooserModel::Kind::Export);
    auto* act = new QPushButton(tr(texts.action), this);
    act->setObjectName("mActionButton");
    act->setAutoDefault(false);
    auto* done = new QPushButton(tr("Done"), this);
    done->setObjectName("mDoneButton");
    done->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(filter);
    buttons->addStretch();
    buttons->addWidget(act);
    buttons->addWidget(done);
    layout->addLayout(buttons);
    resize(520, 520);

    // The current row arrives first and is -1 when no row is current. It is stored as the selected
    // user or class.
    connect(mUserListTableView, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { m_model.selectedUser = row; });
    connect(mClassesListTableView, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { m_model.selectedClass = row; });
    connect(mTypeRadioButton, &QButtonGroup::idClicked, this, [this](int row) { m_model.row = row; });
    connect(filter, &QPushButton::clicked, this,
            [this] { runResultsFilterDialog(this, m_context, ResultsFilterDialogModel::Records::Export); });
    connect(act, &QPushButton::clicked, this, &UserResultsChooserPanel::actionButton);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

void UserResultsChooserPanel::initialize()
{
    m_model.initialize();
    fill(mUserListTableView, m_model.users(), m_model.selectedUser);
    fill(mClassesListTableView, m_model.classes(), m_model.selectedClass);
    // m_model.row must be one of this kind's radio ids, because QButtonGroup::button() returns
    // null for an unknown id.
    mTypeRadioButton->button(m_model.row)->setChecked(true);
}

// ResultsView and ClearResults use users.front(), so the model must supply at least one user for
// them. None does nothing and leaves the panel open.
void UserResultsChooserPanel::actionButton()
{
    const ResultsChooserModel::Action a = m_model.action();
    switch (a.what) {
    case ResultsChooserModel::Action::None:
        break;
    case ResultsChooserModel::Action::ResultsView:
        runViewTestResultsPanel(this, m_context, a.users.front());
        break;
    case ResultsChooserModel::Action::Summary:
        runViewTestResultsOnlyPanel(this, m_context, a.title, a.users);
        break;
    case ResultsChooserModel::Action::Graphs:
        runTestResultsGraphPanel(this, m_context, a.users);
        break;
    case ResultsChooserModel::Action::Export:
        exportReaders(a.users);
        break;
    case ResultsChooserModel::Action::ClearResults:
        runClearTestResultsPanel(this, m_context, a.users.front());
        break;
    }
}

// The export bytes are built before any save panel appears. With no scores, an informational alert
// shows and the panel stays open. externalFolder is joined to "Saved" directly, so it is expected
// to end with a separator. The panel accepts only when the save succeeds.
void UserResultsChooserPanel::exportReaders(const std::vector<std::string>& users)
{
    const ExportFormat format = exportFormatOf(mDelimiterRadioButton);
    const ReadersExport e = exportReadersResults(m_context.source, users, format);
    if (!e.anyScores) {
        QorAlert::message(MessageTables::localizedString("NoTestResultsToExportErr", table::kError), kAlertOK,
                          kSeverityInformational);
        return;
    }
    // The save panel starts in the site's "Saved" folder.
    const std::string saved = m_context.externalFolder + "Saved";
    if (!fs::isFolder(saved))
        fs::makeFolder(saved);
    if (saveResultsExport(this, m_context, saved, format, [&e] { return e.bytes; }))
        accept();
}

// The panel lives on the stack for one modal run, and exec()'s result is not used.
void runUserResultsChooser(QWidget* parent, const ResultsContext& context, ResultsChooserModel::Kind kind,
                           QorAdmin& admin)
{
    UserResultsChooserPanel panel(context, kind, admin, parent);
    panel.initialize();
    panel.exec();
}

} // namespace qor
