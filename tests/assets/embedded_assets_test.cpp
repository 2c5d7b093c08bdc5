// The pictures travel inside the `assets` library: a program that links
// only it finds every file in the resource system, byte for byte as drawn.

#include "asset_paths.h"
#include "bytes.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>

using namespace tessivar::assets;

// The two path slots compare each resource with the generated file on disk and decode it; the
// other two use the resources as a window would, as a picture and as an icon.
class EmbeddedAssetsTest : public QObject {
    Q_OBJECT

private slots:
    void everyPathHoldsItsGeneratedFile_data();
    void everyPathHoldsItsGeneratedFile();
    void backgroundLoadsFromTheResource();
    void iconOffersEveryImageSize();
};

void EmbeddedAssetsTest::everyPathHoldsItsGeneratedFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << kBackgroundPicture << "background.jpg" << QSize(400, 365);
    QTest::newRow("left phone") << kLeftPhonePicture << "phone-left.gif" << QSize(312, 309);
    QTest::newRow("right phone") << kRightPhonePicture << "phone-right.gif" << QSize(200, 253);
    QTest::newRow("link face") << kLinkFacePicture << "link-face.gif" << QSize(170, 30);
    // The decoded size, not the stored height of 64, which includes the mask.
    QTest::newRow("cursor") << kHandCursor << "hand.cur" << QSize(32, 32);
    // The file holds ten images; a plain load takes the first, the 256-pixel one.
    QTest::newRow("icon") << kApplicationIcon << "tessivar.ico" << QSize(256, 256);
    QTest::newRow("about") << kAboutPicture << "about.jpg" << QSize(500, 375);
}

void EmbeddedAssetsTest::everyPathHoldsItsGeneratedFile() {
    QFETCH(QString, path);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFile resource(path);
    QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray embedded = resource.readAll();
    // ReadFile returns an empty array on failure, so without this check an empty resource would
    // match an unreadable file.
    QVERIFY(!embedded.isEmpty());
    QVERIFY(embedded == tessivar::testing::ReadFile(QStringLiteral(ASSET_DIR "/") + file));
    QCOMPARE(QImage(path).size(), size);
}

void EmbeddedAssetsTest::backgroundLoadsFromTheResource() {
    // Spelled out instead of taken from asset_paths.h, so a renamed resource fails here even if
    // its constant is changed along with it.
    const QImage image(":/tessivar/background.jpg");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(400, 365));
}

void EmbeddedAssetsTest::iconOffersEveryImageSize() {
    const QIcon icon(kApplicationIcon);
    // Lists sizes without regard to depth, so the 8-bit and 32-bit images of one size are not told
    // apart.
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
}

// QIcon and its pixmaps need a GUI application object, which the guiless main does not create.
QTEST_MAIN(EmbeddedAssetsTest)
#include "embedded_assets_test.moc"
