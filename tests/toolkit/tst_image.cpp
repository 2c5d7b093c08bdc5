// Pictures: stretched to the box, each axis on its own, with transparent
// pixels showing what lies below and no fringe from their colour.

#include "support/toolkit_test.h"

#include "toolkit/errors.h"
#include "toolkit/form.h"
#include "toolkit/image.h"

#include <QTest>

using namespace tessivar::toolkit;
namespace tt = tessivar::toolkit::testing;

// Shows pictures on a real form and checks the result pixel by pixel. Two of the tests paint a
// small picture, save it through `tt::Files`, place it on a black form, and compare a grab of the
// shown window with the colours expected. Boxes are given in twips but the grab is read in pixels,
// so `kPx` scales each measure. The last test covers the failing path, where `Show` itself has to
// throw.
class ImageTest : public QObject {
    Q_OBJECT

private slots:
    void shouldStretchEachAxisToTheBox();
    void shouldKeepTransparentPixelsTransparentWithoutFringe_data();
    void shouldKeepTransparentPixelsTransparentWithoutFringe();
    void shouldFailToLoadWithAPictureThatDoesNotDecode();
};

namespace {

constexpr int kPx = kTwipsPerPixel;

FormDesign Canvas(Colour background) {
    return {.caption = "Images", .clientWidth = 200 * kPx, .clientHeight = 100 * kPx, .backColour = background};
}

}  // namespace

void ImageTest::shouldStretchEachAxisToTheBox() {
    tt::Files files;
    QImage quarters(2, 2, QImage::Format_ARGB32);
    quarters.setPixelColor(0, 0, Qt::red);
    quarters.setPixelColor(1, 0, Qt::green);
    quarters.setPixelColor(0, 1, Qt::blue);
    quarters.setPixelColor(1, 1, Qt::yellow);
    Form form(Canvas(0x00000000));
    Image image(
        form,
        {.name = "image", .box = {10 * kPx, 10 * kPx, 80 * kPx, 20 * kPx}, .picture = files.Png("quarters", quarters)});
    form.Show();
    QVERIFY(tt::WaitExposed(form.window()));

    // The box is compared in pixels: 10 * kPx twips must come out as exactly 10.
    QCOMPARE(image.widget()->geometry(), QRect(10, 10, 80, 20));
    const QImage shown = tt::Grab(form.window());
    // Each source pixel covers 40 by 10 pixels of the box, which spans x 10..89 and y 10..29. The
    // samples lie two pixels in from the corners (87 = 89 - 2, 27 = 29 - 2), far from the middle,
    // where smooth scaling may blend neighbours.
    QCOMPARE(shown.pixelColor(12, 12), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(87, 12), QColor(Qt::green));
    QCOMPARE(shown.pixelColor(12, 27), QColor(Qt::blue));
    QCOMPARE(shown.pixelColor(87, 27), QColor(Qt::yellow));
    QCOMPARE(shown.pixelColor(91, 12), QColor(Qt::black));  // just outside the box
}

void ImageTest::shouldKeepTransparentPixelsTransparentWithoutFringe_data() {
    QTest::addColumn<QSize>("box");
    QTest::newRow("enlarged") << QSize(64, 16);
    QTest::newRow("reduced") << QSize(6, 2);
    // Five columns from eight: the middle one spans source columns 3.2 to 4.8, so it mixes red
    // with transparent pixels, just where a fringe would appear.
    QTest::newRow("squeezed across") << QSize(5, 8);
}

void ImageTest::shouldKeepTransparentPixelsTransparentWithoutFringe() {
    QFETCH(QSize, box);
    tt::Files files;
    // As pictures with a transparent palette entry decode: white, alpha 0.
    QImage halves(8, 8, QImage::Format_ARGB32);
    halves.fill(QColor(255, 255, 255, 0));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x) halves.setPixelColor(x, y, Qt::red);
    }
    Form form(Canvas(0x00000000));
    Image image(form, {.name = "image",
                       .box = {10 * kPx, 10 * kPx, box.width() * kPx, box.height() * kPx},
                       .picture = files.Png("halves", halves)});
    form.Show();
    QVERIFY(tt::WaitExposed(form.window()));

    const QImage shown = tt::Grab(form.window());
    for (int y = 10; y < 10 + box.height(); ++y) {
        for (int x = 10; x < 10 + box.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            // Red over black holds no green or blue, so either one can only come from the white
            // stored in the transparent pixels. The margin of 4 allows for rounding.
            QVERIFY2(c.green() <= 4 && c.blue() <= 4,
                     qPrintable(QStringLiteral("white bleeds in at %1,%2").arg(x).arg(y)));
        }
    }
    QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(10 + box.width() - 1, 10 + box.height() - 1), QColor(Qt::black));
}

void ImageTest::shouldFailToLoadWithAPictureThatDoesNotDecode() {
    tt::Files files;
    Form form(Canvas(0x00000000));
    Image image(form, {.name = "image", .box = {0, 0, 10 * kPx, 10 * kPx}, .picture = files.Raw("broken.gif", "GIF8")});
    Image missing(form, {.name = "missing", .box = {0, 0, 10 * kPx, 10 * kPx}, .picture = ":/no/such/picture.gif"});
    // The constructors above must accept a bad picture, as an exception there would fail the test;
    // the error is due at `Show`, which has to leave the form unloaded.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, form.Show());
    QVERIFY(!form.IsLoaded());
}

QTEST_MAIN(ImageTest)
#include "tst_image.moc"
