/*
 * Builds the modal results dialogs: one reader's results text, a summary over many readers, speed
 * and comprehension graphs, export, and removal. Most panels hold a model built from the
 * ResultsContext; the panel lays out the controls, forwards clicks to the model and redraws from
 * it in refresh or initValues. Each run function constructs a panel on the stack, calls its
 * initialize step, which must come before exec, then runs it modally. The viewing panels rebuild
 * their content only when the filter dialog returns true. Exports go through saveResultsExport,
 * which picks a file dialog and leaves the writing to exportResultsWhereChosen.
 */
#include "tests/ui/ResultsPanels.h"

#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "tests/ui/ResultsGraphView.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace qor {

namespace {

QPushButton* button(const QString& title, QWidget* parent, const char* name)
{
    auto* b = new QPushButton(title, parent);
    b->setObjectName(name);
    // Auto-default is turned off so that Enter triggers only the button explicitly made default,
    // such as Done or OK, and not whichever button has focus.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

// The results text: bold, fixed-width, 12 points, lines never wrapped.
QPlainTextEdit* resultsText(QWidget* parent)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName("mTextView");
    t->setReadOnly(true);
    // NoWrap keeps each result on one line; long lines scroll horizontally instead.
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The system's fixed-width font gives each character the same width.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12); // 12 points of the stored sizes, as the reading view takes them
    font.setBold(true);
    t->setFont(font);
    return t;
}

// Joins with '\n' and adds no trailing newline, so {"a", "b"} gives "a\nb" and an empty list gives
// empty text.
QString joinLines(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& l : lines)
        out << QString::fromStdString(l);
    return out.join('\n');
}

// Left buttons, then a stretch, then the right buttons, so the right group stays against the right
// edge as the dialog widens.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> left, std::initializer_list<QPushButton*> right)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* b : left)
        row->addWidget(b);
    row->addStretch();
    for (QPushButton* b : right)
        row->addWidget(b);
    return row;
}

std::string platformSaveFile(QWidget* parent, const std::string& folder, const std::string& name,
                             ExportFormat format)
{
    const bool csv = format == ExportFormat::CsvUtf8;
    QFileDialog dialog(parent, QObject::tr("Save Test Results"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The Qt dialog is used instead of the native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(csv ? QObject::tr("CSV files (*.csv)") : QObject::tr("Text files (*.txt)"));
    // A name typed without an extension gets .csv or .txt added.
    dialog.setDefaultSuffix(csv ? "csv" : "txt");
    // An empty folder leaves the starting directory to the dialog.
    if (!folder.empty())
        dialog.setDirectory(QString::fromStdString(folder));
    dialog.selectFile(QString::fromStdString(name));
    // Returns an empty path when the dialog is cancelled or gives no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().toStdString();
}

} // namespace

// --- saving an export ------------------------------------------------------------------------

QButtonGroup* addExportFormatChoice(QWidget* parent, QBoxLayout* layout)
{
    // Radio ids 0, 1 and 2 match the cases in exportFormatOf: semicolon, tab and CSV.
    auto* group = new QButtonGroup(parent);
    const char* titles[] = {"Semicolon (;) delimited text", "Tab delimited text", "CSV (UTF-8)"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QObject::tr(titles[i]), parent);
        r->setObjectName(QString("mDelimiterRadioButton%1").arg(i));
        group->addButton(r, i);
        layout->addWidget(r);
    }
    // The first choice starts checked, so a fresh panel exports semicolon-delimited text.
    group->button(0)->setChecked(true);
    return group;
}

ExportFormat exportFormatOf(const QButtonGroup* group)
{
    // Any other id, including -1 when nothing is checked, falls back to semicolon.
    switch (group->checkedId()) {
    case 1:
        return ExportFormat::Tab;
    case 2:
        return ExportFormat::CsvUtf8;
    default:
        return ExportFormat::Semicolon;
    }
}

