#pragma once

#include "palette.h"

#include <QByteArray>
#include <QImage>

#include <vector>

namespace tessivar::assets::generator {

// One image of an icon or cursor file: a device-independent bitmap (header,
// palette, colour pixels bottom up, then the 1-bit AND mask) and the values
// its directory entry repeats.
struct IconImage {
    int size = 0;         // width and height in pixels
    int bitCount = 0;     // bits per colour pixel
    int colourCount = 0;  // palette entries for the directory, 0 for 256 or more
    QByteArray bitmap;
};

// 8-bit image with a 256-entry palette; the mask is set where `transparent`
// holds a pixel's palette entry, whose colour should then be black so the
// XOR pass leaves the screen as it is.
IconImage IndexedIconImage(const IndexedImage& image, int transparentEntry);

// 32-bit image with straight alpha; the mask marks the fully transparent pixels.
IconImage ArgbIconImage(const QImage& image);

// 1-bit cursor image, palette black and white. `shape` has one char a pixel,
// row by row: '#' black, 'o' white, anything else transparent.
IconImage MonochromeCursorImage(int size, const std::vector<const char*>& shape, int left, int top);

// A complete .ico file (type 1) of `images` in the given order.
QByteArray IconFile(const std::vector<IconImage>& images);

// A complete .cur file (type 2) of one image with its hot spot.
QByteArray CursorFile(const IconImage& image, int hotX, int hotY);

// The directory of an icon group resource: the .ico directory with each
// image's offset replaced by its resource ID, counted from `firstId`.
QByteArray IconGroupDirectory(const std::vector<IconImage>& images, int firstId);

}  // namespace tessivar::assets::generator
