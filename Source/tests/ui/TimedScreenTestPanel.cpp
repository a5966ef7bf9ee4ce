/*
 * Hosts a timed flash run of text or graphics in a modal dialog. m_flash shows frames on m_view
 * through two callbacks, one that paints the widget at once and one that prepares the next frame,
 * and m_run steps the test against the clock. A pacing timer calls poll, which steps the run,
 * updates the percent label and calls finish once the run stops. initialize, setText or
 * setGraphicsFromSet, setTestOptions and run prepare and start a run; finish and reject stop the
 * timer and drop the short-slices object. m_timer points at the panel's own timer.
 */
#include "tests/ui/TimedScreenTestPanel.h"

#include "base/Clock.h"
#include "base/ShortSlices.h"
#include "display/ui/QtImageLoader.h"
#include "shell/Messages.h"
#include "shell/ObjUtils.h"
#include "shell/QorVersion.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

// m_view takes m_measurer, m_flash takes m_view and m_run takes m_flash, so each relies on the one
// before it being constructed first.
TimedScreenTestPanel::TimedScreenTestPanel(Clock& clock, CurrentOptions& options, QWidget* parent)
    : QDialog(parent), m_clock(clock), m_view(m_measurer, options),
      m_flash(m_view,
              [this] {
                  // After a frame is shown, the widget paints at once if needed, then the optional
                  // m_shownHook runs.
                  m_viewWidget->paintNowIfNeeded();
                  if (m_shownHook)
                      m_shownHook();
              },
              [this] { m_viewWidget->prepareNext(); }),
      m_run(clock, m_flash), m_ownTimer(clock), m_timer(&m_ownTimer)
{
    setModal(true);
    setObjectName("TimedScreenTestPanel");
    mBanner = new QLabel(this);
    mBanner->setObjectName("mBanner");
    mBanner->setAlignment(Qt::AlignCenter);
    QFont bannerFont = mBanner->font();
    bannerFont.setBold(true);
    mBanner->setFont(bannerFont);
    mCaption = new QLabel(this);
    mCaption->setObjectName("mCaption");
    mProgress = new QLabel(this);
    mProgress->setObjectName("mProgress");
    mProgress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label is wide enough for "100 percent", so it does not resize as the percentage grows.
    mProgress->setMinimumWidth(mProgress->fontMetrics().horizontalAdvance("100 percent") + 4);
    mCancel = new QPushButton(tr("Cancel"), this);
    mCancel->setObjectName("mCancel");
    mCancel->setAutoDefault(false);
    mCancel->setFocusPolicy(Qt::NoFocus);
    m_viewWidget = new MainViewWidget(m_view, m_measurer, this);
    m_viewWidget->setObjectName("mView");

    auto* top = new QHBoxLayout;
    top->addWidget(mCaption, 1);
    top->addWidget(mBanner, 2);
    top->addWidget(mProgress, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(mCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(m_viewWidget, 1);
    layout->addLayout(bottom);

    // kLeadMicros is both the run's lead time and the timer's wait-in-place time, set in
    // setUpTimer.
    m_run.setLeadMicros(kLeadMicros);
    setUpTimer(m_ownTimer);
    // The timer asks nextPollMicros when to poll next and calls poll at that time.
    m_ownTimer.setWindow([this] { return nextPollMicros(); }, [this] { poll(); });
    connect(mCancel, &QPushButton::clicked, this, &TimedScreenTestPanel::reject);
}

TimedScreenTestPanel::~TimedScreenTestPanel()
{
    // A timer handed in belongs to its owner and may be gone by now; the
    // panel stops only its own.
    m_ownTimer.stop();
}

void TimedScreenTestPanel::setUpTimer(QtPacingTimer& timer)
{
    timer.setPollsUnderModal(true);
    timer.setAwakeMicros(kAwakeMicros);
    timer.setWaitsInPlaceMicros(kLeadMicros);
}

void TimedScreenTestPanel::initialize(const QorAdmin& admin)
{
    // Any running timer is stopped and the short slices dropped before the run is reset, so
    // re-initializing does not leave a timer polling an old run.
    m_timer->stop();
    m_shortSlices.reset();
    m_run.initialize();
    mProgress->setText(QString::fromStdString(formatMessage("%d percent", {0})));
    std::string title = QorVersion::qorVersionString();
    // For any edition other than 1, the title also carries the user name.
    if (admin.edition() != 1)
        title = formatMessage("%@ (User - %@)", {title, admin.userName()});
    setWindowTitle(QString::fromStdString(title));
}

void TimedScreenTestPanel::setText(TextBuffer text)
{
    // Text runs show the percent label; setGraphicsFromSet hides it.
    m_bGraphics = false;
    m_view.initData(std::move(text));
    mProgress->show();
}

void TimedScreenTestPanel::setStory(const std::string& name, bool isStory)
{
    const std::string text = isStory ? formatMessage("Story: %s", {name}) : name;
    mCaption->setText(QString::fromStdString(text));
}

void TimedScreenTestPanel::setBanner(bool test)
{
    mBanner->setText(test ? tr("COMPREHENSION TEST IN PROGRESS") : tr("DRILL SESSION IN PROGRESS"));
}

bool TimedScreenTestPanel::setGraphicsFromSet(const std::string& set, const std::string& file)
{
    auto list = std::make_unique<DispImg>();
    QtImageLoader loader;
    const bool read = list->loadImgFromSet(ObjUtils::externalPath(), ObjUtils::folders().sharedSupport, set,
                                           file, loader);
    // The graphics list is installed even when loading fails; the return value only reports
    // whether it was read.
    m_view.setGraphicsList(std::move(list));
    m_bGraphics = true;
    mProgress->hide();
    return read;
}

void TimedScreenTestPanel::setTestOptions(const OptionsRecord& options)
{
    m_options = options;
    // Falls back to a 1280 x 800 area when no screen is found.
    QRect area(0, 0, 1280, 800);
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // The size is clamped to at least 200 x 150 and at most the available area, and the frame is
    // centred horizontally and set against the bottom. For example, a width of 3000 on a 1440-wide
    // area becomes 1440 at x = area.x(), and a width of 100 becomes 200.
    const int w = std::clamp(options.windowWidth, 200, std::max(200, area.width()));
    const int h = std::clamp(options.windowHeight, 150, std::max(150, area.height()));
    m_frame = QRect(area.x() + (area.width() - w) / 2, area.y() + area.height() - h, w, h);
    applyFrame();
    m_view.setOptions(options);
    m_run.setTestOptions(options);
}

void TimedScreenTestPanel::applyFrame()
{
    // This does nothing until setTestOptions has set a valid frame.
    if (m_frame.isValid())
        setGeometry(m_frame);
}

void TimedScreenTestPanel::run()
{
    applyFrame();
    m_run.run();
    // The ShortSlices object is created once per run and dropped by finish, reject and initialize.
    if (!m_shortSlices)
        m_shortSlices = std::make_unique<ShortSlices>(kSliceMicros);
    m_timer->start();
}

void TimedScreenTestPanel::poll()
{
    m_run.step();
    // The label changes only when the run reports a percent change.
    if (m_run.takePercentChange())
        mProgress->setText(QString::fromStdString(formatMessage("%d percent", {m_run.percent()})));
    if (m_run.stopped())
        finish();
}

void TimedScreenTestPanel::finish()
{
    m_timer->stop();
    m_shortSlices.reset();
    // done is called only while the dialog is shown, with Rejected when the run was canceled.
    if (isVisible())
        done(m_run.canceled() ? Rejected : Accepted);
}

void TimedScreenTestPanel::reject()
{
    // Escape, Cancel or the close box: the run stops, nothing is kept.
    m_run.cancel();
    // Stopping the timer here keeps poll from stepping a run that has been canceled.
    m_timer->stop();
    m_shortSlices.reset();
    QDialog::reject();
}

}  // namespace qor
