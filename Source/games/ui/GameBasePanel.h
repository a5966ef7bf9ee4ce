#pragma once
// The modal panel every game runs in: the game's view above, the row of
// ten smileys, the level and the scores, and the buttons Reset Current
// Game, Reset Games Won, Options and Done. It ticks the game's engine every
// 50 ms while it runs, and once more at the moment one of the engine's
// timers falls due, on a precise single-shot timer that wakes a little
// early and waits out the rest on the clock, so a flash lasts its time
// rather than up to the next tick. It forwards Space and the arrows to the
// engine and shows what the engine says; the rules are the engine's
// (games/GameBase.h).
//
// Every end of the run (Done, Return, Escape, the close box) saves the
// reader's game database, except the end a game won from a course asks
// for.
//
// Typed and clicked answers come only from the panel's own view: a view
// that takes them declares the signal answered(const QString&), which the
// panel connects when a run starts and drops at every end. So a second run
// never counts an answer twice, and no other game's view can answer here.

#include "games/GameBase.h"
#include "shell/NotificationBus.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QLayout;
class QPixmap;
class QPushButton;
class QTimer;

namespace qor {

class GameSoundPlayer;

class GameBasePanel : public QDialog {
    Q_OBJECT
public:
    // Takes the engine and the game's view (reparented into the panel).
    GameBasePanel(std::unique_ptr<GameBase> engine, QWidget* view, QWidget* parent = nullptr,
                  NotificationBus* bus = nullptr);
    ~GameBasePanel() override;

    GameBase& engine() { return *m_engine; }
    // The engine's initialize; false (the loading key shown) when the
    // game cannot be played.
    bool initializeGame();
    // initializeGame for a game started from the menu: when the text the
    // reader last played cannot be loaded, the options dialog opens right
    // after the message, so that another text can be chosen; it opens again
    // while the chosen text fails too. False when the reader cancels it, or
    // when the game has no text at all.
    bool openGame();
    // Runs the panel modally: the timer and the observers live for exactly
    // this run.
    int runGame();

    QPushButton* doneButton() const { return mDoneButton; }
    QPushButton* optionsButton() const { return mOptionsButton; }
    QPushButton* resetGamesWonButton() const { return mResetGamesWonButton; }
    QPushButton* resetCurrentGameButton() const { return mResetCurrentGameButton; }
    QLabel* levelText() const { return mLevelText; }
    QLabel* correctText() const { return mCorrectText; }
    QLabel* incorrectText() const { return mIncorrectText; }
    QLabel* gamesWonText() const { return mGamesWonText; }
    QLabel* smiley(int place) const { return mSmiley[static_cast<size_t>(place - 1)]; }
    bool timerRunning() const;
    // Whether the view's answers reach the engine (during a run only).
    bool observingAnswers() const;
    // The moment of the engine's clock the single-shot timer is set for;
    // GameBase::kNothingDue when it is not set.
    int64_t dueTimerSetFor() const;

    // How early the single-shot timer wakes before the moment due.
    static constexpr int64_t kWakeEarlyMicros = 2000;

public slots:
    // One turn-engine tick and the panel brought up to date.
    void tick();
    void refresh();
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Runs the options dialog (OptionsButton).
    virtual void showOptions();
    // The dialog itself: true when OK gave the engine new options.
    bool chooseOptions();
    // The game's view after a change of options or state.
    virtual void updateView();
    // A line under the view telling the keys.
    void setHint(const QString& text);

private slots:
    void takeAnswer(const QString& text);
    void dueTimerFired();

private:
    QLayout* makeSmileyRow();
    QLayout* makeScoreRow();
    QLayout* makeButtonRow();
    void displaySmile(int place, bool enabled);
    // Sets the single-shot timer for the engine's next due moment.
    void armDueTimer();
    // The timers, the observers and the view's answers stop.
    void endRun();

    std::unique_ptr<GameBase> m_engine;
    QWidget* m_view;
    NotificationBus& m_bus;
    NotificationObserver m_observer;
    QMetaObject::Connection m_answers;
    QTimer* m_pTimer = nullptr;
    QTimer* m_dueTimer = nullptr;
    int64_t m_dueFor = GameBase::kNothingDue;   // what m_dueTimer is set for
    int64_t m_tickedFor = GameBase::kNothingDue; // the last moment it ticked for
    QPushButton* mDoneButton = nullptr;
    QPushButton* mOptionsButton = nullptr;
    QPushButton* mResetGamesWonButton = nullptr;
    QPushButton* mResetCurrentGameButton = nullptr;
    QLabel* mLevelText = nullptr;
    QLabel* mCorrectText = nullptr;
    QLabel* mIncorrectText = nullptr;
    QLabel* mGamesWonText = nullptr;
    QLabel* mHintText = nullptr;
    std::array<QLabel*, 10> mSmiley{};
    std::unique_ptr<QPixmap> m_smileyImage;
    bool m_ending = false;
};

} // namespace qor
