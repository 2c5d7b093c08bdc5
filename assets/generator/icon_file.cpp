#include "icon_file.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

void put16(QByteArray &out, int v) {
    char b[2];
    qToLittleEndian(static_cast<std::uint16_t>(v), b);
    out.append(b, 2);
}

void put32(QByteArray &out, std::int64_t v) {
    char b[4];
    qToLittleEndian(static_cast<std::uint32_t>(v), b);
    out.append(b, 4);
}

int rowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
void putInfoHeader(QByteArray &out, int size, int bits, int paletteEntries) {
    put32(out, 40);
    put32(out, size);
    put32(out, size * 2);
    put16(out, 1);
    put16(out, bits);
    put32(out, 0); // BI_RGB, no compression
    put32(out, std::int64_t(rowBytes(size, bits) + rowBytes(size, 1)) * size);
    put32(out, 0);
    put32(out, 0);
    put32(out, paletteEntries);
    put32(out, 0);
}

void putPaletteEntry(QByteArray &out, QRgb c) {
    const char quad[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), 0};
    out.append(quad, 4);
}

// Rows bottom up, most significant bit leftmost, each padded to 32 bits.
template <typename IsSet> void putBitRows(QByteArray &out, int size, IsSet isSet) {
    const int stride = rowBytes(size, 1);
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < size; ++x)
            if (isSet(x, y)) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
}

void putDirectoryEntry(QByteArray &out, const IconImage &image, int field4, int field6, std::int64_t offset) {
    const int dim = image.size >= 256 ? 0 : image.size;
    out.append(char(dim));
    out.append(char(dim));
    out.append(char(image.colourCount));
    out.append('\0');
    put16(out, field4);
    put16(out, field6);
    put32(out, image.bitmap.size());
    put32(out, offset);
}

QByteArray container(int type, const std::vector<IconImage> &images, int hotX, int hotY) {
    QByteArray out;
    put16(out, 0);
    put16(out, type);
    put16(out, static_cast<int>(images.size()));
    std::int64_t offset = 6 + 16 * static_cast<std::int64_t>(images.size());
    for (const IconImage &image : images) {
        if (type == 1)
            putDirectoryEntry(out, image, 1, image.bitCount, offset);
        else
            putDirectoryEntry(out, image, hotX, hotY, offset);
        offset += image.bitmap.size();
    }
    for (const IconImage &image : images) out.append(image.bitmap);
    return out;
}

} // namespace

IconImage indexedIconImage(const IndexedImage &image, int transparentEntry) {
    if (image.width != image.height) throw std::runtime_error("icon images are square");
    IconImage out{image.width, 8, 0, {}};
    putInfoHeader(out.bitmap, image.width, 8, 256);
    for (QRgb c : image.palette) putPaletteEntry(out.bitmap, c);
    const int stride = rowBytes(image.width, 8);
    for (int y = image.height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width; ++x) row[x] = char(image.at(x, y));
        out.bitmap.append(row);
    }
    putBitRows(out.bitmap, image.width, [&](int x, int y) { return image.at(x, y) == transparentEntry; });
    return out;
}

IconImage argbIconImage(const QImage &source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    if (image.width() != image.height()) throw std::runtime_error("icon images are square");
    const int size = image.width();
    IconImage out{size, 32, 0, {}};
    putInfoHeader(out.bitmap, size, 32, 0);
    for (int y = size - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            // Fully transparent pixels are black, so the AND/XOR pass of old systems leaves the screen alone.
            const QRgb c = qAlpha(line[x]) == 0 ? 0u : line[x];
            const char bgra[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), char(qAlpha(c))};
            out.bitmap.append(bgra, 4);
        }
    }
    putBitRows(out.bitmap, size, [&](int x, int y) { return qAlpha(image.pixel(x, y)) == 0; });
    return out;
}

IconImage monochromeCursorImage(int size, const std::vector<const char *> &shape, int left, int top) {
    auto cell = [&](int x, int y) -> char {
        const int row = y - top, col = x - left;
        if (row < 0 || row >= static_cast<int>(shape.size()) || col < 0) return '.';
        const char *line = shape[static_cast<std::size_t>(row)];
        return col < static_cast<int>(std::strlen(line)) ? line[col] : '.';
    };
    IconImage out{size, 1, 2, {}};
    putInfoHeader(out.bitmap, size, 1, 2);
    putPaletteEntry(out.bitmap, qRgb(0, 0, 0));
    putPaletteEntry(out.bitmap, qRgb(255, 255, 255));
    putBitRows(out.bitmap, size, [&](int x, int y) { return cell(x, y) == 'o'; });
    putBitRows(out.bitmap, size, [&](int x, int y) { return cell(x, y) != '#' && cell(x, y) != 'o'; });
    return out;
}

QByteArray iconFile(const std::vector<IconImage> &images) { return container(1, images, 0, 0); }

QByteArray cursorFile(const IconImage &image, int hotX, int hotY) { return container(2, {image}, hotX, hotY); }

QByteArray iconGroupDirectory(const std::vector<IconImage> &images, int firstId) {
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<int>(images.size()));
    int id = firstId;
    for (const IconImage &image : images) {
        QByteArray entry;
        putDirectoryEntry(entry, image, 1, image.bitCount, 0);
        out.append(entry.left(12)); // the group entry ends in a 16-bit ID, not a 32-bit offset
        put16(out, id++);
    }
    return out;
}
