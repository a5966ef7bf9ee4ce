/*
 * Paints the wizard's pictures with QPainter vector drawing instead of image files: each launcher
 * menu item's plain and lit picture, an edition banner, and the expert page's window.
 * paintNamedPicture maps a picture name from wizardMenuItems or wizardPictureName to the matching
 * painter. paintExpertPicture draws the window with its parts placed on the rectangles from
 * expertHotSpots, so each drawn control lies where its hot spot is. The small shape helpers draw
 * with whatever pen and brush the caller set, and several callers rely on the state a helper
 * leaves behind.
 */
#include "shell/ui/WizardArt.h"

#include "shell/QorVersion.h"
#include "shell/WizardModel.h"
#include "shell/WizardViewModel.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace qor::wizardart {

namespace {

// --- shared bits -----------------------------------------------------------------------------

QFont font(double pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is in pixels, so text scales with the picture's own coordinates. It is rounded and
    // held at 1 or more, since Qt takes no smaller pixel size; font(0.3) gets 1 pixel.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

QRectF centredSquare(const QRectF& r, double side)
{
    // Example: r = (0, 0, 100, 80) and side 80 give (10, 0, 80, 80). The side may exceed r.
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

void triangle(QPainter& p, const QRectF& r, Qt::ArrowType dir)
{
    QPolygonF poly;
    // The triangle fills r and points in dir. Every other arrow type, RightArrow included, takes
    // the default and points right.
    switch (dir) {
    case Qt::LeftArrow: poly << r.topRight() << QPointF(r.left(), r.center().y()) << r.bottomRight(); break;
    case Qt::UpArrow: poly << r.bottomLeft() << QPointF(r.center().x(), r.top()) << r.bottomRight(); break;
    case Qt::DownArrow: poly << r.topLeft() << QPointF(r.center().x(), r.bottom()) << r.topRight(); break;
    default: poly << r.topLeft() << QPointF(r.right(), r.center().y()) << r.bottomLeft(); break;
    }
    p.drawPolygon(poly);
}

void bolt(QPainter& p, const QRectF& r)
{
    QPolygonF poly;
    // Six points, each a fixed fraction of r, so the zigzag scales with any rectangle.
    poly << QPointF(r.left() + r.width() * 0.62, r.top()) << QPointF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.58)
         << QPointF(r.left() + r.width() * 0.48, r.top() + r.height() * 0.58) << QPointF(r.left() + r.width() * 0.36, r.bottom())
         << QPointF(r.left() + r.width() * 0.84, r.top() + r.height() * 0.38)
         << QPointF(r.left() + r.width() * 0.54, r.top() + r.height() * 0.38);
    p.drawPolygon(poly);
}

void ribbon(QPainter& p, const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.bottomRight());
    // The notch at the bottom centre rises 30% of the height: a bookmark ribbon.
    path.lineTo(r.center().x(), r.bottom() - r.height() * 0.3);
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.drawPath(path);
}

void circularArrow(QPainter& p, const QRectF& r, const QColor& c, double width)
{
    QPen pen(c, width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc
    // starts at 100 degrees, just left of the top, and sweeps 270 degrees to 10 degrees, leaving
    // the gap at the upper right.
    p.drawArc(r, 100 * 16, 270 * 16);
    // The head sits on the arc's top, a little left of centre, and points left, the way the arc
    // runs. The pen is left off and the brush set to c for whatever the caller draws next.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double s = r.width() * 0.34;
    const QPointF tip(r.center().x() - r.width() * 0.1, r.top());
    p.drawPolygon(QPolygonF({QPointF(tip.x() + s * 0.5, tip.y() - s * 0.5), QPointF(tip.x() - s * 0.4, tip.y()),
                             QPointF(tip.x() + s * 0.5, tip.y() + s * 0.5)}));
}

// --- the menu pictures -----------------------------------------------------------------------

enum class Kind { Test, Drill, Game };

Kind kindOf(int item)
{
    // Items 0 to 2 are tests, 3 and 4 drills, and 5 and up games; the kind picks the colour
    // family.
    return item <= 2 ? Kind::Test : item <= 4 ? Kind::Drill : Kind::Game;
}

QColor accent(Kind kind, bool lit)
{
    switch (kind) {
    case Kind::Test: return lit ? QColor(255, 208, 102) : QColor(214, 168, 82);
    case Kind::Drill: return lit ? QColor(126, 232, 160) : QColor(98, 186, 128);
    case Kind::Game: return lit ? QColor(206, 168, 255) : QColor(164, 132, 214);
    }
    // Reached only by a value outside the three kinds.
    return Qt::white;
}

void book(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(QPen(c.darker(150), 1.2));
    p.setBrush(QColor(250, 248, 240));
    QPainterPath left, right;
    const QPointF spineTop(r.center().x(), r.top() + r.height() * 0.12), spineBottom(r.center().x(), r.bottom());
    // The left page runs from the spine, which starts 12% down, out to the left edge and back with
    // curved top and bottom edges.
    left.moveTo(spineTop);
    left.quadTo(r.left() + r.width() * 0.25, r.top(), r.left(), r.top() + r.height() * 0.08);
    left.lineTo(r.left(), r.bottom() - r.height() * 0.08);
    left.quadTo(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.16, spineBottom.x(), spineBottom.y());
    left.closeSubpath();
    right = left;
    // The right page is the left one mirrored about the spine: shift the spine to x = 0, flip x,
    // then shift it back.
    right.translate(-r.center().x(), 0);
    right = QTransform::fromScale(-1, 1).map(right);
    right.translate(r.center().x(), 0);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(c.darker(120), 1));
    for (int i = 1; i <= 4; ++i) {
        // Four text lines on each page, at 34%, 50%, 66% and 82% of the height, kept 8% clear of
        // the edges and the spine.
        const double y = r.top() + r.height() * (0.18 + 0.16 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.08, y), QPointF(r.center().x() - r.width() * 0.08, y));
        p.drawLine(QPointF(r.center().x() + r.width() * 0.08, y), QPointF(r.right() - r.width() * 0.08, y));
    }
}

