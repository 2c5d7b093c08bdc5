#pragma once

#include "palette.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tessivar::assets::generator {

// Writes a single-frame, non-interlaced GIF89a with the image's 256-entry
// palette as the global table and a graphic control block that makes
// `transparentEntry` transparent. Throws std::runtime_error on failure.
void WriteGif(const QString& path, const IndexedImage& image, int transparentEntry);

// Writes a baseline JFIF JPEG, 8 bits, YCbCr with every component sampled
// 1 x 1 (no chroma subsampling). Throws std::runtime_error on failure.
void WriteJpeg(const QString& path, const QImage& image, int quality);

// Writes `bytes` to `path`, throwing std::runtime_error on failure.
void WriteBytes(const QString& path, const QByteArray& bytes);

}  // namespace tessivar::assets::generator
