#include "toolkit/detail/resources.h"

#include "toolkit/detail/conversions.h"
#include "toolkit/errors.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include <string>

namespace tessivar::toolkit::detail {

QImage LoadPicture(std::string_view path) {
    QImageReader reader(ToQString(path));
    QImage image = reader.read();
    if (image.isNull()) {
        throw RuntimeError("Cannot load picture '" + std::string(path) + "': " + ToUtf8(reader.errorString()));
    }
    return image;
}

QCursor LoadCursor(std::string_view path) {
    QFile file(ToQString(path));
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A cursor file is an icon file of type 2 whose first directory entry
    // keeps the hot spot where an icon keeps planes and bit count.
    const auto byte = [&data](int i) { return static_cast<unsigned char>(data[i]); };
    const bool isCursor = data.size() >= 22 && byte(0) == 0 && byte(1) == 0 && byte(2) == 2 && byte(3) == 0;
    QImage image;
    if (isCursor) {
        QBuffer buffer;
        buffer.setData(data);
        QImageReader reader(&buffer, "ico");
        image = reader.read();
    }
    if (image.isNull()) throw RuntimeError("Cannot load cursor '" + std::string(path) + "'");
    return QCursor(QPixmap::fromImage(image), byte(10) | (byte(11) << 8), byte(12) | (byte(13) << 8));
}

}  // namespace tessivar::toolkit::detail
