// The resource script compiled with the MinGW resource compiler: the
// produced .res holds the icon group, its ten images and the version record,
// and nothing else.

#include "bytes.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace tessivar::testing {
namespace {

constexpr int kRtIcon = 3, kRtGroupIcon = 14, kRtVersion = 16;

struct Resource {
    int type = -1, id = -1;  // -1 when named by a string
    int language = -1;
    QByteArray data;
};

// Reads an ordinal (0xFFFF then a 16-bit value) or a zero-terminated UTF-16 name.
int ReadNameOrOrdinal(const QByteArray& b, qsizetype& at) {
    if (Le16(b, at) == 0xFFFF) {
        const int v = int(Le16(b, at + 2));
        at += 4;
        return v;
    }
    while (at < b.size() && Le16(b, at) != 0) at += 2;
    at += 2;
    return -1;
}

qsizetype Align4(qsizetype at) {
    return (at + 3) & ~qsizetype(3);
}

// The entries of a 32-bit .res file, after its leading empty entry.
std::vector<Resource> ReadRes(const QByteArray& b, bool& wellFormed) {
    std::vector<Resource> out;
    wellFormed = Le32(b, 0) == 0 && Le32(b, 4) == 32;
    qsizetype at = 32;
    while (wellFormed && at < b.size()) {
        const qsizetype dataSize = Le32(b, at), headerSize = Le32(b, at + 4);
        qsizetype p = at + 8;
        Resource r;
        r.type = ReadNameOrOrdinal(b, p);
        r.id = ReadNameOrOrdinal(b, p);
        p = Align4(p);
        r.language = int(Le16(b, p + 6));
        r.data = b.mid(at + headerSize, dataSize);
        wellFormed = headerSize >= 32 && r.data.size() == dataSize;
        out.push_back(r);
        at = Align4(at + headerSize + dataSize);
    }
    return out;
}

// A node of the version record: key, value and children.
struct VersionNode {
    QString key;
    int type = 0;
    QByteArray value;
    QString text;  // the value of a string node
    std::vector<VersionNode> children;
};

QString ReadUtf16(const QByteArray& b, qsizetype& at, qsizetype end) {
    QString s;
    while (at + 1 < end && Le16(b, at) != 0) {
        s.append(QChar(char16_t(Le16(b, at))));
        at += 2;
    }
    at += 2;
    return s;
}

VersionNode ReadNode(const QByteArray& b, qsizetype at) {
    VersionNode n;
    const qsizetype length = Le16(b, at), valueLength = Le16(b, at + 2);
    n.type = int(Le16(b, at + 4));
    const qsizetype end = at + length;
    qsizetype p = at + 6;
    n.key = ReadUtf16(b, p, end);
    p = Align4(p);
    const qsizetype valueBytes = n.type == 1 ? valueLength * 2 : valueLength;
    n.value = b.mid(p, valueBytes);
    if (n.type == 1) {
        qsizetype q = p;
        n.text = ReadUtf16(b, q, p + valueBytes);
    }
    p = Align4(p + valueBytes);
    while (p + 6 <= end && length > 0) {
        const qsizetype childLength = Le16(b, p);
        if (childLength == 0) break;
        n.children.push_back(ReadNode(b, p));
        p = Align4(p + childLength);
    }
    return n;
}

}  // namespace
}  // namespace tessivar::testing

using namespace tessivar::testing;

class Win32ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsExactlyTheIconGroupItsImagesAndTheVersion();
    void iconGroupRepeatsTheIconFilesDirectory();
    void iconImagesAreTheIconFilesImages();
    void versionFixedPartNamesVersionOneForWin32Applications();
    void versionTranslationComesBeforeTheStrings();
    void versionStringsStandInOrder();

private:
    QTemporaryDir dir;
    std::vector<Resource> resources;
    QByteArray ico = ReadFile(QStringLiteral(ASSET_DIR "/tessivar.ico"));
    VersionNode version;
    const Resource* Find(int type, int id) const {
        for (const Resource& r : resources)
            if (r.type == type && r.id == id) return &r;
        return nullptr;
    }
};

void Win32ResourcesTest::initTestCase() {
    QVERIFY2(QFile::exists(WINDRES), "i686-w64-mingw32-windres (binutils-mingw-w64-i686) is needed");
    QVERIFY(dir.isValid());
    const QString res = dir.filePath("tessivar.res");
    QProcess windres;
    windres.setProcessChannelMode(QProcess::MergedChannels);
    windres.start(WINDRES,
                  {"--preprocessor=" PREPROCESSOR, "--preprocessor-arg=-E", "--preprocessor-arg=-xc",
                   "--preprocessor-arg=-DRC_INVOKED", "--include-dir=" ASSET_DIR, "--include-dir=" ASSET_SOURCE_DIR,
                   "-i", ASSET_SOURCE_DIR "/tessivar.rc", "-o", res, "-O", "res"});
    QVERIFY(windres.waitForFinished(60000));
    QVERIFY2(windres.exitStatus() == QProcess::NormalExit && windres.exitCode() == 0, windres.readAll().constData());
    bool wellFormed = false;
    resources = ReadRes(ReadFile(res), wellFormed);
    QVERIFY(wellFormed);
    if (const Resource* v = Find(kRtVersion, 1)) version = ReadNode(v->data, 0);
}

