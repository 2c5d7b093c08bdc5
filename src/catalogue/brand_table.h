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
    const std::string& Cell(int group, int position) const { return cells_[Index(group, position)]; }

    // Writes one cell; the same bounds as Cell(). Only the catalogue's fill uses it.
    void SetCell(int group, int position, std::string text);

private:
    // Inline so that the walks over every cell stay cheap; the throw is out of line.
    std::size_t Index(int group, int position) const {
        if (group < 0 || group >= groupCount_ || position < 0 || position >= kPositions) RefuseIndex(group, position);
        return static_cast<std::size_t>(group) * kPositions + static_cast<std::size_t>(position);
    }
    [[noreturn]] void RefuseIndex(int group, int position) const;

    Brand brand_;
    int groupCount_;
    std::vector<std::string> cells_;  // group-major: groupCount_ * kPositions
};

}  // namespace tessivar
