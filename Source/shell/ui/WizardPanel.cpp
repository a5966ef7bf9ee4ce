/*
 * Builds the launcher dialog: a header with the edition's picture and the version, over a tab view
 * of four pages (course, menu, expert, admin), each ending in a row with a help button and a quit
 * button. Every page change goes through the model's choosePage veto. Arriving on a page clears
 * the hover lighting, sets which button answers Enter, and places focus. run() fills in what can
 * differ on each opening (title, quit wording, course page, admin task list), then spins a local
 * event loop until end() exits it. After that it hides the dialog and deletes the course page.
 */
#include "shell/ui/WizardPanel.h"

#include "shell/ObjUtils.h"
#include "shell/QorVersion.h"
#include "shell/ui/WizardArt.h"
#include "shell/ui/WizardView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// Passes the length explicitly, so the string_view does not need to be null-terminated.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Auto-default is off, so focusing a button never makes it answer Enter; only the button that
// arrived() marks as default does.
QPushButton* button(const QString& title, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(title, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* wrappingLabel(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The four page labels, in the same order the constructor adds the pages and addBottomRow numbers
// them (0 to 3).
constexpr std::string_view kPages[] = {wizardpage::kCourse, wizardpage::kMenu, wizardpage::kExpert,
                                       wizardpage::kAdmin};

}  // namespace

// The stretches above and below the label centre the text vertically; run() uses this page when no
// course-page hook is given.
QWidget* makeNoCoursePage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(QLabel::tr("There is no course to follow on this installation yet. The menu page "
                                       "starts every test, drill and game."),
                            page);
    text->setObjectName(QStringLiteral("noCourseTxt"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(text);
    layout->addStretch();
    return page;
}

// The model gets a reference to this panel. m_hover takes the sound hook from the `hooks`
// parameter itself, which is then moved into m_hooks.
WizardPanel::WizardPanel(WizardSettings& settings, NotificationBus& bus, WizardHooks hooks, QWidget* parent)
    : QDialog(parent),
      m_model(settings, *this, bus),
      m_hover(settings, hooks.playMenuSound),
      m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("WizardPanel"));
    setWindowModality(Qt::ApplicationModal);

    // The edition's picture and the version.
    mVersionLogoImage = new QLabel(this);
    mVersionLogoImage->setObjectName(QStringLiteral("mVersionLogoImage"));
    // The pixmap starts transparent, so any part the art leaves unpainted, or all of it for an
    // unknown name (paintNamedPicture's result is ignored), shows the background.
    QPixmap picture(320, 60);
    picture.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it finishes painting before the pixmap is handed
        // to the label.
        QPainter p(&picture);
        wizardart::paintNamedPicture(p, QRectF(0, 0, 320, 60),
                                     q(wizardPictureName(settings.edition())));
    }
    mVersionLogoImage->setPixmap(picture);
    mVersionTxt = new QLabel(this);
    mVersionTxt->setObjectName(QStringLiteral("mVersionTxt"));
    auto* header = new QHBoxLayout;
    header->addWidget(mVersionLogoImage);
    header->addStretch();
    header->addWidget(mVersionTxt, 0, Qt::AlignBottom);

    mTabView = new WizardView(this);
    mTabView->addPage(buildCoursePage(), wizardpage::kCourse, tr("&Course Mode"));
    mTabView->addPage(buildMenuPage(), wizardpage::kMenu, tr("&Menu Mode"));
    mTabView->addPage(buildExpertPage(), wizardpage::kExpert, tr("&Expert Mode"));
    mTabView->addPage(buildAdminPage(), wizardpage::kAdmin, tr("&Admin"));
    // The model can refuse a page change; it sees the label of the page being asked for.
    mTabView->setVeto([this](std::string_view label) { return m_model.choosePage(label); });
    connect(mTabView, &WizardView::pageArrived, this, &WizardPanel::arrived);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(mTabView);
    // The size is fixed at 790x640, or larger where the layout's hint asks for more.
    setFixedSize(sizeHint().expandedTo(QSize(790, 640)));
}

