#pragma once
// The launcher's pictures, all drawn here with QPainter: the ten menu
// pictures in their normal and lit forms (named as the menu page names
// them, "comp_self_lo.png" to "flash_card_hi.png"), the edition's picture
// ("qhm_wizard.png" to "qcm_wizard.png"), and the expert page's picture of
// the reading window, laid out on the expert page's hot spots.

#include <QRectF>
#include <QString>

class QPainter;

namespace qor::wizardart {

// Draws a named picture into `r`; false (nothing drawn) for a name it
// does not know.
bool paintNamedPicture(QPainter& p, const QRectF& r, const QString& name);

// The reading window as the expert page shows it, at the size of the hot
// spots' picture (kExpertPictureWidth x kExpertPictureHeight points).
void paintExpertPicture(QPainter& p);

}  // namespace qor::wizardart
