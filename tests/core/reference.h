#pragma once

// A second, independent copy of the catalogue's contents, kept in another form
// than the production table so that a slip in either shows up as a mismatch.

#include "catalogue/catalogue.h"
#include "filled_catalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessivar::reference {

struct RefBrand {
    Brand brand;
    std::string key;
    std::string prefix;
    std::vector<std::vector<std::string>> groups;  // each group's names from position 0
};

// The seven brands in their fixed order.
const std::vector<RefBrand>& Brands();

struct RefName {
    const RefBrand* brand;
    std::string name;
};

// Every name of every brand, brand by brand in walk order: 205 in all.
std::vector<RefName> Names();

// A text with the name its test row goes by.
struct NamedText {
    const char* name;
    std::string_view text;
};

// Brand texts that equal no BrandKey: other case, blanks, near spellings,
// other bytes, the empty text.
const std::vector<NamedText>& NonKeyBrandTexts();

// Every cell of the table in walk order, empty cells included.
std::vector<std::string> WalkCells(const BrandTable& table);

// The expected lookup text for one group: prefix, name and ",   " per name.
std::string Entries(std::string_view prefix, const std::vector<std::string>& names);

std::string AsciiUpper(std::string text);
std::string AsciiLower(std::string text);

// Names a gtest parameter row by its own name.
inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace tessivar::reference
