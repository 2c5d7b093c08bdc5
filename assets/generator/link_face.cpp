#include "paint_util.h"
#include "palette.h"
#include "pictures.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace tessivar::assets::generator {
namespace {

constexpr int kWidth = 170, kHeight = 30;

double EllipseInside(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy;
}

QColor Shade(double x, double y) {
    // Light grey centre, darkening slightly towards the bottom.
    QColor c = Mix(QColor(241, 242, 245), QColor(193, 197, 205), Smoothstep(5, 25, y));
    // Glossy sheen on the upper half.
    c = Mix(c, QColor(255, 255, 255), 0.55 * (1 - Smoothstep(4, 13, y)));

    // Blue: a rim along the top that sweeps down over both ends and deepens there.
    const double rim = 1 - Smoothstep(3.2, 7.5, y);
    const double left = 1 - Smoothstep(0.85, 1.15, EllipseInside(x, y, 3, 15, 22, 17));
    const double right = 1 - Smoothstep(0.85, 1.15, EllipseInside(x, y, 166, 15, 22, 17));
    const double ends = std::max(left, right);
    const double blue = std::max(rim, ends);
    const double depth = std::clamp(0.35 * (y / kHeight) + 0.75 * ends * Smoothstep(2, 28, y), 0.0, 1.0);
    const QColor blueShade = Mix(QColor(92, 148, 228), QColor(18, 50, 142), depth);
    return Mix(c, blueShade, blue);
}

void PaintDisc(QPainter& p, const QPointF& centre) {
    QRadialGradient g(centre, 4.6, centre + QPointF(-1.2, -1.4));
    g.setColorAt(0.0, QColor(250, 252, 255));
    g.setColorAt(0.7, QColor(200, 220, 248));
    g.setColorAt(1.0, QColor(150, 182, 234));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, 4.4, 4.4);
}

}  // namespace

bool LinkFaceOpaque(int x, int y) {
    if (x < 0 || x >= kWidth) return false;
    switch (y) {
    case 2: return x >= 14 && x <= 155;
    case 3: return x >= 2 && x <= 167;
    case 4: return x >= 1 && x <= 168;
    case 26: return (x >= 1 && x <= 12) || (x >= 158 && x <= 168);
    case 27: return (x >= 2 && x <= 11) || (x >= 159 && x <= 167);
    default: return y >= 5 && y <= 25;
    }
}

QImage DrawLinkFace() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, Shade(x + 0.5, y + 0.5).rgb());

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint light blur in the middle of the bar.
    QRadialGradient blur(QPointF(85, 13), 1.0);
    blur.setColorAt(0.0, QColor(255, 255, 255, 130));
    blur.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.save();
    p.translate(85, 13);
    p.scale(46, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(blur);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
    PaintDisc(p, QPointF(9.5, 15.5));
    PaintDisc(p, QPointF(160.5, 15.5));
    p.end();

    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            out.setPixel(x, y, LinkFaceOpaque(x, y) ? (out.pixel(x, y) | 0xff000000u) : 0u);
    return out;
}

}  // namespace tessivar::assets::generator
