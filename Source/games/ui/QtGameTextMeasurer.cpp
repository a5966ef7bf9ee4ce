/*
 * Measures game text with Qt font metrics in the games' font; widths use the decoded text, while
 * heights ignore the text entirely.
 */
#include "games/ui/QtGameTextMeasurer.h"

#include "games/ui/GameViewStyle.h"

#include <QFontMetricsF>

namespace qor {

double QtGameTextMeasurer::textWidth(std::string_view bytes)
{
    return QFontMetricsF(gameview::font()).horizontalAdvance(gameview::shown(bytes));
}

double QtGameTextMeasurer::textHeight(std::string_view)
{
    return QFontMetricsF(gameview::font()).height();
}

} // namespace qor
