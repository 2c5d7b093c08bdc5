/*
 * Makes picture files for GUI tests, sends mouse input to windows and measures what they draw.
 * Files writes into its temporary folder and returns views of the stored paths. A failed write
 * aborts the run, so no test goes on with a missing file. The measuring functions work on images
 * such as Grab() returns, and both InkBounds overloads share one pixel scan.
 */
#include "support/toolkit_test.h"

#include <QBuffer>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace tessivar::toolkit::testing {

std::string_view Files::Keep(const QString& path) {
    // A deque doesn't move its elements when it grows at the end, so earlier views stay valid. In
    // a vector, growth could move the strings and leave those views dangling.
    paths_.push_back(path.toStdString());
    return paths_.back();
}

std::string_view Files::Png(const QString& name, const QImage& image) {
    const QString path = dir_.filePath(name + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) std::abort();
    return Keep(path);
}

std::string_view Files::Cursor(const QString& name, const QImage& image, int hotX, int hotY) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int size = 32;
    QByteArray bytes;
    const auto u8 = [&bytes](int v) { bytes.append(static_cast<char>(v & 0xFF)); };
    const auto u16 = [&u8](int v) {
        u8(v);
        u8(v >> 8);
    };
    const auto u32 = [&u16](int v) {
        u16(v);
        u16(v >> 16);
    };
    const int pixelBytes = size * size * 4;
    // One mask bit per pixel: 32 * 32 / 8 = 128 bytes, next to 4,096 bytes of pixels.
    const int maskBytes = size * size / 8;
    u16(0), u16(2), u16(1);                                  // reserved, type cursor, one image
    u8(size), u8(size), u8(0), u8(0), u16(hotX), u16(hotY);  // directory entry
    // The image data starts at 22, behind the 6-byte header and the 16-byte directory entry.
    u32(40 + pixelBytes + maskBytes), u32(22);
    // The height is doubled because it counts the pixel rows and the mask rows together.
    u32(40), u32(size), u32(size * 2), u16(1), u16(32), u32(0), u32(pixelBytes + maskBytes);
    u32(0), u32(0), u32(0), u32(0);
    // Rows are stored bottom up, here and in the mask.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) u32(static_cast<int>(argb.pixel(x, y)));
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int byte = 0; byte < size / 8; ++byte) {
            int bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                // The leftmost pixel takes the highest bit, and a set bit marks a fully
                // transparent pixel.
                if (qAlpha(argb.pixel(byte * 8 + bit, y)) == 0) bits |= 0x80 >> bit;
            }
            u8(bits);
        }
    }
    return Raw(name + QStringLiteral(".cur"), bytes);
}

std::string_view Files::Raw(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
    return Keep(path);
}

QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

bool WaitExposed(QWidget* window) {
    return window != nullptr && QTest::qWaitForWindowExposed(window);
}

// Through the QWindow, so that Qt finds the widget under the pointer and
// applies modality, as for real input; the QWidget overloads skip both.
void ClickAt(QWidget* window, QPoint pos, Qt::MouseButton button) {
    QTest::mouseClick(window->windowHandle(), button, {}, pos);
}

void DoubleClickAt(QWidget* window, QPoint pos) {
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, pos);
}

QImage Grab(QWidget* window) {
    // One common format without alpha lets pixels of two grabs be compared directly.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int ColourDistance(QRgb a, QRgb b) {
    // For (10, 20, 30) and (15, 0, 30) the channel differences are 5, 20 and 0, so the distance is
    // 20.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

namespace {

template <typename IsInk>
QRect BoundsOf(const QImage& image, const QRect& area, IsInk isInk) {
    QRect bounds;
    // Clipping keeps pixel() within the image. An area wholly outside leaves nothing to scan, and
    // the result stays null.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isInk(x, y)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace

QRect InkBounds(const QImage& image, const QRect& area, QColor background, int tolerance) {
    const QRgb ground = background.rgb();
    return BoundsOf(image, area, [&](int x, int y) { return ColourDistance(image.pixel(x, y), ground) > tolerance; });
}

QRect InkBounds(const QImage& with, const QImage& without, const QRect& area) {
    // Coordinates are clipped to with alone, so without must be at least as large.
    return BoundsOf(with, area, [&](int x, int y) { return with.pixel(x, y) != without.pixel(x, y); });
}

}  // namespace tessivar::toolkit::testing
