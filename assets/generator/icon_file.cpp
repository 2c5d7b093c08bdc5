/*
 * Builds the bytes of icon and cursor files. Each image builder fills a bitmap with a header, a
 * palette where the depth needs one, the colour rows and a 1-bit mask, in that order. Container
 * puts a directory in front of the bitmaps, while IconGroupDirectory writes a directory alone,
 * with IDs in place of offsets. Numbers are little-endian and rows run from the bottom up.
 */
#include "icon_file.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace tessivar::assets::generator {
namespace {

void Put16(QByteArray& out, int v) {
    char b[2];
    qToLittleEndian(static_cast<std::uint16_t>(v), b);
    out.append(b, 2);
}

void Put32(QByteArray& out, std::int64_t v) {
    char b[4];
    qToLittleEndian(static_cast<std::uint32_t>(v), b);
    out.append(b, 4);
}

int RowBytes(int width, int bits) {
    // Rounds a row up to whole 32-bit words: 48 pixels at 1 bit give (48 + 31) / 32 = 2 words, so
    // 8 bytes.
    return ((width * bits + 31) / 32) * 4;
}

// BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
void PutInfoHeader(QByteArray& out, int size, int bits, int paletteEntries) {
    Put32(out, 40);
    Put32(out, size);
    Put32(out, size * 2);
    Put16(out, 1);
    Put16(out, bits);
    Put32(out, 0);  // BI_RGB, no compression
    Put32(out, std::int64_t(RowBytes(size, bits) + RowBytes(size, 1)) * size);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, paletteEntries);
    Put32(out, 0);
}

void PutPaletteEntry(QByteArray& out, QRgb c) {
    const char quad[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), 0};
    out.append(quad, 4);
}

// Rows bottom up, most significant bit leftmost, each padded to 32 bits.
template <typename IsSet>
void PutBitRows(QByteArray& out, int size, IsSet isSet) {
    const int stride = RowBytes(size, 1);
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        // Pixel 10, for example, goes to byte 1 as 0x80 >> 2, which is 0x20.
        for (int x = 0; x < size; ++x)
            if (isSet(x, y)) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
}

// field4 and field6 depend on the file type: colour planes and bit count for an icon, the hot spot
// for a cursor.
void PutDirectoryEntry(QByteArray& out, const IconImage& image, int field4, int field6, std::int64_t offset) {
    // The size has a single byte, so 256 does not fit and is stored as 0, which readers take to
    // mean 256.
    const int dim = image.size >= 256 ? 0 : image.size;
    out.append(char(dim));
    out.append(char(dim));
    out.append(char(image.colourCount));
    out.append('\0');
    Put16(out, field4);
    Put16(out, field6);
    Put32(out, image.bitmap.size());
    Put32(out, offset);
}

QByteArray Container(int type, const std::vector<IconImage>& images, int hotX, int hotY) {
    QByteArray out;
    Put16(out, 0);
    Put16(out, type);
    Put16(out, static_cast<int>(images.size()));
    // Offsets count from the start of the file, past the 6-byte header and 16 bytes per entry:
    // with three images the first bitmap is at 54. The bitmaps must then be appended in directory
    // order.
    std::int64_t offset = 6 + 16 * static_cast<std::int64_t>(images.size());
    for (const IconImage& image : images) {
        if (type == 1)
            PutDirectoryEntry(out, image, 1, image.bitCount, offset);
        else
            PutDirectoryEntry(out, image, hotX, hotY, offset);
        offset += image.bitmap.size();
    }
    for (const IconImage& image : images) out.append(image.bitmap);
    return out;
}

}  // namespace

IconImage IndexedIconImage(const IndexedImage& image, int transparentEntry) {
    if (image.width != image.height) throw std::runtime_error("icon images are square");
    IconImage out{image.width, 8, 0, {}};
    PutInfoHeader(out.bitmap, image.width, 8, 256);
    for (QRgb c : image.palette) PutPaletteEntry(out.bitmap, c);
    const int stride = RowBytes(image.width, 8);
    for (int y = image.height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width; ++x) row[x] = char(image.at(x, y));
        out.bitmap.append(row);
    }
    // A set mask bit keeps the screen showing, so transparent pixels are marked here although
    // their palette index is also in the colour rows.
    PutBitRows(out.bitmap, image.width, [&](int x, int y) { return image.at(x, y) == transparentEntry; });
    return out;
}

IconImage ArgbIconImage(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    if (image.width() != image.height()) throw std::runtime_error("icon images are square");
    const int size = image.width();
    IconImage out{size, 32, 0, {}};
    PutInfoHeader(out.bitmap, size, 32, 0);
    for (int y = size - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            // Fully transparent pixels are black, so the AND/XOR pass of old systems leaves the screen alone.
            const QRgb c = qAlpha(line[x]) == 0 ? 0u : line[x];
            const char bgra[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), char(qAlpha(c))};
            out.bitmap.append(bgra, 4);
        }
    }
    // The mask marks fully transparent pixels; partial transparency is carried by the alpha bytes
    // above.
    PutBitRows(out.bitmap, size, [&](int x, int y) { return qAlpha(image.pixel(x, y)) == 0; });
    return out;
}

IconImage MonochromeCursorImage(int size, const std::vector<const char*>& shape, int left, int top) {
    // Cells outside the shape read as '.', so it may be smaller than the cursor or hang over its
    // edge.
    auto cell = [&](int x, int y) -> char {
        const int row = y - top, col = x - left;
        if (row < 0 || row >= static_cast<int>(shape.size()) || col < 0) return '.';
        const char* line = shape[static_cast<std::size_t>(row)];
        return col < static_cast<int>(std::strlen(line)) ? line[col] : '.';
    };
    IconImage out{size, 1, 2, {}};
    PutInfoHeader(out.bitmap, size, 1, 2);
    PutPaletteEntry(out.bitmap, qRgb(0, 0, 0));
    PutPaletteEntry(out.bitmap, qRgb(255, 255, 255));
    // The two bit planes combine per pixel: 'o' has colour 1 and mask 0, white; '#' has 0 and 0,
    // black; anything else has 0 and 1, which leaves the screen unchanged.
    PutBitRows(out.bitmap, size, [&](int x, int y) { return cell(x, y) == 'o'; });
    PutBitRows(out.bitmap, size, [&](int x, int y) { return cell(x, y) != '#' && cell(x, y) != 'o'; });
    return out;
}

QByteArray IconFile(const std::vector<IconImage>& images) {
    return Container(1, images, 0, 0);
}

QByteArray CursorFile(const IconImage& image, int hotX, int hotY) {
    return Container(2, {image}, hotX, hotY);
}

QByteArray IconGroupDirectory(const std::vector<IconImage>& images, int firstId) {
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<int>(images.size()));
    // IDs run on from firstId in image order, so the bitmaps have to be stored under the same
    // sequence.
    int id = firstId;
    for (const IconImage& image : images) {
        QByteArray entry;
        PutDirectoryEntry(entry, image, 1, image.bitCount, 0);
        out.append(entry.left(12));  // the group entry ends in a 16-bit ID, not a 32-bit offset
        Put16(out, id++);
    }
    return out;
}

}  // namespace tessivar::assets::generator
