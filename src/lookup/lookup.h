#pragma once

#include "catalogue/catalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// Separator that ends every entry of a lookup result.
inline constexpr std::string_view kEntrySeparator = ",   ";

// Result of a lookup that finds no brand or no unit: CR LF CR LF "Result Unkown".
inline constexpr std::string_view kNotFoundText = "\r\n\r\nResult Unkown";

// Every non-empty cell of the brand's table, in walk order (groups from 0 up,
// positions 0 to 15 within each), once per cell. A brandText that is not
// exactly a BrandKey gives the empty list.
std::vector<std::string> ListBrandUnits(const Catalogue& catalogue, std::string_view brandText);

// The compatibility group of unitText under brandText: for each non-empty cell
// of the group holding the first cell (in walk order) whose text equals
// unitText after both are upper-cased (a to z only, nothing trimmed), the
// brand's ResultPrefix, the cell's text and kEntrySeparator. Gives
// kNotFoundText when brandText is not exactly a BrandKey or no cell matches.
// Accepts any bytes; non-ASCII UTF-8 passes through the upper-casing unchanged.
std::string ComposeLookupResult(const Catalogue& catalogue, std::string_view brandText, std::string_view unitText);

}  // namespace tessivar
