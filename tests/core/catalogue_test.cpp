#include "catalogue/catalogue.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessivar {
namespace {

using reference::Brands;
using reference::WalkCells;

struct BrandRow {
    const char* name;
    Brand brand;
    std::string_view key;
    std::string_view prefix;
    int groupCount;
    int names;
};

const BrandRow kBrandRows[] = {
    {"Nokia", Brand::Nokia, "NOKIA", "Nokia ", 20, 85},
    {"SonyEricson", Brand::SonyEricson, "SONY ERICSON", "Sony Ericson ", 8, 19},
    {"Motorola", Brand::Motorola, "MOTOROLA", "Motorola ", 9, 28},
    {"Samsung", Brand::Samsung, "SAMSUNG", "Samsung ", 11, 28},
    {"Siemens", Brand::Siemens, "SIEMENS", "Siemens ", 8, 33},
    {"Lg", Brand::Lg, "LG", "LG ", 3, 6},
    {"Sagem", Brand::Sagem, "SAGEM", "Sagem ", 2, 6},
};

TEST(Brands, StandInTheirFixedOrderWithKeyPrefixAndGroupCount) {
    ASSERT_EQ(kBrands.size(), std::size(kBrandRows));
    for (std::size_t i = 0; i < kBrands.size(); ++i) {
        SCOPED_TRACE(kBrandRows[i].name);
        EXPECT_EQ(kBrands[i].brand, kBrandRows[i].brand);
        EXPECT_EQ(kBrands[i].key, kBrandRows[i].key);
        EXPECT_EQ(kBrands[i].resultPrefix, kBrandRows[i].prefix);
        EXPECT_EQ(kBrands[i].groupCount, kBrandRows[i].groupCount);
        EXPECT_EQ(&Info(kBrandRows[i].brand), &kBrands[i]);
    }
}

class FindBrandTableKey : public ::testing::TestWithParam<BrandRow> {};

TEST_P(FindBrandTableKey, GivesThatBrandsTable) {
    const BrandRow& row = GetParam();
    const BrandTable* table = FilledCatalogue().FindBrandTable(row.key);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table, &FilledCatalogue().Table(row.brand));
    EXPECT_EQ(table->brand(), row.brand);
    EXPECT_EQ(table->GroupCount(), row.groupCount);
    EXPECT_EQ(FindBrand(row.key), row.brand);
}

INSTANTIATE_TEST_SUITE_P(Keys, FindBrandTableKey, ::testing::ValuesIn(kBrandRows), reference::RowName);

class FindBrandTableMiss : public ::testing::TestWithParam<reference::NamedText> {};

