#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tessivar {

// The seven brands, in the fixed order in which they are listed and matched.
enum class Brand : std::size_t { Nokia, SonyEricson, Motorola, Samsung, Siemens, Lg, Sagem };

inline constexpr std::size_t kBrandCount = 7;

// What the program keeps per brand.
struct BrandInfo {
    Brand brand;
    std::string_view key;           // BrandKey: the text the brand list shows and matches
    std::string_view resultPrefix;  // put before each model name in a lookup result
    int groupCount;                 // number of compatibility groups of the brand's table
};

inline constexpr std::array<BrandInfo, kBrandCount> kBrands{{
    {Brand::Nokia, "NOKIA", "Nokia ", 20},
    {Brand::SonyEricson, "SONY ERICSON", "Sony Ericson ", 8},
    {Brand::Motorola, "MOTOROLA", "Motorola ", 9},
    {Brand::Samsung, "SAMSUNG", "Samsung ", 11},
    {Brand::Siemens, "SIEMENS", "Siemens ", 8},
    {Brand::Lg, "LG", "LG ", 3},
    {Brand::Sagem, "SAGEM", "Sagem ", 2},
}};

constexpr const BrandInfo& Info(Brand brand) {
    return kBrands[static_cast<std::size_t>(brand)];
}

// The brand whose key equals brandText exactly (case and blanks count,
// nothing is trimmed), trying the keys in their fixed order; nullopt when
// no key equals it.
constexpr std::optional<Brand> FindBrand(std::string_view brandText) {
    for (const BrandInfo& info : kBrands) {
        if (info.key == brandText) return info.brand;
    }
    return std::nullopt;
}

}  // namespace tessivar
