/*
 * Sizes a brand's grid once, from its group count, and turns a bad subscript into an exception
 * that names the brand and the cell.
 */
#include "brand_table.h"

#include <stdexcept>
#include <utility>

namespace tessivar {

// groupCount_ is declared before cells_, so it is already set when the grid is sized: NOKIA gets
// 20 * 16 = 320 empty strings.
BrandTable::BrandTable(Brand brand)
    : brand_(brand), groupCount_(Info(brand).groupCount), cells_(static_cast<std::size_t>(groupCount_) * kPositions) {}

void BrandTable::RefuseIndex(int group, int position) const {
    throw std::out_of_range("subscript out of range: " + std::string(Info(brand_).key) + " cell (" +
                            std::to_string(group) + ", " + std::to_string(position) + ")");
}

void BrandTable::SetCell(int group, int position, std::string text) {
    cells_[Index(group, position)] = std::move(text);
}

}  // namespace tessivar
