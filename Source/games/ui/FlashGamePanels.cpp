/*
 * Builds the panels of games 3 and 4 on one FlashGame engine, with a Qt text measurer, and one
 * FlashGameView. The factory makes both before the base is constructed, and each subclass supplies
 * only its number and hint. updateView brings the view up to the board, and the keys 1 to 4 stand
 * in for the answer buttons.
 */
#include "games/ui/FlashGamePanels.h"

#include "games/ui/QtGameTextMeasurer.h"

#include <QKeyEvent>
#include <QPushButton>

namespace qor {

FlashGamePanel::Parts FlashGamePanel::makeParts(int gameNumber, GameSetup setup, NotificationBus* bus)
{
    if (!setup.bus)
        setup.bus = bus;
    Parts parts;
    parts.game =
        std::make_unique<FlashGame>(gameNumber, std::move(setup), std::make_unique<QtGameTextMeasurer>());
    parts.view = new FlashGameView(*parts.game);
    return parts;
}

FlashGamePanel::FlashGamePanel(Parts parts, const QString& hint, QWidget* parent, NotificationBus* bus)
    : GameBasePanel(std::move(parts.game), parts.view, parent, bus), mGame3View(parts.view)
{
    setHint(hint);
}

FlashGamePanel::FlashGamePanel(int gameNumber, GameSetup setup, const QString& hint, QWidget* parent,
                               NotificationBus* bus)
    : FlashGamePanel(makeParts(gameNumber, std::move(setup), bus), hint, parent, bus)
{
}

void FlashGamePanel::updateView()
{
    mGame3View->sync();
}

void FlashGamePanel::keyPressEvent(QKeyEvent* event)
{
    // Digit key codes are consecutive, so Qt::Key_3 gives k = 3; any other key falls outside 1..4.
    const int k = event->key() - Qt::Key_0;
    // Auto-repeat is ignored so a held key answers once; outside a Choices question a digit goes
    // on to the base handler.
    if (k >= 1 && k <= 4 && !event->isAutoRepeat() && game().board().question == FlashQuestion::Choices) {
        // A click takes the same path as the mouse, so the answer sent is the board's choice, not
        // the escaped title.
        mGame3View->answerButton(k)->click();
        return;
    }
    GameBasePanel::keyPressEvent(event);
}

TachistoscopeGamePanel::TachistoscopeGamePanel(GameSetup setup, QWidget* parent, NotificationBus* bus)
    : FlashGamePanel(3, std::move(setup),
                     tr("Space flashes one of four texts. Then click the text you saw (or press 1 to 4), or "
                        "type it exactly and press Return."),
                     parent, bus)
{
}

FlashCardGamePanel::FlashCardGamePanel(GameSetup setup, QWidget* parent, NotificationBus* bus)
    : FlashGamePanel(4, std::move(setup),
                     tr("Space flashes the front of a card. Then click its answer (or press 1 to 4), or type "
                        "it and press Return."),
                     parent, bus)
{
}

} // namespace qor
