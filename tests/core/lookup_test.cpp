/*
 * Checks ComposeLookupResult with hand-written hits and misses, with brand texts that are no key,
 * and with sweeps over the whole reference catalogue. A hit must return one entry per name of the
 * first group in the brand's table that holds the unit; other input must return the not-found
 * text, compared byte for byte. The row tables hold views, so the strings behind them live at
 * namespace scope. The lookups run on FilledCatalogue(), except in the final test, which uses a
 * Catalogue that was never filled.
 */
#include "lookup/lookup.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessivar {
namespace {

// A separate literal rather than kNotFoundText: the first test ties the two together, and the
// other tests then compare with this one, so changing the production text alone fails.
const std::string kNotFound = "\r\n\r\nResult Unkown";

TEST(LookupTexts, NotFoundAndSeparatorAreExact) {
    EXPECT_EQ(kNotFoundText, kNotFound);
    // Two CR LF pairs give 4 bytes and the words give 13, which makes 17.
    EXPECT_EQ(kNotFoundText.size(), 17u);
    EXPECT_EQ(kEntrySeparator, ",   ");
}

// One lookup with its full answer. name becomes the suffix of the gtest case, so it must be unique
// in the table and made of letters and digits.
struct Hit {
    const char* name;
    std::string_view brand;
    std::string_view unit;
    std::string_view expected;
};

// Expected texts are written out in full instead of being built by reference::Entries, so an error
// in that helper can't hide here. Rows whose unit sits in two groups pin the first one: Samsung
// V200 is in groups 3 and 10, and group 3 must be listed. Typed case must not reach the answer:
// "v180 bIG" still yields "Motorola V180 Big". A group is listed in its own order, whichever of
// its names was typed, and Nokia 3200 appears twice because its group holds it twice.
const Hit kHits[] = {
    {"SagemLowerX3", "SAGEM", "x3",
     "Sagem X3,   "
     "Sagem X2,   "},
    {"SagemX2KeepsItsPosition", "SAGEM", "X2",
     "Sagem X3,   "
     "Sagem X2,   "},
    {"LgLowerC1400", "LG", "c1400",
     "LG C1400,   "
     "LG 7020,   "},
    {"LgLowerLg5210", "LG", "lg5210",
     "LG LG5200,   "
     "LG LG5210,   "},
    {"Nokia3200ListsItTwice", "NOKIA", "3200",
     "Nokia 2600,   "
     "Nokia 2650,   "
     "Nokia 2652,   "
     "Nokia 3200,   "
     "Nokia 5140,   "
     "Nokia 6220,   "
     "Nokia 7250i,   "
     "Nokia 3100,   "
     "Nokia 3120,   "
     "Nokia 6100,   "
     "Nokia 3200,   "
     "Nokia 5100,   "
     "Nokia 6610,   "
     "Nokia 6610i,   "
     "Nokia 7210,   "},
    {"Nokia6234FindsGroup6NotGroup7", "NOKIA", "6234",
     "Nokia 5300,   "
     "Nokia 6233,   "
     "Nokia 6234,   "
     "Nokia 7370,   "
     "Nokia E50,   "},
    {"Nokia8310AloneInItsGroup", "NOKIA", "8310", "Nokia 8310,   "},
    {"Nokia5210InTheLastGroup", "NOKIA", "5210",
     "Nokia 2100,   "
     "Nokia 3610,   "
     "Nokia 5210,   "},
    {"SamsungV200FindsGroup3NotGroup10", "SAMSUNG", "V200",
     "Samsung V200,   "
     "Samsung P100,   "
     "Samsung P400,   "},
    {"SamsungE830FindsGroup4NotGroup7", "SAMSUNG", "e830",
     "Samsung E630,   "
     "Samsung E830,   "},
    {"MotorolaE398FindsGroup5NotGroup8", "MOTOROLA", "E398",
     "Motorola E398,   "
     "Motorola V360,   "},
    {"MotorolaLowerV547FindsGroup0NotGroup4", "MOTOROLA", "v547",
     "Motorola V300,   "
     "Motorola V500,   "
     "Motorola V525,   "
     "Motorola V547,   "
     "Motorola V550,   "},
    {"SiemensAX75FindsGroup0NotGroup5", "SIEMENS", "AX75",
     "Siemens A60,   "
     "Siemens A62,   "
     "Siemens A65,   "
     "Siemens C60,   "
     "Siemens M55,   "
     "Siemens MC60,   "
     "Siemens A75,   "
     "Siemens AX75,   "},
    {"Nokia6125IsNot6125External", "NOKIA", "6125",
     "Nokia 6060,   "
     "Nokia 6101,   "
     "Nokia 6102,   "
     "Nokia 6103,   "
     "Nokia 6125,   "
     "Nokia 6136,   "
     "Nokia 6151,   "
     "Nokia 6234,   "
     "Nokia 7360,   "},
    {"NokiaUpper6125External", "NOKIA", "6125 EXTERNAL",
     "Nokia 1600,   "
     "Nokia 2310,   "
     "Nokia 6125 external,   "
     "Nokia 6136 external,   "},
    {"MotorolaUpperV300ExternalKeepsCatalogueCase", "MOTOROLA", "V300 EXTERNAL",
     "Motorola v300 External,   "
     "Motorola v500 External,   "
     "Motorola v525 External,   "
     "Motorola v550 External,   "
     "Motorola v600 External,   "},
    {"MotorolaMixedCaseV180Big", "MOTOROLA", "v180 bIG",
     "Motorola C650,   "
     "Motorola C380,   "
     "Motorola V180 Big,   "},
    {"SamsungLowerS100SmallLcd", "SAMSUNG", "s100 small lcd",
     "Samsung Q200,   "
     "Samsung V200,   "
     "Samsung S100 small LCD,   "},
    {"SonyEricsonC62Siemens", "SONY ERICSON", "C62 Siemens",
     "Sony Ericson J300,   "
     "Sony Ericson C62 Siemens,   "},
};

class ComposeLookupResultHit : public ::testing::TestWithParam<Hit> {};

TEST_P(ComposeLookupResultHit, ListsTheWholeGroup) {
    const Hit& hit = GetParam();
    EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), hit.brand, hit.unit), hit.expected);
}

