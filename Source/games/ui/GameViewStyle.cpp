/*
 * Supplies the games' look: a bold 16-point sans-serif font, a white or black background and black
 * or yellow ink chosen by scheme, and text decoded for display.
 */
#include "games/ui/GameViewStyle.h"

#include "base/Encoding.h"

namespace qor::gameview {

QFont font()
{
    QFont f("Helvetica");
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    f.setPointSize(16);
    return f;
}

QColor background(int colors)
{
    return colors == 1 ? QColor(Qt::white) : QColor(Qt::black);
}

QColor ink(int colors)
{
    return colors == 1 ? QColor(Qt::black) : QColor(255, 255, 0);
}

QString shown(std::string_view bytes)
{
    return QString::fromStdString(displayText(bytes));
}

} // namespace qor::gameview