TEST_P(FindBrandTableMiss, GivesNoTable) {
    EXPECT_EQ(FilledCatalogue().FindBrandTable(GetParam().text), nullptr);
    EXPECT_FALSE(FindBrand(GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(NonKeys, FindBrandTableMiss, ::testing::ValuesIn(reference::NonKeyBrandTexts()),
                         reference::RowName);

TEST(Catalogue, HoldsTheNamesCountPerBrand) {
    int total = 0;
    for (const BrandRow& row : kBrandRows) {
        SCOPED_TRACE(row.name);
        int names = 0;
        for (const std::string& cell : WalkCells(FilledCatalogue().Table(row.brand))) names += cell.empty() ? 0 : 1;
        EXPECT_EQ(names, row.names);
        total += names;
    }
    EXPECT_EQ(total, 205);
}

TEST(Catalogue, EveryCellMatchesTheReferenceContents) {
    for (const auto& ref : Brands()) {
        SCOPED_TRACE(ref.key);
        const BrandTable& table = FilledCatalogue().Table(ref.brand);
        ASSERT_EQ(table.GroupCount(), static_cast<int>(ref.groups.size()));
        for (int g = 0; g < table.GroupCount(); ++g) {
            const auto& names = ref.groups[static_cast<std::size_t>(g)];
            for (int p = 0; p < 16; ++p) {
                const std::size_t at = static_cast<std::size_t>(p);
                EXPECT_EQ(table.Cell(g, p), at < names.size() ? names[at] : "") << "cell (" << g << ", " << p << ")";
            }
        }
    }
}

TEST(Catalogue, EveryGroupIsFilledFromPositionZeroWithoutGaps) {
    for (const BrandRow& row : kBrandRows) {
        const BrandTable& table = FilledCatalogue().Table(row.brand);
        for (int g = 0; g < table.GroupCount(); ++g) {
            SCOPED_TRACE(std::string(row.name) + " group " + std::to_string(g));
            EXPECT_FALSE(table.Cell(g, 0).empty());
            EXPECT_TRUE(table.Cell(g, 15).empty());
            bool ended = false;
            for (int p = 0; p < 16; ++p) {
                if (table.Cell(g, p).empty())
                    ended = true;
                else
                    EXPECT_FALSE(ended) << "name behind a gap at position " << p;
            }
        }
    }
}

// Shape of a model name: 2 to 14 ASCII letters, digits and single inner blanks.
bool IsWellFormedName(const std::string& name) {
    if (name.size() < 2 || name.size() > 14 || name.front() == ' ' || name.back() == ' ') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && !(c == ' ' && name[i - 1] != ' ')) return false;
    }
    return true;
}

TEST(Catalogue, NamesAreWellFormedAndNeverClashAcrossBrandsOrCase) {
    std::map<std::string, std::string> brandOfUpperName;
    for (const BrandRow& row : kBrandRows) {
        std::map<std::string, std::string> spellingOfUpperName;
        for (const std::string& cell : WalkCells(FilledCatalogue().Table(row.brand))) {
            if (cell.empty()) continue;
            EXPECT_TRUE(IsWellFormedName(cell)) << '"' << cell << "\" of " << row.name;
            const std::string upper = reference::AsciiUpper(cell);
            const auto [it, fresh] = spellingOfUpperName.emplace(upper, cell);
            EXPECT_TRUE(fresh || it->second == cell)
                << row.name << " holds \"" << it->second << "\" and \"" << cell << '"';
            const auto [owner, first] = brandOfUpperName.emplace(upper, row.name);
            EXPECT_TRUE(first || owner->second == row.name)
                << '"' << cell << "\" under " << owner->second << " and " << row.name;
        }
    }
}

// Where a name stands more than once within a brand; no other name does.
TEST(Catalogue, RepeatedNamesAreExactlyTheKnownOnes) {
    using Cells = std::vector<std::pair<int, int>>;
    const std::map<std::pair<Brand, std::string>, Cells> expected{
        {{Brand::Nokia, "3200"}, {{1, 3}, {1, 10}}},   {{Brand::Nokia, "6234"}, {{6, 2}, {7, 7}}},
        {{Brand::Motorola, "V547"}, {{0, 3}, {4, 0}}}, {{Brand::Motorola, "E398"}, {{5, 0}, {8, 0}}},
        {{Brand::Samsung, "V200"}, {{3, 0}, {10, 1}}}, {{Brand::Samsung, "E630"}, {{4, 0}, {7, 0}}},
        {{Brand::Samsung, "E830"}, {{4, 1}, {7, 1}}},  {{Brand::Siemens, "AX75"}, {{0, 7}, {5, 3}}},
    };
    std::map<std::pair<Brand, std::string>, Cells> seen;
    for (const BrandRow& row : kBrandRows) {
        const BrandTable& table = FilledCatalogue().Table(row.brand);
        for (int g = 0; g < table.GroupCount(); ++g) {
            for (int p = 0; p < 16; ++p) {
                if (!table.Cell(g, p).empty()) seen[{row.brand, table.Cell(g, p)}].emplace_back(g, p);
            }
        }
    }
    std::erase_if(seen, [](const auto& entry) { return entry.second.size() < 2; });
    EXPECT_EQ(seen, expected);
}

struct CellRow {
    const char* name;
    Brand brand;
    int group;
    int position;
    std::string_view text;
};

const CellRow kCellRows[] = {
    {"SamsungGroup10Pos0", Brand::Samsung, 10, 0, "Q200"},
    {"SamsungGroup10Pos1", Brand::Samsung, 10, 1, "V200"},
    {"SamsungGroup10Pos2", Brand::Samsung, 10, 2, "S100 small LCD"},
    {"SamsungGroup10Pos3", Brand::Samsung, 10, 3, ""},
    {"NokiaGroup1Pos14", Brand::Nokia, 1, 14, "7210"},
    {"NokiaGroup1Pos15", Brand::Nokia, 1, 15, ""},
    {"NokiaGroup17Pos0", Brand::Nokia, 17, 0, "8310"},
    {"NokiaGroup17Pos1", Brand::Nokia, 17, 1, ""},
    {"NokiaGroup18Pos0", Brand::Nokia, 18, 0, "6510"},
    {"NokiaGroup18Pos1", Brand::Nokia, 18, 1, ""},
    {"NokiaGroup0Pos2", Brand::Nokia, 0, 2, "6125 external"},
    {"NokiaGroup7Pos4", Brand::Nokia, 7, 4, "6125"},
    {"NokiaLastCell", Brand::Nokia, 19, 15, ""},
    {"MotorolaGroup3Pos0", Brand::Motorola, 3, 0, "v300 External"},
    {"MotorolaGroup7Pos2", Brand::Motorola, 7, 2, "V180 Big"},
    {"SonyEricsonGroup2Pos1", Brand::SonyEricson, 2, 1, "C62 Siemens"},
    {"SagemGroup1Pos1", Brand::Sagem, 1, 1, "X2"},
};

class CatalogueCell : public ::testing::TestWithParam<CellRow> {};

TEST_P(CatalogueCell, HoldsItsName) {
    const CellRow& row = GetParam();
    EXPECT_EQ(FilledCatalogue().Table(row.brand).Cell(row.group, row.position), row.text);
}

INSTANTIATE_TEST_SUITE_P(Cells, CatalogueCell, ::testing::ValuesIn(kCellRows), reference::RowName);

TEST(Catalogue, SagemWalksGroupByGroupOverEveryPosition) {
    const std::vector<std::string> expected{
        "X6", "X7", "V75", "V65", "", "", "", "", "", "", "", "", "", "", "", "",
        "X3", "X2", "",    "",    "", "", "", "", "", "", "", "", "", "", "", "",
    };
    EXPECT_EQ(WalkCells(FilledCatalogue().Table(Brand::Sagem)), expected);
}

struct FirstOccurrence {
    const char* name;
    Brand brand;
    std::string_view model;
    int group;
    int position;
};

const FirstOccurrence kFirstOccurrences[] = {
    {"Nokia3200", Brand::Nokia, "3200", 1, 3},       {"Nokia6234", Brand::Nokia, "6234", 6, 2},
    {"Nokia6125", Brand::Nokia, "6125", 7, 4},       {"Nokia6125External", Brand::Nokia, "6125 external", 0, 2},
    {"MotorolaV547", Brand::Motorola, "V547", 0, 3}, {"MotorolaE398", Brand::Motorola, "E398", 5, 0},
    {"SamsungE630", Brand::Samsung, "E630", 4, 0},   {"SamsungV200", Brand::Samsung, "V200", 3, 0},
    {"SiemensAX75", Brand::Siemens, "AX75", 0, 7},
};

class FirstOccurrenceInWalk : public ::testing::TestWithParam<FirstOccurrence> {};

TEST_P(FirstOccurrenceInWalk, IsItsEarliestCell) {
    const FirstOccurrence& row = GetParam();
    const std::vector<std::string> cells = WalkCells(FilledCatalogue().Table(row.brand));
    const auto first = std::find(cells.begin(), cells.end(), row.model);
    ASSERT_NE(first, cells.end());
    const auto index = first - cells.begin();
    EXPECT_EQ(index / 16, row.group);
    EXPECT_EQ(index % 16, row.position);
}

INSTANTIATE_TEST_SUITE_P(Names, FirstOccurrenceInWalk, ::testing::ValuesIn(kFirstOccurrences), reference::RowName);

TEST(Catalogue, C62SiemensIsASonyEricsonName) {
    const auto holds = [](Brand brand, const std::string& name) {
        const auto cells = WalkCells(FilledCatalogue().Table(brand));
        return std::find(cells.begin(), cells.end(), name) != cells.end();
    };
    EXPECT_TRUE(holds(Brand::SonyEricson, "C62 Siemens"));
    EXPECT_FALSE(holds(Brand::Siemens, "C62 Siemens"));
}

struct OutOfRange {
    const char* name;
    Brand brand;
    int group;
    int position;
};

const OutOfRange kOutOfRange[] = {
    {"SagemGroup2", Brand::Sagem, 2, 0},
    {"NokiaGroup20", Brand::Nokia, 20, 0},
    {"NokiaPosition16", Brand::Nokia, 0, 16},
    {"LgGroup3", Brand::Lg, 3, 0},
    {"SamsungGroup11LastPosition", Brand::Samsung, 11, 15},
    {"SiemensLastGroupPosition16", Brand::Siemens, 7, 16},
    {"SonyEricsonGroup8", Brand::SonyEricson, 8, 0},
    {"MotorolaGroup9", Brand::Motorola, 9, 0},
    {"NegativeGroup", Brand::Nokia, -1, 0},
    {"NegativePosition", Brand::Nokia, 0, -1},
    {"BothNegative", Brand::Lg, -1, -1},
    {"MinGroup", Brand::Sagem, INT_MIN, 0},
    {"MinPosition", Brand::Sagem, 0, INT_MIN},
    {"MaxGroup", Brand::Nokia, INT_MAX, 0},
    {"MaxPosition", Brand::Nokia, 0, INT_MAX},
    // 1 * 16 + 16 would land inside the grid if the position were not checked on its own.
    {"PositionSpillingIntoNextGroup", Brand::Sagem, 0, 17},
    {"GroupWrappingBackIntoGrid", Brand::Sagem, -1, 20},
};

class CellOutOfRange : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(CellOutOfRange, IsRefusedFilledOrNot) {
    const OutOfRange& row = GetParam();
    EXPECT_THROW((void)FilledCatalogue().Table(row.brand).Cell(row.group, row.position), std::out_of_range);
    const Catalogue unfilled;
    EXPECT_THROW((void)unfilled.Table(row.brand).Cell(row.group, row.position), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(Reads, CellOutOfRange, ::testing::ValuesIn(kOutOfRange), reference::RowName);

TEST(Catalogue, CornerCellsOfEveryTableCanBeRead) {
    for (const BrandRow& row : kBrandRows) {
        SCOPED_TRACE(row.name);
        const BrandTable& table = FilledCatalogue().Table(row.brand);
        EXPECT_NO_THROW((void)table.Cell(0, 0));
        EXPECT_NO_THROW((void)table.Cell(0, 15));
        EXPECT_NO_THROW((void)table.Cell(row.groupCount - 1, 0));
        EXPECT_NO_THROW((void)table.Cell(row.groupCount - 1, 15));
    }
}

TEST(Catalogue, UnfilledReadsEmptyEverywhereButKeepsItsShape) {
    const Catalogue unfilled;
    for (const BrandRow& row : kBrandRows) {
        SCOPED_TRACE(row.name);
        const BrandTable* table = unfilled.FindBrandTable(row.key);
        ASSERT_EQ(table, &unfilled.Table(row.brand));
        EXPECT_EQ(table->GroupCount(), row.groupCount);
        const std::vector<std::string> cells = WalkCells(*table);
        EXPECT_EQ(cells, std::vector<std::string>(static_cast<std::size_t>(row.groupCount) * 16, ""));
    }
}

}  // namespace
}  // namespace tessivar