void Win32ResourcesTest::holdsExactlyTheIconGroupItsImagesAndTheVersion() {
    QCOMPARE(resources.size(), std::size_t(12));
    const Resource* group = Find(kRtGroupIcon, 1);
    QVERIFY(group);
    QCOMPARE(group->language, 0);
    for (int id = 30001; id <= 30010; ++id) {
        const Resource* image = Find(kRtIcon, id);
        QVERIFY2(image, qPrintable(QString::number(id)));
        QCOMPARE(image->language, 0);
    }
    const Resource* v = Find(kRtVersion, 1);
    QVERIFY(v);
    QCOMPARE(v->language, 1033);
}

void Win32ResourcesTest::iconGroupRepeatsTheIconFilesDirectory() {
    const Resource* group = Find(kRtGroupIcon, 1);
    QVERIFY(group);
    const QByteArray& g = group->data;
    QCOMPARE(Le16(g, 0), 0u);
    QCOMPARE(Le16(g, 2), 1u);
    QCOMPARE(Le16(g, 4), 10u);
    QCOMPARE(Le16(ico, 4), 10u);
    QCOMPARE(g.size(), qsizetype(6 + 14 * 10));
    for (int i = 0; i < 10; ++i) {
        // Width, height, colours, reserved, planes, bit count and byte length match the .ico entry.
        QCOMPARE(g.mid(6 + 14 * i, 12), ico.mid(6 + 16 * i, 12));
        QCOMPARE(Le16(g, 6 + 14 * i + 12), std::uint32_t(30001 + i));
    }
}

void Win32ResourcesTest::iconImagesAreTheIconFilesImages() {
    for (int i = 0; i < 10; ++i) {
        const Resource* image = Find(kRtIcon, 30001 + i);
        QVERIFY(image);
        const qsizetype size = Le32(ico, 6 + 16 * i + 8), offset = Le32(ico, 6 + 16 * i + 12);
        QVERIFY(image->data == ico.mid(offset, size));
    }
}

void Win32ResourcesTest::versionFixedPartNamesVersionOneForWin32Applications() {
    QCOMPARE(version.key, QString("VS_VERSION_INFO"));
    const QByteArray& f = version.value;
    QCOMPARE(f.size(), qsizetype(52));
    QCOMPARE(Le32(f, 0), 0xFEEF04BDu);
    const struct {
        const char* field;
        qsizetype at;
        std::uint32_t value;
    } fields[] = {{"file version MS", 8, 0x00010000},
                  {"file version LS", 12, 0},
                  {"product version MS", 16, 0x00010000},
                  {"product version LS", 20, 0},
                  {"flags mask", 24, 0},
                  {"flags", 28, 0},
                  {"OS 32-bit Windows", 32, 4},
                  {"type application", 36, 1},
                  {"subtype", 40, 0},
                  {"date MS", 44, 0},
                  {"date LS", 48, 0}};
    for (const auto& field : fields) QVERIFY2(Le32(f, field.at) == field.value, field.field);
}

void Win32ResourcesTest::versionTranslationComesBeforeTheStrings() {
    QCOMPARE(version.children.size(), std::size_t(2));
    const VersionNode& var = version.children[0];
    QCOMPARE(var.key, QString("VarFileInfo"));
    QCOMPARE(var.children.size(), std::size_t(1));
    QCOMPARE(var.children[0].key, QString("Translation"));
    QCOMPARE(var.children[0].value.size(), qsizetype(4));
    QCOMPARE(Le16(var.children[0].value, 0), 0x0409u);
    QCOMPARE(Le16(var.children[0].value, 2), 0x04B0u);
    QCOMPARE(version.children[1].key, QString("StringFileInfo"));
}

void Win32ResourcesTest::versionStringsStandInOrder() {
    QCOMPARE(version.children.size(), std::size_t(2));
    const VersionNode& strings = version.children[1];
    QCOMPARE(strings.children.size(), std::size_t(1));
    const VersionNode& table = strings.children[0];
    QCOMPARE(table.key, QString("040904B0"));
    QStringList keys, values;
    for (const VersionNode& s : table.children) {
        keys << s.key;
        values << s.text;
    }
    QCOMPARE(keys, (QStringList{"Comments", "CompanyName", "FileDescription", "ProductName", "FileVersion",
                                "ProductVersion", "InternalName", "OriginalFilename"}));
    // Comments and FileDescription both carry the credit line: title, author and
    // the date of making, the month and year of the About window's notice.
    const QString credit = "Tessivar by brenmolt, December 2026";
    QCOMPARE(values, (QStringList{credit, "Quillart Corporation", credit, "Tessivar", "1.00", "1.00", "Tessivar",
                                  "Tessivar.exe"}));
}

QTEST_GUILESS_MAIN(Win32ResourcesTest)
#include "win32_resources_test.moc"
