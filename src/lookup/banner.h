#pragma once

#include <string>

namespace tessivar {

// The credits text the result area shows at start-up and after every brand
// choice: two line breaks, then "Tessivar", "by" and "brenmolt" on lines of
// their own. Line breaks are CR LF.
std::string ComposeBannerText();

}  // namespace tessivar
