// The JPEG and GIF pictures, read from their bytes: container structure,
// sizes, sampling, palettes, transparency and the shapes the windows rely on.

#include "bytes.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace tessivar::testing {
namespace {

// ASSET_DIR comes from the build as a string literal; joining it to "/" works at compile time only
// for a literal.
QString Asset(const QString& name) {
    return QStringLiteral(ASSET_DIR "/") + name;
}

// What ReadJpeg gathers before the compressed data. The defaults describe a file that is no JPEG,
// so a walk that stops early fails the test's comparisons.
struct JpegFrame {
    bool jfifFirst = false;
    int frameMarker = 0;  // 0xC0 for baseline
    int sofCount = 0;
    int precision = 0, width = 0, height = 0;
    std::vector<int> sampling;  // one byte per component: horizontal << 4 | vertical
    bool reachedScan = false;
};

// Walks the marker segments up to the first scan.
JpegFrame ReadJpeg(const QByteArray& b) {
    JpegFrame f;
    // Each JPEG starts with the marker FFD8, which has no length field; the first segment
    // therefore begins at byte 2.
    if (Be16(b, 0) != 0xFFD8) return f;
    qsizetype at = 2;
    bool first = true;
    // Marker and length take four bytes; a shorter remainder ends the walk with reachedScan still
    // false.
    while (at + 4 <= b.size()) {
        if (U8(b, at) != 0xFF) return f;
        const int marker = int(U8(b, at + 1));
        const qsizetype length = Be16(b, at + 2);
        // The identifier includes its closing zero byte, so the length 5 is given explicitly;
        // built from the literal alone, the array would stop at four letters.
        if (first) f.jfifFirst = marker == 0xE0 && b.mid(at + 4, 5) == QByteArray("JFIF\0", 5);
        first = false;
        // Frame headers use C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning). Counting those would spoil sofCount and overwrite the size with
        // unrelated bytes.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            ++f.sofCount;
            f.frameMarker = marker;
            f.precision = int(U8(b, at + 4));
            f.height = int(Be16(b, at + 5));
            f.width = int(Be16(b, at + 7));
            const int components = int(U8(b, at + 9));
            // Each component takes three bytes: identifier, sampling, quantisation table. The
            // sampling bytes therefore stand at 11, 14 and 17 from the marker.
            for (int i = 0; i < components; ++i) f.sampling.push_back(int(U8(b, at + 10 + i * 3 + 1)));
        }
        // Compressed data follows the scan header and is not divided into segments with lengths,
        // so the walk has to stop here.
        if (marker == 0xDA) {
            f.reachedScan = true;
            return f;
        }
        // The length counts its own two bytes but not the marker's two. A segment at 2 with length
        // 16 puts the next one at 20. Even a length of 0 moves forward, so the loop ends.
        at += 2 + length;
    }
    return f;
}

// Filled by ReadGifStructure. With several images or control blocks the counters add up while the
// other fields keep the last one's values, so those fields describe the whole file only when both
// counters are 1.
struct GifStructure {
    QByteArray signature;
    int width = 0, height = 0;
    bool globalTable = false;
    int globalTableEntries = 0;
    QRgb entry255 = 0;
    int controlBlocks = 0;
    bool transparencyFlag = false;
    int transparentIndex = -1;
    int images = 0;
    bool localTable = false, interlaced = false;
    int imageLeft = -1, imageTop = -1, imageWidth = 0, imageHeight = 0;
    bool trailer = false;
};

// Passes a chain of sub-blocks, each led by its length, and returns the place after the closing
// zero. For a control block at 0 the chain starts at 2 with length 4, the zero is at 7 and the
// result is 8. A truncated chain gives a place past the end, which also stops the caller's loop.
qsizetype SkipSubBlocks(const QByteArray& b, qsizetype at) {
    while (at < b.size() && U8(b, at) != 0) at += 1 + U8(b, at);
    return at + 1;
}

