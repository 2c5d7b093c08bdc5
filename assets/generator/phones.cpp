#include "paint_util.h"
#include "palette.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace tessivar::assets::generator {
namespace {

// Wallpaper of a colour screen: a sky, a sun and rolling hills, with a status bar.
void PaintScreen(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, const QColor& hills) {
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(r, 1.5, 1.5);
    p.setClipPath(clip);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(r, sky);
    QRadialGradient sun(r.topLeft() + QPointF(r.width() * 0.72, r.height() * 0.33), r.width() * 0.16);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(0.6, QColor(255, 214, 90));
    sun.setColorAt(1, QColor(255, 200, 80, 0));
    p.fillRect(r, sun);
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom());
    hill.lineTo(r.left(), r.top() + r.height() * 0.72);
    hill.cubicTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.55, r.left() + r.width() * 0.6,
                 r.top() + r.height() * 0.85, r.right(), r.top() + r.height() * 0.62);
    hill.lineTo(r.right(), r.bottom());
    hill.closeSubpath();
    QLinearGradient green(r.left(), r.top() + r.height() * 0.6, r.left(), r.bottom());
    green.setColorAt(0, hills.lighter(130));
    green.setColorAt(1, hills.darker(160));
    p.fillPath(hill, green);
    // Status bar: signal bars at the left, battery at the right, soft-key labels below.
    const double u = r.width() / 60.0;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 5 * u), QColor(0, 0, 0, 110));
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(r.left() + (2 + 2.2 * i) * u, r.top() + (4 - i * 0.8) * u, 1.4 * u, (0.6 + i * 0.8) * u),
                   QColor(255, 255, 255, 220));
    p.fillRect(QRectF(r.right() - 8 * u, r.top() + 1.2 * u, 6 * u, 2.6 * u), QColor(255, 255, 255, 220));
    p.fillRect(QRectF(r.left(), r.bottom() - 5 * u, r.width(), 5 * u), QColor(0, 0, 0, 90));
    p.fillRect(QRectF(r.left() + 3 * u, r.bottom() - 3.2 * u, 9 * u, 1.4 * u), QColor(255, 255, 255, 200));
    p.fillRect(QRectF(r.right() - 12 * u, r.bottom() - 3.2 * u, 9 * u, 1.4 * u), QColor(255, 255, 255, 200));
    // Glass: a diagonal reflection across the upper part.
    QLinearGradient glass(r.topLeft(), r.topLeft() + QPointF(r.width() * 0.5, r.height() * 0.5));
    glass.setColorAt(0, QColor(255, 255, 255, 70));
    glass.setColorAt(0.55, QColor(255, 255, 255, 25));
    glass.setColorAt(0.56, QColor(255, 255, 255, 0));
    p.fillRect(r, glass);
    p.restore();
}

