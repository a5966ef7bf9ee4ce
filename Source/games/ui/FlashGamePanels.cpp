#include "games/ui/FlashGamePanels.h"

namespace qor {

TachistoscopeGamePanel::Parts TachistoscopeGamePanel::makeParts(int gameNumber, GameSetup setup,
                                                                NotificationBus* bus)
{
    if (!setup.bus)
        setup.bus = bus;
    Parts parts;
    parts.measurer = std::make_unique<FlashViewMeasurer>();
    parts.game = std::make_unique<FlashGame>(gameNumber, std::move(setup), parts.measurer.get());
    parts.view = new FlashGameView(*parts.game);
    return parts;
}

TachistoscopeGamePanel::TachistoscopeGamePanel(Parts parts, QWidget* parent, NotificationBus* bus)
    : GameBasePanel(std::move(parts.game), parts.view, parent, bus), m_measurer(std::move(parts.measurer)),
      mGame3View(parts.view)
{
    if (game().getGameBaseNumber() == 4)
        setHint(tr("Space flashes the front of a card. Then click its answer, or type it and press Return."));
    else
        setHint(tr("Space flashes one of four texts. Then click the text you saw, or type it exactly and "
                   "press Return."));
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

FlashCardGamePanel::FlashCardGamePanel(GameSetup setup, QWidget* parent, NotificationBus* bus)
    : TachistoscopeGamePanel(4, std::move(setup), parent, bus)
{
}

} // namespace qor