// Walks the blocks of a GIF file: screen, global table, extensions, images, trailer.
GifStructure ReadGifStructure(const QByteArray& b) {
    GifStructure g;
    g.signature = b.left(6);
    g.width = int(Le16(b, 6));
    g.height = int(Le16(b, 8));
    const std::uint32_t packed = U8(b, 10);
    g.globalTable = packed & 0x80;
    // The low three bits hold the size as a power of two: 7 gives 2 << 7 = 256 entries, 0 gives 2.
    g.globalTableEntries = g.globalTable ? 2 << (packed & 7) : 0;
    // Six signature bytes and seven of screen description come before the global table.
    qsizetype at = 13;
    // Entry 255 starts at 3 * 255 = 765 within the table and exists only in a full one; otherwise
    // entry255 stays 0 and cannot match white.
    if (g.globalTableEntries == 256)
        g.entry255 = qRgb(int(U8(b, at + 765)), int(U8(b, at + 766)), int(U8(b, at + 767)));
    at += 3 * g.globalTableEntries;
    while (at < b.size()) {
        const std::uint32_t block = U8(b, at);
        if (block == 0x3B) {
            // The trailer counts only as the very last byte, so extra data after it fails the
            // test.
            g.trailer = at == b.size() - 1;
            break;
        }
        if (block == 0x21) {
            // F9 marks the graphic control extension, whose data is 4 bytes: flags at 3, a
            // two-byte delay at 4 and the transparent index at 6.
            if (U8(b, at + 1) == 0xF9 && U8(b, at + 2) == 4) {
                ++g.controlBlocks;
                g.transparencyFlag = U8(b, at + 3) & 1;
                g.transparentIndex = int(U8(b, at + 6));
            }
            // After the introducer and the label, extensions of every kind are a chain of
            // sub-blocks, so unknown ones are passed the same way.
            at = SkipSubBlocks(b, at + 2);
        } else if (block == 0x2C) {
            ++g.images;
            g.imageLeft = int(Le16(b, at + 1));
            g.imageTop = int(Le16(b, at + 3));
            g.imageWidth = int(Le16(b, at + 5));
            g.imageHeight = int(Le16(b, at + 7));
            const std::uint32_t flags = U8(b, at + 9);
            g.localTable = flags & 0x80;
            g.interlaced = flags & 0x40;
            // The descriptor takes bytes 0 to 9 and the code size byte 10, so the data starts at
            // 11. This assumes no local colour table, which the GIF test demands as well.
            at = SkipSubBlocks(b, at + 11);  // past the LZW code size byte
        } else {
            break;  // not a GIF block: the trailer check fails
        }
    }
    return g;
}

// Palette indices of a GIF's single image, row by row, decoded by giflib.
struct GifPixels {
    int width = 0, height = 0;
    std::vector<int> index;
    std::vector<QRgb> palette;
    int at(int x, int y) const { return index[std::size_t(y * width + x)]; }
    // Relies on index 255 being the transparent entry, as the structure test requires; the file's
    // own control block is not consulted here.
    bool opaque(int x, int y) const { return at(x, y) != 255; }
};

// Any failure returns a result of width 0 with empty vectors. Since at() does not check its index,
// the tests compare the width or height before they look at pixels.
GifPixels DecodeGif(const QString& path) {
    GifPixels out;
    int error = 0;
    const QByteArray name = path.toLocal8Bit();
    // The deleter closes the file on every return path; unique_ptr does not call it when opening
    // failed and the pointer is null.
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(DGifOpenFileName(name.constData(), &error),
                                                             [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    // DGifSlurp decodes the whole file into memory; the saved images are valid only after it
    // succeeds.
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1 || !gif->SColorMap) return out;
    const SavedImage& image = gif->SavedImages[0];
    out.width = image.ImageDesc.Width;
    out.height = image.ImageDesc.Height;
    // One byte per pixel, row after row. The bytes belong to giflib and are gone once `gif`
    // closes, so they are copied.
    out.index.assign(image.RasterBits, image.RasterBits + out.width * out.height);
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
        const GifColorType c = gif->SColorMap->Colors[i];
        out.palette.push_back(qRgb(c.Red, c.Green, c.Blue));
    }
    return out;
}

// The weights add up to 100, so the result runs from 0 to 255: white gives 255, while pure blue
// gives 255 * 11 / 100 = 28.
int Luminance(QRgb c) {
    return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
}

// Opaque column spans of a row, inclusive.
using Spans = QList<QPair<int, int>>;

}  // namespace
}  // namespace tessivar::testing

using namespace tessivar::testing;

// Two independent readings support these slots: ReadJpeg and ReadGifStructure look at the
// container, DecodeGif at the pixels. The pixel tests lean on what the structure test establishes,
// namely a 256-entry global table, index 255 as the transparent one and one image that covers the
// whole screen area.
class PictureFilesTest : public QObject {
    Q_OBJECT

private slots:
    void jpegsAreBaselineJfifWithoutSubsampling_data();
    void jpegsAreBaselineJfifWithoutSubsampling();
    void gifsAreSingleImagesWithWhiteTransparentEntry_data();
    void gifsAreSingleImagesWithWhiteTransparentEntry();
    void gifEdgesCarryNoWhiteFringe_data();
    void gifEdgesCarryNoWhiteFringe();
    void linkFaceIsOpaqueExactlyOnItsRows_data();
    void linkFaceIsOpaqueExactlyOnItsRows();
    void linkFaceCaptionBandIsLightAndRimBlue();
    void phonesFillTheirBoxesWithTheirShareOfTransparency_data();
    void phonesFillTheirBoxesWithTheirShareOfTransparency();
    void qtDecodesEveryPictureWithTheSameTransparency_data();
    void qtDecodesEveryPictureWithTheSameTransparency();
    void pictureColoursSitWhereTheScenesPutThem_data();
    void pictureColoursSitWhereTheScenesPutThem();
};

