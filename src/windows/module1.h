#pragma once

#include <string>

// The program-wide text the windows share.
namespace tessivar::Module1 {

// The credits text shown in the result area; composed when the main window
// loads and unchanged afterwards.
inline std::string BannerText;

}  // namespace tessivar::Module1
