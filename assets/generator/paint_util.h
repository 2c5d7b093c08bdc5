#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <functional>

namespace tessivar::assets::generator {

// Small drawing helpers shared by the pictures.

inline double Smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

inline QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// A repeatable pseudo-random value in [-1, 1] for pixel (x, y) and a seed.
double HashNoise(int x, int y, int seed);

// Adds film grain of the given strength (in 8-bit steps) to every opaque
// pixel; breaks up banding in gradients before JPEG or palette coding.
void AddGrain(QImage& image, double strength, int seed);

// A transparent ARGB32 premultiplied canvas.
QImage TransparentCanvas(int width, int height);

// Renders `render` through a transform adjusted until the opaque pixels of
// the result (alpha 255 after hardening or dithering) span exactly `box`.
// With `fitBottom` false, the bottom edge is left where the drawing puts it
// and only the left, right and top edges are fitted. Throws when no
// transform fits within a few rounds.
QImage RenderFitted(const QRect& box, bool fitBottom, const std::function<QImage(const QTransform&)>& render);

// The smallest rectangle holding every pixel whose alpha is 255.
QRect OpaqueBounds(const QImage& image);

}  // namespace tessivar::assets::generator