void clockFace(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(QPen(c.darker(170), 1.4));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(r);
    p.setPen(QPen(c.darker(200), 1.6, Qt::SolidLine, Qt::RoundCap));
    // One hand points to twelve and the other to three.
    p.drawLine(r.center(), QPointF(r.center().x(), r.top() + r.height() * 0.22));
    p.drawLine(r.center(), QPointF(r.right() - r.width() * 0.26, r.center().y()));
}

void wordBoxes(QPainter& p, const QRectF& r, int count, int odd, const QColor& c)
{
    const double gap = r.width() * 0.05;
    // Example: width 100 and count 4 give gap 5 and box width (100 − 15) / 4 = 21.25. The box at
    // index odd is drawn red with a white line; −1 marks none.
    const double w = (r.width() - gap * (count - 1)) / count;
    for (int i = 0; i < count; ++i) {
        const QRectF b(r.left() + i * (w + gap), r.top(), w, r.height());
        p.setPen(QPen(c.darker(150), 1));
        p.setBrush(i == odd ? QColor(238, 92, 92) : QColor(250, 248, 240));
        p.drawRoundedRect(b, 2, 2);
        p.setPen(QPen(i == odd ? QColor(255, 255, 255) : c.darker(170), 1.2));
        p.drawLine(QPointF(b.left() + w * 0.2, b.center().y()), QPointF(b.right() - w * 0.2, b.center().y()));
    }
}

