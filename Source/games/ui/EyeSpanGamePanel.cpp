/*
 * Builds the Eye-Span panels. A static factory makes the engine, and a view bound to it, before
 * the base panel is built. A private constructor hands both to GameBasePanel and keeps the view
 * pointer. Game number 1 is the plain panel and 2 the comp panel, and the number alone picks the
 * hint line.
 */
#include "games/ui/EyeSpanGamePanel.h"

namespace qor {

EyeSpanGamePanel::Parts EyeSpanGamePanel::makeParts(int gameNumber, GameSetup setup, NotificationBus* bus)
{
    // A bus already in the setup is kept; the panel's bus is used only when the setup has none.
    if (!setup.bus)
        setup.bus = bus;
    Parts parts;
    parts.game = std::make_unique<EyeSpanGame>(gameNumber, std::move(setup));
    parts.view = new EyeSpanView(*parts.game);
    return parts;
}

EyeSpanGamePanel::EyeSpanGamePanel(Parts parts, QWidget* parent, NotificationBus* bus)
    : GameBasePanel(std::move(parts.game), parts.view, parent, bus), mGame1View(parts.view)
{
    // Asked of the built engine, so it reflects the number passed through makeParts.
    if (game().getGameBaseNumber() == 2)
        setHint(tr("Space starts and stops. Right arrow: all the words belong together. "
                   "Left arrow: one word does not belong."));
    else
        setHint(tr("Space starts and stops. Right arrow: the words are all the same. "
                   "Left arrow: the words are different."));
}

EyeSpanGamePanel::EyeSpanGamePanel(int gameNumber, GameSetup setup, QWidget* parent, NotificationBus* bus)
    : EyeSpanGamePanel(makeParts(gameNumber, std::move(setup), bus), parent, bus)
{
}

EyeSpanGamePanel::EyeSpanGamePanel(GameSetup setup, QWidget* parent, NotificationBus* bus)
    : EyeSpanGamePanel(1, std::move(setup), parent, bus)
{
}

EyeSpanCompGamePanel::EyeSpanCompGamePanel(GameSetup setup, QWidget* parent, NotificationBus* bus)
    : EyeSpanGamePanel(2, std::move(setup), parent, bus)
{
}

} // namespace qor