void PictureFilesTest::jpegsAreBaselineJfifWithoutSubsampling_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("main window background") << "background.jpg" << 400 << 365;
    QTest::newRow("about picture") << "about.jpg" << 500 << 375;
}

void PictureFilesTest::jpegsAreBaselineJfifWithoutSubsampling() {
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    const JpegFrame f = ReadJpeg(ReadFile(Asset(file)));
    // A file that is missing or no JPEG already fails here.
    QVERIFY2(f.jfifFirst, "APP0 JFIF must be the first segment");
    QVERIFY(f.reachedScan);
    QCOMPARE(f.sofCount, 1);
    QCOMPARE(f.frameMarker, 0xC0);  // SOF0, baseline DCT
    QCOMPARE(f.precision, 8);
    QCOMPARE(f.width, width);
    QCOMPARE(f.height, height);
    // 0x11 is a factor of 1 in both directions. With the same value for all three components,
    // colour is stored at the full resolution of the brightness.
    QCOMPARE(f.sampling, (std::vector<int>{0x11, 0x11, 0x11}));
}

void PictureFilesTest::gifsAreSingleImagesWithWhiteTransparentEntry_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("left phone") << "phone-left.gif" << 312 << 309;
    QTest::newRow("right phone") << "phone-right.gif" << 200 << 253;
    QTest::newRow("link face") << "link-face.gif" << 170 << 30;
}

void PictureFilesTest::gifsAreSingleImagesWithWhiteTransparentEntry() {
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    const GifStructure g = ReadGifStructure(ReadFile(Asset(file)));
    QCOMPARE(g.signature, QByteArray("GIF89a"));
    QCOMPARE(g.width, width);
    QCOMPARE(g.height, height);
    QVERIFY(g.globalTable);
    QCOMPARE(g.globalTableEntries, 256);
    QCOMPARE(g.entry255, qRgb(255, 255, 255));
    QCOMPARE(g.controlBlocks, 1);
    QVERIFY(g.transparencyFlag);
    QCOMPARE(g.transparentIndex, 255);
    QCOMPARE(g.images, 1);
    QVERIFY(!g.localTable);
    QVERIFY(!g.interlaced);
    // With the offset at 0,0 and the size equal to the screen's, coordinates in DecodeGif's result
    // are also coordinates in the picture.
    QCOMPARE(g.imageLeft, 0);
    QCOMPARE(g.imageTop, 0);
    QCOMPARE(g.imageWidth, width);
    QCOMPARE(g.imageHeight, height);
    // Reached only when each block's length led exactly to the next one, so this also vouches for
    // the walk as a whole.
    QVERIFY(g.trailer);
}

void PictureFilesTest::gifEdgesCarryNoWhiteFringe_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("left phone") << "phone-left.gif";
    QTest::newRow("right phone") << "phone-right.gif";
    QTest::newRow("link face") << "link-face.gif";
}

// Edge pixels blended against white before the cut-out would show as a pale
// rim on the window's blue background; every opaque pixel that touches
// transparency must keep the colour of the object.
void PictureFilesTest::gifEdgesCarryNoWhiteFringe() {
    QFETCH(QString, file);
    const GifPixels g = DecodeGif(Asset(file));
    QVERIFY(g.width > 0);
    int edges = 0, pale = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (!g.opaque(x, y)) continue;
            // The picture's border counts as transparency. The border test comes first in each
            // pair, so the neighbour is not looked up outside the picture.
            const bool edge = (x == 0 || !g.opaque(x - 1, y)) || (x + 1 == g.width || !g.opaque(x + 1, y)) ||
                              (y == 0 || !g.opaque(x, y - 1)) || (y + 1 == g.height || !g.opaque(x, y + 1));
            if (!edge) continue;
            ++edges;
            const QRgb c = g.palette[std::size_t(g.at(x, y))];
            if (qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225) ++pale;
        }
    // A picture without edges, such as a fully transparent one, would otherwise pass with 0 pale
    // pixels.
    QVERIFY(edges > 50);
    // Less than one percent: of 600 edge pixels at most 5 may be near white.
    QVERIFY2(pale * 100 < edges, qPrintable(QString("%1 of %2 edge pixels are near white").arg(pale).arg(edges)));
}

