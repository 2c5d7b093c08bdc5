#include "palette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace tessivar::assets::generator {
namespace {

struct Colour {
    int r, g, b;
    double weight;
};

struct Box {
    std::vector<Colour> colours;
    double Weight() const {
        double w = 0;
        for (const Colour& c : colours) w += c.weight;
        return w;
    }
    int LongestAxis(int& range) const {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (const Colour& c : colours) {
            const int v[3] = {c.r, c.g, c.b};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], v[i]);
                hi[i] = std::max(hi[i], v[i]);
            }
        }
        // Green counts most to the eye, blue least.
        const double w[3] = {1.0, 1.2, 0.8};
        int axis = 0;
        double best = -1;
        for (int i = 0; i < 3; ++i) {
            if ((hi[i] - lo[i]) * w[i] > best) {
                best = (hi[i] - lo[i]) * w[i];
                axis = i;
            }
        }
        range = hi[axis] - lo[axis];
        return axis;
    }
};

int Channel(const Colour& c, int axis) {
    return axis == 0 ? c.r : axis == 1 ? c.g : c.b;
}

double Distance(double r1, double g1, double b1, QRgb c) {
    const double dr = r1 - qRed(c), dg = g1 - qGreen(c), db = b1 - qBlue(c);
    return 0.30 * dr * dr + 0.59 * dg * dg + 0.11 * db * db;
}

int Nearest(const std::vector<QRgb>& colours, double r, double g, double b) {
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const double d = Distance(r, g, b, colours[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

QImage ToArgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QImage HardenAlpha(const QImage& image) {
    QImage out = ToArgb(image);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xff000000u) : 0u;
    }
    return out;
}

QImage DitherAlpha(const QImage& image) {
    static const int bayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                                    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                                    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
    QImage out = ToArgb(image);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int threshold = bayer[y % 8][x % 8] * 4 + 2;
            line[x] = qAlpha(line[x]) > threshold ? (line[x] | 0xff000000u) : 0u;
        }
    }
    return out;
}

std::vector<QRgb> BuildPalette(const QImage& image, int count) {
    std::map<QRgb, double> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) == 255) histogram[line[x] & 0xffffffu] += 1.0;
    }
    if (histogram.empty()) return {};

    std::vector<Box> boxes(1);
    for (const auto& [rgb, weight] : histogram)
        boxes[0].colours.push_back({qRed(rgb), qGreen(rgb), qBlue(rgb), weight});

    while (static_cast<int>(boxes.size()) < count) {
        // Split the box whose spread, weighted by its share of pixels, is largest.
        int chosen = -1, chosenAxis = 0;
        double chosenScore = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].colours.size() < 2) continue;
            int range = 0;
            const int axis = boxes[i].LongestAxis(range);
            const double score = range * std::sqrt(boxes[i].Weight());
            if (score > chosenScore) {
                chosenScore = score;
                chosen = static_cast<int>(i);
                chosenAxis = axis;
            }
        }
        if (chosen < 0) break;
        std::vector<Colour>& cs = boxes[static_cast<std::size_t>(chosen)].colours;
        std::sort(cs.begin(), cs.end(),
                  [&](const Colour& a, const Colour& b) { return Channel(a, chosenAxis) < Channel(b, chosenAxis); });
        const double half = boxes[static_cast<std::size_t>(chosen)].Weight() / 2;
        double running = 0;
        std::size_t cut = 1;
        for (std::size_t i = 0; i + 1 < cs.size(); ++i) {
            running += cs[i].weight;
            cut = i + 1;
            if (running >= half) break;
        }
        Box upper;
        upper.colours.assign(cs.begin() + static_cast<std::ptrdiff_t>(cut), cs.end());
        cs.resize(cut);
        boxes.push_back(std::move(upper));
    }

    std::vector<QRgb> colours;
    for (const Box& box : boxes) {
        double r = 0, g = 0, b = 0, w = 0;
        for (const Colour& c : box.colours) {
            r += c.r * c.weight;
            g += c.g * c.weight;
            b += c.b * c.weight;
            w += c.weight;
        }
        colours.push_back(qRgb(int(std::lround(r / w)), int(std::lround(g / w)), int(std::lround(b / w))));
    }

    // A few rounds of k-means move each colour to the centre of the pixels it serves.
    for (int round = 0; round < 6; ++round) {
        std::vector<double> r(colours.size()), g(colours.size()), b(colours.size()), w(colours.size());
        for (const auto& [rgb, weight] : histogram) {
            const auto i = static_cast<std::size_t>(Nearest(colours, qRed(rgb), qGreen(rgb), qBlue(rgb)));
            r[i] += qRed(rgb) * weight;
            g[i] += qGreen(rgb) * weight;
            b[i] += qBlue(rgb) * weight;
            w[i] += weight;
        }
        for (std::size_t i = 0; i < colours.size(); ++i)
            if (w[i] > 0)
                colours[i] =
                    qRgb(int(std::lround(r[i] / w[i])), int(std::lround(g[i] / w[i])), int(std::lround(b[i] / w[i])));
    }
    return colours;
}

IndexedImage IndexImage(const QImage& image, const std::vector<QRgb>& colours, int firstEntry, int transparentEntry,
                        bool dither) {
    if (firstEntry + static_cast<int>(colours.size()) > 256)
        throw std::runtime_error("palette does not fit in 256 entries");
    IndexedImage out;
    out.width = image.width();
    out.height = image.height();
    out.pixels.assign(static_cast<std::size_t>(out.width * out.height), static_cast<std::uint8_t>(transparentEntry));
    out.palette.fill(qRgb(0, 0, 0));
    for (std::size_t i = 0; i < colours.size(); ++i) out.palette[static_cast<std::size_t>(firstEntry) + i] = colours[i];

    // Error rows for the current and the next line, with a pixel of slack each side.
    const auto w = static_cast<std::size_t>(out.width + 2);
    std::vector<double> current(w * 3), next(w * 3);
    for (int y = 0; y < out.height; ++y) {
        std::fill(next.begin(), next.end(), 0.0);
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            if (qAlpha(line[x]) != 255) continue;
            const std::size_t e = static_cast<std::size_t>(x + 1) * 3;
            const double want[3] = {std::clamp(qRed(line[x]) + current[e], 0.0, 255.0),
                                    std::clamp(qGreen(line[x]) + current[e + 1], 0.0, 255.0),
                                    std::clamp(qBlue(line[x]) + current[e + 2], 0.0, 255.0)};
            const int i = Nearest(colours, want[0], want[1], want[2]);
            out.pixels[static_cast<std::size_t>(y * out.width + x)] = static_cast<std::uint8_t>(firstEntry + i);
            if (!dither) continue;
            const QRgb got = colours[static_cast<std::size_t>(i)];
            const double err[3] = {want[0] - qRed(got), want[1] - qGreen(got), want[2] - qBlue(got)};
            const bool rightOpaque = x + 1 < out.width && qAlpha(line[x + 1]) == 255;
            for (int c = 0; c < 3; ++c) {
                // Diffusing into transparency would lose the error; keep it on the opaque side.
                if (rightOpaque) current[e + 3 + static_cast<std::size_t>(c)] += err[c] * 7 / 16;
                next[e - 3 + static_cast<std::size_t>(c)] += err[c] * 3 / 16;
                next[e + static_cast<std::size_t>(c)] += err[c] * 5 / 16;
                next[e + 3 + static_cast<std::size_t>(c)] += err[c] * 1 / 16;
            }
        }
        std::swap(current, next);
    }
    return out;
}

}  // namespace tessivar::assets::generator