void icon(QPainter& p, const QRectF& box, int item, bool lit)
{
    const QColor c = accent(kindOf(item), lit);
    const double s = std::min(box.width(), box.height());
    // Every position below is a fraction of s, the smaller side of box, inside a square centred on
    // box, so the picture keeps its shape in any cell. Items past 8 take the default drawing.
    const QRectF r = centredSquare(box, s);
    switch (item) {
    case 0: {  // self-paced test: a book and a clock
        book(p, QRectF(r.left(), r.top() + s * 0.12, s * 0.78, s * 0.62), c);
        clockFace(p, QRectF(r.left() + s * 0.58, r.top() + s * 0.5, s * 0.42, s * 0.42), c);
        break;
    }
    case 1: {  // forced-speed test: a book and a lightning bolt
        book(p, QRectF(r.left(), r.top() + s * 0.12, s * 0.78, s * 0.62), c);
        p.setPen(QPen(c.darker(160), 1));
        p.setBrush(c);
        bolt(p, QRectF(r.left() + s * 0.6, r.top() + s * 0.36, s * 0.36, s * 0.62));
        break;
    }
    case 2: {  // results: rising bars on an axis
        p.setPen(QPen(QColor(235, 238, 244), 1.6));
        p.drawLine(QPointF(r.left() + s * 0.08, r.top() + s * 0.08), QPointF(r.left() + s * 0.08, r.bottom() - s * 0.06));
        p.drawLine(QPointF(r.left() + s * 0.08, r.bottom() - s * 0.06), QPointF(r.right(), r.bottom() - s * 0.06));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double heights[] = {0.3, 0.45, 0.4, 0.62, 0.78};
        for (int i = 0; i < 5; ++i) {
            const double h = s * heights[i];
            // Bars start at 16% and step 17%: the fifth starts at 84% and, 12% wide, ends at 96%,
            // inside the square.
            p.drawRect(QRectF(r.left() + s * (0.16 + 0.17 * i), r.bottom() - s * 0.06 - h, s * 0.12, h));
        }
        break;
    }
    case 3: {  // warm-up: an eye looking left and right
        const QRectF eye(r.left() + s * 0.12, r.top() + s * 0.28, s * 0.76, s * 0.44);
        QPainterPath lid;
        lid.moveTo(eye.left(), eye.center().y());
        lid.quadTo(eye.center().x(), eye.top() - eye.height() * 0.5, eye.right(), eye.center().y());
        lid.quadTo(eye.center().x(), eye.bottom() + eye.height() * 0.5, eye.left(), eye.center().y());
        p.setPen(QPen(c.darker(150), 1.2));
        p.setBrush(QColor(250, 250, 252));
        p.drawPath(lid);
        p.setBrush(c);
        p.drawEllipse(centredSquare(eye, eye.height() * 0.8));
        p.setBrush(QColor(30, 30, 36));
        p.drawEllipse(centredSquare(eye, eye.height() * 0.34));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 238, 244));
        triangle(p, QRectF(r.left(), r.top() + s * 0.8, s * 0.14, s * 0.16), Qt::LeftArrow);
        triangle(p, QRectF(r.right() - s * 0.14, r.top() + s * 0.8, s * 0.14, s * 0.16), Qt::RightArrow);
        p.drawRect(QRectF(r.left() + s * 0.14, r.top() + s * 0.865, s * 0.72, s * 0.03));
        break;
    }
    case 4: {  // drill: lines of text paced by an arrow
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 248, 240));
        p.drawRoundedRect(QRectF(r.left() + s * 0.08, r.top() + s * 0.08, s * 0.84, s * 0.84), 3, 3);
        p.setBrush(QColor(150, 156, 168));
        for (int i = 0; i < 5; ++i)
            p.drawRect(QRectF(r.left() + s * 0.16, r.top() + s * (0.18 + 0.14 * i), s * (i == 4 ? 0.42 : 0.68), s * 0.05));
        p.setBrush(c);
        // An accent bar over the third line with an arrow at its end marks the line being paced.
        p.drawRect(QRectF(r.left() + s * 0.16, r.top() + s * 0.44, s * 0.5, s * 0.07));
        triangle(p, QRectF(r.left() + s * 0.64, r.top() + s * 0.4, s * 0.14, s * 0.15), Qt::RightArrow);
        break;
    }
    case 5:  // Eye-Span: four words and the span above them
        wordBoxes(p, QRectF(r.left(), r.top() + s * 0.44, s, s * 0.24), 4, -1, c);
        p.setPen(QPen(c, 2));
        p.drawLine(QPointF(r.left() + s * 0.04, r.top() + s * 0.3), QPointF(r.right() - s * 0.04, r.top() + s * 0.3));
        p.drawLine(QPointF(r.left() + s * 0.04, r.top() + s * 0.22), QPointF(r.left() + s * 0.04, r.top() + s * 0.38));
        p.drawLine(QPointF(r.right() - s * 0.04, r.top() + s * 0.22), QPointF(r.right() - s * 0.04, r.top() + s * 0.38));
        break;
    case 6:  // Eye-Span Comprehension: five words, one that does not belong
        wordBoxes(p, QRectF(r.left(), r.top() + s * 0.38, s, s * 0.24), 5, 2, c);
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(r.left() + s * 0.34, r.top() + s * 0.26, s * 0.32, s * 0.48));
        break;
    case 7: {  // Tachistoscope: a flash
        QPolygonF star;
        // Sixteen points, 22.5 degrees apart, alternating between 0.48s and 0.22s from the centre,
        // make an eight-pointed star.
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            const double rad = (i % 2 ? 0.22 : 0.48) * s;
            star << QPointF(r.center().x() + rad * std::cos(a), r.center().y() + rad * std::sin(a));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(star);
        p.setBrush(QColor(250, 248, 240));
        // A square of 0.34s widened by 0.08s on each side and lowered by 0.06s at top and bottom:
        // a card 0.5s wide and 0.22s tall at the flash's centre.
        p.drawRoundedRect(centredSquare(r, s * 0.34).adjusted(-s * 0.08, s * 0.06, s * 0.08, -s * 0.06), 2, 2);
        break;
    }
    case 8: {  // Search/Scan: a magnifying glass over lines
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 156, 168));
        for (int i = 0; i < 5; ++i)
            p.drawRect(QRectF(r.left() + s * 0.04, r.top() + s * (0.12 + 0.16 * i), s * 0.86, s * 0.05));
        const QRectF lens(r.left() + s * 0.22, r.top() + s * 0.16, s * 0.46, s * 0.46);
        p.setBrush(QColor(255, 255, 255, 150));
        // Pen widths scale with s, so the glass's rim and handle keep their weight at any size.
        p.setPen(QPen(c, s * 0.07));
        p.drawEllipse(lens);
        p.setPen(QPen(c, s * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(lens.right() - s * 0.06, lens.bottom() - s * 0.06), QPointF(r.right() - s * 0.06, r.bottom() - s * 0.06));
        break;
    }
    default: {  // Flash Card: two cards
        p.setPen(QPen(c.darker(150), 1.2));
        p.setBrush(c);
        // save/restore confine the translate and rotations to this item. The first card is turned
        // −10 degrees and the second −10 + 18 = 8 degrees, both in coordinates about the square's
        // centre.
        p.save();
        p.translate(r.center());
        p.rotate(-10);
        p.drawRoundedRect(QRectF(-s * 0.4, -s * 0.3, s * 0.62, s * 0.46), 4, 4);
        p.rotate(18);
        p.setBrush(QColor(250, 248, 240));
        p.drawRoundedRect(QRectF(-s * 0.2, -s * 0.16, s * 0.62, s * 0.46), 4, 4);
        p.setPen(QPen(c.darker(170), 1.6));
        p.setFont(font(s * 0.2, true));
        p.drawText(QRectF(-s * 0.2, -s * 0.16, s * 0.62, s * 0.46), Qt::AlignCenter, QStringLiteral("A?"));
        p.restore();
        break;
    }
    }
}

