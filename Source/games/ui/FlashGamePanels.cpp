#include "games/ui/FlashGamePanels.h"

#include "games/ui/QtGameTextMeasurer.h"

#include <QKeyEvent>
#include <QPushButton>

namespace qor {

TachistoscopeGamePanel::Parts TachistoscopeGamePanel::makeParts(int gameNumber, GameSetup setup,
                                                                NotificationBus* bus)
{
    if (!setup.bus)
        setup.bus = bus;
    Parts parts;
    parts.game =
        std::make_unique<FlashGame>(gameNumber, std::move(setup), std::make_unique<QtGameTextMeasurer>());
    parts.view = new FlashGameView(*parts.game);
    return parts;
}

TachistoscopeGamePanel::TachistoscopeGamePanel(Parts parts, QWidget* parent, NotificationBus* bus)
    : GameBasePanel(std::move(parts.game), parts.view, parent, bus), mGame3View(parts.view)
{
    if (game().getGameBaseNumber() == 4)
        setHint(tr("Space flashes the front of a card. Then click its answer (or press 1 to 4), or type it "
                   "and press Return."));
    else
        setHint(tr("Space flashes one of four texts. Then click the text you saw (or press 1 to 4), or type "
                   "it exactly and press Return."));
}

TachistoscopeGamePanel::TachistoscopeGamePanel(int gameNumber, GameSetup setup, QWidget* parent,
                                               NotificationBus* bus)
    : TachistoscopeGamePanel(makeParts(gameNumber, std::move(setup), bus), parent, bus)
{
}

TachistoscopeGamePanel::TachistoscopeGamePanel(GameSetup setup, QWidget* parent, NotificationBus* bus)
    : TachistoscopeGamePanel(3, std::move(setup), parent, bus)
{
}

void TachistoscopeGamePanel::updateView()
{
    mGame3View->sync();
}

void TachistoscopeGamePanel::keyPressEvent(QKeyEvent* event)
{
    const int k = event->key() - Qt::Key_0;
    if (k >= 1 && k <= 4 && !event->isAutoRepeat() && game().board().question == FlashQuestion::Choices) {
        mGame3View->answerButton(k)->click();
        return;
    }
    GameBasePanel::keyPressEvent(event);
}

FlashCardGamePanel::FlashCardGamePanel(GameSetup setup, QWidget* parent, NotificationBus* bus)
    : TachistoscopeGamePanel(4, std::move(setup), parent, bus)
{
}

} // namespace qor
