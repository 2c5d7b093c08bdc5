#pragma once

#include <cstdint>
#include <string_view>

namespace tessivar::toolkit {

// Design coordinates are in twips; 15 twips make one device-independent pixel.
inline constexpr int kTwipsPerPixel = 15;

// A control's place on its form, in twips from the client area's top-left corner.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A colour as 0x00BBGGRR: red in the lowest byte.
using Colour = std::uint32_t;

// A font by family, size in points (at 96 dpi) and weight (400 regular, 700 bold).
// An empty family means the toolkit's default font.
struct FontSpec {
    std::string_view family = {};
    double points = 0;
    int weight = 400;
};

enum class Alignment { Left, Center };

}  // namespace tessivar::toolkit