// RowName turns each row's name into the case name, so a failure shows the row and not just an
// index.
INSTANTIATE_TEST_SUITE_P(Units, ComposeLookupResultHit, ::testing::ValuesIn(kHits), reference::RowName);

TEST(ComposeLookupResult, ShortestAndLongestResultsHaveTheirLengths) {
    // Each entry is prefix, name and a 4-character separator: "Sagem X3,   " is 6 + 2 + 4 = 12,
    // and the group has two such entries.
    EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), "SAGEM", "x3").size(), 24u);
    // 15 entries with a 6-character prefix and a 4-character separator make 150. Thirteen names of
    // 4 characters and two of 5 add 62, which gives 212.
    EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), "NOKIA", "3200").size(), 212u);
}

// A lookup that must find nothing. The views own no text, so a row built from a std::string needs
// that string to outlive the tests.
struct Miss {
    const char* name;
    std::string_view brand;
    std::string_view unit;
};

// These three strings must stay above kMisses: globals of one source file are initialised in
// order, and the rows take views of them.
const std::string kLongUnit(10'000, 'X');
// 4 + 9,996 = 10,000 characters that begin with a real name. A comparison that trims blanks or
// stops at the name's length would report a hit.
const std::string kLongAfterName = "6610" + std::string(9'996, ' ');
// The same length with the real name at the end, which catches a comparison that looks at the tail
// only.
const std::string kNameAfterLong = std::string(9'996, '6') + "6610";

// Near misses of real names: blanks, control characters, prefixes, extensions and non-ASCII bytes.
// Texts with a NUL inside pass their length explicitly, since a view made from a plain literal
// would stop at the NUL. Some literals are split in two because a hex escape takes in every hex
// digit that follows: "\x88" directly before "3" would be read as one longer escape. In the bit 5
// rows, '3' is 0x33 and becomes 0x13, and a blank, 0x20, becomes NUL.
const Miss kMisses[] = {
    {"SiemensC62Siemens", "SIEMENS", "C62 Siemens"},
    {"NokiaK750OfAnotherBrand", "NOKIA", "K750"},
    {"SagemV600OfAnotherBrand", "SAGEM", "V600"},
    {"NokiaBlankBefore", "NOKIA", " 6610"},
    {"NokiaBlankBehind", "NOKIA", "6610 "},
    {"MotorolaInnerBlankDropped", "MOTOROLA", "V180Big"},
    {"MotorolaInnerBlankDoubled", "MOTOROLA", "V180  Big"},
    {"NokiaEmpty", "NOKIA", ""},
    {"SagemBlanks", "SAGEM", "   "},
    {"NokiaPrefixOfName", "NOKIA", "661"},
    {"NokiaNameExtended", "NOKIA", "6610ii"},
    {"NokiaResultPrefixIncluded", "NOKIA", "Nokia 6610"},
    {"NokiaEntryText", "NOKIA", "Nokia 6610,   "},
    {"UnitTab", "NOKIA", "6610\t"},
    {"UnitTabBefore", "NOKIA", "\t6610"},
    {"UnitCr", "NOKIA", "6610\r"},
    {"UnitLf", "NOKIA", "6610\n"},
    {"UnitCrLf", "SAGEM", "X3\r\n"},
    {"UnitLfInside", "NOKIA", "66\n10"},
    {"UnitNulBehind", "SAGEM", std::string_view("X3\0", 3)},
    // Bytes that equal a name's bytes once bit 5 is ignored, as a sloppy case fold would.
    {"ControlCharForDigit", "SAGEM", "X\x13"},
    {"NulForInnerBlank", "SAMSUNG", std::string_view("S100\0small LCD", 14)},
    {"UnitNotFoundText", "SAGEM", "\r\n\r\nResult Unkown"},
    {"UmlautBefore", "SAGEM", "\xC3\x84X3"},
    {"CombiningMarkBehind", "SAGEM", "x3\xCC\x81"},
    {"CombiningMarkInside", "SAGEM",
     "x\xCC\x88"
     "3"},
    {"RightToLeftMarkBefore", "SAGEM", "\xE2\x80\x8FX3"},
    {"HebrewText", "SAGEM", "\xD7\x90\xD7\x91"},
    {"ArabicDigits", "NOKIA", "\xD9\xA6\xD9\xA6\xD9\xA1\xD9\xA0"},
    {"Emoji", "SAGEM", "\xF0\x9F\x93\xB1"},
    {"EmojiBehind", "SAGEM", "X3\xF0\x9F\x93\xB1"},
    {"FullWidthX3", "SAGEM", "\xEF\xBC\xB8\xEF\xBC\x93"},
    // Unicode would upper-case U+017F LONG S to S; the comparison folds a to z only.
    {"LongSForS", "SAMSUNG",
     "\xC5\xBF"
     "500"},
    {"DotlessIForI", "NOKIA", "6610\xC4\xB1"},
    {"InvalidUtf8", "SAGEM", "\xFF\xFE"},
    {"LoneContinuationByte", "SAGEM", "X\x80"},
    {"TenThousandCharacters", "NOKIA", kLongUnit},
    {"NameThenThousandsOfBlanks", "NOKIA", kLongAfterName},
    {"NameAfterThousandsOfDigits", "NOKIA", kNameAfterLong},
};

class ComposeLookupResultMiss : public ::testing::TestWithParam<Miss> {};

TEST_P(ComposeLookupResultMiss, GivesTheNotFoundText) {
    const Miss& miss = GetParam();
    EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), miss.brand, miss.unit), kNotFound);
}

