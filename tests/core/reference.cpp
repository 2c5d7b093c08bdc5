/*
 * Keeps the expected catalogue as bar-separated lines and derives from it the names, entry texts
 * and case variants that the tests compare with. Brands() builds its data once, and Names() hands
 * out pointers into it, so that data must stay in place and unchanged. WalkCells() goes the other
 * way and flattens a production table into a list that can be compared.
 */
#include "reference.h"

namespace tessivar::reference {
namespace {

// Cuts a line at each bar and keeps blanks, so "J300|C62 Siemens" gives "J300" and "C62 Siemens".
// Empty pieces are kept too: an empty line yields one empty name.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The next search begins at start, which the body has already moved past the last bar. For
    // "K310|K510" the bar is at 4, so the first name is 0 to 3 and start becomes 5.
    for (std::size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', start)) {
        names.emplace_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    // The text behind the last bar, or the whole line when it has none.
    names.emplace_back(line.substr(start));
    return names;
}

// Each line becomes one group, numbered by its place in the list. Split copies the text, so the
// views needn't outlive the call.
RefBrand Make(Brand brand, std::string key, std::string prefix, std::initializer_list<std::string_view> lines) {
    RefBrand ref{brand, std::move(key), std::move(prefix), {}};
    for (std::string_view line : lines) ref.groups.push_back(Split(line));
    return ref;
}

}  // namespace

// A static local is built on the first call and lives until the program ends, which keeps
// references and RefName pointers valid.
const std::vector<RefBrand>& Brands() {
    // The order of lines and of names is part of the data. Motorola V547 stands in groups 0 and 4,
    // and swapping those lines would change which group a lookup is expected to list. Each prefix
    // ends in a blank because Entries puts nothing between prefix and name.
    static const std::vector<RefBrand> brands{
        Make(Brand::Nokia, "NOKIA", "Nokia ",
             {
                 "1600|2310|6125 external|6136 external",
                 "2600|2650|2652|3200|5140|6220|7250i|3100|3120|6100|3200|5100|6610|6610i|7210",
                 "2610|5140i|6030",
                 "3220|7260|6020|6021|9500 external|9300|9300i",
                 "3300|6800",
                 "5200|6070|6080",
                 "5300|6233|6234|7370|E50",
                 "6060|6101|6102|6103|6125|6136|6151|6234|7360",
                 "6101 external|6102 external|6170 external|7270 external",
                 "6170|7270",
                 "6270|6280|6288",
                 "6680|N70|N72",
                 "7610|6670",
                 "N71|N73|N93",
                 "1100|2300",
                 "3310|3315|3390|3390b|3360|3210|5510",
                 "8210|8250|8210b|8250a|8211c|8850",
                 "8310",
                 "6510",
                 "2100|3610|5210",
             }),
        Make(Brand::SonyEricson, "SONY ERICSON", "Sony Ericson ",
             {
                 "K310|K510",
                 "K750|D750|W800",
                 "J300|C62 Siemens",
                 "J230|J220",
                 "T230|T290",
                 "K600|K608|V600",
                 "K790|K800|W850",
                 "M600|W950",
             }),
        Make(Brand::Motorola, "MOTOROLA", "Motorola ",
             {
                 "V300|V500|V525|V547|V550",
                 "V180|V220",
                 "T191|T190|C200|C205",
                 "v300 External|v500 External|v525 External|v550 External|v600 External",
                 "V547|V551",
                 "E398|V360",
                 "L6|L7",
                 "C650|C380|V180 Big",
                 "E398|E1|E770",
             }),
        Make(Brand::Samsung, "SAMSUNG", "Samsung ",
             {
                 "S500|E100|E700|D100",
                 "N600|N620",
                 "S200|S300",
                 "V200|P100|P400",
                 "E630|E830",
                 "R200|R210|R220|R225",
                 "C100|C110",
                 "E630|E830",
                 "E800|E820",
                 "X160|X200",
                 "Q200|V200|S100 small LCD",
             }),
        Make(Brand::Siemens, "SIEMENS", "Siemens ",
             {
                 "A60|A62|A65|C60|M55|MC60|A75|AX75",
                 "M65|CX65|SX65|CX70|SK65|S65",
                 "A52|A55|A57|C55",
                 "C45|A50|M50|MT50",
                 "C75|ME75",
                 "C65|C72|AX72|AX75",
                 "S75|M75|CX75",
                 "CF110|AL21",
             }),
        Make(Brand::Lg, "LG", "LG ",
             {
                 "G1600|C1100",
                 "C1400|7020",
                 "LG5200|LG5210",
             }),
        Make(Brand::Sagem, "SAGEM", "Sagem ",
             {
                 "X6|X7|V75|V65",
                 "X3|X2",
             }),
    };
    return brands;
}

// Repeated names are kept, so Nokia 3200 comes out twice from its one group. The brands give 85 +
// 19 + 28 + 28 + 33 + 6 + 6 = 205.
std::vector<RefName> Names() {
    std::vector<RefName> names;
    for (const RefBrand& brand : Brands()) {
        for (const auto& group : brand.groups) {
            // brand must be a reference in the outer loop: the address of a copy would dangle
            // after that round.
            for (const std::string& name : group) names.push_back({&brand, name});
        }
    }
    return names;
}

const std::vector<NamedText>& NonKeyBrandTexts() {
    // NamedText holds only a view, so the long texts are static like the table that refers to
    // them.
    static const std::string tenThousand(10'000, 'N');
    // 5 + 9,995 = 10,000 characters that begin with a real key, for a comparison that trims or
    // cuts off.
    static const std::string keyThenBlanks = "NOKIA" + std::string(9'995, ' ');
    static const std::vector<NamedText> texts{
        {"LowerCase", "nokia"},
        {"MixedCase", "Nokia"},
        {"LastLetterLower", "NOKIa"},
        {"LowerCaseSagem", "sagem"},
        {"LgLower", "lg"},
        {"LgMixed", "Lg"},
        {"BlankBefore", " NOKIA"},
        {"BlankBehind", "NOKIA "},
        {"BlanksAround", " LG "},
        {"TabBehind", "NOKIA\t"},
        {"LineFeedBehind", "NOKIA\n"},
        {"CrLfBehind", "SAGEM\r\n"},
        {"NulBehind", std::string_view("LG\0", 3)},
        {"Prefix", "NOKI"},
        {"Extended", "NOKIAS"},
        {"DoubleSInSecondWord", "SONY ERICSSON"},
        {"TwoInnerBlanks", "SONY  ERICSON"},
        {"NoInnerBlank", "SONYERICSON"},
        {"TabForInnerBlank", "SONY\tERICSON"},
        {"ResultPrefixOfSagem", "Sagem "},
        {"TwoKeys", "NOKIALG"},
        {"Empty", ""},
        {"Blank", " "},
        {"ModelName", "6610"},
        {"UmlautInKey", "S\xC3\x84GEM"},
        {"FullWidthLg", "\xEF\xBC\xAC\xEF\xBC\xA7"},
        {"Emoji", "\xF0\x9F\x93\xB1"},
        {"TenThousandCharacters", tenThousand},
        {"KeyThenThousandsOfBlanks", keyThenBlanks},
    };
    return texts;
}

// Keeps empty cells, so position p of group g always lands at index g * 16 + p; group 2, position
// 3 is at 35. Dropping them would shift everything behind.
std::vector<std::string> WalkCells(const BrandTable& table) {
    std::vector<std::string> cells;
    for (int g = 0; g < table.GroupCount(); ++g) {
        for (int p = 0; p < 16; ++p) cells.push_back(table.Cell(g, p));
    }
    return cells;
}

// The separator follows the last name as well: "Sagem " with X3 and X2 gives "Sagem X3,   Sagem
// X2,   ". An empty list gives an empty text.
std::string Entries(std::string_view prefix, const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text.append(prefix).append(name).append(",   ");
    return text;
}

// Changes a to z only and ignores the locale, so the bytes of UTF-8 letters pass through
// untouched. "6125 external" becomes "6125 EXTERNAL".
std::string AsciiUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// The counterpart for A to Z: "S100 small LCD" becomes "s100 small lcd".
std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace tessivar::reference
