#include "paint_util.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace tessivar::assets::generator {
namespace {

constexpr int kWidth = 400, kHeight = 365;
constexpr double kHorizon = 170;
const QPointF kSphereCentre(200, 215);
constexpr double kSphereRadius = 95;
const double kFloorLine = kSphereCentre.y() + kSphereRadius;

const QColor kWhite(255, 255, 255);
const QColor kPaleBlue(205, 222, 242);
const QColor kMidBlue(98, 146, 212);

// Sky: white along the left edge, deepening to mid blue at the upper right.
QColor Sky(double x, double y) {
    const double across = std::pow(x / kWidth, 1.35);
    const double down = std::clamp(y / kHorizon, 0.0, 1.0);
    const double t = across * (1.0 - 0.45 * down);
    QColor c = Mix(kWhite, Mix(kPaleBlue, kMidBlue, std::min(1.0, across * 1.2)), std::min(1.0, t * 1.6));
    return c;
}

QImage DrawScene() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            QColor c;
            if (y < kHorizon) {
                c = Sky(x, y);
            } else {
                // The floor mirrors the sky, paler, and brightens towards the viewer.
                const double depth = (y - kHorizon) / (kHeight - kHorizon);
                c = Mix(Sky(x, kHorizon - (y - kHorizon) * 0.6), kWhite, 0.35 + 0.25 * depth);
                c = Mix(c, QColor(222, 232, 246), 0.25 * (1 - depth));
            }
            // A faint band of light just above the horizon and a soft line on it.
            const double d = y - kHorizon;
            const double glow = std::exp(-(d + 4) * (d + 4) / 60.0) * 0.35;
            const double edge = std::exp(-d * d / 1.2) * 0.10;
            c = Mix(c, kWhite, glow);
            c = Mix(c, QColor(120, 150, 195), edge);
            line[x] = c.rgb();
        }
    }
    return image;
}

void PaintSphere(QPainter& p, const QPointF& centre, double r) {
    const QRectF ball(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    QPainterPath clip;
    clip.addEllipse(ball);
    p.save();
    p.setClipPath(clip);

    // Body: white where the light falls (upper left), pale blue towards the rim.
    QRadialGradient body(centre, r, centre + QPointF(-0.38 * r, -0.42 * r));
    body.setColorAt(0.0, QColor(255, 255, 255));
    body.setColorAt(0.45, QColor(246, 250, 254));
    body.setColorAt(0.78, QColor(208, 226, 247));
    body.setColorAt(0.94, QColor(168, 198, 236));
    body.setColorAt(1.0, QColor(146, 182, 228));
    p.fillRect(ball, body);

    // The horizon seen in the glossy surface: a soft band that bows downward.
    const QPointF ringCentre = centre + QPointF(0, -1.75 * r);
    QRadialGradient band(ringCentre, 2.15 * r);
    band.setColorAt(0.80, QColor(110, 150, 210, 0));
    band.setColorAt(0.865, QColor(110, 150, 210, 45));
    band.setColorAt(0.885, QColor(255, 255, 255, 60));
    band.setColorAt(0.96, QColor(255, 255, 255, 0));
    p.fillRect(ball, band);

    // Light thrown back from the floor along the lower rim.
    QRadialGradient bounce(centre + QPointF(0.1 * r, 0.95 * r), 0.75 * r);
    bounce.setColorAt(0.0, QColor(255, 255, 255, 150));
    bounce.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(ball, bounce);

    // Soft rim shadow on the far side from the light.
    QRadialGradient rim(centre, r);
    rim.setColorAt(0.82, QColor(70, 110, 180, 0));
    rim.setColorAt(1.0, QColor(70, 110, 180, 70));
    p.fillRect(ball, rim);

    // Specular highlight.
    QRadialGradient spot(centre + QPointF(-0.42 * r, -0.5 * r), 0.32 * r);
    spot.setColorAt(0.0, QColor(255, 255, 255, 255));
    spot.setColorAt(0.4, QColor(255, 255, 255, 200));
    spot.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(centre + QPointF(-0.42 * r, -0.5 * r), 0.34 * r, 0.26 * r);
    p.restore();
}

}  // namespace

QImage DrawBackground() {
    QImage image = DrawScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Mirror image on the floor, fading with distance from the contact point.
    QImage mirror = TransparentCanvas(kWidth, kHeight);
    {
        QPainter m(&mirror);
        m.setRenderHint(QPainter::Antialiasing);
        m.translate(0, 2 * kFloorLine);
        m.scale(1, -1);
        PaintSphere(m, kSphereCentre, kSphereRadius);
        m.resetTransform();
        m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, kFloorLine, 0, kFloorLine + 1.2 * kSphereRadius);
        fade.setColorAt(0.0, QColor(0, 0, 0, 130));
        fade.setColorAt(1.0, QColor(0, 0, 0, 0));
        m.fillRect(mirror.rect(), fade);
    }
    p.drawImage(0, 0, mirror);

    // Contact shadow where the sphere stands.
    QRadialGradient shadow(QPointF(0, 0), 1.0);
    shadow.setColorAt(0.0, QColor(60, 90, 140, 110));
    shadow.setColorAt(1.0, QColor(60, 90, 140, 0));
    p.save();
    p.translate(kSphereCentre.x(), kFloorLine);
    p.scale(kSphereRadius * 0.75, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();

    PaintSphere(p, kSphereCentre, kSphereRadius);
    p.end();
    AddGrain(image, 2.0, 11);
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tessivar::assets::generator