INSTANTIATE_TEST_SUITE_P(Texts, ComposeLookupResultMiss, ::testing::ValuesIn(kMisses), reference::RowName);

class ComposeLookupResultNonKey : public ::testing::TestWithParam<reference::NamedText> {};

// The unit list mixes real names, the empty text and the brand text itself. With a real name such
// as "6610", a key comparison that ignored case or trimmed blanks would turn "nokia" or "NOKIA "
// into a listing and fail here.
TEST_P(ComposeLookupResultNonKey, GivesTheNotFoundTextWhateverTheUnit) {
    const std::string_view units[] = {"6610", "x3", "C62 Siemens", "", GetParam().text};
    for (const std::string_view unit : units) {
        EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), GetParam().text, unit), kNotFound) << '"' << unit << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(NonKeys, ComposeLookupResultNonKey, ::testing::ValuesIn(reference::NonKeyBrandTexts()),
                         reference::RowName);

// The group of a name's first occurrence in the reference contents.
const std::vector<std::string>* FirstGroupHolding(const reference::RefBrand& ref, const std::string& name) {
    // The result points into ref and stays usable only as long as ref does.
    for (const auto& group : ref.groups) {
        for (const std::string& held : group) {
            // Both sides are folded, as a typed unit may come in either case. The first match
            // returns at once, so for a name held by two groups the earlier group wins.
            if (reference::AsciiUpper(held) == reference::AsciiUpper(name)) return &group;
        }
    }
    return nullptr;
}

