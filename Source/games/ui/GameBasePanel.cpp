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

namespace qor {

namespace {

QPushButton* button(const QString& title, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(title, parent);
    b->setObjectName(name);
    // Space and the arrows belong to the game, never to a button.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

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
    m_view->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_view, 1);

    mHintText = new QLabel(this);
    mHintText->setObjectName("mHintText");
    mHintText->setWordWrap(true);
    layout->addWidget(mHintText);

    auto* smileys = new QHBoxLayout;
    const std::string image =
        fs::joinPath(ObjUtils::internalPath(),
                     std::string("Images/") + gameInfo(m_engine->getGameBaseNumber()).smileyImage);
    m_smileyImage = std::make_unique<QPixmap>(QString::fromStdString(image));
    for (size_t i = 0; i < mSmiley.size(); ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("mSmiley%1").arg(i + 1));
        l->setFixedSize(36, 36);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::StyledPanel);
        mSmiley[i] = l;
        smileys->addWidget(l);
    }
    smileys->addStretch(1);
    layout->addLayout(smileys);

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
    scores->setColumnStretch(8, 1);
    layout->addLayout(scores);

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
    layout->addLayout(buttons);

    connect(mResetCurrentGameButton, &QPushButton::clicked, this, [this] {
        m_engine->resetCurrentGame();
        refresh();
    });
    connect(mResetGamesWonButton, &QPushButton::clicked, this, [this] {
        m_engine->resetGamesWonButton();
        refresh();
    });
    connect(mOptionsButton, &QPushButton::clicked, this, [this] { showOptions(); });
    connect(mDoneButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(50);
    m_pTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pTimer, &QTimer::timeout, this, &GameBasePanel::tick);
}

GameBasePanel::~GameBasePanel() = default;

bool GameBasePanel::initializeGame()
{
    m_ending = false;
    if (!m_engine->initialize())
        return false;
    refresh();
    return true;
}

int GameBasePanel::runGame()
{
    m_ending = false;
    // Taken once per run, whatever the number of runs, and from this
    // panel's own view only.
    if (!m_answers && m_view->metaObject()->indexOfSignal("answered(QString)") >= 0)
        m_answers = connect(m_view, SIGNAL(answered(QString)), this, SLOT(takeAnswer(QString)));
    m_observer.observe(note::kChangeGameButton, [this](const Notification&) { refresh(); });
    m_pTimer->start();
    refresh();
    setFocus();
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

void GameBasePanel::takeAnswer(const QString& text)
{
    m_engine->questionAnswered(text.toStdString());
    refresh();
    // The keys come back to the game once the answer field is gone.
    setFocus();
}

void GameBasePanel::endRun()
{
    m_ending = true;
    m_pTimer->stop();
    m_observer.stopObservingAll();
    disconnect(m_answers);
    m_answers = {};
}

void GameBasePanel::tick()
{
    m_engine->tick();
    if (m_engine->backToCourseRequested() && !m_ending) {
        // A game won from a course returns at once, without saving.
        endRun();
        QDialog::done(QDialog::Rejected);
        return;
    }
    refresh();
}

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
    if (place < 1 || place > 10)
        return;
    QLabel* l = mSmiley[static_cast<size_t>(place - 1)];
    if (enabled && !m_smileyImage->isNull())
        l->setPixmap(*m_smileyImage);
    else
        l->clear();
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
    for (int place = 1; place <= 10; ++place)
        displaySmile(place, place <= e.smileyCount());
    mResetCurrentGameButton->setEnabled(e.resetCurrentGameEnabled());
    mDoneButton->setEnabled(e.doneEnabled());
    mOptionsButton->setEnabled(e.optionsEnabled());
    mResetGamesWonButton->setEnabled(e.resetGamesWonEnabled());
    mDoneButton->setText(e.fromCourse() ? tr("Cancel") : tr("Done"));
    updateView();
}

void GameBasePanel::updateView()
{
    m_view->update();
}

void GameBasePanel::showOptions()
{
    GameOptionsModel model(m_engine->getGameBaseNumber(), m_engine->options(), m_engine->textList());
    GameOptionsPanel panel(model, this);
    panel.exec();
    if (model.done())
        m_engine->applyOptions(model.getGameOptions());
    refresh();
    setFocus();
}

} // namespace qor
