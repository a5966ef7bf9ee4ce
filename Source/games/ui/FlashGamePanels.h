#pragma once
// The panels of the Tachistoscope Flash and Recall (game 3) and Flash Card
// (game 4) games: one engine class and one view for both, set up for the
// game by the common base.

#include "games/FlashGame.h"
#include "games/ui/FlashGameView.h"
#include "games/ui/GameBasePanel.h"

#include <memory>

namespace qor {

// What the two panels share: the engine, the view, the line telling the
// keys, and the keys 1 to 4, which press the answer buttons while they are
// up.
class FlashGamePanel : public GameBasePanel {
    Q_OBJECT
public:
    FlashGame& game() { return static_cast<FlashGame&>(engine()); }
    FlashGameView* view() const { return mGame3View; }

protected:
    FlashGamePanel(int gameNumber, GameSetup setup, const QString& hint, QWidget* parent, NotificationBus* bus);
    void updateView() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Parts {
        std::unique_ptr<FlashGame> game;
        FlashGameView* view;
    };
    static Parts makeParts(int gameNumber, GameSetup setup, NotificationBus* bus);
    FlashGamePanel(Parts parts, const QString& hint, QWidget* parent, NotificationBus* bus);

    FlashGameView* mGame3View;
};

class TachistoscopeGamePanel : public FlashGamePanel {
    Q_OBJECT
public:
    explicit TachistoscopeGamePanel(GameSetup setup, QWidget* parent = nullptr, NotificationBus* bus = nullptr);
};

class FlashCardGamePanel : public FlashGamePanel {
    Q_OBJECT
public:
    explicit FlashCardGamePanel(GameSetup setup, QWidget* parent = nullptr, NotificationBus* bus = nullptr);
};

} // namespace qor