WizardPanel::~WizardPanel() = default;

// --- the pages -------------------------------------------------------------------------------

void WizardPanel::addBottomRow(QVBoxLayout* layout, int page)
{
    auto* row = new QHBoxLayout;
    // F1 rather than a letter: the course page's own buttons take theirs.
    auto* help = button(tr("Help"), "", this);
    // Page indices 0 to 3 give the names mHelp1Button to mHelp4Button.
    help->setObjectName(QStringLiteral("mHelp%1Button").arg(page + 1));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QPushButton::clicked, this, [] { ObjUtils::displayHelp(); });
    // The quit button starts with no text; run() sets "Logoff" or "Quit" on each opening, as the
    // model says.
    QPushButton* quit = button(QString(), "", this);
    quit->setObjectName(QStringLiteral("mQuit%1Button").arg(page + 1));
    connect(quit, &QPushButton::clicked, this, [this] {
        m_model.quit();
        end();
    });
    // run() relabels every entry, so each of the four pages calls this with its own index.
    mQuitButtons[static_cast<size_t>(page)] = quit;
    row->addWidget(help);
    row->addStretch();
    row->addWidget(quit);
    layout->addLayout(row);
}

QWidget* WizardPanel::buildCoursePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    // The holder stays empty until run() inserts the reader's course page; zero margins let that
    // page fill it.
    mCourseHolder = new QWidget(page);
    mCourseHolder->setObjectName(QStringLiteral("coursePageHolder"));
    auto* holder = new QVBoxLayout(mCourseHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mCourseHolder, 1);
    addBottomRow(layout, 0);
    return page;
}

QWidget* WizardPanel::buildMenuPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    mMenuExplainTxt = wrappingLabel("mMenuExplainTxt", page);
    mMenuExplainTxt->setMinimumHeight(56);
    QFont larger = mMenuExplainTxt->font();
    larger.setPointSizeF(larger.pointSizeF() + 1);
    mMenuExplainTxt->setFont(larger);
    // The menu area shares m_hover with the expert picture and is given the explanation label.
    mMenuArea = new WizardMenuArea(m_hover, mMenuExplainTxt, page);
    mMenuArea->setObjectName(QStringLiteral("menuArea"));
    connect(mMenuArea, &WizardMenuArea::itemChosen, this, [this](int item) {
        // The item may change what brsLine() reports, so the line is refreshed right after.
        m_model.performMenuItem(item);
        refreshBrsLine();
    });
    mtab2WPMTxt = wrappingLabel("mtab2WPMTxt", page);
    QFont bold = mtab2WPMTxt->font();
    bold.setBold(true);
    mtab2WPMTxt->setFont(bold);
    layout->addWidget(mMenuArea, 0, Qt::AlignHCenter);
    layout->addWidget(mMenuExplainTxt);
    layout->addStretch();
    layout->addWidget(mtab2WPMTxt);
    addBottomRow(layout, 1);
    return page;
}

QWidget* WizardPanel::buildExpertPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    mExpertExplainTxt = wrappingLabel("mExpertExplainTxt", page);
    QFont larger = mExpertExplainTxt->font();
    larger.setPointSizeF(larger.pointSizeF() + 1);
    mExpertExplainTxt->setFont(larger);
    mExpertPicture = new ExpertPictureView(m_hover, mExpertExplainTxt, page);
    mGoDirectlyToExpertChk = new QCheckBox(tr("&Skip the launcher after logon and go straight to the reading window"), page);
    mGoDirectlyToExpertChk->setObjectName(QStringLiteral("mGoDirectlyToExpertChk"));
    // After the model handles the click, the box is reset from the model's state, so a change the
    // model declines is undone on screen.
    connect(mGoDirectlyToExpertChk, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.expertCheckClicked(checked);
        mGoDirectlyToExpertChk->setChecked(m_model.expertChecked());
    });
    tab3EnterExpertButton = button(tr("&Go to the Reading Window"), "tab3EnterExpertButton", page);
    // Leaving for the reading window exits run()'s loop; run() then returns the model's didQuit().
    connect(tab3EnterExpertButton, &QPushButton::clicked, this, [this] {
        m_model.enterReadingWindow();
        end();
    });
    auto* side = new QVBoxLayout;
    side->addWidget(mExpertExplainTxt, 1);
    side->addWidget(tab3EnterExpertButton, 0, Qt::AlignRight);
    auto* top = new QHBoxLayout;
    top->addWidget(mExpertPicture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(side, 1);
    layout->addLayout(top, 1);
    layout->addWidget(mGoDirectlyToExpertChk);
    addBottomRow(layout, 2);
    return page;
}