// A key with a silver cap lit from the upper left.
void PaintKey(QPainter& p, const QRectF& r, const QColor& face, double radius) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, face.lighter(135));
    g.setColorAt(0.5, face);
    g.setColorAt(1, face.darker(170));
    p.setPen(QPen(QColor(0, 0, 0, 160), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// Seven-segment style figures and the star and hash, drawn as strokes.
void PaintKeyMark(QPainter& p, const QPointF& c, double h, int key) {
    p.save();
    p.setPen(QPen(QColor(30, 30, 34), h * 0.18, Qt::SolidLine, Qt::RoundCap));
    const double w = h * 0.55;
    const QPointF a(c.x() - w / 2, c.y() - h / 2), b(c.x() + w / 2, c.y() - h / 2);
    const QPointF m1(c.x() - w / 2, c.y()), m2(c.x() + w / 2, c.y());
    const QPointF d1(c.x() - w / 2, c.y() + h / 2), d2(c.x() + w / 2, c.y() + h / 2);
    if (key == 9) {  // star
        for (int i = 0; i < 3; ++i) {
            const double t = i * M_PI / 3;
            p.drawLine(c + QPointF(std::cos(t), std::sin(t)) * h * 0.35,
                       c - QPointF(std::cos(t), std::sin(t)) * h * 0.35);
        }
    } else if (key == 11) {  // hash
        p.drawLine(c + QPointF(-w * 0.2, -h * 0.4), c + QPointF(-w * 0.2, h * 0.4));
        p.drawLine(c + QPointF(w * 0.2, -h * 0.4), c + QPointF(w * 0.2, h * 0.4));
        p.drawLine(c + QPointF(-w * 0.45, -h * 0.15), c + QPointF(w * 0.45, -h * 0.15));
        p.drawLine(c + QPointF(-w * 0.45, h * 0.15), c + QPointF(w * 0.45, h * 0.15));
    } else {
        static const int digits[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 0, -1};
        // Segments a b c d e f g as bits.
        static const int segments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
        const int s = segments[digits[key]];
        if (s & 0x01) p.drawLine(a, b);
        if (s & 0x02) p.drawLine(b, m2);
        if (s & 0x04) p.drawLine(m2, d2);
        if (s & 0x08) p.drawLine(d1, d2);
        if (s & 0x10) p.drawLine(m1, d1);
        if (s & 0x20) p.drawLine(a, m1);
        if (s & 0x40) p.drawLine(m1, m2);
    }
    p.restore();
}

void PaintKeypad(QPainter& p, const QRectF& area, const QColor& face) {
    const double gap = area.width() * 0.05;
    const double kw = (area.width() - 2 * gap) / 3, kh = (area.height() - 3 * gap) / 4;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF key(area.left() + col * (kw + gap), area.top() + row * (kh + gap), kw, kh);
            PaintKey(p, key, face, kh * 0.35);
            PaintKeyMark(p, key.center(), kh * 0.5, row * 3 + col);
        }
}

// Black glossy body: darker in the middle, lighter edges, a fine light rim.
void PaintBody(QPainter& p, const QPainterPath& body, const QRectF& r) {
    QLinearGradient across(r.topLeft(), r.topRight());
    across.setColorAt(0, QColor(58, 58, 64));
    across.setColorAt(0.12, QColor(22, 22, 25));
    across.setColorAt(0.85, QColor(12, 12, 14));
    across.setColorAt(1, QColor(46, 46, 52));
    p.fillPath(body, across);
    QLinearGradient gloss(r.topLeft(), r.topLeft() + QPointF(r.width(), r.width() * 1.2));
    gloss.setColorAt(0, QColor(255, 255, 255, 60));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 18));
    gloss.setColorAt(0.51, QColor(255, 255, 255, 0));
    p.fillPath(body, gloss);
    p.strokePath(body, QPen(QColor(150, 150, 160, 150), 0.9));
}

// The solid side of a phone, seen below its face: the outline swept along `depth`.
void PaintSide(QPainter& p, const QPainterPath& outline, const QPointF& depth) {
    const int steps = 16;
    for (int i = steps; i >= 1; --i) {
        const double t = double(i) / steps;
        const int shade = int(10 + 26 * (1 - t));
        p.fillPath(outline.translated(depth * t), QColor(shade, shade, shade + 3));
    }
}

