// The cursor and the icon, read from their bytes: directories, bitmap
// headers, palettes, masks and the drawings' placement.

#include "bytes.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

#include <vector>

namespace tessivar::testing {
namespace {

// ASSET_DIR has to be a string literal supplied by the build, because it is joined to "/" at
// compile time.
QString Asset(const QString& name) {
    return QStringLiteral(ASSET_DIR "/") + name;
}

// One 16-byte directory entry. The words at bytes 4 and 6 depend on the file type: planes and bits
// per pixel in an icon, hot spot column and row in a cursor.
struct DirectoryEntry {
    int width, height, colourCount, reserved, field4, field6;
    qsizetype bytes, offset;
};

struct Directory {
    int reserved = -1, type = -1;
    std::vector<DirectoryEntry> entries;
};

// Entries follow the 6-byte header, so entry 2 starts at 6 + 16 * 2 = 38. Reads past the end give
// 0, so an empty array comes back as type 0 with no entries; comparing the type and the entry
// count is what reveals an unreadable file.
Directory ReadDirectory(const QByteArray& b) {
    Directory d;
    d.reserved = int(Le16(b, 0));
    d.type = int(Le16(b, 2));
    const int count = int(Le16(b, 4));
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * i;
        d.entries.push_back({int(U8(b, at)), int(U8(b, at + 1)), int(U8(b, at + 2)), int(U8(b, at + 3)),
                             int(Le16(b, at + 4)), int(Le16(b, at + 6)), qsizetype(Le32(b, at + 8)),
                             qsizetype(Le32(b, at + 12))});
    }
    return d;
}

// One image of an icon or cursor: the BITMAPINFOHEADER and the decoded pixels.
struct Bitmap {
    int headerSize = 0, width = 0, height = 0, planes = 0, bits = 0, compression = -1;
    std::vector<QRgb> palette;
    std::vector<QRgb> colour;   // top-down; alpha only for 32-bit images
    std::vector<int> index;     // palette index per pixel, paletted images only
    std::vector<bool> maskSet;  // AND mask, top-down
    qsizetype totalBytes = 0;   // header, palette, colour rows and mask rows
    bool IsTransparent(int x, int y) const { return maskSet[std::size_t(y * width + x)]; }
    QRgb at(int x, int y) const { return colour[std::size_t(y * width + x)]; }
};

// Decodes one image whose header starts at byte 0 of `b`. Header fields are handed back unjudged
// for the tests to compare. When the header is not 40 bytes long or the picture is not square, the
// pixel vectors stay empty, so the header must be confirmed before at() or IsTransparent() is
// used: neither checks its index.
Bitmap ReadBitmap(const QByteArray& b) {
    Bitmap m;
    m.headerSize = int(Le32(b, 0));
    m.width = Le32s(b, 4);
    m.height = Le32s(b, 8);
    m.planes = int(Le16(b, 12));
    m.bits = int(Le16(b, 14));
    m.compression = int(Le32(b, 16));
    const int used = int(Le32(b, 32));
    // The stored height counts colour rows and mask rows together: a 32-pixel cursor stores 64,
    // which gives 32 rows here.
    const int rows = m.height / 2;
    if (m.headerSize != 40 || m.width <= 0 || rows != m.width) return m;
    // A used count of 0 stands for the full palette: 1 << 1 = 2 entries at 1 bit, 1 << 8 = 256 at
    // 8 bits. Deeper images have none, and their pixels start right after the header.
    const int entries = m.bits <= 8 ? (used ? used : 1 << m.bits) : 0;
    // Palette entries are four bytes in the order blue, green, red, unused. The loop leaves `at`
    // on the first colour row, which the row offsets below rely on.
    qsizetype at = 40;
    for (int i = 0; i < entries; ++i, at += 4)
        m.palette.push_back(qRgb(int(U8(b, at + 2)), int(U8(b, at + 1)), int(U8(b, at))));
    // Colour and mask rows are padded separately. At 48 pixels and 8 bits a colour row takes 48
    // bytes, while a mask row takes (48 + 31) / 32 * 4 = 8, although its bits would fit in 6.
    const int colourStride = Stride(m.width, m.bits), maskStride = Stride(m.width, 1);
    m.colour.resize(std::size_t(m.width * rows));
    m.index.resize(m.colour.size());
    m.maskSet.resize(m.colour.size());
    for (int row = 0; row < rows; ++row) {
        const int y = rows - 1 - row;  // rows are stored bottom up
        const qsizetype line = at + qsizetype(row) * colourStride;
        // The mask starts after the last colour row and is stored bottom up as well, so one row
        // number serves both.
        const qsizetype maskLine = at + qsizetype(rows) * colourStride + qsizetype(row) * maskStride;
        for (int x = 0; x < m.width; ++x) {
            const std::size_t i = std::size_t(y * m.width + x);
            if (m.bits == 32) {
                const qsizetype p = line + x * 4;
                m.colour[i] = qRgba(int(U8(b, p + 2)), int(U8(b, p + 1)), int(U8(b, p)), int(U8(b, p + 3)));
            } else {
                // Any depth other than 32 or 8 is read as one bit per pixel.
                const int v = m.bits == 8 ? int(U8(b, line + x)) : int(Bit(b, line, x));
                m.index[i] = v;
                // An index beyond the palette gives 0 instead of reading outside the vector. That
                // differs from palette black, whose alpha qRgb sets to 255.
                m.colour[i] = v < int(m.palette.size()) ? m.palette[std::size_t(v)] : 0;
            }
            m.maskSet[i] = Bit(b, maskLine, x);
        }
    }
    // Derived from the layout, not from b.size(), so that it can be compared with the directory's
    // byte count. A 16-pixel 8-bit image gives 40 + 1024 + 16 * (16 + 4) = 1384.
    m.totalBytes = at + qsizetype(rows) * (colourStride + maskStride);
    return m;
}

// Grows a rectangle by each unmasked pixel; a fully masked image leaves it null. The width bounds
// both loops because ReadBitmap decodes square pictures only.
QRect FigureBounds(const Bitmap& m) {
    QRect r;
    for (int y = 0; y < m.width; ++y)
        for (int x = 0; x < m.width; ++x)
            if (!m.IsTransparent(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace
}  // namespace tessivar::testing

using namespace tessivar::testing;

// Qt Test runs the private slots in the order declared here, and a slot ending in _data just fills
// the table for its namesake. A failing QCOMPARE or QVERIFY leaves the slot at once, so checks of
// counts and sizes also guard the indexing that comes after them.
class CursorIconTest : public QObject {
    Q_OBJECT

private slots:
    void cursorIsOneMonochromeImageWithItsHotSpot();
    void cursorShowsAnOutlinedHandWithinItsBox();
    void qtReadsTheCursorWithItsMask();
    void iconDirectoryListsTenImagesInOrder();
    void iconImagesAreUncompressedBitmapsWithMasks_data();
    void iconImagesAreUncompressedBitmapsWithMasks();
    void iconImagesShowTheSameBallAtEachSize_data();
    void iconImagesShowTheSameBallAtEachSize();
    void qtReadsEveryIconImage();

private:
    // Read once, when the test object is built, and shared unchanged by the icon slots.
    QByteArray ico = ReadFile(Asset("tessivar.ico"));
    // `order` is the zero-based place in the directory and is not checked against the entry count:
    // 0 to 4 are the 8-bit images, 5 to 9 the 32-bit ones. Cutting the image out makes
    // ReadBitmap's offsets count from the header.
    Bitmap ReadIconImage(int order) const {
        const Directory d = ReadDirectory(ico);
        const DirectoryEntry& e = d.entries[std::size_t(order)];
        return ReadBitmap(ico.mid(e.offset, e.bytes));
    }
};

void CursorIconTest::cursorIsOneMonochromeImageWithItsHotSpot() {
    const QByteArray cur = ReadFile(Asset("hand.cur"));
    const Directory d = ReadDirectory(cur);
    QCOMPARE(d.reserved, 0);
    // Type 2 marks a cursor, type 1 an icon.
    QCOMPARE(d.type, 2);
    QCOMPARE(d.entries.size(), std::size_t(1));
    const DirectoryEntry& e = d.entries[0];
    QCOMPARE(e.width, 32);
    QCOMPARE(e.height, 32);
    QCOMPARE(e.field4, 12);  // hot spot column
    QCOMPARE(e.field6, 9);   // hot spot row
    // The image follows the 6-byte header and the single 16-byte entry directly.
    QCOMPARE(e.offset, qsizetype(22));
    // The image ends where the file ends, so no stray bytes follow it.
    QCOMPARE(e.offset + e.bytes, cur.size());
    const Bitmap m = ReadBitmap(cur.mid(e.offset, e.bytes));
    QCOMPARE(m.width, 32);
    QCOMPARE(m.height, 64);
    QCOMPARE(m.planes, 1);
    QCOMPARE(m.bits, 1);
    QCOMPARE(m.compression, 0);
    // The order matters: the outline test takes index 1 for white and index 0 for black.
    QCOMPARE(m.palette, (std::vector<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    // 40 header bytes, 8 of palette and 32 rows of 4 + 4 bytes make 304.
    QCOMPARE(m.totalBytes, e.bytes);
}

void CursorIconTest::cursorShowsAnOutlinedHandWithinItsBox() {
    const QByteArray cur = ReadFile(Asset("hand.cur"));
    // Skips the directory by the fixed offset that the previous test establishes.
    const Bitmap m = ReadBitmap(cur.mid(22));
    QCOMPARE(m.width, 32);
    // Both corners are inclusive: 16 columns by 18 rows. Passing this check also keeps the
    // neighbour lookups below inside the image, since no opaque pixel touches the border.
    QCOMPARE(FigureBounds(m), QRect(QPoint(8, 9), QPoint(23, 26)));
    int white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // A masked pixel drawn white would invert the screen below it.
            QVERIFY2(!(m.IsTransparent(x, y) && m.index[std::size_t(y * 32 + x)] == 1),
                     qPrintable(QString("inverting pixel %1,%2").arg(x).arg(y)));
            if (m.IsTransparent(x, y) || m.index[std::size_t(y * 32 + x)] != 1) continue;
            ++white;
            // White is enclosed by the black outline: no white pixel touches transparency.
            for (const QPoint n : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)})
                QVERIFY2(!m.IsTransparent(n.x(), n.y()),
                         qPrintable(QString("white %1,%2 is not outlined").arg(x).arg(y)));
        }
    // Without a minimum, a hand with no white at all would pass the outline check untested.
    QVERIFY(white > 60);
    // The hot spot is the finger tip: opaque, in the figure's top row, which holds nothing else far from it.
    QVERIFY(!m.IsTransparent(12, 9));
    // The top row may hold opaque pixels in columns 10 to 14 only.
    for (int x = 0; x < 32; ++x)
        if (!m.IsTransparent(x, 9)) QVERIFY(std::abs(x - 12) <= 2);
    // The cuff at the wrist is solid black.
    int cuff = 0;
    for (int x = 0; x < 32; ++x)
        if (!m.IsTransparent(x, 26)) {
            QCOMPARE(m.index[std::size_t(26 * 32 + x)], 0);
            ++cuff;
        }
    // Guards the colour check above against an empty row.
    QVERIFY(cuff >= 6);
}

void CursorIconTest::qtReadsTheCursorWithItsMask() {
    const QByteArray cur = ReadFile(Asset("hand.cur"));
    const Bitmap m = ReadBitmap(cur.mid(22));
    const QImage image(Asset("hand.cur"));
    QCOMPARE(image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            QCOMPARE(qAlpha(image.pixel(x, y)) == 0, m.IsTransparent(x, y));
            // Forcing both alphas to 255 leaves just the colours to compare; transparency is
            // covered by the line before.
            if (!m.IsTransparent(x, y)) QCOMPARE(image.pixel(x, y) | 0xff000000u, m.at(x, y) | 0xff000000u);
        }
}

void CursorIconTest::iconDirectoryListsTenImagesInOrder() {
    const Directory d = ReadDirectory(ico);
    QCOMPARE(d.reserved, 0);
    QCOMPARE(d.type, 1);
    QCOMPARE(d.entries.size(), std::size_t(10));
    const int sizes[] = {256, 48, 32, 24, 16};
    // Header and ten entries take 166 bytes, where the first image must start. Adding each entry's
    // byte count predicts the next offset, so a gap or an overlap shows at the entry where it
    // occurs.
    qsizetype expectedOffset = 6 + 16 * 10;
    for (int i = 0; i < 10; ++i) {
        const DirectoryEntry& e = d.entries[std::size_t(i)];
        const int size = sizes[i % 5];
        // The size field is a single byte, so 256 is stored as 0.
        QCOMPARE(e.width, size == 256 ? 0 : size);
        QCOMPARE(e.height, size == 256 ? 0 : size);
        QCOMPARE(e.colourCount, 0);
        QCOMPARE(e.reserved, 0);
        QCOMPARE(e.field4, 1);               // planes
        QCOMPARE(e.field6, i < 5 ? 8 : 32);  // bits per pixel
        QCOMPARE(e.offset, expectedOffset);  // images follow each other without gaps
        expectedOffset += e.bytes;
    }
    QCOMPARE(expectedOffset, ico.size());
}

void CursorIconTest::iconImagesAreUncompressedBitmapsWithMasks_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");
    const int sizes[] = {256, 48, 32, 24, 16};
    for (int i = 0; i < 10; ++i)
        QTest::addRow("%d: %dpx %d-bit", i + 1, sizes[i % 5], i < 5 ? 8 : 32) << i << sizes[i % 5] << (i < 5 ? 8 : 32);
}

void CursorIconTest::iconImagesAreUncompressedBitmapsWithMasks() {
    QFETCH(int, order);
    QFETCH(int, size);
    QFETCH(int, bits);
    const DirectoryEntry e = ReadDirectory(ico).entries[std::size_t(order)];
    // Icon files may hold whole PNG streams in place of bitmaps. Checking the signature first
    // gives a clear message instead of a puzzling header size.
    QVERIFY2(!ico.mid(e.offset, 8).startsWith("\x89PNG"), "PNG-compressed image");
    const Bitmap m = ReadIconImage(order);
    QCOMPARE(m.headerSize, 40);
    QCOMPARE(m.width, size);
    QCOMPARE(m.height, 2 * size);
    QCOMPARE(m.planes, 1);
    QCOMPARE(m.bits, bits);
    QCOMPARE(m.compression, 0);
    QCOMPARE(m.totalBytes, e.bytes);
    int masked = 0, soft = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = m.at(x, y);
            if (bits == 32) {
                // The mask marks exactly the fully transparent pixels.
                QCOMPARE(m.IsTransparent(x, y), qAlpha(c) == 0);
                // Counts partly transparent pixels, which the check after the loops needs to show
                // that the edges are smoothed.
                soft += qAlpha(c) > 0 && qAlpha(c) < 255;
            } else if (m.IsTransparent(x, y)) {
                // A masked pixel must be black, or the XOR pass would tint the screen.
                QCOMPARE(c & 0xffffffu, 0u);
            }
            masked += m.IsTransparent(x, y);
        }
    if (bits == 8)
        QCOMPARE(m.palette.size(), std::size_t(256));
    else
        QVERIFY2(soft >= size / 2, "32-bit images have soft edges");
    // The corners of the square lie outside the ball.
    QVERIFY(m.IsTransparent(0, 0) && m.IsTransparent(size - 1, 0) && m.IsTransparent(0, size - 1) &&
            m.IsTransparent(size - 1, size - 1));
    // A disc that fills its square leaves about 21 percent of it bare. The limits of a tenth and a
    // half allow for rounding at small sizes, yet catch an empty or an inverted mask.
    QVERIFY(masked > size * size / 10 && masked < size * size / 2);
}

