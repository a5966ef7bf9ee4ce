#pragma once
// The panels of the Tachistoscope Flash and Recall (game 3) and Flash Card
// (game 4) games over their engine and their shared view.

#include "games/FlashGame.h"
#include "games/ui/FlashGameView.h"
#include "games/ui/GameBasePanel.h"

#include <memory>

namespace qor {

class TachistoscopeGamePanel : public GameBasePanel {
    Q_OBJECT
public:
    explicit TachistoscopeGamePanel(GameSetup setup, QWidget* parent = nullptr,
                                    NotificationBus* bus = nullptr);
    FlashGame& game() { return static_cast<FlashGame&>(engine()); }
    FlashGameView* view() const { return mGame3View; }

protected:
    TachistoscopeGamePanel(int gameNumber, GameSetup setup, QWidget* parent, NotificationBus* bus);
    void updateView() override;
    // The keys 1 to 4 press the answer buttons while they are up.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Parts {
        std::unique_ptr<FlashGame> game;
        FlashGameView* view;
    };
    static Parts makeParts(int gameNumber, GameSetup setup, NotificationBus* bus);
    TachistoscopeGamePanel(Parts parts, QWidget* parent, NotificationBus* bus);

    FlashGameView* mGame3View;
};

class FlashCardGamePanel : public TachistoscopeGamePanel {
    Q_OBJECT
public:
    explicit FlashCardGamePanel(GameSetup setup, QWidget* parent = nullptr, NotificationBus* bus = nullptr);
};

} // namespace qor