// Bar phone in its own frame: 100 wide, 250 long, earpiece at the top.
void PaintBarPhone(QPainter& p) {
    const QRectF r(0, 0, 100, 250);
    QPainterPath body;
    body.addRoundedRect(r, 18, 18);
    PaintBody(p, body, r);

    PaintKey(p, QRectF(37, 9, 26, 6), QColor(70, 70, 76), 3);
    p.setPen(QPen(QColor(10, 10, 10), 0.6));
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(41 + i * 3.6, 11), QPointF(41 + i * 3.6, 13));

    QPainterPath bezel;
    bezel.addRoundedRect(QRectF(9, 22, 82, 90), 6, 6);
    p.fillPath(bezel, QColor(30, 30, 34));
    p.strokePath(bezel, QPen(QColor(95, 95, 105), 0.8));
    PaintScreen(p, QRectF(14, 27, 72, 78), QColor(70, 140, 230), QColor(190, 225, 255), QColor(70, 160, 60));

    // Navigation: soft keys, call and end keys, four-way key with its centre button.
    const QColor silver(176, 178, 186);
    PaintKey(p, QRectF(10, 118, 24, 9), silver, 4);
    PaintKey(p, QRectF(66, 118, 24, 9), silver, 4);
    PaintKey(p, QRectF(10, 132, 22, 11), QColor(60, 170, 80), 4);
    PaintKey(p, QRectF(68, 132, 22, 11), QColor(210, 60, 50), 4);
    QRadialGradient ring(QPointF(50, 132), 15, QPointF(45, 126));
    ring.setColorAt(0, silver.lighter(130));
    ring.setColorAt(1, silver.darker(160));
    p.setPen(QPen(QColor(0, 0, 0, 170), 0.8));
    p.setBrush(ring);
    p.drawEllipse(QPointF(50, 132), 15, 12.5);
    PaintKey(p, QRectF(44, 127, 12, 10), QColor(90, 92, 100), 5);

    PaintKeypad(p, QRectF(11, 152, 78, 84), silver);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(5, 5, 5));
    p.drawEllipse(QPointF(50, 243), 1.6, 1.6);
}

QImage RenderLeftPhone(const QTransform& fit) {
    QImage image = TransparentCanvas(312, 309);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The phone lies with its top towards the upper left; its near end, at the
    // lower right, is a little wider, as a camera above and in front sees it.
    const QPointF top(82, 66), bottom(236, 228);
    const QPointF axis = (bottom - top) / std::hypot(bottom.x() - top.x(), bottom.y() - top.y());
    const QPointF side(axis.y(), -axis.x());
    const double farHalf = 44, nearHalf = 50;
    QPolygonF quad;
    quad << top - side * farHalf << top + side * farHalf << bottom + side * nearHalf << bottom - side * nearHalf;
    QPolygonF design;
    design << QPointF(0, 0) << QPointF(100, 0) << QPointF(100, 250) << QPointF(0, 250);
    QTransform toImage;
    QTransform::quadToQuad(design, quad, toImage);

    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, 100, 250), 18, 18);
    p.setTransform(toImage * fit);
    p.save();
    p.resetTransform();
    PaintSide(p, (toImage * fit).map(outline), fit.map(QPointF(-6, 12)) - fit.map(QPointF(0, 0)));
    p.restore();
    PaintBarPhone(p);
    p.end();
    return HardenAlpha(image);
}

// Slider phone in its own frame: 80 wide, 150 long when closed. Open, the
// upper part slides up by 60 and shows the keypad underneath.
void PaintSliderPhone(QPainter& p, bool open, const QColor& screenTop, const QColor& screenBottom) {
    const double slide = open ? 60 : 0;
    const QRectF base(0, 0, 80, 150 + slide);
    QPainterPath lower;
    lower.addRoundedRect(base, 12, 12);
    PaintBody(p, lower, base);
    if (open) {
        p.fillRect(QRectF(4, 148, 72, 58), QColor(20, 20, 23));
        PaintKeypad(p, QRectF(8, 152, 64, 52), QColor(170, 172, 180));
    }
    const QRectF upper(0, 0, 80, 150);
    QPainterPath slider;
    slider.addRoundedRect(upper, 12, 12);
    PaintBody(p, slider, upper);
    p.strokePath(slider, QPen(QColor(0, 0, 0, 200), 0.8));

    PaintKey(p, QRectF(30, 7, 20, 4), QColor(60, 60, 66), 2);
    QPainterPath bezel;
    bezel.addRoundedRect(QRectF(6, 16, 68, 72), 4, 4);
    p.fillPath(bezel, QColor(28, 28, 32));
    p.strokePath(bezel, QPen(QColor(90, 90, 100), 0.7));
    PaintScreen(p, QRectF(10, 20, 60, 64), screenTop, screenBottom, QColor(90, 60, 160));

    // Circular navigation key: a silver ring with a dark centre button.
    const QPointF c(40, 115);
    QRadialGradient ring(c, 20, c + QPointF(-6, -7));
    ring.setColorAt(0, QColor(225, 227, 235));
    ring.setColorAt(0.7, QColor(160, 162, 172));
    ring.setColorAt(1, QColor(90, 92, 100));
    p.setPen(QPen(QColor(0, 0, 0, 180), 0.8));
    p.setBrush(ring);
    p.drawEllipse(c, 17, 17);
    QRadialGradient button(c, 8, c + QPointF(-2, -3));
    button.setColorAt(0, QColor(90, 90, 98));
    button.setColorAt(1, QColor(20, 20, 24));
    p.setBrush(button);
    p.drawEllipse(c, 7.5, 7.5);
    const QColor silver(170, 172, 180);
    PaintKey(p, QRectF(5, 96, 15, 7), silver, 3);
    PaintKey(p, QRectF(60, 96, 15, 7), silver, 3);
    PaintKey(p, QRectF(5, 124, 15, 8), QColor(60, 170, 80), 3);
    PaintKey(p, QRectF(60, 124, 15, 8), QColor(210, 60, 50), 3);
    p.setPen(QPen(QColor(110, 110, 120, 160), 0.7));
    p.drawLine(QPointF(14, 142), QPointF(66, 142));
}

