#pragma once

#include <QPalette>
#include <QRgb>

namespace tessivar::toolkit::detail {

// The classic scheme's greys, which its sunken edges are drawn in too.
inline constexpr QRgb kClassicLight = qRgb(255, 255, 255);
inline constexpr QRgb kClassicFace = qRgb(212, 208, 200);
inline constexpr QRgb kClassicShadow = qRgb(128, 128, 128);
inline constexpr QRgb kClassicDarkShadow = qRgb(64, 64, 64);

// The classic toolkit's fixed light colours: black window text, grey control
// faces, white lists and edit fields. The windows are drawn over fixed light
// pictures, so these never follow the desktop's colour scheme.
QPalette ClassicPalette();

// Makes the classic colours the application's, for every widget class,
// whatever the platform theme set per class.
void UseClassicPalette();

}  // namespace tessivar::toolkit::detail
