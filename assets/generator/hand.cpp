#include "pictures.h"

std::vector<const char *> handShape() {
    // 16 x 18, placed at column 8, row 9 of the cursor; the finger tip is the hot spot.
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
}
