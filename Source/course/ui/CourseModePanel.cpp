/*
 * Builds the course page's widgets and connects them to a CourseRunner, which holds all course
 * state. The panel reads the runner in refresh() and passes each reader command on to it. The host
 * is made first and the runner is built over it. Every command sets m_busy, so selection signals
 * raised while the runner works do not reach it, and then refreshes.
 */
#include "course/ui/CourseModePanel.h"

#include "base/Clock.h"
#include "course/ui/CoursePage.h"
#include "course/ui/QtCourseActivityHost.h"
#include "display/CurrentOptions.h"
#include "shell/NotificationBus.h"
#include "shell/ObjUtils.h"
#include "shell/ui/AppModule.h"
#include "users/CurrentPrefs.h"
#include "users/GlobalOptions.h"
#include "users/QorAdmin.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace qor {

namespace {

// fromStdString reads the bytes as UTF-8.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

CourseModePanel::CourseModePanel(Deps deps, QWidget* parent) : QWidget(parent)
{
    setObjectName("CourseModePanel");
    tab1CourseSetTxt = new QLabel(this);
    tab1CourseSetTxt->setObjectName("tab1CourseSetTxt");
    tab1CourseTxt = new QLabel(this);
    tab1CourseTxt->setObjectName("tab1CourseTxt");
    mtab1CourseTableView = new QTableWidget(0, 2, this);
    mtab1CourseTableView->setObjectName("mtab1CourseTableView");
    mtab1CourseTableView->setHorizontalHeaderLabels({tr("Activity"), tr("Done")});
    mtab1CourseTableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mtab1CourseTableView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Rows have visible numbers, are selected whole and one at a time, and cannot be edited.
    mtab1CourseTableView->verticalHeader()->setVisible(true);
    mtab1CourseTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mtab1CourseTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    mtab1CourseTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tab1CoursePercentTxt = new QLabel(this);
    tab1CoursePercentTxt->setObjectName("tab1CoursePercentTxt");
    mtab1CourseProgress = new QProgressBar(this);
    mtab1CourseProgress->setObjectName("mtab1CourseProgress");
    mtab1CourseProgress->setRange(0, 100);
    mtab1CourseProgress->setTextVisible(false);
    mtab1MessageTxt = new QTextBrowser(this);
    mtab1MessageTxt->setObjectName("mtab1MessageTxt");
    mtab1MessageTxt->setFocusPolicy(Qt::NoFocus);
    mWPMTxt = new QLabel(this);
    mWPMTxt->setObjectName("mWPMTxt");
    mWPMTxt->setWordWrap(true);
    tab1BeginActivityButton = new QPushButton(tr("&Begin Activity"), this);
    tab1BeginActivityButton->setObjectName("tab1BeginActivityButton");
    mChangeCourse = new QPushButton(tr("C&hange Course..."), this);
    mChangeCourse->setObjectName("mChangeCourse");
    mViewResults = new QPushButton(tr("&View Results..."), this);
    mViewResults->setObjectName("mViewResults");

    auto* names = new QVBoxLayout;
    names->addWidget(tab1CourseSetTxt);
    names->addWidget(tab1CourseTxt);
    auto* progress = new QHBoxLayout;
    progress->addWidget(new QLabel(tr("Progress:"), this));
    progress->addWidget(mtab1CourseProgress, 1);
    progress->addWidget(tab1CoursePercentTxt);
    auto* right = new QVBoxLayout;
    right->addLayout(names);
    right->addLayout(progress);
    right->addWidget(mtab1MessageTxt, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(mtab1CourseTableView, 3);
    top->addLayout(right, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mViewResults);
    buttons->addStretch();
    buttons->addWidget(mChangeCourse);
    buttons->addWidget(tab1BeginActivityButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(mWPMTxt);
    layout->addLayout(buttons);

    // Return begins the selected activity wherever the focus is on the page.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // With this context the shortcut fires only while the focus is inside the panel, not from
        // other pages of the launcher.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { begin(); });
    }
    connect(tab1BeginActivityButton, &QPushButton::clicked, this, [this] { begin(); });
    connect(mtab1CourseTableView, &QTableWidget::cellDoubleClicked, this, [this] { begin(); });
    connect(mtab1CourseTableView, &QTableWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    // m_busy is set while changeCourse runs, so table signals raised meanwhile are not taken as
    // the reader's selection. The refresh afterwards shows the new course.
    connect(mChangeCourse, &QPushButton::clicked, this, [this] {
        m_busy = true;
        m_runner->changeCourse();
        m_busy = false;
        refresh();
    });
    connect(mViewResults, &QPushButton::clicked, this, [this] {
        m_runner->viewResults();
        refresh();
    });

    // The host must exist before the runner, which holds it by reference. Its changed callback
    // checks m_runner because the host may call it before the runner is assigned. Members are
    // destroyed in reverse order, so the runner goes before its host.
    m_host = std::make_unique<QtCourseActivityHost>(QtCourseActivityHost::Deps{
        this, deps.clock, deps.admin, deps.prefs, deps.options, deps.site, deps.bus, deps.externalFolder,
        [this] {
            if (m_runner)
                refresh();
        }});
    m_runner = std::make_unique<CourseRunner>(
        CourseRunner::Deps{*m_host, deps.admin, deps.prefs, deps.site, deps.clock, deps.bus, deps.externalFolder});
    refresh();
}

// Defaulted here, where QtCourseActivityHost is a complete type, so its unique_ptr can delete it.
CourseModePanel::~CourseModePanel() = default;

// Rebuilds every row on each call, so the table always matches the runner, whatever command ran.
void CourseModePanel::refresh()
{
    const CourseRunner& r = *m_runner;
    tab1CourseSetTxt->setText(tr("Course set: %1").arg(q(r.setName())));
    tab1CourseTxt->setText(tr("Course: %1").arg(q(r.courseName())));
    {
        // Blocks itemSelectionChanged while rows are replaced and reselected. Without the block,
        // clearSelection would send -1 to the runner and overwrite its selected row. Signals
        // resume when the block ends.
        QSignalBlocker block(mtab1CourseTableView);
        const int n = r.activityCount();
        mtab1CourseTableView->setRowCount(n);
        for (int i = 0; i < n; ++i) {
            auto* title = new QTableWidgetItem(q(r.activityTitle(i)));
            title->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            mtab1CourseTableView->setItem(i, 0, title);
            auto* done = new QTableWidgetItem;
            done->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            done->setData(Qt::CheckStateRole, r.activityDone(i) ? Qt::Checked : Qt::Unchecked);
            done->setData(Qt::AccessibleTextRole, r.activityDone(i) ? tr("done") : tr("not done"));
            mtab1CourseTableView->setItem(i, 1, done);
        }
        // A selected row of -1 leaves the table with no selection.
        mtab1CourseTableView->clearSelection();
        if (r.selectedRow() >= 0) {
            mtab1CourseTableView->selectRow(r.selectedRow());
            mtab1CourseTableView->setCurrentCell(r.selectedRow(), 0);
            mtab1CourseTableView->scrollToItem(mtab1CourseTableView->item(r.selectedRow(), 0));
        }
    }
    tab1CoursePercentTxt->setText(q(r.percentText()));
    // The cast truncates, so 3 of 8 done (37.5) shows as 37.
    mtab1CourseProgress->setValue(static_cast<int>(r.percent()));
    mtab1MessageTxt->setPlainText(q(r.teacherText()));
    mWPMTxt->setText(q(r.brsLine()));
}

// Sends the first selected item's row, or -1 when none is selected, and updates only the teacher
// text rather than the whole page.
void CourseModePanel::selectionChanged()
{
    if (m_busy)
        return;
    const QList<QTableWidgetItem*> selected = mtab1CourseTableView->selectedItems();
    m_runner->selectRow(selected.isEmpty() ? -1 : selected.front()->row());
    mtab1MessageTxt->setPlainText(q(m_runner->teacherText()));
}

// A begin that arrives while another command is still running is dropped. The full refresh
// afterwards shows the new marks and the next selected row.
void CourseModePanel::begin()
{
    if (m_busy)
        return;
    m_busy = true;
    m_runner->beginActivity();
    m_busy = false;
    refresh();
}

// Runs on every show, including after an activity has hidden the launcher. The speed line is
// reread because the activity may have changed it, and Begin is made the default again so Return
// reaches it.
void CourseModePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    tab1BeginActivityButton->setDefault(true);
    mWPMTxt->setText(q(m_runner->brsLine()));
}

// Uses the process-wide admin, preferences, options and clock, and the app's bus when it has one,
// else the process-wide bus.
QWidget* makeCoursePage(const AppContext& app, QWidget* parent)
{
    return new CourseModePanel({QorAdmin::instance(), CurrentPrefs::instance(), CurrentOptions::instance(),
                                GlobalOptions::instance(), SystemClock::instance(),
                                app.bus ? *app.bus : NotificationBus::instance(), ObjUtils::externalPath()},
                               parent);
}

}  // namespace qor