QWidget* WizardPanel::buildAdminPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    tab4AdminTableView = new QTableWidget(page);
    tab4AdminTableView->setObjectName(QStringLiteral("tab4AdminTableView"));
    tab4AdminTableView->setColumnCount(1);
    tab4AdminTableView->horizontalHeader()->hide();
    tab4AdminTableView->horizontalHeader()->setStretchLastSection(true);
    tab4AdminTableView->verticalHeader()->hide();
    tab4AdminTableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font height plus 8; for example, a 16-pixel font gives
    // 24-pixel rows.
    tab4AdminTableView->verticalHeader()->setDefaultSectionSize(tab4AdminTableView->fontMetrics().height() + 8);
    tab4AdminTableView->setWordWrap(false);
    tab4AdminTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tab4AdminTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tab4AdminTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tab4AdminTableView->setShowGrid(false);
    tab4AdminTableView->setTabKeyNavigation(false);
    // With single selection there is at most one selected row; an empty selection clears the
    // model's choice, and either way the message is refreshed.
    connect(tab4AdminTableView, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> selected = tab4AdminTableView->selectedItems();
        if (selected.isEmpty())
            m_model.clearAdminSelection();
        else
            m_model.selectAdminRow(selected.front()->row());
        tab4AdminMessageTxt->setText(QString::fromStdString(m_model.adminMessage()));
    });
    // A double-click does the same as the Perform button.
    connect(tab4AdminTableView, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        m_model.performAdminTask();
        refreshBrsLine();
    });
    tab4AdminMessageTxt = wrappingLabel("tab4AdminMessageTxt", page);
    tab4AdminMessageTxt->setMinimumHeight(64);
    tab4AdminPerformButton = button(tr("&Perform"), "tab4AdminPerformButton", page);
    connect(tab4AdminPerformButton, &QPushButton::clicked, this, [this] {
        m_model.performAdminTask();
        refreshBrsLine();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(tab4AdminMessageTxt, 1);
    row->addWidget(tab4AdminPerformButton, 0, Qt::AlignBottom);
    layout->addWidget(tab4AdminTableView, 1);
    layout->addLayout(row);
    addBottomRow(layout, 3);
    return page;
}

// --- opening and closing ---------------------------------------------------------------------

bool WizardPanel::run(bool coursePage)
{
    // m_loop is non-null only while the loop below is running.
    if (m_loop)
        return false;  // already open: a second launcher never nests in the first
    m_model.open(coursePage);
    m_hover.reset();

    setWindowTitle(QString::fromStdString(m_model.title()));
    mVersionTxt->setText(tr("Version %1").arg(QString::fromStdString(QorVersion::versionNumber())));
    for (QPushButton* quit : mQuitButtons) {
        quit->setText(m_model.quitLogsOff() ? tr("&Logoff") : tr("&Quit"));
        // When quitting does not log off, an empty sequence clears any Ctrl+L left from an earlier
        // opening.
        quit->setShortcut(m_model.quitLogsOff() ? QKeySequence(Qt::CTRL | Qt::Key_L) : QKeySequence());
    }
    mGoDirectlyToExpertChk->setChecked(m_model.expertChecked());

    // The course page of the reader who opens it.
    m_coursePage = m_hooks.coursePage ? m_hooks.coursePage(mCourseHolder) : makeNoCoursePage(mCourseHolder);
    if (m_coursePage)
        mCourseHolder->layout()->addWidget(m_coursePage);

    // The task table of the edition, and the row kept from last time.
    const AdminTaskList& tasks = m_model.tasks();
    {
        // Signals are blocked so that rebuilding the rows does not fire itemSelectionChanged and
        // overwrite the model's remembered row.
        const QSignalBlocker quiet(tab4AdminTableView);
        tab4AdminTableView->clearContents();
        // clearContents() deletes the old items but keeps the row count; setRowCount() then
        // matches the row count to the task list.
        tab4AdminTableView->setRowCount(static_cast<int>(tasks.size()));
        for (size_t i = 0; i < tasks.size(); ++i) {
            auto* item = new QTableWidgetItem(QString::fromStdString(tasks[i].title));
            if (tasks[i].heading) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            tab4AdminTableView->setItem(static_cast<int>(i), 0, item);
        }
    }
    // Restores the row the model kept from last time, along with its message.
    showAdminRow();

    mTabView->showPage(m_model.page());
    refreshBrsLine();

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the dialog on the usable area; for a 1920x1040 area and a 790x640 dialog, the
        // top-left corner lands at (565, 200).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    m_loop = &loop;
    // Blocks here until end() exits the loop; hooks and model calls run inside it.
    loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
    hide();
    // The course page keeps the reader's course state as it goes.
    delete m_coursePage;
    m_coursePage = nullptr;
    return m_model.didQuit();
}

void WizardPanel::end()
{
    // Does nothing when the launcher is not running.
    if (m_loop)
        m_loop->exit(0);
}

void WizardPanel::showAdminRow()
{
    // Signals are blocked so selectRow() does not feed back into the model through the selection
    // handler. Any row out of range, such as -1, clears the selection.
    const QSignalBlocker quiet(tab4AdminTableView);
    const int row = m_model.adminRow();
    if (row >= 0 && row < tab4AdminTableView->rowCount()) {
        tab4AdminTableView->selectRow(row);
        tab4AdminTableView->scrollToItem(tab4AdminTableView->item(row, 0));
    } else {
        tab4AdminTableView->clearSelection();
    }
    tab4AdminMessageTxt->setText(QString::fromStdString(m_model.adminMessage()));
}

void WizardPanel::arrived(const QString& label)
{
    const std::string page = label.toStdString();
    // The pages that follow the mouse start again from nothing lit.
    m_hover.mouseMoved(page, -1, -1);
    mMenuArea->refresh();
    mExpertPicture->refresh();
    refreshBrsLine();
    // Both defaults are cleared first, so only the button of the page just entered answers Enter.
    tab3EnterExpertButton->setDefault(false);
    tab4AdminPerformButton->setDefault(false);
    if (page == wizardpage::kExpert) {
        tab3EnterExpertButton->setDefault(true);
    } else if (page == wizardpage::kAdmin) {
        showAdminRow();
        tab4AdminPerformButton->setDefault(true);
        tab4AdminTableView->setFocus();
    } else if (page == wizardpage::kMenu) {
        // Focus goes to the first menu button.
        mMenuArea->button(0)->setFocus();
    }
}

void WizardPanel::refreshBrsLine()
{
    mtab2WPMTxt->setText(QString::fromStdString(m_model.brsLine()));
}

// Hides the launcher while a task runs; showAfterTask() brings it back.
void WizardPanel::hideForTask()
{
    hide();
}

void WizardPanel::showAfterTask()
{
    // Raising and activating the window return focus to the launcher once the task is done.
    show();
    raise();
    activateWindow();
}

// Only the quit buttons and the way into the reading window leave the
// launcher: Escape and the window's close box do nothing, so a page the
// site closes cannot be got round.
void WizardPanel::keyPressEvent(QKeyEvent* event)
{
    // Escape is accepted here so QDialog's own handling never reaches reject().
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WizardPanel::closeEvent(QCloseEvent* event)
{
    // The close box is ignored, leaving the dialog open.
    event->ignore();
}

// Empty, so no QDialog path that calls reject() can close the launcher.
void WizardPanel::reject() {}

}  // namespace qor
