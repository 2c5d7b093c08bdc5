#pragma once

#include <QPalette>

namespace tessivar::toolkit::detail {

// The classic toolkit's fixed light colours: black window text, grey control
// faces, white lists and edit fields. The windows are drawn over fixed light
// pictures, so these never follow the desktop's colour scheme.
QPalette ClassicPalette();

// Makes the classic colours the application's, for every widget class,
// whatever the platform theme set per class.
void UseClassicPalette();

}  // namespace tessivar::toolkit::detail