void PictureFilesTest::linkFaceIsOpaqueExactlyOnItsRows_data() {
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");
    // An empty list means the row is clear.
    QTest::addColumn<Spans>("spans");
    QTest::newRow("rows 0-1 clear") << 0 << 1 << Spans{};
    QTest::newRow("row 2") << 2 << 2 << Spans{{14, 155}};
    QTest::newRow("row 3") << 3 << 3 << Spans{{2, 167}};
    QTest::newRow("row 4") << 4 << 4 << Spans{{1, 168}};
    QTest::newRow("rows 5-25 full width") << 5 << 25 << Spans{{0, 169}};
    // Two spans on one row mean a gap between them: columns 13 to 157 are clear, so just the end
    // caps reach this far down.
    QTest::newRow("row 26 end caps") << 26 << 26 << Spans{{1, 12}, {158, 168}};
    QTest::newRow("row 27 end caps") << 27 << 27 << Spans{{2, 11}, {159, 167}};
    QTest::newRow("rows 28-29 clear") << 28 << 29 << Spans{};
}

void PictureFilesTest::linkFaceIsOpaqueExactlyOnItsRows() {
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);
    QFETCH(Spans, spans);
    const GifPixels g = DecodeGif(Asset("link-face.gif"));
    // A failed decode has width 0 and stops here, before any pixel is looked up.
    QCOMPARE(g.width, 170);
    for (int y = firstRow; y <= lastRow; ++y) {
        Spans found;
        for (int x = 0; x < g.width; ++x) {
            if (!g.opaque(x, y)) continue;
            // An opaque pixel next to the last span extends it; any other opens a new one. On row
            // 26, column 1 opens {1, 1}, which grows to {1, 12}; column 158 does not follow 12 and
            // opens the second span.
            if (!found.isEmpty() && found.last().second == x - 1)
                found.last().second = x;
            else
                found.append({x, x});
        }
        // Exact equality means that one hole or one stray pixel on the row fails it.
        QVERIFY2(found == spans, qPrintable(QString("row %1").arg(y)));
    }
}

// The captions (dark red, bold) stand on rows 8 to 24 across the middle of the
// face: that band must be light; the rim along the top and the ends are blue.
void PictureFilesTest::linkFaceCaptionBandIsLightAndRimBlue() {
    const GifPixels g = DecodeGif(Asset("link-face.gif"));
    QCOMPARE(g.height, 30);
    // A transparent pixel would pass as white here; the row test, which wants rows 5 to 25 opaque
    // over the full width, excludes that.
    for (int y = 8; y <= 24; ++y)
        for (int x = 40; x <= 130; ++x)
            QVERIFY2(Luminance(g.palette[std::size_t(g.at(x, y))]) > 165,
                     qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
    // One point on the top rim, two near the ends and two on the end caps below. The transparent
    // entry is white, with blue equal to red, so a clear pixel at any of them fails.
    for (const QPoint at : {QPoint(85, 2), QPoint(3, 20), QPoint(166, 20), QPoint(5, 26), QPoint(163, 27)}) {
        const QRgb c = g.palette[std::size_t(g.at(at.x(), at.y()))];
        QVERIFY2(qBlue(c) > qRed(c) + 60, qPrintable(QString("pixel %1,%2").arg(at.x()).arg(at.y())));
    }
}

void PictureFilesTest::phonesFillTheirBoxesWithTheirShareOfTransparency_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<double>("transparentShare");
    // The box corners are inclusive: 301 columns by 296 rows within the 312 by 309 picture.
    QTest::newRow("left phone") << "phone-left.gif" << QRect(QPoint(4, 5), QPoint(304, 300)) << 0.55;
    QTest::newRow("right phone") << "phone-right.gif" << QRect(QPoint(2, 5), QPoint(182, 252)) << 0.44;
}

