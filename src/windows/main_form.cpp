/*
 * Connects the brand list, the units box and the result area to the catalogue lookups. Choosing a
 * brand restores the banner and refills the units; choosing a unit or pressing Enter in the units
 * box writes the lookup result over the banner. These handlers read catalogue_ and bannerText_, so
 * Loaded fills both before it selects a brand. The two links open the About window and unload this
 * form.
 */
#include "main_form.h"

#include "about.h"
#include "asset_paths.h"
#include "lookup/banner.h"
#include "lookup/lookup.h"

namespace tessivar {
namespace {

using namespace toolkit;

// Compared both with the key code in KeyDown and with the character in KeyPress; Enter is 13 in
// both.
constexpr std::int16_t kEnter = 13;

constexpr FontSpec kWindowFont{"Times New Roman", 9.75, 400};
constexpr FontSpec kHeadingFont{"Times New Roman", 12, 700};
constexpr FontSpec kResultFont{"Times New Roman", 14.25, 700};
// Red is the lowest byte, so this is red 192 with no green or blue, and the heading colour below
// is red 128.
constexpr Colour kLinkColour = 0x000000C0;
constexpr Colour kHeadingColour = 0x00000080;
constexpr std::string_view kLinkCursor = assets::kHandCursor;
constexpr std::string_view kButtonFace = assets::kLinkFacePicture;

constexpr FormDesign kMainForm{
    .caption = "Tessivar by brenmolt",
    .border = BorderStyle::FixedSingle,
    .minButton = true,
    .controlBox = true,
    .clientWidth = 5790,
    .clientHeight = 4335,
    .startUpPosition = StartUpPosition::CenterScreen,
    .showInTaskbar = true,
    .keyPreview = false,
    .backColour = std::nullopt,
    .picture = assets::kBackgroundPicture,
    .icon = assets::kApplicationIcon,
    .font = kWindowFont,
};

// clang-format off
// The controls in stacking order, topmost first. Boxes are left, top, width, height in twips.
constexpr ComboBoxDesign kBrandList     {"Combo2", {1800, 600, 2175, 345}, 3, ComboStyle::ListOnly};
constexpr ComboBoxDesign kUnitsBox      {"Combo1", {4080, 600, 1575, 345}, 0, ComboStyle::Editable};
// Spans 720 to 1680 from the left and the other phone 120 to 1080, so they overlap by 360 twips.
// This one is built first and lies on top.
constexpr ImageDesign kRightPhone       {"Image4", {720, 120, 960, 915}, assets::kRightPhonePicture};
constexpr ImageDesign kLeftPhone        {"Image3", {120, 120, 960, 915}, assets::kLeftPhonePicture};
//                                       name      box                      tab caption           font          colour          alignment          border mouse icon
constexpr LabelDesign kCloseLink        {"Label5", {3000, 3840, 1815, 255}, 7, "Close",           kHeadingFont, kLinkColour,    Alignment::Center, false, kLinkCursor};
constexpr LabelDesign kAboutLink        {"Label4", {960, 3840, 1815, 255},  6, "About",           kHeadingFont, kLinkColour,    Alignment::Center, false, kLinkCursor};
// The faces lie under the link texts, reaching 120 twips above them and 75 below. The constructor
// sets Click on the labels only, so a click on those strips does not trigger the link.
constexpr ImageDesign kAboutLinkFace    {"Image2", {960, 3720, 1815, 450}, kButtonFace};
constexpr ImageDesign kCloseLinkFace    {"Image1", {3000, 3720, 1815, 450}, kButtonFace};
constexpr LabelDesign kResultArea       {"text1",  {120, 1080, 5535, 2415}, 5, "",                kResultFont,  std::nullopt,   Alignment::Center, true,  ""};
// Starts at 5760 in a window 5790 wide, so only 30 twips of it show.
constexpr LabelDesign kCompatibleHeading{"Label3", {5760, 960, 1695, 255},  4, "Compatible with", kHeadingFont, kHeadingColour, Alignment::Left,   false, ""};
constexpr LabelDesign kBrandHeading     {"Label2", {1800, 240, 1695, 255},  2, "Cellphone Brand", kHeadingFont, kHeadingColour, Alignment::Left,   false, ""};
constexpr LabelDesign kUnitsHeading     {"Label1", {4080, 240, 1695, 255},  1, "Units",           kHeadingFont, kHeadingColour, Alignment::Left,   false, ""};
// clang-format on

}  // namespace

// The initialisers follow the declaration order in the class, which decides the stacking: each
// link label must come before its face, or the picture would cover the text.
MainForm::MainForm()
    : Form(kMainForm),
      brandList(*this, kBrandList),
      unitsBox(*this, kUnitsBox),
      rightPhone(*this, kRightPhone),
      leftPhone(*this, kLeftPhone),
      closeLink(*this, kCloseLink),
      aboutLink(*this, kAboutLink),
      aboutLinkFace(*this, kAboutLinkFace),
      closeLinkFace(*this, kCloseLinkFace),
      resultArea(*this, kResultArea),
      compatibleHeading(*this, kCompatibleHeading),
      brandHeading(*this, kBrandHeading),
      unitsHeading(*this, kUnitsHeading) {
    Load = [this] { Loaded(); };
    brandList.Click = [this] { BrandChosen(); };
    unitsBox.Click = [this] { UnitChosen(); };
    unitsBox.KeyDown = [this](std::int16_t& keyCode, std::int16_t shift) { UnitsBoxKeyDown(keyCode, shift); };
    unitsBox.KeyPress = [this](std::int16_t& keyAscii) { UnitsBoxKeyPress(keyAscii); };
    aboutLink.Click = [this] { AboutLinkClicked(); };
    closeLink.Click = [this] { CloseLinkClicked(); };
}

// Out of line, where About is complete.
MainForm::~MainForm() = default;

// Runs on each load, when the controls have just been built from their designs and the lists need
// filling.
void MainForm::Loaded() {
    bannerText_ = ComposeBannerText();
    catalogue_.Fill();
    resultArea.SetCaption(bannerText_);
    for (const BrandInfo& brand : kBrands) brandList.AddItem(brand.key);
    brandList.SetListIndex(0);  // raises BrandChosen, which loads the units
    // LoadUnits clears the box first, so running it again after BrandChosen leaves the same items,
    // not duplicates.
    LoadUnits();
}

// Puts the banner back so that a result for the previous brand does not stand beside the new
// brand's units.
void MainForm::BrandChosen() {
    resultArea.SetCaption(bannerText_);
    LoadUnits();
}

void MainForm::UnitChosen() {
    SearchCompatibleUnits();
}

// Leaves keyCode as it was, so the key goes on to KeyPress.
void MainForm::UnitsBoxKeyDown(std::int16_t& keyCode, std::int16_t /*shift*/) {
    if (keyCode == kEnter) SearchCompatibleUnits();
}

// Enter raises both key events, so a typed unit is looked up twice; the
// second run writes the same text again.
void MainForm::UnitsBoxKeyPress(std::int16_t& keyAscii) {
    if (keyAscii == kEnter) SearchCompatibleUnits();
}

// The window object is built on the first click and kept; each Show loads it anew. The call
// returns only after About has closed, so this handler stays on the stack meanwhile.
void MainForm::AboutLinkClicked() {
    if (!about_) about_ = std::make_unique<About>();
    about_->Show(Form::kModal);
}

// Unloading the last loaded form makes FormUnloaded stop the run loop, which ends the program.
void MainForm::CloseLinkClicked() {
    Unload();
}

// Without the Clear, units of the brand chosen before would stay in the box. The brand's text is
// the lookup key, so it must match the keys that Loaded added to the list.
void MainForm::LoadUnits() {
    unitsBox.Clear();
    const std::string brand = brandList.Text();
    for (const std::string& unit : ListBrandUnits(catalogue_, brand)) unitsBox.AddItem(unit);
}

// Reads both boxes at the moment of the call, so a typed unit and a picked one take the same path.
// The answer replaces the whole caption, banner included.
void MainForm::SearchCompatibleUnits() {
    resultArea.SetCaption(ComposeLookupResult(catalogue_, brandList.Text(), unitsBox.Text()));
}

}  // namespace tessivar