void CursorIconTest::iconImagesShowTheSameBallAtEachSize_data() {
    QTest::addColumn<int>("order8");
    QTest::addColumn<int>("size");
    const int sizes[] = {256, 48, 32, 24, 16};
    for (int i = 0; i < 5; ++i) QTest::addRow("%dpx", sizes[i]) << i << sizes[i];
}

// The 8-bit and 32-bit images of one size are one drawing; at each size the
// ball's outline leaves the upper right quarter bare, where it shows yellow.
void CursorIconTest::iconImagesShowTheSameBallAtEachSize() {
    QFETCH(int, order8);
    QFETCH(int, size);
    // The 32-bit images repeat the sizes five places later: order 1 is the 48-pixel 8-bit image
    // and order 6 its 32-bit partner.
    const Bitmap paletted = ReadIconImage(order8), full = ReadIconImage(order8 + 5);
    // The hard-edged image lies within the soft one and covers most of it; only
    // the soft image's faint edge pixels may stay outside.
    int hard = 0, soft = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!paletted.IsTransparent(x, y))
                QVERIFY2(!full.IsTransparent(x, y), qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            hard += !paletted.IsTransparent(x, y);
            soft += !full.IsTransparent(x, y);
        }
    // At least 75 percent, in whole numbers: 100 soft pixels need 75 hard ones.
    QVERIFY2(hard * 100 >= soft * 75, qPrintable(QString("%1 hard of %2 soft pixels").arg(hard).arg(soft)));

    // Mean brightness of the opaque pixels in the outer ring of each quarter.
    auto ring = [&](bool right, bool lower) {
        const double c = size / 2.0;
        // Radii are fractions of half the size. At 16 pixels c is 8, and 1 - 2.5 / 8 = 0.6875
        // widens the ring; from 32 pixels up, 0.8 is the smaller value and applies.
        const double inner = std::min(0.8, 1 - 2.5 / c);  // at least 2.5 pixels deep at small sizes
        int sum = 0, n = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Distances run from pixel centres. As the sizes are even, dx and dy are never 0,
                // so each pixel falls in exactly one quarter.
                const double dx = x + 0.5 - c, dy = y + 0.5 - c;
                const double d = std::hypot(dx, dy) / c;
                if (d < inner || full.IsTransparent(x, y) || (dx > 0) != right || (dy > 0) != lower) continue;
                // At 16 pixels the limit is 1.92, which drops the two columns and two rows on
                // either side of the centre.
                if (std::abs(dx) < size * 0.12 || std::abs(dy) < size * 0.12) continue;  // keep off the axes
                const QRgb p = full.at(x, y);
                // Faint edge pixels are left out so that they do not sway the mean.
                if (qAlpha(p) < 200) continue;
                sum += (qRed(p) + qGreen(p) + qBlue(p)) / 3;
                ++n;
            }
        // A ring without a counted pixel gives -1. For the upper right that fails the comparison
        // below, which needs at least 39 even against -1.
        return n ? sum / n : -1;
    };
    const int upperRight = ring(true, false);
    // Upper left, lower left and lower right, each compared with the upper right.
    for (const auto& [right, lower] : {std::pair{false, false}, std::pair{false, true}, std::pair{true, true}}) {
        const int other = ring(right, lower);
        QVERIFY2(upperRight > other + 40, qPrintable(QString("upper right %1, other %2").arg(upperRight).arg(other)));
    }
}

void CursorIconTest::qtReadsEveryIconImage() {
    QImageReader reader(Asset("tessivar.ico"));
    QCOMPARE(reader.imageCount(), 10);
    const int sizes[] = {256, 48, 32, 24, 16};
    for (int i = 0; i < 10; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(sizes[i % 5], sizes[i % 5]));
        const Bitmap m = ReadIconImage(i);
        // Qt sees the same pixels as the raw reading, mask and colour alike.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb q = image.pixel(x, y);
                // An 8-bit image has just its mask for transparency, while a 32-bit one must also
                // have alpha 0 for Qt's pixel to be required clear.
                if (m.IsTransparent(x, y) && (i < 5 || qAlpha(m.at(x, y)) == 0)) {
                    QCOMPARE(qAlpha(q), 0);
                } else if (qAlpha(q) == 255) {
                    // Colours are compared where Qt reports full opacity; partly transparent
                    // pixels are not compared.
                    QCOMPARE(q & 0xffffffu, m.at(x, y) & 0xffffffu);
                }
            }
    }
}

// QImage and QImageReader work without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(CursorIconTest)
#include "cursor_icon_test.moc"
