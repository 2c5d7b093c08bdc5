// `cmake --install` puts the desktop entry and the icon theme's images in
// place, and the entry passes the freedesktop.org validator.

#include "bytes.h"

#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The slots share one installation: initTestCase fills the temporary prefix, and the others read
// the entry and the images from it. Qt Test runs initTestCase first and skips the rest when it
// fails, so no slot has to check that the files were installed.
class DesktopEntryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void entryIsValid();
    void entryStartsTessivarWithItsIcon();
    void themeHoldsTheIconAtEverySize_data();
    void themeHoldsTheIconAtEverySize();

private:
    // Deleted with its contents when the test object goes away.
    QTemporaryDir prefix;
    QString EntryPath() const { return prefix.filePath("share/applications/tessivar.desktop"); }
};

void DesktopEntryTest::initTestCase() {
    QVERIFY(prefix.isValid());
    QProcess install;
    // With error output merged in, the readAll() in the failure message includes what cmake
    // printed there.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(CMAKE_COMMAND, {"--install", BUILD_DIR, "--component", "desktop", "--prefix", prefix.path()});
    // Also false when cmake cannot be started. It has to come before the exit status and code are
    // read, as they mean nothing until the process has ended.
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
}

void DesktopEntryTest::entryIsValid() {
    QVERIFY2(QFile::exists(DESKTOP_FILE_VALIDATE), "desktop-file-validate (desktop-file-utils) is needed");
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(DESKTOP_FILE_VALIDATE, {EntryPath()});
    QVERIFY(validate.waitForFinished(30000));
    const QByteArray report = validate.readAll();
    // Exit code 0 is not enough: any remark the validator prints, such as a warning, fails the
    // test too.
    QVERIFY2(validate.exitCode() == 0 && report.trimmed().isEmpty(), report.constData());
}

void DesktopEntryTest::entryStartsTessivarWithItsIcon() {
    // A desktop entry has INI syntax, so QSettings can read it. A missing key or file yields an
    // empty string, which fails the comparisons.
    QSettings desktop(EntryPath(), QSettings::IniFormat);
    desktop.beginGroup("Desktop Entry");
    QCOMPARE(desktop.value("Type").toString(), QString("Application"));
    QCOMPARE(desktop.value("Name").toString(), QString("Tessivar"));
    QCOMPARE(desktop.value("Exec").toString(), QString("tessivar"));
    QCOMPARE(desktop.value("Icon").toString(), QString("tessivar"));
}

void DesktopEntryTest::themeHoldsTheIconAtEverySize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 256}) QTest::addRow("%dx%d", size, size) << size;
}

void DesktopEntryTest::themeHoldsTheIconAtEverySize() {
    QFETCH(int, size);
    // arg() replaces both %1 marks with the size, giving 48x48 for 48.
    const QString path = prefix.filePath(QString("share/icons/hicolor/%1x%1/apps/tessivar.png").arg(size));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "desktop_entry_test.moc"
