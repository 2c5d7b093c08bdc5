// Feeds arbitrary brand and unit texts to the lookup and the units list and
// checks each answer against a plain re-derivation from the table's cells.
//
// Input: one selector byte, then text. A selector below 7 (mod 8) takes that
// BrandKey as the brand and the whole text as the unit; otherwise the text
// up to its first NUL is the brand and the rest the unit.

#include "filled_catalogue.h"
#include "lookup/lookup.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tessivar::BrandTable;
using tessivar::Catalogue;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
    }
    return upper;
}

void Check(std::string_view brandText, std::string_view unitText) {
    const Catalogue& catalogue = tessivar::FilledCatalogue();
    const std::string result = tessivar::ComposeLookupResult(catalogue, brandText, unitText);
    const std::vector<std::string> units = tessivar::ListBrandUnits(catalogue, brandText);

    const tessivar::BrandInfo* chosen = nullptr;
    for (const auto& info : tessivar::kBrands) {
        if (std::string(info.key) == std::string(brandText)) chosen = &info;
    }
    const BrandTable* table = catalogue.FindBrandTable(brandText);
    if (chosen == nullptr) {
        Require(table == nullptr, "a text that is no key chose a table");
        Require(result == tessivar::kNotFoundText, "no brand but not the not-found text");
        Require(units.empty(), "no brand but units listed");
        return;
    }
    Require(table == &catalogue.Table(chosen->brand), "a key chose another brand's table");

    std::vector<std::string> cells;
    int matched = -1;
    const std::string wanted = Upper(unitText);
    for (int g = 0; g < table->GroupCount(); ++g) {
        for (int p = 0; p < BrandTable::kPositions; ++p) {
            const std::string& cell = table->Cell(g, p);
            if (cell.empty()) continue;
            cells.push_back(cell);
            if (matched < 0 && Upper(cell) == wanted) matched = g;
        }
    }
    Require(units == cells, "units list differs from the table's names in walk order");

    if (matched < 0) {
        Require(result == tessivar::kNotFoundText, "no cell matches but a group was listed");
        return;
    }
    std::string entries;
    for (int p = 0; p < BrandTable::kPositions; ++p) {
        const std::string& cell = table->Cell(matched, p);
        if (!cell.empty()) entries += std::string(chosen->resultPrefix) + cell + ",   ";
    }
    Require(result == entries, "result is not the entries of the first matching group");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t selector = data[0] % 8;
    if (selector < tessivar::kBrandCount) {
        Check(tessivar::kBrands[selector].key, text);
    } else {
        const std::size_t nul = text.find('\0');
        if (nul == std::string_view::npos)
            Check(text, {});
        else
            Check(text.substr(0, nul), text.substr(nul + 1));
    }
    return 0;
}
