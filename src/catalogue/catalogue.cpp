/*
 * Holds the built-in model names as constant rows and copies them into the per-brand grids that
 * lookups read. The rows, the brand list and the tables share one index, the Brand value, so their
 * orders must agree. Construction only sizes the grids; Fill() must run before a lookup can find a
 * unit. Row order matters too, since a lookup takes the first group that holds the name.
 */
#include "catalogue.h"

#include <span>
#include <string>
#include <utility>

namespace tessivar {
namespace {

// Each row is one compatibility group, its names from position 0 on; the
// positions behind its last name stay empty.
using GroupNames = std::array<std::string_view, BrandTable::kPositions>;

// clang-format off
// NOKIA: 20 groups, 85 names.
constexpr GroupNames kNokia[] = {
    {"1600", "2310", "6125 external", "6136 external"},
    {"2600", "2650", "2652", "3200", "5140", "6220", "7250i", "3100", "3120", "6100", "3200", "5100", "6610", "6610i", "7210"},
    {"2610", "5140i", "6030"},
    {"3220", "7260", "6020", "6021", "9500 external", "9300", "9300i"},
    {"3300", "6800"},
    {"5200", "6070", "6080"},
    {"5300", "6233", "6234", "7370", "E50"},
    {"6060", "6101", "6102", "6103", "6125", "6136", "6151", "6234", "7360"},
    {"6101 external", "6102 external", "6170 external", "7270 external"},
    {"6170", "7270"},
    {"6270", "6280", "6288"},
    {"6680", "N70", "N72"},
    {"7610", "6670"},
    {"N71", "N73", "N93"},
    {"1100", "2300"},
    {"3310", "3315", "3390", "3390b", "3360", "3210", "5510"},
    {"8210", "8250", "8210b", "8250a", "8211c", "8850"},
    {"8310"},
    {"6510"},
    {"2100", "3610", "5210"},
};
// SONY ERICSON: 8 groups, 19 names.
constexpr GroupNames kSonyEricson[] = {
    {"K310", "K510"},
    {"K750", "D750", "W800"},
    {"J300", "C62 Siemens"},
    {"J230", "J220"},
    {"T230", "T290"},
    {"K600", "K608", "V600"},
    {"K790", "K800", "W850"},
    {"M600", "W950"},
};
// MOTOROLA: 9 groups, 28 names.
constexpr GroupNames kMotorola[] = {
    {"V300", "V500", "V525", "V547", "V550"},
    {"V180", "V220"},
    {"T191", "T190", "C200", "C205"},
    {"v300 External", "v500 External", "v525 External", "v550 External", "v600 External"},
    {"V547", "V551"},
    {"E398", "V360"},
    {"L6", "L7"},
    {"C650", "C380", "V180 Big"},
    {"E398", "E1", "E770"},
};
// SAMSUNG: 11 groups, 28 names.
constexpr GroupNames kSamsung[] = {
    {"S500", "E100", "E700", "D100"},
    {"N600", "N620"},
    {"S200", "S300"},
    {"V200", "P100", "P400"},
    {"E630", "E830"},
    {"R200", "R210", "R220", "R225"},
    {"C100", "C110"},
    {"E630", "E830"},
    {"E800", "E820"},
    {"X160", "X200"},
    {"Q200", "V200", "S100 small LCD"},
};
// SIEMENS: 8 groups, 33 names.
constexpr GroupNames kSiemens[] = {
    {"A60", "A62", "A65", "C60", "M55", "MC60", "A75", "AX75"},
    {"M65", "CX65", "SX65", "CX70", "SK65", "S65"},
    {"A52", "A55", "A57", "C55"},
    {"C45", "A50", "M50", "MT50"},
    {"C75", "ME75"},
    {"C65", "C72", "AX72", "AX75"},
    {"S75", "M75", "CX75"},
    {"CF110", "AL21"},
};
// LG: 3 groups, 6 names.
constexpr GroupNames kLg[] = {
    {"G1600", "C1100"},
    {"C1400", "7020"},
    {"LG5200", "LG5210"},
};
// SAGEM: 2 groups, 6 names.
constexpr GroupNames kSagem[] = {
    {"X6", "X7", "V75", "V65"},
    {"X3", "X2"},
};
// clang-format on

constexpr std::array<std::span<const GroupNames>, kBrandCount> kContents{
    kNokia, kSonyEricson, kMotorola, kSamsung, kSiemens, kLg, kSagem,
};

// Compares row counts at compile time, so a row added to or removed from a brand's list stops the
// build until groupCount in brand.h follows. Only counts are compared: the order of kContents has
// to be kept by hand, as SONY ERICSON and SIEMENS both have 8 rows.
constexpr bool GroupCountsMatch() {
    for (std::size_t b = 0; b < kBrandCount; ++b) {
        if (kContents[b].size() != static_cast<std::size_t>(kBrands[b].groupCount)) return false;
    }
    return true;
}
static_assert(GroupCountsMatch(), "every brand's contents must have exactly GroupCount rows");

template <std::size_t... I>
std::array<BrandTable, kBrandCount> MakeTables(std::index_sequence<I...>) {
    // BrandTable has no default constructor, so the pack expands to one constructor call per
    // brand, in index order 0 to 6.
    return {BrandTable(kBrands[I].brand)...};
}

}  // namespace

Catalogue::Catalogue() : tables_(MakeTables(std::make_index_sequence<kBrandCount>{})) {}

void Catalogue::Fill() {
    for (std::size_t b = 0; b < kBrandCount; ++b) {
        const auto groups = kContents[b];
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (std::size_t p = 0; p < groups[g].size(); ++p) {
                // A row with fewer than 16 names is padded with empty views, and the cells at
                // those positions are already empty. For the NOKIA row "1100", "2300", which is
                // group 14, only positions 0 and 1 are written.
                if (groups[g][p].empty()) continue;
                tables_[b].SetCell(static_cast<int>(g), static_cast<int>(p), std::string(groups[g][p]));
            }
        }
    }
}

// The pointer refers into this catalogue and is valid only as long as the catalogue lives. The
// match is exact, so "LG" finds a table and "lg" gives nullptr.
const BrandTable* Catalogue::FindBrandTable(std::string_view brandText) const {
    const auto brand = FindBrand(brandText);
    return brand ? &Table(*brand) : nullptr;
}

}  // namespace tessivar
