#include "lookup/banner.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

TEST(ComposeBannerText, IsTwoBlankLinesThenThreeLinesWithCrLfBreaks) {
    const std::string banner = ComposeBannerText();
    EXPECT_EQ(banner, "\r\n\r\nTessivar\r\nby\r\nbrenmolt");
    EXPECT_EQ(banner.size(), 26u);
}

}  // namespace
}  // namespace tessivar
