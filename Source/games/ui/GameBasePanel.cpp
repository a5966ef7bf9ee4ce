/*
 * Builds and drives the modal game panel. The constructor lays out the view, the hint line, the
 * smiley row, the score grid and the buttons, and sets up a repeating 50 ms timer and a precise
 * single-shot timer. runGame connects the view's answers and the change-game notification, starts
 * the repeating timer and enters exec. Each tick, key, answer or button goes to the engine first,
 * and refresh then copies the engine's state into the labels and buttons, repaints the view and
 * sets the single-shot timer for the engine's next due moment. endRun stops both timers and drops
 * the observers and the answer connection, and m_ending keeps a run from ending twice.
 */
#include "games/ui/GameBasePanel.h"

#include "base/Files.h"
#include "games/GameOptionsModel.h"
#include "games/ui/GameOptionsPanel.h"
#include "shell/Notifications.h"
#include "shell/ObjUtils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <ctime>

namespace qor {

namespace {

// Not auto-default either, so a button that gains default status by focus never takes Return from
// Done, which makeButtonRow sets as the default.
QPushButton* button(const QString& title, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(title, parent);
    b->setObjectName(name);
    // Space and the arrows belong to the game, never to a button.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

// A bold label at least 48 pixels wide, for a score value that changes while the game runs.
QLabel* value(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setMinimumWidth(48);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// With no bus given, the application's NotificationBus::instance() is used, and m_observer is
// bound to that same bus; this works because m_bus is declared before m_observer.
GameBasePanel::GameBasePanel(std::unique_ptr<GameBase> engine, QWidget* view, QWidget* parent,
                             NotificationBus* bus)
    : QDialog(parent), m_engine(std::move(engine)), m_view(view),
      m_bus(bus ? *bus : NotificationBus::instance()), m_observer(m_bus)
{
    setObjectName("GamePanel");
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(this);
    m_view->setParent(this);
    // The view never takes focus, so Space and the arrows reach the panel's keyPressEvent and not
    // the view.
    m_view->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_view, 1);
    mHintText = new QLabel(this);
    mHintText->setObjectName("mHintText");
    mHintText->setWordWrap(true);
    layout->addWidget(mHintText);
    layout->addLayout(makeSmileyRow());
    layout->addLayout(makeScoreRow());
    layout->addLayout(makeButtonRow());

    // The repeating tick; it runs only from runGame until endRun.
    m_pTimer = new QTimer(this);
    m_pTimer->setObjectName("mTurnTimer");
    m_pTimer->setInterval(50);
    m_pTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pTimer, &QTimer::timeout, this, &GameBasePanel::tick);
    m_dueTimer = new QTimer(this);
    m_dueTimer->setObjectName("mDueTimer");
    m_dueTimer->setSingleShot(true);
    m_dueTimer->setTimerType(Qt::PreciseTimer);
    connect(m_dueTimer, &QTimer::timeout, this, &GameBasePanel::dueTimerFired);
}

GameBasePanel::~GameBasePanel() = default;

QLayout* GameBasePanel::makeSmileyRow()
{
    auto* row = new QHBoxLayout;
    // The path is the internal folder plus "Images/" and the image named for this game's number; a
    // file that does not load leaves a null pixmap, which displaySmile shows as an empty label.
    const std::string image =
        fs::joinPath(ObjUtils::internalPath(),
                     std::string("Images/") + gameInfo(m_engine->getGameBaseNumber()).smileyImage);
    m_smileyImage = std::make_unique<QPixmap>(QString::fromStdString(image));
    // Ten fixed labels named mSmiley1 to mSmiley10, so place n is index n - 1.
    for (size_t i = 0; i < mSmiley.size(); ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("mSmiley%1").arg(i + 1));
        l->setFixedSize(36, 36);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::StyledPanel);
        mSmiley[i] = l;
        row->addWidget(l);
    }
    row->addStretch(1);
    return row;
}

QLayout* GameBasePanel::makeScoreRow()
{
    auto* scores = new QGridLayout;
    mLevelText = value("mLevelText", this);
    mCorrectText = value("mCorrectText", this);
    mIncorrectText = value("mIncorrectText", this);
    mGamesWonText = value("mGamesWonText", this);
    scores->addWidget(new QLabel(tr("Level:"), this), 0, 0);
    scores->addWidget(mLevelText, 0, 1);
    scores->addWidget(new QLabel(tr("Correct:"), this), 0, 2);
    scores->addWidget(mCorrectText, 0, 3);
    scores->addWidget(new QLabel(tr("Incorrect:"), this), 0, 4);
    scores->addWidget(mIncorrectText, 0, 5);
    scores->addWidget(new QLabel(tr("Games Won:"), this), 0, 6);
    scores->addWidget(mGamesWonText, 0, 7);
    // The stretch in column 8 keeps the four label and value pairs packed to the left.
    scores->setColumnStretch(8, 1);
    return scores;
}

