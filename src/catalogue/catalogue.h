#pragma once

#include "brand.h"
#include "brand_table.h"

#include <array>
#include <string_view>

namespace tessivar {

// The seven brand tables. A new catalogue has every cell empty; Fill() writes
// the built-in contents, after which nothing changes a cell.
class Catalogue {
public:
    Catalogue();

    // Writes the built-in model names into their cells. Call once.
    void Fill();

    const BrandTable& Table(Brand brand) const { return tables_[static_cast<std::size_t>(brand)]; }

    // The table whose BrandKey equals brandText exactly, or nullptr.
    const BrandTable* FindBrandTable(std::string_view brandText) const;

private:
    std::array<BrandTable, kBrandCount> tables_;
};

}  // namespace tessivar
