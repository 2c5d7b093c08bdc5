#pragma once

#include "brand.h"

#include <string>
#include <vector>

namespace tessivar {

// One brand's grid of compatibility groups by 16 positions. Every cell holds
// a model name or the empty string; a cell never written reads as empty.
class BrandTable {
public:
    static constexpr int kPositions = 16;

    explicit BrandTable(Brand brand);

    Brand brand() const { return brand_; }
    int GroupCount() const { return groupCount_; }

    // The text at (group, position). Throws std::out_of_range unless
    // 0 <= group < GroupCount() and 0 <= position < 16.
    const std::string& Cell(int group, int position) const;

    // Writes one cell; the same bounds as Cell(). Only the catalogue's fill uses it.
    void SetCell(int group, int position, std::string text);

private:
    std::size_t Index(int group, int position) const;

    Brand brand_;
    int groupCount_;
    std::vector<std::string> cells_;  // group-major: groupCount_ * kPositions
};

}  // namespace tessivar
