#pragma once

// Reading the generated files byte by byte, without any code of the generator.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace bytes {

// The whole file, or an empty array when it cannot be read.
inline QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Unsigned little- and big-endian values at `at`; 0 past the end, so a
// truncated file fails the comparisons instead of reading out of bounds.
inline std::uint32_t u8(const QByteArray &b, qsizetype at) {
    return at >= 0 && at < b.size() ? static_cast<std::uint8_t>(b[at]) : 0u;
}
inline std::uint32_t le16(const QByteArray &b, qsizetype at) { return u8(b, at) | u8(b, at + 1) << 8; }
inline std::uint32_t le32(const QByteArray &b, qsizetype at) { return le16(b, at) | le16(b, at + 2) << 16; }
inline std::int32_t le32s(const QByteArray &b, qsizetype at) { return static_cast<std::int32_t>(le32(b, at)); }
inline std::uint32_t be16(const QByteArray &b, qsizetype at) { return u8(b, at) << 8 | u8(b, at + 1); }

// Bit `x` of a row of 1-bit pixels, most significant bit leftmost.
inline bool bit(const QByteArray &b, qsizetype rowStart, int x) {
    return (u8(b, rowStart + x / 8) >> (7 - x % 8)) & 1u;
}

// Bytes in one row of a bitmap of `width` pixels at `bits` a pixel, padded to 32 bits.
inline int stride(int width, int bits) { return (width * bits + 31) / 32 * 4; }

} // namespace bytes
