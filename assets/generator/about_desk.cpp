/*
 * Paints a 500 x 375 still life of a desk and returns it as an image. DrawAboutDesk owns the one
 * painter and lends it to a helper for each object, working from back to front: nothing tests
 * depth, so the order of the calls decides what hides what. The helpers work in picture units
 * while the painter carries a scale of two underneath. Clips and transforms are saved and
 * restored, but pens and brushes can carry over from one helper to the next.
 */
#include "paint_util.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace tessivar::assets::generator {
namespace {

constexpr int kWidth = 500, kHeight = 375;
constexpr double kTableBack = 236;   // where the table meets the wall
constexpr double kTableFront = 344;  // the table's front edge, where the cover hangs down

void PaintWall(QPainter& p) {
    QLinearGradient light(0, 0, kWidth, kTableBack);
    light.setColorAt(0, QColor(214, 202, 178));
    light.setColorAt(0.6, QColor(236, 228, 208));
    light.setColorAt(1, QColor(224, 214, 192));
    p.fillRect(QRectF(0, 0, kWidth, kTableBack + 2), light);
    // Faint wallpaper stripes.
    for (int x = 0; x < kWidth; x += 14) p.fillRect(QRectF(x, 0, 5, kTableBack), QColor(255, 255, 255, 14));
}

// A soft shadow cast on the wall: layered rounded rectangles growing outward.
void PaintWallShadow(QPainter& p, const QRectF& r, double spread, int alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    const int layers = 10;
    // Each layer gets a tenth of the alpha, by integer division, and the layers pile up where they
    // overlap. With alpha 90 each has 9: the outer rim shows one layer, while under the rectangle
    // all ten build up to about 77 of 255. An alpha below 10 would round to nothing.
    for (int i = layers; i >= 1; --i) {
        const double grow = spread * i / layers;
        p.setBrush(QColor(60, 45, 25, alpha / layers));
        p.drawRoundedRect(r.adjusted(-grow, -grow, grow, grow), 4 + grow, 4 + grow);
    }
    p.restore();
}

// The landscape is placed relative to the photo rectangle, but the binding, the title band and the
// day grid use fixed picture coordinates, so moving the sheet means moving those literals too.
void PaintCalendar(QPainter& p) {
    const QRectF sheet(362, 20, 104, 146);
    PaintWallShadow(p, sheet.translated(-4, 5), 5, 90);
    p.fillRect(sheet, QColor(250, 248, 242));
    // The month's picture: a lake under mountains.
    const QRectF photo(368, 32, 92, 58);
    QLinearGradient sky(photo.topLeft(), photo.bottomLeft());
    sky.setColorAt(0, QColor(90, 150, 215));
    sky.setColorAt(1, QColor(200, 225, 240));
    p.fillRect(photo, sky);
    QPainterPath hills;
    hills.moveTo(photo.left(), photo.top() + 40);
    hills.lineTo(photo.left() + 22, photo.top() + 18);
    hills.lineTo(photo.left() + 38, photo.top() + 30);
    hills.lineTo(photo.left() + 60, photo.top() + 12);
    hills.lineTo(photo.right(), photo.top() + 34);
    hills.lineTo(photo.right(), photo.top() + 42);
    hills.lineTo(photo.left(), photo.top() + 42);
    hills.closeSubpath();
    p.fillPath(hills, QColor(70, 105, 80));
    p.fillRect(QRectF(photo.left(), photo.top() + 42, photo.width(), 16), QColor(70, 130, 185));
    p.fillRect(QRectF(photo.left(), photo.top() + 47, photo.width(), 1.5), QColor(200, 225, 245, 120));
    // Spiral binding.
    p.setPen(QPen(QColor(90, 90, 95), 1.6));
    // Twelve rings 8.4 apart run from 368 to 460.4, the width of the photo. They are hollow
    // because the painter still has no brush at this point; an object drawn earlier that left one
    // set would fill them.
    for (int i = 0; i < 12; ++i) p.drawEllipse(QPointF(368 + i * 8.4, 20), 2.2, 3.5);
    // The month: a red title band and a grid of days, two of them ringed.
    p.fillRect(QRectF(368, 95, 92, 8), QColor(190, 40, 40));
    p.setPen(QPen(QColor(150, 150, 150), 0.6));
    for (int row = 0; row <= 5; ++row) p.drawLine(QPointF(368, 106 + row * 10), QPointF(460, 106 + row * 10));
    for (int col = 0; col <= 7; ++col) p.drawLine(QPointF(368 + col * 13.14, 106), QPointF(368 + col * 13.14, 156));
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col) {
            const QPointF at(370 + col * 13.14, 109 + row * 10);
            p.drawLine(at, at + QPointF(3.5, 0));
            if ((row * 7 + col) % 3 != 1) p.drawLine(at + QPointF(0, 2.5), at + QPointF(3.5, 2.5));
        }
    p.setPen(QPen(QColor(200, 30, 30), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(376 + 3 * 13.14, 131), 6, 4.5);
    p.drawEllipse(QPointF(376 + 5 * 13.14, 141), 6, 4.5);
}

// The table top in perspective, covered with green crochet: rows of round motifs.
void PaintCover(QPainter& p) {
    // Both quads list back left, back right, front right, front left, because quadToQuad pairs
    // corners by index. The plane widens from 660 units at the back to 1020 at the front and
    // overshoots the picture on both sides, which keeps the cloth's side edges out of view.
    QPolygonF plane;
    plane << QPointF(-80, kTableBack) << QPointF(580, kTableBack) << QPointF(760, kTableFront)
          << QPointF(-260, kTableFront);
    QPolygonF flat;
    flat << QPointF(0, 0) << QPointF(660, 0) << QPointF(660, 180) << QPointF(0, 180);
    QTransform toImage;
    QTransform::quadToQuad(flat, plane, toImage);

    p.save();
    // Set before the perspective, so the clip stays a plain rectangle in picture units.
    p.setClipRect(QRectF(0, kTableBack, kWidth, kTableFront - kTableBack));
    p.fillRect(QRectF(0, kTableBack, kWidth, kTableFront - kTableBack), QColor(28, 52, 24));
    // Passing true multiplies the perspective onto the current transform; replacing it would lose
    // the scale of two set by DrawAboutDesk.
    p.setTransform(toImage, true);
    const double cell = 20;
    for (int row = 0; row * cell < 180; ++row)
        for (int col = 0; col * cell < 660; ++col) {
            // Cells of 20 give 9 rows of 33 motifs. Odd rows move half a cell to the right, so
            // their first centre is at 20 instead of 10; the half cell this leaves bare at the
            // left maps outside the picture.
            const QPointF c(col * cell + cell / 2 + (row % 2) * cell / 2, row * cell + cell / 2);
            const double n = HashNoise(col, row, 5) * 10;
            const QColor yarn(int(78 + n), int(150 + n), int(64 + n / 2));
            QRadialGradient g(c, cell * 0.55, c + QPointF(-2, -3));
            g.setColorAt(0, yarn.lighter(125));
            g.setColorAt(1, yarn.darker(140));
            p.setPen(QPen(QBrush(g), 3.4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, cell * 0.36, cell * 0.36);
            // Petals around the ring, and the chain stitches linking motifs.
            p.setPen(QPen(yarn.darker(115), 1.3));
            for (int k = 0; k < 8; ++k) {
                // Eight petals 45 degrees apart, turned by 0.3 radians more in each row. They run
                // from 3.6 to 10.4 units out, just past the half cell of 10, so they reach into
                // the next cell.
                const double a = k * M_PI / 4 + row * 0.3;
                p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * cell * 0.18,
                           c + QPointF(std::cos(a), std::sin(a)) * cell * 0.52);
            }
        }
    p.restore();

    // The cover hangs over the front edge and ends in scallops.
    p.fillRect(QRectF(0, kTableFront, kWidth, kHeight - kTableFront), QColor(40, 28, 18));
    QPainterPath hang;
    hang.moveTo(0, kTableFront);
    hang.lineTo(kWidth, kTableFront);
    hang.lineTo(kWidth, 362);
    // Twenty scallops of 25 units, right to left. A quadratic curve gets halfway to its control
    // point, so with ends at 362 and the control at 378 each dips to 370, inside the picture's
    // 375.
    for (double x = kWidth; x > 0; x -= 25) hang.quadTo(x - 12.5, 378, x - 25, 362);
    hang.closeSubpath();
    QLinearGradient fold(0, kTableFront, 0, 375);
    fold.setColorAt(0, QColor(96, 168, 78));
    fold.setColorAt(0.2, QColor(66, 132, 54));
    fold.setColorAt(1, QColor(44, 96, 38));
    p.fillPath(hang, fold);
    p.setPen(QPen(QColor(30, 64, 26), 1.2));
    // The remainder alternates between 6 and 18.5, which puts the rings at 354.48 and 355.48 in
    // turn. They stay hollow because the restore above brought back the empty brush that
    // PaintCalendar left.
    for (double x = 6; x < kWidth; x += 12.5) p.drawEllipse(QPointF(x, 354 + std::fmod(x, 25.0) / 25 * 2), 3.2, 3.2);
    p.setPen(QPen(QColor(130, 200, 110, 140), 1.2));
    p.drawLine(QPointF(0, kTableFront + 0.5), QPointF(kWidth, kTableFront + 0.5));
}

// The gradient is circular, so the shadow is drawn as a unit circle at the origin and stretched by
// the painter to rx by ry. The fade is stretched with the outline and reaches zero exactly at the
// rim.
void PaintShadow(QPainter& p, const QPointF& centre, double rx, double ry, int alpha) {
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0, QColor(10, 20, 5, alpha));
    g.setColorAt(1, QColor(10, 20, 5, 0));
    p.save();
    p.translate(centre);
    p.scale(rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
}

// A rounded part lit from the upper left: a button, the mouse's shell.
void PaintDome(QPainter& p, const QPointF& centre, double rx, double ry, const QColor& lit, const QColor& shaded,
               const QPen& outline) {
    // The focal point up and to the left of the centre moves the lit spot there. The radius is
    // 1.15 times the longer half axis, so the rim stays a little short of the full shaded colour.
    // Pen and brush remain set on return, which PaintMouse relies on.
    QRadialGradient g(centre, std::max(rx, ry) * 1.15, centre + QPointF(-rx * 0.35, -ry * 0.4));
    g.setColorAt(0, lit);
    g.setColorAt(1, shaded);
    p.setPen(outline);
    p.setBrush(g);
    p.drawEllipse(centre, rx, ry);
}

// Front, side and top meet at (112, 74), and side and top also at (134, 62); a change to one face
// has to be carried over to the others or gaps open between them.
void PaintTower(QPainter& p) {
    PaintShadow(p, QPointF(86, 292), 80, 14, 150);
    // Side and top, receding towards the wall.
    QPolygonF side;
    side << QPointF(112, 74) << QPointF(134, 62) << QPointF(134, 276) << QPointF(112, 294);
    QLinearGradient sideShade(112, 0, 134, 0);
    sideShade.setColorAt(0, QColor(120, 16, 18));
    sideShade.setColorAt(1, QColor(80, 10, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(sideShade);
    p.drawPolygon(side);
    QPolygonF top;
    top << QPointF(26, 74) << QPointF(48, 62) << QPointF(134, 62) << QPointF(112, 74);
    p.setBrush(QColor(214, 70, 66));
    p.drawPolygon(top);

    const QRectF front(26, 74, 86, 220);
    QLinearGradient shade(front.topLeft(), front.topRight());
    shade.setColorAt(0, QColor(226, 46, 40));
    shade.setColorAt(0.5, QColor(196, 28, 28));
    shade.setColorAt(1, QColor(150, 18, 20));
    p.fillRect(front, shade);
    p.fillRect(QRectF(26, 74, 86, 2), QColor(255, 150, 140, 160));
    p.fillRect(QRectF(26, 74, 2, 220), QColor(255, 130, 120, 120));

    // Drive bays, a floppy drive, power button and lamps, vents.
    for (int i = 0; i < 2; ++i) {
        const QRectF bay(34, 92 + i * 28, 70, 22);
        QLinearGradient g(bay.topLeft(), bay.bottomLeft());
        g.setColorAt(0, QColor(70, 70, 74));
        g.setColorAt(1, QColor(30, 30, 34));
        p.fillRect(bay, g);
        p.fillRect(QRectF(bay.left() + 6, bay.center().y() - 1, bay.width() - 20, 2.5), QColor(12, 12, 14));
        p.fillRect(QRectF(bay.right() - 11, bay.bottom() - 6, 7, 3), QColor(120, 120, 126));
    }
    p.fillRect(QRectF(44, 156, 50, 13), QColor(40, 40, 44));
    p.fillRect(QRectF(50, 161, 32, 2.5), QColor(10, 10, 10));
    p.fillRect(QRectF(84, 164, 6, 3), QColor(110, 110, 115));
    PaintDome(p, QPointF(69, 232), 8, 8, QColor(240, 240, 240), QColor(120, 120, 125), QPen(QColor(90, 10, 10), 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 255, 110));
    p.drawEllipse(QPointF(56, 250), 2, 2);
    p.setBrush(QColor(255, 180, 40));
    p.drawEllipse(QPointF(82, 250), 2, 2);
    p.setPen(QPen(QColor(100, 10, 12), 1.6));
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(38, 266 + i * 4), QPointF(100, 266 + i * 4));
}

// A portrait of a person on the screen, with a name label beneath it.
void PaintPortrait(QPainter& p, const QRectF& screen) {
    QLinearGradient backdrop(screen.topLeft(), screen.bottomRight());
    backdrop.setColorAt(0, QColor(70, 110, 160));
    backdrop.setColorAt(1, QColor(30, 50, 90));
    p.fillRect(screen, backdrop);
    // The sitter is measured from this point, here (271, 118), and so moves as one with the
    // screen. The order below matters: shirt over jacket, tie over shirt, then neck, head and hair
    // cover the joins.
    const QPointF face(screen.center().x(), screen.top() + 62);
    // Shoulders in a dark jacket, shirt collar and tie.
    QPainterPath jacket;
    jacket.moveTo(face.x() - 72, screen.bottom());
    jacket.cubicTo(face.x() - 68, face.y() + 52, face.x() - 40, face.y() + 44, face.x(), face.y() + 42);
    jacket.cubicTo(face.x() + 40, face.y() + 44, face.x() + 68, face.y() + 52, face.x() + 72, screen.bottom());
    jacket.closeSubpath();
    QLinearGradient cloth(face.x() - 70, 0, face.x() + 70, 0);
    cloth.setColorAt(0, QColor(40, 40, 52));
    cloth.setColorAt(0.5, QColor(62, 62, 78));
    cloth.setColorAt(1, QColor(28, 28, 36));
    p.fillPath(jacket, cloth);
    QPainterPath shirt;
    shirt.moveTo(face.x() - 16, face.y() + 40);
    shirt.lineTo(face.x() + 16, face.y() + 40);
    shirt.lineTo(face.x(), face.y() + 78);
    shirt.closeSubpath();
    p.fillPath(shirt, QColor(236, 236, 240));
    QPainterPath tie;
    tie.moveTo(face.x() - 4, face.y() + 44);
    tie.lineTo(face.x() + 4, face.y() + 44);
    tie.lineTo(face.x() + 6, face.y() + 72);
    tie.lineTo(face.x(), face.y() + 80);
    tie.lineTo(face.x() - 6, face.y() + 72);
    tie.closeSubpath();
    p.fillPath(tie, QColor(150, 30, 40));
    // Neck, head and hair.
    p.fillRect(QRectF(face.x() - 11, face.y() + 20, 22, 22), QColor(196, 140, 108));
    QRadialGradient skin(face, 34, face + QPointF(-8, -10));
    skin.setColorAt(0, QColor(240, 196, 162));
    skin.setColorAt(1, QColor(186, 128, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(face + QPointF(-27, 0), 5, 9);
    p.drawEllipse(face + QPointF(27, 0), 5, 9);
    p.drawEllipse(face, 26, 33);
    QPainterPath hair;
    hair.moveTo(face.x() - 27, face.y() - 2);
    hair.cubicTo(face.x() - 30, face.y() - 44, face.x() + 30, face.y() - 44, face.x() + 27, face.y() - 2);
    hair.cubicTo(face.x() + 20, face.y() - 22, face.x() - 6, face.y() - 26, face.x() - 27, face.y() - 2);
    p.fillPath(hair, QColor(42, 30, 24));
    p.setBrush(QColor(40, 30, 28));
    p.drawEllipse(face + QPointF(-10, -3), 3, 2.2);
    p.drawEllipse(face + QPointF(10, -3), 3, 2.2);
    p.setPen(QPen(QColor(120, 60, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock: 200 to 340
    // degrees is the lower part of the ellipse, a smile.
    p.drawArc(QRectF(face.x() - 10, face.y() + 6, 20, 10), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(160, 100, 80), 1.2));
    p.drawLine(face + QPointF(0, -2), face + QPointF(-2, 8));
    // The name label: a light plate with a line of writing.
    const QRectF label(screen.center().x() - 52, screen.bottom() - 26, 104, 18);
    p.setPen(QPen(QColor(120, 100, 40), 1));
    p.setBrush(QColor(246, 232, 170));
    p.drawRect(label);
    p.setPen(QPen(QColor(40, 30, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    double x = label.left() + 10;
    for (int i = 0; i < 11; ++i) {
        const double w = 3 + std::fabs(HashNoise(i, 3, 9)) * 5;
        // Stroke 5 is skipped but x still advances, which leaves a gap between two words of five
        // strokes each.
        if (i != 5) p.drawLine(QPointF(x, label.center().y()), QPointF(x + w, label.center().y()));
        x += w + 3;
    }
}

void PaintMonitor(QPainter& p) {
    PaintShadow(p, QPointF(272, 276), 110, 12, 170);
    // The offset throws the shadow left and down, like the calendar's. It reaches x 125, behind
    // the tower's side at 112 to 134, so the tower has to be painted after the monitor.
    PaintWallShadow(p, QRectF(146, 38, 250, 200).translated(-9, 8), 12, 110);
    // Stand and neck.
    QPainterPath stand;
    stand.addRoundedRect(QRectF(218, 258, 104, 16), 6, 6);
    p.fillPath(stand, QColor(186, 180, 166));
    p.fillRect(QRectF(244, 246, 52, 14), QColor(170, 164, 150));
    // Casing.
    const QRectF casing(146, 38, 250, 214);
    QPainterPath shell;
    shell.addRoundedRect(casing, 10, 10);
    QLinearGradient beige(casing.topLeft(), casing.bottomRight());
    beige.setColorAt(0, QColor(232, 226, 212));
    beige.setColorAt(1, QColor(190, 182, 164));
    p.fillPath(shell, beige);
    p.strokePath(shell, QPen(QColor(150, 142, 126), 1));
    // Screen, slightly rounded like a tube, with glare and fine scan lines.
    const QRectF screen(168, 56, 206, 164);
    QPainterPath glass;
    glass.addRoundedRect(screen.adjusted(-4, -4, 4, 4), 12, 12);
    p.fillPath(glass, QColor(40, 40, 40));
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(screen, 9, 9);
    // Until the restore, everything is cut to the rounded screen. The layers build up in order:
    // portrait, scan lines, darker rim, glare. Drawn later, the portrait's opaque backdrop would
    // cover the effects.
    p.setClipPath(clip);
    PaintPortrait(p, screen);
    for (double y = screen.top(); y < screen.bottom(); y += 2)
        p.fillRect(QRectF(screen.left(), y, screen.width(), 0.6), QColor(0, 0, 0, 26));
    QRadialGradient tube(screen.center(), screen.width() * 0.7);
    tube.setColorAt(0.6, QColor(0, 0, 0, 0));
    tube.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(screen, tube);
    QLinearGradient glare(screen.topLeft(), screen.topLeft() + QPointF(120, 100));
    glare.setColorAt(0, QColor(255, 255, 255, 70));
    glare.setColorAt(0.6, QColor(255, 255, 255, 10));
    glare.setColorAt(0.61, QColor(255, 255, 255, 0));
    p.fillRect(screen, glare);
    p.restore();
    // Badge and power lamp.
    p.fillRect(QRectF(252, 232, 38, 6), QColor(150, 144, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 230, 90));
    p.drawEllipse(QPointF(370, 236), 2.4, 2.4);
    p.setBrush(QColor(205, 198, 182));
    p.drawRoundedRect(QRectF(350, 231, 12, 10), 2, 2);
}

void PaintKeyboard(QPainter& p) {
    PaintShadow(p, QPointF(276, 336), 140, 10, 190);
    QPolygonF body;
    body << QPointF(170, 284) << QPointF(384, 284) << QPointF(404, 334) << QPointF(150, 334);
    // The keys are laid out on a flat 300 x 100 board and projected onto the trapezoid, so the
    // sizes below are board units and rows nearer the viewer come out larger.
    QPolygonF flat;
    flat << QPointF(0, 0) << QPointF(300, 0) << QPointF(300, 100) << QPointF(0, 100);
    QTransform toImage;
    QTransform::quadToQuad(flat, body, toImage);
    // Front edge of the case.
    QPolygonF lip;
    lip << QPointF(150, 334) << QPointF(404, 334) << QPointF(402, 340) << QPointF(152, 340);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 144, 128));
    p.drawPolygon(lip);
    p.setBrush(QColor(206, 200, 184));
    p.drawPolygon(body);
    p.save();
    p.setTransform(toImage, true);
    const double keyW = 16.5, keyH = 17;
    for (int row = 0; row < 5; ++row) {
        double x = 8 + row * 3;
        // A row ends when the next key would pass 292, so the number of keys follows from their
        // widths: the top row starts at 8 and fits 17 keys of 16.5, ending at 288.5.
        for (int col = 0; x < 292; ++col) {
            double w = keyW;
            if (row == 4 && col == 3) w = keyW * 6.5;  // space bar
            if (x + w > 292) break;
            const QRectF key(x, 6 + row * (keyH + 2), w - 2, keyH);
            QLinearGradient g(key.topLeft(), key.bottomLeft());
            const bool grey = col == 0 || x + w > 260;
            const QColor face = grey ? QColor(170, 164, 150) : QColor(232, 228, 216);
            g.setColorAt(0, face.lighter(106));
            g.setColorAt(1, face.darker(118));
            p.setPen(QPen(QColor(120, 114, 100), 0.8));
            p.setBrush(g);
            p.drawRoundedRect(key, 2, 2);
            x += w;
        }
    }
    p.restore();
}

void PaintMouse(QPainter& p) {
    PaintShadow(p, QPointF(438, 322), 26, 8, 170);
    QPainterPath pad;
    pad.addRoundedRect(QRectF(412, 296, 62, 34), 6, 6);
    p.fillPath(pad, QColor(40, 60, 110));
    PaintDome(p, QPointF(441, 312), 11, 14, QColor(245, 242, 232), QColor(176, 170, 154),
              QPen(QColor(130, 124, 110), 0.8));
    // The line between the buttons uses the outline pen that PaintDome left set, so it must come
    // before the next setPen.
    p.drawLine(QPointF(441, 298), QPointF(441, 306));
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(441, 298);
    cable.cubicTo(444, 284, 420, 276, 400, 270);
    p.drawPath(cable);
}

}  // namespace

QImage DrawAboutDesk() {
    // Drawn at twice the size and scaled down, which softens edges like a lens.
    QImage big(kWidth * 2, kHeight * 2, QImage::Format_RGB32);
    // A new QImage has undefined contents and is not cleared here. The wall and the cover fill the
    // whole canvas with opaque colour between them, so both are needed even where other objects
    // hide them.
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    // Back to front: the cover hides the foot of the wall, the tower overlaps the monitor's
    // shadow, and the keyboard and mouse lie on the cover. The calendar also depends on coming
    // early, while the brush is still empty.
    PaintWall(p);
    PaintCalendar(p);
    PaintCover(p);
    PaintMonitor(p);
    PaintTower(p);
    PaintKeyboard(p);
    PaintMouse(p);
    // Room light: a little warm, brightest at the middle, darker at the corners.
    QRadialGradient vignette(QPointF(kWidth * 0.55, kHeight * 0.4), kWidth * 0.75);
    vignette.setColorAt(0, QColor(255, 240, 210, 0));
    vignette.setColorAt(0.6, QColor(40, 25, 10, 0));
    vignette.setColorAt(1, QColor(40, 25, 10, 110));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), vignette);
    p.end();
    QImage image = big.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Grain is added after the reduction because smooth scaling would average it away.
    AddGrain(image, 5.0, 3);
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tessivar::assets::generator
