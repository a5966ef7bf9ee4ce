/*
 * Assembles the reading window inside a QMainWindow and relays between Qt and the window's core
 * (QorWindow). The constructor builds a column of margin strip, reading view and an empty slot for
 * the control strips, then creates the core with this object as its host and gives the pacing
 * timer the core's nextPollMicros and myTimer. setStrips and setStripControls later fill that slot
 * and add a row above the column; both read the core's hidden flags, so they rely on the core the
 * constructor made. An event filter on the main window turns moves, resizes, key presses and the
 * close into calls on the core, and a single-shot timer holds back the frame save until the window
 * has rested.
 */
#include "session/ui/ReadingSession.h"

#include "display/CurrentOptions.h"
#include "display/ReadingAids.h"
#include "display/ui/BorderViewWidget.h"
#include "display/ui/MainViewWidget.h"
#include "controls/ui/KeyCodes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qor {

namespace {

// Height in pixels of the margin strip above the reading view; it is fixed so that the view, with
// stretch 1, takes the rest of the column.
constexpr int kMarginStripHeight = 22;

// Converts between the core's WindowRect and Qt rectangles field for field: x, y, width, height.
QRect toQRect(const WindowRect& r) { return QRect(r.x, r.y, r.width, r.height); }
WindowRect fromQRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

// Members are built in declaration order: m_view uses m_measurer and m_session wraps m_view, so
// they must stay declared in that order in the header. The aids lambda holds prefs by reference,
// so prefs must outlive this object.
ReadingSession::ReadingSession(QMainWindow& window, ReadingWindowTarget& caption, CurrentOptions& options,
                               CurrentPrefs& prefs, TTS& speech, Clock& clock, NotificationBus& bus)
    : QObject(&window),
      m_window(window),
      m_caption(caption),
      m_view(m_measurer, options, bus, [&prefs] { return readingAids(prefs); }),
      m_border(options, bus, true),
      m_session(m_view),
      m_timer(clock)
{
    m_view.setBorderView(&m_border);

    // The area is parented to the window, so Qt deletes it with the window; the layouts and
    // widgets created under it belong to it in turn.
    m_area = new QWidget(&window);
    m_area->setObjectName("readingArea");
    auto* column = new QVBoxLayout(m_area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* borderWidget = new BorderViewWidget(m_border, m_area);
    borderWidget->setObjectName("marginStrip");
    borderWidget->setFixedHeight(kMarginStripHeight);
    m_viewWidget = new MainViewWidget(m_view, m_measurer, m_area);
    m_viewWidget->setObjectName("readingView");
    m_viewWidget->setMinimumSize(200, 120);
    // The reading area holds the keyboard focus, so that the keys reach
    // the key map (they pass through it to the window); a click in it takes
    // the focus back from the search field.
    m_viewWidget->setFocusPolicy(Qt::ClickFocus);
    column->addWidget(borderWidget);
    column->addWidget(m_viewWidget, 1);
    // The strip slot sits below the view with no stretch, so extra height goes to the view;
    // setStrips adds the strips here later.
    m_stripLayout = new QVBoxLayout();
    m_stripLayout->setContentsMargins(0, 0, 0, 0);
    m_stripLayout->setSpacing(0);
    column->addLayout(m_stripLayout);

    // The redraw reaches the widget through a copied pointer, not through this object.
    MainViewWidget* widget = m_viewWidget;
    m_session.setRedraw([widget] { widget->paintNowIfNeeded(); });

    // The core gets this object as its WindowHost and m_timer as its pacing timer; the timer's
    // callbacks can only be set once the core exists, since both call into it.
    m_core = std::make_unique<QorWindow>(
        QorWindow::Services{m_session, options, prefs, speech, clock, bus, *this, m_timer});
    QorWindow* core = m_core.get();
    m_timer.setWindow([core] { return core->nextPollMicros(); }, [core] { core->myTimer(); });

    // Each move or resize restarts this single-shot timer, so a run of changes is flushed once,
    // kFrameSaveDelayMs after the last: a drag lasting two seconds saves once, half a second after
    // it ends.
    m_frameSave.setSingleShot(true);
    m_frameSave.setInterval(kFrameSaveDelayMs);
    connect(&m_frameSave, &QTimer::timeout, this, [core] { core->flushFrame(); });

    // This filter is how moves, resizes, keys and the close reach the core; the destructor removes
    // it.
    window.installEventFilter(this);
}

ReadingSession::~ReadingSession()
{
    // The filters come off and the timer stops before the members are destroyed, so no event or
    // timeout reaches the core while it is torn down; m_search is a QPointer, null if the field is
    // already gone.
    m_window.removeEventFilter(this);
    if (m_search)
        m_search->removeEventFilter(this);
    m_timer.stop();
}

void ReadingSession::setStrips(QWidget* slider, QWidget* control)
{
    m_slider = slider;
    m_control = control;
    // Either strip may be null and is then skipped; each strip added takes no focus, so keys stay
    // with the reading area.
    for (QWidget* w : {slider, control}) {
        if (!w)
            continue;
        w->setFocusPolicy(Qt::NoFocus);
        m_stripLayout->addWidget(w);
    }
    // Each strip starts visible or hidden as the core's saved flags say.
    if (slider)
        slider->setVisible(!m_core->sliderViewHidden());
    if (control)
        control->setVisible(!m_core->controlViewHidden());
}

void ReadingSession::setStripControls(QWidget* topButton, QWidget* bottomButton, QLineEdit* search)
{
    m_topButton = topButton;
    m_bottomButton = bottomButton;
    m_search = search;
    // The search field gives the focus back once the search is done, and
    // on Escape: while it holds the focus no key is a command. After a
    // search it does so once the Return has gone its way (the field
    // passes it on to the window, where it must not count as a command).
    if (search) {
        connect(search, &QLineEdit::returnPressed, this, &ReadingSession::focusReadingArea,
                Qt::QueuedConnection);
        // The filter lets eventFilter catch Escape in the field.
        search->installEventFilter(this);
    }
    // A row above the reading area: the sentence search and the two
    // buttons that show and hide the strips.
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 2);
    row->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(search), topButton, bottomButton})
        if (w)
            row->addWidget(w);
    // The row goes in at index 0 of the area's column, above the margin strip; if the area's
    // layout is not a QVBoxLayout, the row is not placed.
    if (auto* column = qobject_cast<QVBoxLayout*>(m_area->layout()))
        column->insertLayout(0, row);
    const bool sliderHidden = m_core->sliderViewHidden();
    const bool controlHidden = m_core->controlViewHidden();
    // The arrows follow the same hidden flags as setStrips: a hidden strip shows the down arrow, a
    // shown one the up arrow.
    if (m_topButton)
        m_topButton->setProperty("imageName", sliderHidden ? "downArrow.png" : "upArrow.png");
    if (m_bottomButton)
        m_bottomButton->setProperty("imageName", controlHidden ? "downArrow.png" : "upArrow.png");
}

