#include "paint_util.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace tessivar::assets::generator {

double HashNoise(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffu) / 32767.5 - 1.0;
}

void AddGrain(QImage& image, double strength, int seed) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            // Two noise values summed give a softer, roughly triangular grain.
            const double n = (HashNoise(x, y, seed) + HashNoise(x, y, seed + 7)) * 0.5 * strength;
            auto c = [&](int v) { return std::clamp(int(std::lround(v + n)), 0, 255); };
            line[x] = qRgba(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])), qAlpha(line[x]));
        }
    }
}

QImage TransparentCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRect OpaqueBounds(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage RenderFitted(const QRect& box, bool fitBottom, const std::function<QImage(const QTransform&)>& render) {
    QTransform fit;
    for (int round = 0; round < 12; ++round) {
        QImage image = render(fit);
        const QRect got = OpaqueBounds(image);
        if (got.isNull()) throw std::runtime_error("drawing left no opaque pixel");
        if (got.left() == box.left() && got.right() == box.right() && got.top() == box.top() &&
            (!fitBottom || got.bottom() == box.bottom()))
            return image;
        // Map the measured span onto the wanted one, pixel edges to pixel edges.
        const double sx = double(box.width()) / got.width();
        const double sy = fitBottom ? double(box.height()) / got.height() : 1.0;
        const double dx = box.left() - got.left() * sx;
        const double dy = box.top() - got.top() * sy;
        fit = fit * QTransform(sx, 0, 0, sy, dx, dy);
    }
    throw std::runtime_error("could not fit the drawing to its box");
}

}  // namespace tessivar::assets::generator
