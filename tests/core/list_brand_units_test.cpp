#include "lookup/lookup.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessivar {
namespace {

using Units = std::vector<std::string>;

std::ptrdiff_t CountOf(const Units& units, const std::string& name) {
    return std::count(units.begin(), units.end(), name);
}

std::ptrdiff_t IndexOf(const Units& units, const std::string& name) {
    return std::find(units.begin(), units.end(), name) - units.begin();
}

TEST(ListBrandUnits, SagemListsGroupZeroThenGroupOne) {
    EXPECT_EQ(ListBrandUnits(FilledCatalogue(), "SAGEM"), (Units{"X6", "X7", "V75", "V65", "X3", "X2"}));
}

TEST(ListBrandUnits, LgListsItsSixNamesInWalkOrder) {
    EXPECT_EQ(ListBrandUnits(FilledCatalogue(), "LG"), (Units{"G1600", "C1100", "C1400", "7020", "LG5200", "LG5210"}));
}

TEST(ListBrandUnits, NokiaListsEveryCellOnceInGroupOrder) {
    const Units units = ListBrandUnits(FilledCatalogue(), "NOKIA");
    ASSERT_EQ(units.size(), 85u);
    EXPECT_EQ(Units(units.begin(), units.begin() + 5),
              (Units{"1600", "2310", "6125 external", "6136 external", "2600"}));
    EXPECT_EQ(Units(units.end() - 4, units.end()), (Units{"6510", "2100", "3610", "5210"}));
    EXPECT_EQ(units[7], "3200");
    EXPECT_EQ(units[14], "3200");
    EXPECT_EQ(CountOf(units, "3200"), 2);
    EXPECT_EQ(CountOf(units, "6234"), 2);
    EXPECT_EQ(CountOf(units, "6125"), 1);
    EXPECT_EQ(CountOf(units, "6125 external"), 1);
    // Group order, not name order.
    EXPECT_LT(IndexOf(units, "2600"), IndexOf(units, "2610"));
    EXPECT_GT(IndexOf(units, "1100"), IndexOf(units, "N93"));
}

TEST(ListBrandUnits, MotorolaKeepsRepeatsAndCatalogueCase) {
    const Units units = ListBrandUnits(FilledCatalogue(), "MOTOROLA");
    EXPECT_EQ(units.size(), 28u);
    EXPECT_EQ(CountOf(units, "V547"), 2);
    EXPECT_EQ(CountOf(units, "E398"), 2);
    EXPECT_EQ(CountOf(units, "v300 External"), 1);
    EXPECT_EQ(CountOf(units, "V300 EXTERNAL"), 0);
}

TEST(ListBrandUnits, SamsungEndsWithGroupTenAndKeepsRepeats) {
    const Units units = ListBrandUnits(FilledCatalogue(), "SAMSUNG");
    ASSERT_EQ(units.size(), 28u);
    EXPECT_EQ(Units(units.end() - 3, units.end()), (Units{"Q200", "V200", "S100 small LCD"}));
    EXPECT_EQ(CountOf(units, "E630"), 2);
    EXPECT_EQ(CountOf(units, "E830"), 2);
    EXPECT_EQ(CountOf(units, "V200"), 2);
}

TEST(ListBrandUnits, EveryBrandListsTheReferenceNamesInWalkOrder) {
    const std::size_t counts[] = {85, 19, 28, 28, 33, 6, 6};
    std::size_t b = 0;
    for (const auto& ref : reference::Brands()) {
        SCOPED_TRACE(ref.key);
        Units expected;
        for (const auto& group : ref.groups) expected.insert(expected.end(), group.begin(), group.end());
        EXPECT_EQ(expected.size(), counts[b++]);
        EXPECT_EQ(ListBrandUnits(FilledCatalogue(), ref.key), expected);
    }
}

TEST(ListBrandUnits, GivesEqualFreshListsOnEveryCall) {
    Units first = ListBrandUnits(FilledCatalogue(), "SIEMENS");
    const Units pristine = first;
    first.front() = "changed";
    first.push_back("added");
    EXPECT_EQ(ListBrandUnits(FilledCatalogue(), "SIEMENS"), pristine);
}

TEST(ListBrandUnits, UnfilledCatalogueListsNothing) {
    const Catalogue unfilled;
    for (const auto& ref : reference::Brands()) EXPECT_TRUE(ListBrandUnits(unfilled, ref.key).empty()) << ref.key;
}

class ListBrandUnitsNonKey : public ::testing::TestWithParam<reference::NamedText> {};

TEST_P(ListBrandUnitsNonKey, GivesTheEmptyList) {
    EXPECT_EQ(ListBrandUnits(FilledCatalogue(), GetParam().text), Units{});
}

INSTANTIATE_TEST_SUITE_P(NonKeys, ListBrandUnitsNonKey, ::testing::ValuesIn(reference::NonKeyBrandTexts()),
                         reference::RowName);

}  // namespace
}  // namespace tessivar