// One phone drawn into its own layer, with its mirror image below `floor`.
void PaintWithReflection(QImage& solid, QImage& reflection, const QTransform& toImage, double floor,
                         const std::function<void(QPainter&)>& paint) {
    QImage layer = TransparentCanvas(solid.width(), solid.height());
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(toImage);
        paint(p);
    }
    QImage mirror = TransparentCanvas(solid.width(), solid.height());
    {
        QPainter m(&mirror);
        m.setRenderHint(QPainter::SmoothPixmapTransform);
        m.translate(0, 2 * floor);
        m.scale(1, -1);
        m.drawImage(0, 0, layer);
        m.resetTransform();
        // Seen in a glossy table: darker than the phone, tinted like the room, and fading out.
        m.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        m.fillRect(mirror.rect(), QColor(120, 135, 160, 120));
        m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, floor, 0, floor + 42);
        fade.setColorAt(0, QColor(0, 0, 0, 150));
        fade.setColorAt(1, QColor(0, 0, 0, 0));
        m.fillRect(mirror.rect(), fade);
    }
    QPainter r(&reflection);
    r.drawImage(0, 0, mirror);
    QPainter s(&solid);
    s.drawImage(0, 0, layer);
}

QImage RenderRightPhone(const QTransform& fit) {
    QImage solid = TransparentCanvas(200, 253), reflection = TransparentCanvas(200, 253);
    // Back phone: open, leaning to the left, standing further away.
    QTransform back;
    back.translate(14, 26);
    back.rotate(-12);
    back.scale(0.93, 0.93);
    const double backFloor = fit.map(back.map(QPointF(80, 210))).y();
    PaintWithReflection(solid, reflection, back * fit, backFloor,
                        [](QPainter& p) { PaintSliderPhone(p, true, QColor(240, 120, 60), QColor(255, 210, 120)); });
    // Front phone: closed and upright, nearer to the camera.
    QTransform front;
    front.translate(98, 78);
    front.scale(1.04, 1.0);
    const double frontFloor = fit.map(front.map(QPointF(0, 150))).y();
    PaintWithReflection(solid, reflection, front * fit, frontFloor,
                        [](QPainter& p) { PaintSliderPhone(p, false, QColor(40, 90, 200), QColor(150, 210, 255)); });
    QImage out = HardenAlpha(solid);
    const QImage faint = DitherAlpha(reflection);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(out.pixel(x, y)) == 0 && qAlpha(faint.pixel(x, y)) == 255) out.setPixel(x, y, faint.pixel(x, y));
    return out;
}

}  // namespace

QImage DrawLeftPhone() {
    return RenderFitted(QRect(QPoint(4, 5), QPoint(304, 300)), true, RenderLeftPhone);
}

QImage DrawRightPhone() {
    return RenderFitted(QRect(QPoint(2, 5), QPoint(182, 252)), false, RenderRightPhone);
}

}  // namespace tessivar::assets::generator
