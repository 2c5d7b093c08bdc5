// The window icon: of a Windows icon file the window shows the deepest image
// of each size, decoded as Qt's own reader decodes it, and the platform
// window holds every size once the window has been painted.

#include "support/toolkit_test.h"

#include "toolkit/design_values.h"
#include "toolkit/form.h"

#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <vector>

using namespace tessivar::toolkit;
namespace tt = tessivar::toolkit::testing;

namespace {

struct IconImage {
    QImage image;  // square
    int bits;      // 32: as it is; 8: every pixel in the colour of its top-left pixel
};

// A Windows icon file of uncompressed bitmaps. The mask marks the pixels
// whose alpha is below 8: of a 32-bit image the alpha channel rules, and the
// few pixels that are masked but not quite transparent show it.
QByteArray IconFile(const std::vector<IconImage>& images) {
    QByteArray header;
    QByteArray data;
    const auto put = [](QByteArray& to, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) to.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(header, 0, 2), put(header, 1, 2), put(header, static_cast<quint32>(images.size()), 2);
    const int firstOffset = 6 + 16 * static_cast<int>(images.size());
    for (const IconImage& entry : images) {
        const QImage argb = entry.image.convertToFormat(QImage::Format_ARGB32);
        const int size = argb.width();
        const int colours = entry.bits == 8 ? 256 : 0;
        const int rowBytes = size * entry.bits / 8;
        const int maskRowBytes = (size + 31) / 32 * 4;
        QByteArray bitmap;
        put(bitmap, 40, 4), put(bitmap, size, 4), put(bitmap, 2 * size, 4), put(bitmap, 1, 2);
        put(bitmap, entry.bits, 2), put(bitmap, 0, 4), put(bitmap, (rowBytes + maskRowBytes) * size, 4);
        put(bitmap, 0, 4), put(bitmap, 0, 4), put(bitmap, colours, 4), put(bitmap, 0, 4);
        for (int i = 0; i < colours; ++i) put(bitmap, i == 0 ? argb.pixel(0, 0) & 0xFFFFFF : 0, 4);
        for (int y = size - 1; y >= 0; --y) {
            for (int x = 0; x < size; ++x) {
                if (entry.bits == 32)
                    put(bitmap, argb.pixel(x, y), 4);
                else
                    put(bitmap, 0, 1);
            }
        }
        for (int y = size - 1; y >= 0; --y) {
            QByteArray row(maskRowBytes, '\0');
            for (int x = 0; x < size && entry.bits == 32; ++x) {
                if (qAlpha(argb.pixel(x, y)) < 8) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
            bitmap += row;
        }
        put(header, size == 256 ? 0 : size, 1), put(header, size == 256 ? 0 : size, 1), put(header, 0, 2);
        put(header, 1, 2), put(header, entry.bits, 2), put(header, static_cast<quint32>(bitmap.size()), 4);
        put(header, static_cast<quint32>(firstOffset + data.size()), 4);
        data += bitmap;
    }
    return header + data;
}

// Soft edges, a transparent corner and colours that differ by row and
// column, so that a flipped or shifted row or a lost mask shows.
QImage Drawing(int size, QColor colour) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int alpha = x + y < size / 2 ? 0 : std::min(255, 4 * (x + y - size / 2));
            image.setPixel(x, y, qRgba(colour.red() ^ (x & 0x3F), colour.green() ^ (y & 0x3F), colour.blue(), alpha));
        }
    }
    return image;
}

QImage Shown(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void shouldGiveThePlatformEveryDeepestImageOnceThePaintIsDone() {
        tt::Files files;
        const std::string_view path = files.Raw(QStringLiteral("icon.ico"), IconFile({
                                                                                {tt::Filled(256, 256, Qt::red), 8},
                                                                                {Drawing(48, Qt::blue), 32},
                                                                                {tt::Filled(16, 16, Qt::green), 8},
                                                                                {Drawing(16, Qt::yellow), 32},
                                                                                {Drawing(256, Qt::cyan), 32},
                                                                            }));
        const QIcon reference(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
        QCOMPARE(reference.availableSizes().size(), 3);

        Form form(FormDesign{.caption = "Icon",
                             .clientWidth = 200 * kTwipsPerPixel,
                             .clientHeight = 100 * kTwipsPerPixel,
                             .icon = path});
        form.Show();
        QVERIFY(tt::WaitExposed(form.window()));
        QWindow* platform = form.window()->windowHandle();
        QTRY_VERIFY(platform->icon().availableSizes().contains(QSize(256, 256)));
        for (int size : {16, 48, 256}) {
            QVERIFY2(platform->icon().availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            QCOMPARE(Shown(platform->icon(), size), Shown(reference, size));
            QCOMPARE(Shown(form.window()->windowIcon(), size), Shown(reference, size));
        }
    }
};

QTEST_MAIN(WindowIconTest)
#include "tst_window_icon.moc"