void PictureFilesTest::phonesFillTheirBoxesWithTheirShareOfTransparency() {
    QFETCH(QString, file);
    QFETCH(QRect, box);
    QFETCH(double, transparentShare);
    const GifPixels g = DecodeGif(Asset(file));
    QVERIFY(g.width > 0);
    // The limits start beyond the opposite sides, so the first opaque pixel sets all four.
    int transparent = 0, left = g.width, right = -1, top = g.height, bottom = -1;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (!g.opaque(x, y)) {
                ++transparent;
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    QCOMPARE(QRect(QPoint(left, top), QPoint(right, bottom)), box);
    // The share is taken of the whole picture, not of the box. With a tolerance of 0.03, a share
    // of 0.55 accepts 0.52 to 0.58.
    const double share = double(transparent) / (g.width * g.height);
    QVERIFY2(std::abs(share - transparentShare) <= 0.03, qPrintable(QString("transparent share %1").arg(share)));
}

void PictureFilesTest::qtDecodesEveryPictureWithTheSameTransparency_data() {
    QTest::addColumn<QString>("file");
    // Qt Test stores a plain string literal as QString, which would not match this column, so the
    // rows wrap the format in QByteArray.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << "background.jpg" << QByteArray("jpeg") << QSize(400, 365);
    QTest::newRow("about") << "about.jpg" << QByteArray("jpeg") << QSize(500, 375);
    QTest::newRow("left phone") << "phone-left.gif" << QByteArray("gif") << QSize(312, 309);
    QTest::newRow("right phone") << "phone-right.gif" << QByteArray("gif") << QSize(200, 253);
    QTest::newRow("link face") << "link-face.gif" << QByteArray("gif") << QSize(170, 30);
}

void PictureFilesTest::qtDecodesEveryPictureWithTheSameTransparency() {
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QImageReader reader(Asset(file));
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // JPEG has no transparency and DecodeGif cannot read it, so these rows end here.
    if (format != "gif") {
        QVERIFY(!image.hasAlphaChannel());
        return;
    }
    // giflib's reading serves as the reference for Qt's: a pixel must have alpha 255 exactly where
    // its index is not 255.
    const GifPixels g = DecodeGif(Asset(file));
    QVERIFY(image.hasAlphaChannel());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if ((qAlpha(image.pixel(x, y)) == 255) != g.opaque(x, y))
                QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
}

void PictureFilesTest::pictureColoursSitWhereTheScenesPutThem_data() {
    QTest::addColumn<QString>("file");
    // The centre of a 5 x 5 patch, so it has to lie at least 2 pixels inside the picture: column 2
    // covers 0 to 4, column 396 covers 394 to 398 of 400.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expect");
    QTest::newRow("background: white along the left edge") << "background.jpg" << QPoint(2, 60) << "white";
    QTest::newRow("background: white at the lower left") << "background.jpg" << QPoint(2, 280) << "white";
    QTest::newRow("background: mid blue at the upper right") << "background.jpg" << QPoint(396, 4) << "mid blue";
    QTest::newRow("background: sphere's lit upper left") << "background.jpg" << QPoint(165, 165) << "white";
    QTest::newRow("background: sphere's pale blue rim") << "background.jpg" << QPoint(112, 230) << "pale blue";
    QTest::newRow("about: red tower at the left") << "about.jpg" << QPoint(60, 200) << "red";
    QTest::newRow("about: green cover hanging at the front") << "about.jpg" << QPoint(250, 350) << "green";
    QTest::newRow("about: green cover at the right") << "about.jpg" << QPoint(470, 270) << "green";
}

void PictureFilesTest::pictureColoursSitWhereTheScenesPutThem() {
    QFETCH(QString, file);
    QFETCH(QPoint, at);
    QFETCH(QString, expect);
    const QImage image(Asset(file));
    QVERIFY(!image.isNull());
    // Average a 5 x 5 patch so that grain and JPEG noise do not decide.
    int r = 0, g = 0, b = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QRgb c = image.pixel(at + QPoint(dx, dy));
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
    // 25 pixels were added up; the division drops the fraction, which is small beside the margins
    // below.
    r /= 25, g /= 25, b /= 25;
    // Prepared before the checks so that a failure shows the measured colour. A colour name that
    // matches none of the branches ends in QFAIL, so a misspelt row cannot pass unnoticed.
    const QString got = QString("rgb %1 %2 %3").arg(r).arg(g).arg(b);
    if (expect == "white")
        QVERIFY2(r > 235 && g > 235 && b > 235, qPrintable(got));
    else if (expect == "mid blue")
        QVERIFY2(b > 170 && b - r > 70 && r < 150, qPrintable(got));
    else if (expect == "pale blue")
        QVERIFY2(b > 200 && b - r > 25 && r > 120, qPrintable(got));
    else if (expect == "red")
        QVERIFY2(r > 140 && r - g > 90 && r - b > 90, qPrintable(got));
    else if (expect == "green")
        QVERIFY2(g - r > 25 && g - b > 25, qPrintable(got));
    else
        QFAIL("unknown expectation");
}

// Decoding into QImage needs no GUI application, so this runs without a display.
QTEST_GUILESS_MAIN(PictureFilesTest)
#include "picture_files_test.moc"
