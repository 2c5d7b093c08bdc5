#pragma once

// Reading the generated files byte by byte, without any code of the generator.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace tessivar::testing {

// The whole file, or an empty array when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Unsigned little- and big-endian values at `at`; 0 past the end, so a
// truncated file fails the comparisons instead of reading out of bounds.
inline std::uint32_t U8(const QByteArray& b, qsizetype at) {
    return at >= 0 && at < b.size() ? static_cast<std::uint8_t>(b[at]) : 0u;
}
inline std::uint32_t Le16(const QByteArray& b, qsizetype at) {
    return U8(b, at) | U8(b, at + 1) << 8;
}
inline std::uint32_t Le32(const QByteArray& b, qsizetype at) {
    return Le16(b, at) | Le16(b, at + 2) << 16;
}
inline std::int32_t Le32s(const QByteArray& b, qsizetype at) {
    return static_cast<std::int32_t>(Le32(b, at));
}
inline std::uint32_t Be16(const QByteArray& b, qsizetype at) {
    return U8(b, at) << 8 | U8(b, at + 1);
}

// Bit `x` of a row of 1-bit pixels, most significant bit leftmost.
inline bool Bit(const QByteArray& b, qsizetype rowStart, int x) {
    return (U8(b, rowStart + x / 8) >> (7 - x % 8)) & 1u;
}

// Bytes in one row of a bitmap of `width` pixels at `bits` a pixel, padded to 32 bits.
inline int Stride(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

}  // namespace tessivar::testing