WindowRect ReadingSession::visibleArea() const
{
    // Falls back to the primary screen when the window has none yet, and to a fixed 1024 by 768
    // area when there is no screen at all.
    QScreen* screen = m_window.screen() ? m_window.screen() : QGuiApplication::primaryScreen();
    return screen ? fromQRect(screen->availableGeometry()) : WindowRect{0, 0, 1024, 768};
}

WindowRect ReadingSession::frame() const { return fromQRect(m_window.geometry()); }

void ReadingSession::setFrame(const WindowRect& f)
{
    m_settingFrame = true;
    m_window.setGeometry(toQRect(f));
    m_settingFrame = false;
}

void ReadingSession::setTitle(const std::string& title) { m_window.setWindowTitle(QString::fromStdString(title)); }

// The core chooses the image name; here it is only set as the button's property.
void ReadingSession::setSliderStripHidden(bool hidden, const std::string& buttonImage)
{
    if (m_slider)
        m_slider->setVisible(!hidden);
    if (m_topButton)
        m_topButton->setProperty("imageName", QString::fromStdString(buttonImage));
}

void ReadingSession::setControlStripHidden(bool hidden, const std::string& buttonImage)
{
    if (m_control)
        m_control->setVisible(!hidden);
    if (m_bottomButton)
        m_bottomButton->setProperty("imageName", QString::fromStdString(buttonImage));
}

void ReadingSession::setTooltips(const std::string& top, const std::string& bottom, const std::string& search)
{
    if (m_topButton)
        m_topButton->setToolTip(QString::fromStdString(top));
    if (m_bottomButton)
        m_bottomButton->setToolTip(QString::fromStdString(bottom));
    if (m_search)
        m_search->setToolTip(QString::fromStdString(search));
}

// Empty when no search field was given.
std::string ReadingSession::searchFieldText() const
{
    return m_search ? m_search->text().toStdString() : std::string();
}

// Ends the application's event loop, not only this window.
void ReadingSession::quit() { QApplication::quit(); }

void ReadingSession::loadTextBuffer(TextBuffer block, const std::string& path, int32_t position)
{
    m_core->loadTextBuffer(std::move(block), path, position);
}

void ReadingSession::loadTextFromClipboardBuffer(TextBuffer block)
{
    m_core->loadTextFromClipboardBuffer(std::move(block));
}

void ReadingSession::setMaterialCaption(const std::string& caption) { m_caption.setMaterialCaption(caption); }

void ReadingSession::focusReadingArea()
{
    if (m_viewWidget)
        m_viewWidget->setFocus(Qt::OtherFocusReason);
}

bool ReadingSession::eventFilter(QObject* watched, QEvent* event)
{
    // The event's type first: while the field is being destroyed its
    // events still pass here, and it is no longer a line edit then.
    if (event->type() == QEvent::KeyPress && watched == m_search &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        focusReadingArea();
        return true;
    }
    // Moves and resizes reach the core only while the window is visible, so geometry set before
    // show() neither reaches the core nor starts a frame save.
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (m_window.isVisible()) {
                if (event->type() == QEvent::Move)
                    m_core->windowDidMove();
                else
                    m_core->windowDidResize();
                m_frameSave.start();
            }
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Typing in the search field is not a command.
            if (m_search && m_search->hasFocus())
                break;
            // A key with no Mac key code (a negative one) never reaches the key map; a key the
            // core handles is consumed, any other goes on to the focused widget.
            const int code = macKeyCode(*key);
            if (code >= 0 && m_core->keyDown(code, keyMapShift(*key), keyMapControl(*key)))
                return true;
            break;
        }
        // The event is not consumed here, so after the core's cleanup the window still closes.
        case QEvent::Close:
            m_core->cleanup();
            break;
        default:
            break;
        }
    }
    // Whatever was not consumed above goes to the base filter, which lets it through.
    return QObject::eventFilter(watched, event);
}

}  // namespace qor
