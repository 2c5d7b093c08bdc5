/*
 * Builds the credits text afresh per call, with no line break at its end.
 */
#include "banner.h"

namespace tessivar {

std::string ComposeBannerText() {
    const std::string lineBreak = "\r\n";
    return lineBreak + lineBreak + "Tessivar" + lineBreak + "by" + lineBreak + "brenmolt";
}

}  // namespace tessivar