bool saveResultsExport(QWidget* parent, const ResultsContext& context, const std::string& folder,
                       ExportFormat format, const std::function<std::string()>& build)
{
    // Only CSV gets the .csv default name; semicolon and tab both use .txt.
    const std::string name = format == ExportFormat::CsvUtf8 ? "Untitled.csv" : "Untitled.txt";
    // When context.chooseFile is set, it replaces the file dialog and gets the same arguments. The
    // lambda captures by reference and is used only inside the call below.
    auto choose = [&](const std::string& start) {
        return context.chooseFile ? context.chooseFile(parent, start, name, format)
                                  : platformSaveFile(parent, start, name, format);
    };
    // The result is whatever exportResultsWhereChosen reports, given the start folder, the builder
    // that makes the text, and the context's external folder.
    return exportResultsWhereChosen(choose, folder, build, context.externalFolder);
}

// --- one reader's results --------------------------------------------------------------------

ViewTestResultsPanel::ViewTestResultsPanel(const ResultsContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_model(context.source)
{
    setModal(true);
    setWindowTitle(tr("Test Results"));
    mTitleTxt = label(this, "mTitleTxt");
    QFont big = mTitleTxt->font();
    big.setBold(true);
    mTitleTxt->setFont(big);
    mTextView = resultsText(this);
    mWordsPerMinuteTxt = label(this, "mWordsPerMinuteTxt");
    auto* filter = button(tr("Filter Options..."), this, "mFilterOptionsButton");
    mViewGraphButton = button(tr("View &Graphs..."), this, "mViewGraphButton");
    mDoneButton = button(tr("Done"), this, "mDoneButton");
    // Done is the default button, so Enter closes the panel.
    mDoneButton->setDefault(true);

    auto* brs = new QHBoxLayout;
    brs->addWidget(new QLabel(tr("Base reading speed:"), this));
    brs->addWidget(mWordsPerMinuteTxt);
    brs->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleTxt);
    // The text view takes all the extra height.
    layout->addWidget(mTextView, 1);
    layout->addLayout(brs);
    layout->addLayout(buttonRow({filter, mViewGraphButton}, {mDoneButton}));
    resize(820, 440);

    // The view is rebuilt only when the filter dialog returns OK; a cancelled filter leaves the
    // shown results as they were.
    connect(filter, &QPushButton::clicked, this, [this] {
        if (runResultsFilterDialog(this, m_context, ResultsFilterDialogModel::Records::View))
            refresh();
    });
    // The graphs open for the user the model was initialized with.
    connect(mViewGraphButton, &QPushButton::clicked, this,
            [this] { runTestResultsGraphPanel(this, m_context, m_model.user()); });
    connect(mDoneButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ViewTestResultsPanel::initializeWithUser(const std::string& user)
{
    // Must be called once before exec. It sets the model's user and sets the title, which refresh
    // does not touch, then fills the rest of the panel.
    m_model.initializeWithUser(user);
    mTitleTxt->setText(QString::fromStdString(m_model.title()));
    refresh();
    mDoneButton->setFocus();
}

void ViewTestResultsPanel::refresh()
{
    // The model recomputes first; then every control is redrawn from its result: the graph
    // button's enabled state, the base reading speed text and the result lines.
    m_model.refresh();
    mViewGraphButton->setEnabled(m_model.graphsEnabled());
    mWordsPerMinuteTxt->setText(QString::fromStdString(m_model.brsField()));
    mTextView->setPlainText(joinLines(m_model.lines()));
}

void runViewTestResultsPanel(QWidget* parent, const ResultsContext& context, const std::string& user)
{
    ViewTestResultsPanel panel(context, parent);
    panel.initializeWithUser(user);
    // The result of exec is ignored; Done and closing the window end the same way.
    panel.exec();
}

// --- many readers ----------------------------------------------------------------------------

ViewTestResultsOnlyPanel::ViewTestResultsOnlyPanel(const ResultsContext& context, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    setModal(true);
    setWindowTitle(tr("Test Results"));
    mTitleTxt = label(this, "mTitleTxt");
    QFont big = mTitleTxt->font();
    big.setBold(true);
    mTitleTxt->setFont(big);
    mRangeTxt = label(this, "mRangeTxt");
    mTextView = resultsText(this);
    auto* filter = button(tr("Filter Options..."), this, "mFilterOptionsButton");
    mDoneButton = button(tr("Done"), this, "mDoneButton");
    mDoneButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleTxt);
    layout->addWidget(mRangeTxt);
    layout->addWidget(mTextView, 1);
    layout->addLayout(buttonRow({filter}, {mDoneButton}));
    resize(520, 440);

    connect(filter, &QPushButton::clicked, this, [this] {
        if (runResultsFilterDialog(this, m_context, ResultsFilterDialogModel::Records::View))
            refresh();
    });
    connect(mDoneButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ViewTestResultsOnlyPanel::initializeWithDescription(const std::string& title,
                                                         std::vector<std::string> users)
{
    // The user list is kept for each later refresh, so filtering reruns the summary over the same
    // readers.
    m_users = std::move(users);
    mTitleTxt->setText(QString::fromStdString(title));
    refresh();
    mDoneButton->setFocus();
}

void ViewTestResultsOnlyPanel::refresh()
{
    // The date range is read from the filter at refresh time, so a range changed in the filter
    // dialog appears on the next refresh.
    const DateRange& range = m_context.source.filter->viewDateRange();
    // The range line is hidden when the range sets no bound; its text is still updated so it is
    // correct whenever it is shown.
    mRangeTxt->setVisible(range.any());
    mRangeTxt->setText(tr("Tests taken %1").arg(QString::fromStdString(dateRangeText(range))));
    mTextView->setPlainText(joinLines(brsSummaryLines(m_context.source, m_users, range)));
}

void runViewTestResultsOnlyPanel(QWidget* parent, const ResultsContext& context, const std::string& title,
                                 const std::vector<std::string>& users)
{
    ViewTestResultsOnlyPanel panel(context, parent);
    panel.initializeWithDescription(title, users);
    panel.exec();
}

// --- graphs ----------------------------------------------------------------------------------

TestResultsGraphPanel::TestResultsGraphPanel(const ResultsContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_model(context.source)
{
    setModal(true);
    setWindowTitle(tr("Test Result Graphs"));
    mTitleTxt = label(this, "mTitleTxt");
    QFont big = mTitleTxt->font();
    big.setBold(true);
    mTitleTxt->setFont(big);
    mTestSpeedView = new ResultsGraphView(ResultsGraphView::Kind::Speed, this);
    mTestSpeedView->setObjectName("mTestSpeedView");
    mTestComprehensionView = new ResultsGraphView(ResultsGraphView::Kind::Comprehension, this);
    mTestComprehensionView->setObjectName("mTestComprehensionView");
    mMinValueTxt = label(this, "mMinValueTxt");
    mMidValueTxt = label(this, "mMidValueTxt");
    mMaxValueText = label(this, "mMaxValueText");
    for (QLabel* l : {mMinValueTxt, mMidValueTxt, mMaxValueText})
        l->setAlignment(Qt::AlignRight);
    mFilterOptionsButton = button(tr("Filter Options..."), this, "mFilterOptionsButton");
    mPreviousUserButton = button(tr("Previous User"), this, "mPreviousUserButton");
    mNextUserButton = button(tr("Next User"), this, "mNextUserButton");
    auto* ok = button(tr("OK"), this, "mOKButton");
    ok->setDefault(true);

    // Each graph with its axis: speed 0 to the top value, comprehension 0 to 100 %.
    auto* graphs = new QGridLayout;
    graphs->addWidget(new QLabel(tr("Reading speed (words/minute)"), this), 0, 1);
    // Three labels share column 0 of the speed row, pinned top, centre and bottom beside the
    // graph; their text comes from the model in initValues.
    graphs->addWidget(mMaxValueText, 1, 0, Qt::AlignTop | Qt::AlignRight);
    graphs->addWidget(mMidValueTxt, 1, 0, Qt::AlignVCenter | Qt::AlignRight);
    graphs->addWidget(mMinValueTxt, 1, 0, Qt::AlignBottom | Qt::AlignRight);
    graphs->addWidget(mTestSpeedView, 1, 1);
    graphs->addWidget(new QLabel(tr("Comprehension (%)"), this), 2, 1);
    // The comprehension scale is fixed, so its labels are constant.
    graphs->addWidget(new QLabel("100", this), 3, 0, Qt::AlignTop | Qt::AlignRight);
    graphs->addWidget(new QLabel("50", this), 3, 0, Qt::AlignVCenter | Qt::AlignRight);
    graphs->addWidget(new QLabel("0", this), 3, 0, Qt::AlignBottom | Qt::AlignRight);
    graphs->addWidget(mTestComprehensionView, 3, 1);
    // Only the graph column and the two graph rows stretch, so resizing grows the graphs and
    // leaves the labels at their natural size.
    graphs->setColumnStretch(1, 1);
    graphs->setRowStretch(1, 1);
    graphs->setRowStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleTxt);
    layout->addLayout(graphs, 1);
    layout->addLayout(buttonRow({mFilterOptionsButton, mPreviousUserButton, mNextUserButton}, {ok}));
    resize(640, 460);

    connect(mFilterOptionsButton, &QPushButton::clicked, this, [this] {
        if (runResultsFilterDialog(this, m_context, ResultsFilterDialogModel::Records::View)) {
            // The model is refreshed explicitly before redrawing, because initValues only reads
            // the model.
            m_model.refresh();
            initValues();
        }
    });
    connect(mPreviousUserButton, &QPushButton::clicked, this, [this] {
        // Moving to another reader redraws everything from the model, including the title.
        m_model.previousUser();
        initValues();
    });
    connect(mNextUserButton, &QPushButton::clicked, this, [this] {
        m_model.nextUser();
        initValues();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TestResultsGraphPanel::initializeUser(const std::string& user)
{
    m_model.initializeUser(user);
    initValues();
}

void TestResultsGraphPanel::initializeWithList(std::vector<std::string> users)
{
    m_model.initializeWithList(std::move(users));
    initValues();
}

void TestResultsGraphPanel::initValues()
{
    // Redraws every control from the model. The filter and browsing buttons are shown only while
    // the model is browsing, so a panel opened for a single user offers only OK. Both graphs get
    // the same score list, and only the speed graph takes the top speed for its scale.
    mTitleTxt->setText(QString::fromStdString(m_model.title()));
    for (QPushButton* b : {mFilterOptionsButton, mPreviousUserButton, mNextUserButton})
        b->setVisible(m_model.browsing());
    const GraphLabels labels = m_model.labels();
    mMinValueTxt->setText(QString::fromStdString(labels.min));
    mMidValueTxt->setText(QString::fromStdString(labels.mid));
    mMaxValueText->setText(QString::fromStdString(labels.max));
    mTestSpeedView->setHighSpeed(m_model.topSpeed());
    mTestSpeedView->setList(m_model.scores());
    mTestComprehensionView->setList(m_model.scores());
}

// Opens the graphs for one reader.
void runTestResultsGraphPanel(QWidget* parent, const ResultsContext& context, const std::string& user)
{
    TestResultsGraphPanel panel(context, parent);
    panel.initializeUser(user);
    panel.exec();
}

// Opens the graphs over a list of readers to browse.
void runTestResultsGraphPanel(QWidget* parent, const ResultsContext& context,
                              const std::vector<std::string>& users)
{
    TestResultsGraphPanel panel(context, parent);
    panel.initializeWithList(users);
    panel.exec();
}

// --- exporting one reader's results ----------------------------------------------------------

ExportTestResultsPanel::ExportTestResultsPanel(const ResultsContext& context, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    setModal(true);
    setWindowTitle(tr("Export Test Results"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Save the test results as:"), this));
    mDelimiterRadioButton = addExportFormatChoice(this, layout);
    auto* filter = button(tr("Filter Options..."), this, "mFilterOptionsButton");
    auto* cancel = button(tr("Cancel"), this, "mCancelButton");
    auto* perform = button(tr("Perform Export..."), this, "mPerformButton");
    perform->setDefault(true);
    layout->addLayout(buttonRow({filter}, {cancel, perform}));

    // The filter dialog's answer is not used; this panel shows no results, so there is nothing to
    // redraw.
    connect(filter, &QPushButton::clicked, this,
            [this] { runResultsFilterDialog(this, m_context, ResultsFilterDialogModel::Records::Export); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(perform, &QPushButton::clicked, this, [this] {
        // The format is read when Perform is pressed, and the export text is built only inside
        // saveResultsExport, for m_user as set by initialize.
        const ExportFormat format = exportFormatOf(mDelimiterRadioButton);
        // An empty start folder is passed. The panel closes only when saving reports success;
        // otherwise it stays open for another try.
        if (saveResultsExport(this, m_context, {}, format, [this, format] {
                return exportReaderResults(m_context.source, m_user, format);
            }))
            accept();
    });
}

void ExportTestResultsPanel::initialize(const std::string& user)
{
    // Only stores the user; it must be called before exec so the export is for the right reader.
    m_user = user;
}

void runExportTestResultsPanel(QWidget* parent, const ResultsContext& context, const std::string& user)
{
    ExportTestResultsPanel panel(context, parent);
    panel.initialize(user);
    panel.exec();
}

// --- removing one reader's results -----------------------------------------------------------

ClearTestResultsPanel::ClearTestResultsPanel(const ResultsContext& context, QWidget* parent)
    : QDialog(parent), m_model(context.externalFolder)
{
    setModal(true);
    setWindowTitle(tr("Remove Test Results"));
    // One column, whole-row single selection and no editing: the table is a list to pick one line
    // from.
    mTextView = new QTableWidget(0, 1, this);
    mTextView->setObjectName("mTextView");
    mTextView->setHorizontalHeaderLabels({tr("Results")});
    mTextView->verticalHeader()->hide();
    mTextView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTextView->setSelectionMode(QAbstractItemView::SingleSelection);
    mTextView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTextView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    mRemoveAllButton = button(tr("Remove All"), this, "mRemoveAllButton");
    mRemoveItemButton = button(tr("Remove Selected"), this, "mRemoveItemButton");
    auto* done = button(tr("Done"), this, "mDoneButton");
    done->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTextView, 1);
    layout->addLayout(buttonRow({mRemoveAllButton, mRemoveItemButton}, {done}));
    resize(600, 400);

    // Every change of the current cell, including to -1 when no cell is current, is passed to the
    // model as the selected row.
    connect(mTextView, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { m_model.selectRow(row); });
    connect(mRemoveAllButton, &QPushButton::clicked, this, [this] {
        // Removal happens in the model; refresh then rebuilds the table from what is left.
        m_model.removeAll();
        refresh();
    });
    connect(mRemoveItemButton, &QPushButton::clicked, this, [this] {
        m_model.removeSelected();
        refresh();
    });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

void ClearTestResultsPanel::initializeWithUser(const std::string& user)
{
    // Must run before exec so the table is filled for this user.
    m_model.initializeWithUser(user);
    refresh();
}

void ClearTestResultsPanel::refresh()
{
    const std::vector<std::string>& lines = m_model.lines();
    // Signals are blocked while the rows are rebuilt and the selection is set, so setRowCount and
    // setCurrentCell do not send currentCellChanged back into selectRow and overwrite the model's
    // choice.
    QSignalBlocker block(mTextView);
    mTextView->setRowCount(static_cast<int>(lines.size()));
    // The column is 546 points wide, or as wide as its widest row.
    int width = 546;
    const QFontMetrics metrics(mTextView->font());
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString text = QString::fromStdString(lines[i]);
        mTextView->setItem(static_cast<int>(i), 0, new QTableWidgetItem(text));
        // 12 pixels of margin are added to each row's text width. For example, a row 600 pixels
        // wide gives 612, while rows that are all under 534 leave the width at 546.
        width = std::max(width, metrics.horizontalAdvance(text) + 12);
    }
    mTextView->setColumnWidth(0, width);
    // Both remove buttons share one enabled state taken from the model.
    mRemoveAllButton->setEnabled(m_model.buttonsEnabled());
    mRemoveItemButton->setEnabled(m_model.buttonsEnabled());
    const int row = m_model.selectedRow();
    // A negative row means no selection, so the table's selection is cleared; otherwise the
    // model's row is made current and scrolled into view.
    if (row >= 0) {
        mTextView->setCurrentCell(row, 0);
        mTextView->scrollToItem(mTextView->item(row, 0));
    } else {
        mTextView->clearSelection();
    }
}

void runClearTestResultsPanel(QWidget* parent, const ResultsContext& context, const std::string& user)
{
    ClearTestResultsPanel panel(context, parent);
    panel.initializeWithUser(user);
    panel.exec();
}

} // namespace qor
