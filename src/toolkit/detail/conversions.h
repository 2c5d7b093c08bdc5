#pragma once

// Conversions between the toolkit's design values and Qt's.

#include "toolkit/design_values.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace tessivar::toolkit::detail {

// UTF-8 to Qt's text and back; invalid UTF-8 gives replacement characters.
QString ToQString(std::string_view utf8);
std::string ToUtf8(const QString& text);

// Twips to device-independent pixels, rounded to the nearest pixel.
int ToPixels(int twips);
QRect ToPixels(const TwipsRect& box);

// A 0x00BBGGRR design colour as Qt's.
QColor ToQColor(Colour colour);

// The font at its pixel size at 96 dpi; an empty family keeps fallback's.
QFont ToQFont(const FontSpec& design, const QFont& fallback);

}  // namespace tessivar::toolkit::detail
