#pragma once

// A second, independent copy of the catalogue's contents, kept in another form
// than the production table so that a slip in either shows up as a mismatch.

#include "catalogue/catalogue.h"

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

// One filled catalogue shared by the tests; nothing writes it after the fill.
const Catalogue& Filled();

// Every cell of the table in walk order, empty cells included.
std::vector<std::string> WalkCells(const BrandTable& table);

// The expected lookup text for one group: prefix, name and ",   " per name.
std::string Entries(std::string_view prefix, const std::vector<std::string>& names);

std::string AsciiUpper(std::string text);
std::string AsciiLower(std::string text);

// A readable gtest parameter name: letters and digits kept, the rest as '_'.
std::string TestName(std::string_view text);

}  // namespace tessivar::reference
