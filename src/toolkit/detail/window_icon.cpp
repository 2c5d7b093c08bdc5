#include "toolkit/detail/window_icon.h"

#include "toolkit/detail/conversions.h"
#include "toolkit/errors.h"

#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tessivar::toolkit::detail {
namespace {

// Title bars and task bar buttons draw icons at most this large.
constexpr int kEarlySize = 48;

// An icon file as a byte range; mapped where the file system allows it, so
// that the large images are not copied before they are decoded.
class Bytes {
public:
    explicit Bytes(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::ReadOnly)) return;
        if (const uchar* mapped = file_.map(0, file_.size())) {
            data_ = mapped;
            size_ = file_.size();
        } else {
            copy_ = file_.readAll();
            data_ = reinterpret_cast<const uchar*>(copy_.constData());
            size_ = copy_.size();
        }
    }

    bool Holds(qint64 offset, qint64 length) const { return offset >= 0 && length >= 0 && offset + length <= size_; }
    const uchar* At(qint64 offset) const { return data_ + offset; }
    quint16 U16(qint64 offset) const { return static_cast<quint16>(data_[offset] | data_[offset + 1] << 8); }
    quint32 U32(qint64 offset) const { return U16(offset) | static_cast<quint32>(U16(offset + 2)) << 16; }
    QByteArray Raw() const {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(data_), static_cast<qsizetype>(size_));
    }

private:
    QFile file_;
    QByteArray copy_;
    const uchar* data_ = nullptr;
    qint64 size_ = 0;
};

struct Entry {
    int index = 0;
    int size = 0;  // width; the icon's images are square
    int height = 0;
    int bits = 0;
    qint64 offset = 0;
    qint64 length = 0;
};

// The directory of a Windows icon file (type 1), empty for any other file.
std::vector<Entry> Directory(const Bytes& file) {
    if (!file.Holds(0, 6) || file.U16(0) != 0 || file.U16(2) != 1) return {};
    const int count = file.U16(4);
    if (!file.Holds(6, 16 * count)) return {};
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        const qint64 at = 6 + 16 * i;
        const uchar* e = file.At(at);
        // The format writes 256 as 0.
        entries.push_back(
            {i, e[0] != 0 ? e[0] : 256, e[1] != 0 ? e[1] : 256, file.U16(at + 6), file.U32(at + 12), file.U32(at + 8)});
    }
    return entries;
}

// An uncompressed 32-bit bitmap, its rows bottom-up in the byte order of
// QImage::Format_ARGB32; null for any other kind of image, which Qt's reader
// then decodes. Its alpha channel rules, as in Qt's reader: the mask after
// the pixels only has to be there.
QImage DecodeArgb(const Bytes& file, const Entry& entry) {
    constexpr qint64 kHeader = 40;
    if (!file.Holds(entry.offset, kHeader) || !file.Holds(entry.offset, entry.length)) return {};
    const qint64 headerSize = file.U32(entry.offset);
    const int width = static_cast<int>(file.U32(entry.offset + 4));
    const int doubleHeight = static_cast<int>(file.U32(entry.offset + 8));
    const int bits = file.U16(entry.offset + 14);
    const quint32 compression = file.U32(entry.offset + 16);
    if (headerSize < kHeader || bits != 32 || compression != 0 || width != entry.size ||
        doubleHeight != 2 * entry.height) {
        return {};
    }
    const int height = entry.height;
    const qint64 rowBytes = qint64(width) * 4;
    const qint64 maskRowBytes = (qint64(width) + 31) / 32 * 4;
    const qint64 pixels = entry.offset + headerSize;
    const qint64 mask = pixels + rowBytes * height;
    if (!file.Holds(pixels, (rowBytes + maskRowBytes) * height) ||
        mask + maskRowBytes * height > entry.offset + entry.length) {
        return {};
    }
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.scanLine(y), file.At(pixels + (height - 1 - y) * rowBytes),
                    static_cast<std::size_t>(rowBytes));
    }
    return image;
}

QImage DecodeWithQt(const Bytes& file, const Entry& entry) {
    QByteArray raw = file.Raw();
    QBuffer buffer(&raw);
    QImageReader reader(&buffer, "ico");
    if (!reader.jumpToImage(entry.index)) return {};
    return reader.read();
}

// Of each size, the deepest image that decodes.
std::map<int, QImage> DecodeIcon(const Bytes& file) {
    std::vector<Entry> entries = Directory(file);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.bits > b.bits; });
    std::map<int, QImage> images;
    for (const Entry& entry : entries) {
        if (entry.size != entry.height || images.contains(entry.size)) continue;
        QImage image = DecodeArgb(file, entry);
        if (image.isNull()) image = DecodeWithQt(file, entry);
        if (!image.isNull()) images.emplace(entry.size, std::move(image));
    }
    return images;
}

// Runs then() once the first paint of a window has been handled to its end.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            QTimer::singleShot(0, watched, std::move(then_));
            then_ = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

WindowIcon WindowIcon::Load(std::string_view path) {
    const QString name = ToQString(path);
    WindowIcon icon;
    std::map<int, QImage> images = DecodeIcon(Bytes(name));
    if (images.empty()) {
        icon.full_ = QIcon(name);
        if (icon.full_.availableSizes().isEmpty()) throw RuntimeError("Cannot load icon '" + std::string(path) + "'");
        icon.early_ = icon.full_;
        return icon;
    }
    for (auto& [size, image] : images) {
        const QPixmap pixmap = QPixmap::fromImage(std::move(image));
        if (size <= kEarlySize) icon.early_.addPixmap(pixmap);
        icon.full_.addPixmap(pixmap);
    }
    if (icon.early_.isNull() || images.rbegin()->first <= kEarlySize) icon.early_ = icon.full_;
    return icon;
}

void WindowIcon::Apply(QWidget& window) const {
    if (full_.isNull()) return;
    window.setWindowIcon(early_);
    if (early_.cacheKey() == full_.cacheKey()) return;
    new AfterFirstPaint(window, [&window, full = full_] { window.setWindowIcon(full); });
}

}  // namespace tessivar::toolkit::detail
