/*
 * Stateless translations from design values to Qt's types; the rectangle overload of ToPixels
 * leaves its arithmetic to the scalar one.
 */
#include "toolkit/detail/conversions.h"

#include <algorithm>
#include <cmath>

namespace tessivar::toolkit::detail {

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// Halves cannot occur with 15 twips to a pixel: 22 twips (1.47) give 1, 23 (1.53) give 2, and -8
// (-0.53) gives -1.
int ToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect ToPixels(const TwipsRect& box) {
    return {ToPixels(box.left), ToPixels(box.top), ToPixels(box.width), ToPixels(box.height)};
}

QColor ToQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Zero or negative points or weight leave that property as the starting font has it. 9 points
// become 9 * 96 / 72 = 12 pixels.
QFont ToQFont(const FontSpec& design, const QFont& fallback) {
    QFont font = design.family.empty() ? fallback : QFont(ToQString(design.family));
    // Pixel sizes, so that the look does not follow the X server's DPI.
    if (design.points > 0) font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    if (design.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(design.weight, 1, 1000)));
    return font;
}

}  // namespace tessivar::toolkit::detail