QLayout* GameBasePanel::makeButtonRow()
{
    auto* buttons = new QHBoxLayout;
    mResetCurrentGameButton = button(tr("Reset Current Game"), "mResetCurrentGameButton", this);
    mResetGamesWonButton = button(tr("Reset Games Won"), "mResetGamesWonButton", this);
    mOptionsButton = button(tr("&Options..."), "mOptionsButton", this);
    mDoneButton = button(tr("Done"), "mDoneButton", this);
    mDoneButton->setDefault(true);
    buttons->addWidget(mResetCurrentGameButton);
    buttons->addWidget(mResetGamesWonButton);
    buttons->addStretch(1);
    buttons->addWidget(mOptionsButton);
    buttons->addWidget(mDoneButton);
    // Each reset goes to the engine, then refresh, so the scores and the due timer follow the new
    // state.
    connect(mResetCurrentGameButton, &QPushButton::clicked, this, [this] {
        m_engine->resetCurrentGame();
        refresh();
    });
    connect(mResetGamesWonButton, &QPushButton::clicked, this, [this] {
        m_engine->resetGamesWonButton();
        refresh();
    });
    connect(mOptionsButton, &QPushButton::clicked, this, [this] { showOptions(); });
    // Goes through this class's done override, so ending the run and the engine's doneButton
    // happen as for any other close.
    connect(mDoneButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    return buttons;
}

bool GameBasePanel::initializeGame()
{
    // Cleared so that a panel whose run has ended can take the game up again.
    m_ending = false;
    if (!m_engine->initialize())
        return false;
    refresh();
    return true;
}

// When the first initialize fails, each pass opens the options dialog, and a chosen text counts as
// loaded once the engine has items. The loop returns false when the list is empty or the dialog is
// cancelled.
bool GameBasePanel::openGame()
{
    if (initializeGame())
        return true;
    // The message asked for another text: here is where to choose it.
    while (m_engine->textList().getListCount() > 0 && chooseOptions()) {
        if (!m_engine->items().empty()) {
            refresh();
            return true;
        }
    }
    return false;
}

int GameBasePanel::runGame()
{
    m_ending = false;
    // Taken once per run, whatever the number of runs, and from this
    // panel's own view only.
    if (!m_answers && m_view->metaObject()->indexOfSignal("answered(QString)") >= 0)
        m_answers = connect(m_view, SIGNAL(answered(QString)), this, SLOT(takeAnswer(QString)));
    // Stopped again by stopObservingAll in endRun.
    m_observer.observe(note::kChangeGameButton, [this](const Notification&) { refresh(); });
    m_pTimer->start();
    refresh();
    setFocus();
    // Blocks until done, by any route, closes the dialog.
    return exec();
}

bool GameBasePanel::timerRunning() const
{
    return m_pTimer->isActive();
}

bool GameBasePanel::observingAnswers() const
{
    return static_cast<bool>(m_answers);
}

int64_t GameBasePanel::dueTimerSetFor() const
{
    return m_dueTimer->isActive() ? m_dueFor : GameBase::kNothingDue;
}

// Worked example: due at 1,000,000 µs, now 990,500. The wait is 1,000,000 − 990,500 − 2,000 =
// 7,500 µs, rounded up to 8 ms, so the timer fires at about 998,500, and dueTimerFired sleeps out
// the 1,500 µs that are left.
void GameBasePanel::armDueTimer()
{
    // Only while the game runs, and once for each moment: a tick that
    // could not end what fell due (one running already, under an alert)
    // leaves it to the 50 ms ticks.
    const int64_t due = m_pTimer->isActive() ? m_engine->nextDueMicros() : GameBase::kNothingDue;
    if (due == GameBase::kNothingDue || due == m_tickedFor) {
        m_dueFor = GameBase::kNothingDue;
        m_dueTimer->stop();
        return;
    }
    if (due == m_dueFor && m_dueTimer->isActive())
        return;
    m_dueFor = due;
    // Whole milliseconds, rounded up: the wake comes within the early
    // margin, never before it.
    const int64_t wait = due - m_engine->nowMicros() - kWakeEarlyMicros;
    // A moment already within the margin gets 0 ms, which fires on the next pass of the event
    // loop; the cap keeps the value within QTimer's int milliseconds.
    m_dueTimer->start(wait > 0 ? static_cast<int>(std::min<int64_t>((wait + 999) / 1000, INT_MAX)) : 0);
}

void GameBasePanel::dueTimerFired()
{
    const int64_t due = m_dueFor;
    const int64_t left = due - m_engine->nowMicros();
    // More than the 2 ms margin left means the timer woke too early.
    if (left > kWakeEarlyMicros) {
        // Woke too early: set again.
        m_dueFor = GameBase::kNothingDue;
        armDueTimer();
        return;
    }
    if (left > 0) {
        // left is at most kWakeEarlyMicros (2,000 µs) here, so the nanoseconds stay below one
        // second and tv_sec can stay 0.
        const timespec ts{0, static_cast<long>(left * 1000)};
        nanosleep(&ts, nullptr);
    }
    // Recording the moment stops armDueTimer from setting the timer for it again if the engine
    // still reports it after this tick.
    m_tickedFor = due;
    m_dueFor = GameBase::kNothingDue;
    tick();
}

void GameBasePanel::takeAnswer(const QString& text)
{
    m_engine->questionAnswered(text.toStdString());
    refresh();
    // The keys come back to the game once the answer field is gone.
    setFocus();
}

// m_ending is set first, so tick and done skip a second ending; clearing m_answers lets the next
// runGame connect the view again.
void GameBasePanel::endRun()
{
    m_ending = true;
    m_pTimer->stop();
    m_dueTimer->stop();
    m_dueFor = GameBase::kNothingDue;
    m_observer.stopObservingAll();
    disconnect(m_answers);
    m_answers = {};
}

void GameBasePanel::tick()
{
    m_engine->tick();
    // Ends through QDialog::done, not this class's override, so the engine's doneButton is skipped
    // for a course's return.
    if (m_engine->backToCourseRequested() && !m_ending) {
        // A game won from a course returns at once, without saving.
        endRun();
        QDialog::done(QDialog::Rejected);
        return;
    }
    refresh();
}

// Reached from every close: the Done button, Return through the default button, Escape and the
// close box through reject.
void GameBasePanel::done(int result)
{
    if (!m_ending) {
        endRun();
        if (!m_engine->backToCourseRequested())
            m_engine->doneButton();
    }
    QDialog::done(result);
}

void GameBasePanel::keyPressEvent(QKeyEvent* event)
{
    GameKey key = GameKey::Other;
    switch (event->key()) {
    case Qt::Key_Space:
        key = GameKey::Space;
        break;
    case Qt::Key_Left:
        key = GameKey::Left;
        break;
    case Qt::Key_Right:
        key = GameKey::Right;
        break;
    default:
        break;
    }
    // Space and the arrows go to the engine, with auto-repeats ignored. Those keys stop here even
    // when the engine declines them, while every other key, Return and Escape among them, gets
    // QDialog's handling.
    if (key != GameKey::Other && !event->isAutoRepeat() && m_engine->keyDown(key)) {
        refresh();
        return;
    }
    if (key != GameKey::Other)
        return;
    QDialog::keyPressEvent(event);
}

void GameBasePanel::setHint(const QString& text)
{
    mHintText->setText(text);
}

void GameBasePanel::displaySmile(int place, bool enabled)
{
    // Places outside 1 to 10 are ignored.
    if (place < 1 || place > 10)
        return;
    QLabel* l = mSmiley[static_cast<size_t>(place - 1)];
    if (enabled && !m_smileyImage->isNull())
        l->setPixmap(*m_smileyImage);
    else
        l->clear();
    // The property records the state even when there is no image to show.
    l->setProperty("smiling", enabled);
}

void GameBasePanel::refresh()
{
    const GameBase& e = *m_engine;
    setWindowTitle(QString::fromStdString(e.windowTitle()));
    mLevelText->setText(QString::fromStdString(e.levelText()));
    mCorrectText->setText(QString::number(e.shownCorrect()));
    mIncorrectText->setText(QString::number(e.shownIncorrect()));
    mGamesWonText->setText(QString::number(e.shownGamesWon()));
    // Example: a smileyCount of 3 fills places 1 to 3 and clears places 4 to 10.
    for (int place = 1; place <= 10; ++place)
        displaySmile(place, place <= e.smileyCount());
    mResetCurrentGameButton->setEnabled(e.resetCurrentGameEnabled());
    mDoneButton->setEnabled(e.doneEnabled());
    mOptionsButton->setEnabled(e.optionsEnabled());
    mResetGamesWonButton->setEnabled(e.resetGamesWonEnabled());
    // From a course, the same button reads Cancel.
    mDoneButton->setText(e.fromCourse() ? tr("Cancel") : tr("Done"));
    updateView();
    // Last, so the due timer is set from the engine's state after every change that reached
    // refresh.
    armDueTimer();
}

void GameBasePanel::updateView()
{
    m_view->update();
}

bool GameBasePanel::chooseOptions()
{
    // The model starts from the engine's current options and text list; on cancel the engine is
    // left as it was.
    GameOptionsModel model(m_engine->getGameBaseNumber(), m_engine->options(), m_engine->textList());
    GameOptionsPanel panel(model, this);
    panel.exec();
    if (!model.done())
        return false;
    m_engine->applyOptions(model.getGameOptions());
    return true;
}

void GameBasePanel::showOptions()
{
    chooseOptions();
    refresh();
    // Focus returns to the panel so the game keys work after the dialog closes.
    setFocus();
}

} // namespace qor