void paintMenuPicture(QPainter& p, const QRectF& r, int item, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The 1.5 inset keeps the frame's pen, up to 2.5 wide when lit, inside r. Lit pictures differ
    // only in colours and border weight.
    const QRectF frame = r.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
    fill.setColorAt(0, lit ? QColor(70, 130, 208) : QColor(62, 72, 90));
    fill.setColorAt(1, lit ? QColor(38, 84, 156) : QColor(40, 47, 60));
    p.setPen(QPen(lit ? QColor(178, 220, 255) : QColor(88, 100, 122), lit ? 2.5 : 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(frame, 10, 10);

    const QRectF caption(frame.left() + 4, frame.bottom() - frame.height() * 0.3, frame.width() - 8,
                         frame.height() * 0.28);
    // Example: r of 100 x 80 gives a frame of 97 x 77 from 1.5. The caption starts at 78.5 − 23.1
    // = 55.4, and the art spans from 9.5 with a height of 55.4 − 1.5 − 10 = 43.9 and a width of
    // 77, so icon works with s = 43.9.
    const QRectF art(frame.left() + 10, frame.top() + 8, frame.width() - 20, caption.top() - frame.top() - 10);
    icon(p, art, item, lit);

    p.setPen(lit ? QColor(255, 255, 255) : QColor(204, 212, 224));
    // For that frame the caption font is min(12, 8.47), rounded to 8 pixels.
    p.setFont(font(std::min(12.0, frame.height() * 0.11), true));
    p.drawText(caption, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(wizardMenuItems()[static_cast<size_t>(item)].caption));
    // The key that starts it.
    p.setFont(font(10, true));
    p.setPen(lit ? QColor(255, 255, 255) : QColor(150, 160, 178));
    // With ten items, items 0 to 8 show 1 to 9, and item 9 shows 0.
    p.drawText(QRectF(frame.left() + 6, frame.top() + 4, 14, 14), Qt::AlignCenter,
               QString::number((item + 1) % kWizardMenuItemCount));
    p.restore();
}

// --- the edition's picture -----------------------------------------------------------------

void paintEditionPicture(QPainter& p, const QRectF& r, int edition)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    // Editions 2, 3 and 4 have their own tints; any other edition, 1 included, takes the last.
    const QColor tint = edition == 2 ? QColor(42, 112, 96) : edition == 3 ? QColor(48, 82, 150)
                      : edition == 4 ? QColor(120, 60, 120) : QColor(150, 96, 40);
    sky.setColorAt(0, tint.lighter(130));
    sky.setColorAt(1, tint.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(r, 8, 8);
    // An eye over an open page: reading at a glance.
    const double s = std::min(r.height() * 0.8, r.width() * 0.3);
    const QRectF mark(r.left() + r.height() * 0.12, r.center().y() - s / 2, s, s);
    book(p, QRectF(mark.left(), mark.top() + s * 0.45, s, s * 0.5), QColor(220, 220, 210));
    const QRectF eye(mark.left() + s * 0.1, mark.top() + s * 0.02, s * 0.8, s * 0.42);
    QPainterPath lid;
    lid.moveTo(eye.left(), eye.center().y());
    lid.quadTo(eye.center().x(), eye.top() - eye.height() * 0.45, eye.right(), eye.center().y());
    lid.quadTo(eye.center().x(), eye.bottom() + eye.height() * 0.45, eye.left(), eye.center().y());
    p.setBrush(QColor(252, 252, 255));
    p.setPen(QPen(QColor(20, 24, 30), 1.2));
    p.drawPath(lid);
    p.setBrush(tint.lighter(150));
    p.drawEllipse(centredSquare(eye, eye.height() * 0.78));
    p.setBrush(QColor(20, 24, 30));
    p.drawEllipse(centredSquare(eye, eye.height() * 0.32));

    // The text column starts a little right of the mark and runs to 0.2 of the height short of the
    // right edge.
    const QRectF words(mark.right() + r.height() * 0.15, r.top(), r.right() - mark.right() - r.height() * 0.2, r.height());
    p.setPen(QColor(255, 255, 255));
    p.setFont(font(r.height() * 0.34, true));
    // The title's baseline sits above the lower 42% of the banner, and the edition line starts 60%
    // down, below it.
    p.drawText(words.adjusted(0, 0, 0, -r.height() * 0.42), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Quorlinth"));
    p.setPen(QColor(236, 240, 248));
    p.setFont(font(r.height() * 0.17));
    QString edition_ = QString::fromStdString(QorVersion::displayName(edition));
    // Drops the ten-character name prefix, so the edition line does not repeat the title drawn
    // above it.
    if (edition_.startsWith(QStringLiteral("Quorlinth ")))
        edition_ = edition_.mid(10);
    p.drawText(words.adjusted(0, r.height() * 0.6, 0, 0), Qt::AlignLeft | Qt::AlignTop, edition_);
    p.restore();
}

// --- the expert page's picture ---------------------------------------------------------------

const QColor kStrip(40, 40, 44);
const QColor kPanelLine(22, 22, 24);
const QColor kGlyph(226, 226, 232);
const QColor kLabel(160, 160, 168);
const QColor kReadOut(236, 236, 240);

// Hot spot i as a QRectF; i must be inside expertHotSpots.
QRectF spot(int i)
{
    const Rect& r = expertHotSpots()[static_cast<size_t>(i)];
    return QRectF(r.x, r.y, r.width, r.height);
}

void stripButton(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(86, 86, 94), 0.8));
    p.setBrush(QColor(62, 62, 68));
    // The 0.5 inset keeps the 0.8 pen inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    // The pen is left off and the brush set to the glyph colour, so the shapes the caller draws
    // next fill as glyphs.
    p.setPen(Qt::NoPen);
    p.setBrush(kGlyph);
}

void caption(QPainter& p, const QRectF& r, const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setPen(kLabel);
    p.setFont(font(5.5, true));
    // TextDontClip lets a caption run past its rectangle, as some are narrower than their text.
    p.drawText(r, align | Qt::TextDontClip, text);
}

void readOutBox(QPainter& p, const QRectF& r, const QString& value, double size = 7)
{
    p.setPen(QPen(QColor(200, 200, 204), 0.8));
    p.setBrush(Qt::black);
    p.drawRect(r);
    p.setPen(kReadOut);
    p.setFont(font(size, true));
    // Right-aligned, 2 pixels in from the right edge.
    p.drawText(r.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, value);
}

// A figure of the middle panel: its name on the left, its box on the right.
void figure(QPainter& p, const QRectF& r, const QString& name, const QString& value)
{
    // The name takes the left 60% and the box the right 38%, leaving a 2% gap; the box is inset 1
    // pixel at top and bottom.
    caption(p, QRectF(r.left(), r.top(), r.width() * 0.6, r.height()), name);
    readOutBox(p, QRectF(r.left() + r.width() * 0.62, r.top() + 1, r.width() * 0.38, r.height() - 2), value);
}

// A button of the right panel: its glyph over its name.
void labelledButton(QPainter& p, const QRectF& r, int i, const QString& name)
{
    stripButton(p, r);
    // The glyph is a square 38% of the button's height, centred in the upper half from 2 pixels
    // down; the name fills the band from 55% to 95% of the height.
    const QRectF g = centredSquare(QRectF(r.left(), r.top() + 2, r.width(), r.height() * 0.5), r.height() * 0.38);
    const double h = g.height();
    switch (i) {
    case 29: circularArrow(p, g, kGlyph, 1.2); break;  // burst repeat
    case 30:  // burst forward
        triangle(p, QRectF(g.left(), g.top(), h * 0.42, h), Qt::RightArrow);
        triangle(p, QRectF(g.left() + h * 0.4, g.top(), h * 0.42, h), Qt::RightArrow);
        p.drawRect(QRectF(g.left() + h * 0.84, g.top(), h * 0.14, h));
        break;
    default: {  // step back, step
        p.setPen(QPen(kGlyph, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Hot spot 27 gets a chevron pointing left, any other one pointing right: x0 and x1 are
        // mirrored about the glyph's middle.
        const bool back = i == 27;
        const double x0 = back ? g.left() + h * 0.65 : g.left() + h * 0.35;
        const double x1 = back ? g.left() + h * 0.3 : g.left() + h * 0.7;
        p.drawPolyline(QPolygonF({QPointF(x0, g.top()), QPointF(x1, g.center().y()), QPointF(x0, g.bottom())}));
        break;
    }
    }
    p.setPen(kGlyph);
    p.setFont(font(5));
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.55, r.width(), r.height() * 0.4), Qt::AlignCenter, name);
}

void paintStripGlyph(QPainter& p, const QRectF& button, int i)
{
    stripButton(p, button);
    // The glyph square is 60% of the button's smaller side. half(from, width) gives a full-height
    // column of it, at fractions of that side.
    const QRectF g = centredSquare(button, std::min(button.width(), button.height()) * 0.6);
    const double h = g.height();
    auto half = [&](double from, double width) { return QRectF(g.left() + h * from, g.top(), h * width, h); };
    switch (i) {
    // The playback buttons and the read timer's buttons share glyphs.
    case 8:   // play
    case 31:  // start manual run
        triangle(p, half(0.12, 0.8), Qt::RightArrow);
        break;
    case 9:   // stop
    case 32:  // stop manual run
        p.drawRect(g.adjusted(h * 0.1, h * 0.1, -h * 0.1, -h * 0.1));
        break;
    case 10:  // page back
    case 11:  // page forward
        // Two half-width triangles side by side make a double arrow.
        for (double from : {0.0, 0.5})
            triangle(p, half(from, 0.5), i == 10 ? Qt::LeftArrow : Qt::RightArrow);
        break;
    case 12:  // word back
        p.drawRect(half(0.05, 0.16));
        triangle(p, half(0.3, 0.65), Qt::LeftArrow);
        break;
    case 13:  // word forward
        triangle(p, half(0.05, 0.65), Qt::RightArrow);
        p.drawRect(half(0.79, 0.16));
        break;
    case 14:  // set bookmark
        ribbon(p, half(0.1, 0.5));
        p.drawRect(QRectF(g.left() + h * 0.62, g.top() + h * 0.1, h * 0.36, h * 0.12));
        break;
    case 15:  // go to bookmark
        ribbon(p, half(0.02, 0.46));
        triangle(p, QRectF(g.left() + h * 0.58, g.top() + h * 0.2, h * 0.4, h * 0.5), Qt::RightArrow);
        break;
    case 33:  // reset timer
        circularArrow(p, g, kGlyph, 1.0);
        break;
    // Other indices get the bare button.
    default: break;
    }
}

void paintExpertWindow(QPainter& p)
{
    // The picture uses fixed coordinates. The strips take their left edge and width from the
    // margins hot spot, and the other parts from their own spots; shapes drawn later cover earlier
    // ones.
    const QRectF margins = spot(4);
    const QRectF window(22, 4, 390, 314);
    // The frame, its title and menu bars, and the caption under them.
    p.setPen(QPen(QColor(120, 124, 132), 1));
    p.setBrush(QColor(236, 236, 238));
    p.drawRoundedRect(window, 4, 4);
    // The gradient covers the title bar's 10 pixels.
    QLinearGradient title(window.topLeft(), QPointF(window.left(), window.top() + 10));
    title.setColorAt(0, QColor(250, 250, 252));
    title.setColorAt(1, QColor(210, 212, 218));
    p.setBrush(title);
    p.drawRoundedRect(QRectF(window.left(), window.top(), window.width(), 10), 4, 4);
    p.setPen(QColor(60, 60, 66));
    p.setFont(font(5.5, true));
    p.drawText(QRectF(window.left(), window.top(), window.width(), 10), Qt::AlignCenter,
               QStringLiteral("Quorlinth (User - Ann)"));
    p.setFont(font(5.5));
    p.drawText(QRectF(window.left() + 6, window.top() + 10, 200, 8), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("File   Options   Train   Readers   Content   Help"));
    p.setPen(QColor(30, 30, 36));
    p.setFont(font(6.5));
    // Hot spot 0 is the caption line; the text is not clipped to its narrow rectangle.
    p.drawText(spot(0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, QStringLiteral("File: example.txt (592 Words)"));

    // The sentence search and the two strip buttons.
    p.setPen(QPen(QColor(150, 152, 160), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(spot(1), 2, 2);
    p.setPen(QColor(150, 150, 156));
    p.setFont(font(5.5));
    p.drawText(spot(1).adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Find a sentence"));
    // Hot spots 2 and 3, beside the search field, each get a button with an upward arrow 4.5
    // pixels square.
    for (int i : {2, 3}) {
        stripButton(p, spot(i));
        triangle(p, centredSquare(spot(i), 4.5), Qt::UpArrow);
    }

    // The margins with their two handles, and the reading area.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 228, 232));
    p.drawRect(margins);
    p.setBrush(QColor(110, 110, 116));
    // Two handles, 18% in from each end of the margins.
    for (double x : {margins.left() + margins.width() * 0.18, margins.right() - margins.width() * 0.18})
        triangle(p, QRectF(x - 3, margins.top() + 1, 6, 5), Qt::DownArrow);
    const QRectF area = spot(5);
    p.setBrush(Qt::black);
    p.drawRect(area);
    p.setPen(QColor(255, 236, 40));
    p.setFont(font(20));
    p.drawText(area, Qt::AlignCenter, QStringLiteral("Welcome"));

    // The position strip.
    const QRectF slider(margins.left(), 146, margins.width() + 2, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kStrip);
    p.drawRect(slider);
    const QRectF track = spot(6);
    // The knob sits 34% along the track, matching the 34% read-out. The track is dark left of the
    // knob and light right of it.
    const double knob = track.left() + track.width() * 0.34;
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(track.left(), track.center().y()), QPointF(knob, track.center().y()));
    p.setPen(QPen(QColor(200, 200, 204), 1.5));
    p.drawLine(QPointF(knob, track.center().y()), QPointF(track.right(), track.center().y()));
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(QColor(236, 236, 240));
    p.drawRoundedRect(QRectF(knob - 2, track.top(), 4, track.height()), 1, 1);
    readOutBox(p, spot(7), QStringLiteral("34%"), 6);
    // Hot spots 8 to 15 take their glyphs by index in paintStripGlyph.
    for (int i = 8; i <= 15; ++i)
        paintStripGlyph(p, spot(i), i);

    // The speed and statistics strip, in its three panels.
    const QRectF control(margins.left(), 164, margins.width() + 2, 148);
    p.setPen(Qt::NoPen);
    p.setBrush(kStrip);
    p.drawRect(control);
    p.setPen(QPen(kPanelLine, 1.5));
    // Vertical lines at x = 121 and 192 split the strip into three panels. The horizontal lines at
    // 202 and 228 divide the middle and right panels.
    p.drawLine(QPointF(121, control.top()), QPointF(121, control.bottom()));
    p.drawLine(QPointF(192, control.top()), QPointF(192, control.bottom()));
    p.drawLine(QPointF(121, 202), QPointF(192, 202));
    p.drawLine(QPointF(192, 228), QPointF(control.right(), 228));

    // Left: the target speed, fine tune, the speed bar, its limits, the slider.
    caption(p, QRectF(36, 168, 32, 8), QStringLiteral("TARGET"));
    p.setPen(QColor(255, 196, 70));
    p.setFont(font(8, true));
    p.drawText(QRectF(36, 176, 32, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("WPM"));
    readOutBox(p, spot(16), QStringLiteral("250"), 11);
    p.setPen(QPen(QColor(120, 120, 126), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(spot(20), 5, 5);
    caption(p, spot(20), QStringLiteral("FINE TUNE"), Qt::AlignCenter);
    const QRectF bar = spot(18);
    for (int s = 0; s < 20; ++s) {
        const double w = bar.width() / 20;
        // Twenty bars rising from 25% of the height (s = 0) to 100% (s = 19); the first two are
        // lit green.
        const double h = bar.height() * (0.25 + 0.75 * s / 19.0);
        p.setPen(Qt::NoPen);
        p.setBrush(s < 2 ? QColor(80, 210, 90) : QColor(70, 70, 76));
        p.drawRect(QRectF(bar.left() + s * w + 0.4, bar.bottom() - h, w - 0.8, h));
    }
    p.setPen(QColor(210, 210, 216));
    p.setFont(font(5.5, true));
    // Both limits are drawn in the one hot spot, one at each end.
    p.drawText(spot(19), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("100"));
    p.drawText(spot(19), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("2000"));
    caption(p, QRectF(36, 262, 80, 8), QStringLiteral("SPEED"), Qt::AlignCenter);
    p.setPen(QPen(QColor(200, 200, 204), 1));
    p.drawLine(QPointF(50, 280), QPointF(102, 280));
    p.setBrush(QColor(236, 236, 240));
    p.drawRoundedRect(QRectF(60, 276, 4, 8), 1, 1);
    // Two small buttons at x = 38 and 106, each with a horizontal bar. The vertical stroke at x =
    // 110 crosses the right-hand bar, turning it into a plus.
    for (double x : {38.0, 106.0}) {
        stripButton(p, QRectF(x, 275, 10, 10));
        p.drawRect(QRectF(x + 2.5, 279.5, 5, 1));
    }
    p.drawRect(QRectF(110, 277.5, 1, 5));

    // Middle: the read timer with its buttons, the figures, reset average.
    caption(p, QRectF(124, 166, 64, 6), QStringLiteral("READ TIMER"));
    readOutBox(p, QRectF(124, 178, 32, 12), QStringLiteral("12:45"), 7);
    // Hot spots 31 to 33 are the read timer's buttons: start, stop and reset.
    for (int i : {31, 32, 33})
        paintStripGlyph(p, spot(i), i);
    figure(p, spot(22), QStringLiteral("LAST WPM"), QStringLiteral("312"));
    figure(p, spot(23), QStringLiteral("x 250 WPM"), QStringLiteral("1.2"));
    figure(p, spot(24), QStringLiteral("AVERAGE"), QStringLiteral("298"));
    figure(p, spot(25), QStringLiteral("TIME LEFT"), QStringLiteral("02:22"));
    stripButton(p, spot(34));
    // A small circular arrow at the left of hot spot 34; its label starts 12 pixels in, clear of
    // the arrow.
    circularArrow(p, QRectF(spot(34).left() + 4, spot(34).top() + 3, 6, 6), kGlyph, 0.9);
    p.setPen(kGlyph);
    p.setFont(font(5.5));
    p.drawText(spot(34).adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Reset average"));

    // Right: bursts and steps, the launcher and the running light.
    labelledButton(p, spot(29), 29, QStringLiteral("Repeat burst"));
    labelledButton(p, spot(30), 30, QStringLiteral("Next burst"));
    labelledButton(p, spot(27), 27, QStringLiteral("Step back"));
    labelledButton(p, spot(28), 28, QStringLiteral("Step"));
    const QRectF launcher = spot(35);
    stripButton(p, launcher);
    const double cell = 3.2;
    // A 3 x 3 grid of dots 2.2 across and 3.2 apart, centred across the launcher button and
    // starting 3 pixels from its top.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            p.drawEllipse(QRectF(launcher.center().x() - 1.5 * cell + x * cell + 0.5, launcher.top() + 3 + y * cell, 2.2, 2.2));
    p.setPen(kGlyph);
    p.setFont(font(4.5));
    p.drawText(QRectF(launcher.left(), launcher.bottom() - 6, launcher.width(), 5), Qt::AlignCenter, QStringLiteral("Launcher"));
    p.setPen(QPen(QColor(120, 120, 126), 0.8));
    p.setBrush(QColor(58, 58, 62));
    // Hot spot 21 gets a bolt in the panel's line and fill colours.
    bolt(p, spot(21));
}

}  // namespace

bool paintNamedPicture(QPainter& p, const QRectF& r, const QString& name)
{
    // The first match wins. A name equal to an item's hilitePicture paints that item lit; its
    // picture name paints it plain. Then the four edition pictures are tried. False means no
    // painter knows the name, and nothing has been drawn.
    const std::string n = name.toStdString();
    for (int i = 0; i < kWizardMenuItemCount; ++i) {
        const WizardMenuItem& item = wizardMenuItems()[static_cast<size_t>(i)];
        if (n == item.picture || n == item.hilitePicture) {
            paintMenuPicture(p, r, i, n == item.hilitePicture);
            return true;
        }
    }
    for (int edition = 1; edition <= 4; ++edition)
        if (n == wizardPictureName(edition)) {
            paintEditionPicture(p, r, edition);
            return true;
        }
    return false;
}

void paintExpertPicture(QPainter& p)
{
    // save/restore keep the antialiasing and every pen, brush and font set while drawing from
    // reaching the caller's painter. The picture is drawn in its own coordinates, and any scaling
    // is the caller's.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    paintExpertWindow(p);
    p.restore();
}

}  // namespace qor::wizardart
