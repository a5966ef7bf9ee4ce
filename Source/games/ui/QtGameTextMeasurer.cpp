#include "games/ui/QtGameTextMeasurer.h"

#include "base/Encoding.h"
#include "games/ui/EyeSpanView.h"

#include <QFontMetricsF>

namespace qor {

double QtGameTextMeasurer::textWidth(std::string_view bytes)
{
    return QFontMetricsF(EyeSpanView::gameFont())
        .horizontalAdvance(QString::fromStdString(displayText(bytes)));
}

double QtGameTextMeasurer::textHeight(std::string_view)
{
    return QFontMetricsF(EyeSpanView::gameFont()).height();
}

} // namespace qor
