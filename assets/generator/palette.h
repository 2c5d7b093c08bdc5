#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace tessivar::assets::generator {

// A picture reduced to at most 256 colours, one byte a pixel, rows top down.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::array<QRgb, 256> palette{};

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Turns soft alpha into all-or-nothing: a pixel at least half covered becomes
// opaque in its own un-premultiplied colour, never blended with a matte, so
// its edge shows no fringe on any background. Result is Format_ARGB32.
QImage HardenAlpha(const QImage& image);

// Like HardenAlpha, but decides each pixel against an 8 x 8 ordered-dither
// threshold, so a fade (a reflection) keeps its gradual coverage once the
// picture is scaled down.
QImage DitherAlpha(const QImage& image);

// Up to `count` colours that represent the opaque pixels of `image`
// (ARGB32 with alpha 0 or 255): median cut, then refined by k-means.
// Returns fewer colours when the image has fewer distinct ones.
std::vector<QRgb> BuildPalette(const QImage& image, int count);

// Indexes `image` (ARGB32, alpha 0 or 255) against `colours`, which become
// palette entries from `firstEntry` on. Transparent pixels take
// `transparentEntry`. With `dither`, Floyd-Steinberg spreads the error of
// each opaque pixel over its opaque neighbours. Unused entries are black.
IndexedImage IndexImage(const QImage& image, const std::vector<QRgb>& colours, int firstEntry, int transparentEntry,
                        bool dither);

}  // namespace tessivar::assets::generator