TEST(ComposeLookupResult, EveryNameFindsItsFirstGroupUnderItsOwnBrandOnly) {
    const auto names = reference::Names();
    // A name that occurs twice counts twice. The check also stops the loop from passing on an
    // empty or shortened reference.
    ASSERT_EQ(names.size(), 205u);
    for (const auto& [ref, name] : names) {
        // Names() yields only names taken from ref's own groups, so FirstGroupHolding finds one
        // for each and the pointer is never null here.
        const std::string expected = reference::Entries(ref->prefix, *FirstGroupHolding(*ref, name));
        // Three spellings under seven brands make 21 lookups per name, 4,305 in all.
        for (const std::string& typed : {name, reference::AsciiUpper(name), reference::AsciiLower(name)}) {
            SCOPED_TRACE(ref->key + " / \"" + typed + '"');
            EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), ref->key, typed), expected);
            // Relies on no name being listed under two brands. Adding a shared name to the
            // catalogue would fail here even if the lookup were right.
            for (const auto& other : reference::Brands()) {
                if (other.key == ref->key) continue;
                EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), other.key, typed), kNotFound) << other.key;
            }
        }
    }
}

// Alters one thing at a time around a pair that is otherwise a hit, so each miss comes from that
// single change. Units ignore case, but brand keys don't: the lower-cased key must fail.
TEST(ComposeLookupResult, NamesWithABlankAroundOrUnderAnAlteredKeyAreNotFound) {
    for (const auto& [ref, name] : reference::Names()) {
        SCOPED_TRACE(ref->key + " / \"" + name + '"');
        EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), ref->key, " " + name), kNotFound);
        EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), ref->key, name + " "), kNotFound);
        EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), reference::AsciiLower(ref->key), name), kNotFound);
        EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), " " + ref->key, name), kNotFound);
    }
}

// Groups shorter than 16 names leave empty cells in the table. An empty unit equals such a cell,
// so a lookup that didn't skip them would list a group here.
TEST(ComposeLookupResult, EmptyAndBlankUnitsAreNotFoundUnderEveryBrand) {
    for (const auto& ref : reference::Brands()) {
        for (const std::string_view unit : {"", " ", "  ", "              ", "\t"}) {
            EXPECT_EQ(ComposeLookupResult(FilledCatalogue(), ref.key, unit), kNotFound)
                << ref.key << " / \"" << unit << '"';
        }
    }
}

// Without Fill() the catalogue holds no names, so a pair that is a hit elsewhere gives the
// not-found text and not an empty string.
TEST(ComposeLookupResult, UnfilledCatalogueFindsNothing) {
    const Catalogue unfilled;
    EXPECT_EQ(ComposeLookupResult(unfilled, "SAGEM", "X3"), kNotFound);
    EXPECT_EQ(ComposeLookupResult(unfilled, "SAGEM", ""), kNotFound);
}

}  // namespace
}  // namespace tessivar
