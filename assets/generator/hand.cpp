#include "pictures.h"

namespace tessivar::assets::generator {

std::vector<const char*> HandShape() {
    // 16 x 18, placed at column 8, row 9 of the cursor; the finger tip is the hot spot.
    // clang-format off
    return {
        "....##..........",
        "...#oo#.........",
        "...#oo#.........",
        "...#oo#.........",
        "...#oo#.........",
        "...#oo###.......",
        "...#oo#oo###....",
        "...#oo#oo#oo###.",
        "...#oo#oo#oo#oo#",
        "##.#oo#oo#oo#oo#",
        "#o##oooooooooo##",
        "#oo#ooooooooooo#",
        ".#oooooooooooo#.",
        "..#ooooooooooo#.",
        "...#ooooooooo#..",
        "...###########..",
        "...###########..",
        "...###########..",
    };
    // clang-format on
}

}  // namespace tessivar::assets::generator
