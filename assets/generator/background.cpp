#include "paint_util.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr int width = 400, height = 365;
constexpr double horizon = 170;
const QPointF sphereCentre(200, 215);
constexpr double sphereRadius = 95;
const double floorLine = sphereCentre.y() + sphereRadius;

const QColor white(255, 255, 255);
const QColor paleBlue(205, 222, 242);
const QColor midBlue(98, 146, 212);

// Sky: white along the left edge, deepening to mid blue at the upper right.
QColor sky(double x, double y) {
    const double across = std::pow(x / width, 1.35);
    const double down = std::clamp(y / horizon, 0.0, 1.0);
    const double t = across * (1.0 - 0.45 * down);
    QColor c = mix(white, mix(paleBlue, midBlue, std::min(1.0, across * 1.2)), std::min(1.0, t * 1.6));
    return c;
}

QImage drawScene() {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QColor c;
            if (y < horizon) {
                c = sky(x, y);
            } else {
                // The floor mirrors the sky, paler, and brightens towards the viewer.
                const double depth = (y - horizon) / (height - horizon);
                c = mix(sky(x, horizon - (y - horizon) * 0.6), white, 0.35 + 0.25 * depth);
                c = mix(c, QColor(222, 232, 246), 0.25 * (1 - depth));
            }
            // A faint band of light just above the horizon and a soft line on it.
            const double d = y - horizon;
            const double glow = std::exp(-(d + 4) * (d + 4) / 60.0) * 0.35;
            const double edge = std::exp(-d * d / 1.2) * 0.10;
            c = mix(c, white, glow);
            c = mix(c, QColor(120, 150, 195), edge);
            line[x] = c.rgb();
        }
    }
    return image;
}

void paintSphere(QPainter &p, const QPointF &centre, double r) {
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

} // namespace

QImage drawBackground() {
    QImage image = drawScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Mirror image on the floor, fading with distance from the contact point.
    QImage mirror = transparentCanvas(width, height);
    {
        QPainter m(&mirror);
        m.setRenderHint(QPainter::Antialiasing);
        m.translate(0, 2 * floorLine);
        m.scale(1, -1);
        paintSphere(m, sphereCentre, sphereRadius);
        m.resetTransform();
        m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, floorLine, 0, floorLine + 1.2 * sphereRadius);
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
    p.translate(sphereCentre.x(), floorLine);
    p.scale(sphereRadius * 0.75, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();

    paintSphere(p, sphereCentre, sphereRadius);
    p.end();
    addGrain(image, 2.0, 11);
    return image.convertToFormat(QImage::Format_RGB32);
}
