/*
 * Answers both questions asked of a filled catalogue: which units a brand has, and which models
 * share a group with one unit. Both walk the table by group, then position, and neither changes
 * it. An unknown brand or unit is an ordinary result here, not an exception.
 */
#include "lookup.h"

namespace tessivar {
namespace {

constexpr char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Equal after upper-casing both sides, without building either copy.
bool EqualUpperCased(std::string_view a, std::string_view b) {
    // Upper-casing a to z never changes the byte count, so texts of different sizes cannot be
    // equal.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> ListBrandUnits(const Catalogue& catalogue, std::string_view brandText) {
    std::vector<std::string> units;
    const BrandTable* table = catalogue.FindBrandTable(brandText);
    if (table == nullptr) return units;
    for (int g = 0; g < table->GroupCount(); ++g) {
        for (int p = 0; p < BrandTable::kPositions; ++p) {
            const std::string& cell = table->Cell(g, p);
            if (!cell.empty()) units.push_back(cell);
        }
    }
    return units;
}

std::string ComposeLookupResult(const Catalogue& catalogue, std::string_view brandText, std::string_view unitText) {
    const BrandTable* table = catalogue.FindBrandTable(brandText);
    if (table == nullptr) return std::string(kNotFoundText);

    int matched = -1;
    // The first matching group ends both loops. NOKIA "6234" stands in groups 6 and 7, so only
    // group 6 is reported.
    for (int g = 0; g < table->GroupCount() && matched < 0; ++g) {
        for (int p = 0; p < BrandTable::kPositions; ++p) {
            const std::string& cell = table->Cell(g, p);
            // Without the test for an empty cell, an empty unitText would match the first unused
            // position.
            if (!cell.empty() && EqualUpperCased(cell, unitText)) {
                matched = g;
                break;
            }
        }
    }
    if (matched < 0) return std::string(kNotFoundText);

    const std::string_view prefix = Info(table->brand()).resultPrefix;
    // Adds up the exact size first so that the appends need one allocation at most. For LG "c1400"
    // that is 3 + 5 + 4 for "C1400" plus 3 + 4 + 4 for "7020", 23 in all.
    std::size_t length = 0;
    for (int p = 0; p < BrandTable::kPositions; ++p) {
        const std::string& cell = table->Cell(matched, p);
        if (!cell.empty()) length += prefix.size() + cell.size() + kEntrySeparator.size();
    }
    std::string result;
    result.reserve(length);
    for (int p = 0; p < BrandTable::kPositions; ++p) {
        const std::string& cell = table->Cell(matched, p);
        if (cell.empty()) continue;
        result.append(prefix).append(cell).append(kEntrySeparator);
    }
    return result;
}

}  // namespace tessivar
