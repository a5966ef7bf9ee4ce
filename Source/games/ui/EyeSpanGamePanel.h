/*
 * The public constructor fixes game 1, and the comp subclass passes 2 through the protected
 * constructor. Both go through makeParts, so the engine and its view exist before the base is
 * constructed.
 */
#pragma once
// The panels of the two Eye-Span games over their engine and view.

#include "games/EyeSpanGame.h"
#include "games/ui/EyeSpanView.h"
#include "games/ui/GameBasePanel.h"

namespace qor {

class EyeSpanGamePanel : public GameBasePanel {
    Q_OBJECT
public:
    explicit EyeSpanGamePanel(GameSetup setup, QWidget* parent = nullptr, NotificationBus* bus = nullptr);
    // The downcast holds because makeParts only ever creates an EyeSpanGame.
    EyeSpanGame& game() { return static_cast<EyeSpanGame&>(engine()); }
    EyeSpanView* view() const { return mGame1View; }

protected:
    EyeSpanGamePanel(int gameNumber, GameSetup setup, QWidget* parent, NotificationBus* bus);

private:
    // Moves the new engine into GameBasePanel, which takes ownership of it; the same view pointer
    // is also kept in mGame1View.
    struct Parts {
        std::unique_ptr<EyeSpanGame> game;
        EyeSpanView* view;
    };
    static Parts makeParts(int gameNumber, GameSetup setup, NotificationBus* bus);
    EyeSpanGamePanel(Parts parts, QWidget* parent, NotificationBus* bus);

    EyeSpanView* mGame1View;
};

class EyeSpanCompGamePanel : public EyeSpanGamePanel {
    Q_OBJECT
public:
    explicit EyeSpanCompGamePanel(GameSetup setup, QWidget* parent = nullptr, NotificationBus* bus = nullptr);
};

} // namespace qor
