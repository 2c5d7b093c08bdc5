#include "main_form.h"

#include "about.h"
#include "asset_paths.h"
#include "lookup/banner.h"
#include "lookup/lookup.h"
#include "module1.h"

namespace tessivar {
namespace {

using namespace toolkit;

constexpr std::int16_t kEnter = 13;

constexpr FontSpec kWindowFont{"Times New Roman", 9.75, 400};
constexpr FontSpec kHeadingFont{"Times New Roman", 12, 700};
constexpr FontSpec kResultFont{"Times New Roman", 14.25, 700};
constexpr Colour kLinkColour = 0x000000C0;
constexpr Colour kHeadingColour = 0x00000080;
constexpr std::string_view kHandCursor = assets::handCursor;
constexpr std::string_view kButtonFace = assets::linkFacePicture;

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
    .picture = assets::backgroundPicture,
    .icon = assets::applicationIcon,
    .font = kWindowFont,
};

// The controls in stacking order, topmost first. Boxes are left, top, width, height in twips.
constexpr ComboBoxDesign kCombo2{"Combo2", {1800, 600, 2175, 345}, 3, ComboStyle::ListOnly};
constexpr ComboBoxDesign kCombo1{"Combo1", {4080, 600, 1575, 345}, 0, ComboStyle::Editable};
constexpr ImageDesign kImage4{"Image4", {720, 120, 960, 915}, assets::rightPhonePicture};
constexpr ImageDesign kImage3{"Image3", {120, 120, 960, 915}, assets::leftPhonePicture};
//                            name      box                      tab caption           font          colour          alignment          border mouse icon
constexpr LabelDesign kLabel5{"Label5", {3000, 3840, 1815, 255}, 7, "Close",           kHeadingFont, kLinkColour,    Alignment::Center, false, kHandCursor};
constexpr LabelDesign kLabel4{"Label4", {960, 3840, 1815, 255},  6, "About",           kHeadingFont, kLinkColour,    Alignment::Center, false, kHandCursor};
constexpr ImageDesign kImage2{"Image2", {960, 3720, 1815, 450}, kButtonFace};
constexpr ImageDesign kImage1{"Image1", {3000, 3720, 1815, 450}, kButtonFace};
constexpr LabelDesign kText1 {"text1",  {120, 1080, 5535, 2415}, 5, "",                kResultFont,  std::nullopt,   Alignment::Center, true,  ""};
constexpr LabelDesign kLabel3{"Label3", {5760, 960, 1695, 255},  4, "Compatible with", kHeadingFont, kHeadingColour, Alignment::Left,   false, ""};
constexpr LabelDesign kLabel2{"Label2", {1800, 240, 1695, 255},  2, "Cellphone Brand", kHeadingFont, kHeadingColour, Alignment::Left,   false, ""};
constexpr LabelDesign kLabel1{"Label1", {4080, 240, 1695, 255},  1, "Units",           kHeadingFont, kHeadingColour, Alignment::Left,   false, ""};

}  // namespace

MainForm::MainForm()
    : Form(kMainForm),
      Combo2(*this, kCombo2),
      Combo1(*this, kCombo1),
      Image4(*this, kImage4),
      Image3(*this, kImage3),
      Label5(*this, kLabel5),
      Label4(*this, kLabel4),
      Image2(*this, kImage2),
      Image1(*this, kImage1),
      text1(*this, kText1),
      Label3(*this, kLabel3),
      Label2(*this, kLabel2),
      Label1(*this, kLabel1) {
    Load = [this] { Form_Load(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.KeyDown = [this](std::int16_t& keyCode, std::int16_t shift) { Combo1_KeyDown(keyCode, shift); };
    Combo1.KeyPress = [this](std::int16_t& keyAscii) { Combo1_KeyPress(keyAscii); };
    Label4.Click = [this] { Label4_Click(); };
    Label5.Click = [this] { Label5_Click(); };
}

void MainForm::Form_Load() {
    Module1::BannerText = ComposeBannerText();
    catalogue_.Fill();
    text1.SetCaption(Module1::BannerText);
    for (const BrandInfo& brand : kBrands) Combo2.AddItem(brand.key);
    Combo2.SetListIndex(0);  // raises Combo2_Click, which loads the units
    LoadUnits();
}

void MainForm::Combo2_Click() {
    text1.SetCaption(Module1::BannerText);
    LoadUnits();
}

void MainForm::Combo1_Click() { SearchCompatibleUnits(); }

void MainForm::Combo1_KeyDown(std::int16_t& keyCode, std::int16_t /*shift*/) {
    if (keyCode == kEnter) SearchCompatibleUnits();
}

// Enter raises both key events, so a typed unit is looked up twice; the
// second run writes the same text again.
void MainForm::Combo1_KeyPress(std::int16_t& keyAscii) {
    if (keyAscii == kEnter) SearchCompatibleUnits();
}

void MainForm::Label4_Click() {
    if (!aboutInstance) aboutInstance = std::make_unique<About>();
    aboutInstance->Show(Form::kModal);
}

void MainForm::Label5_Click() { Unload(); }

void MainForm::LoadUnits() {
    Combo1.Clear();
    const std::string brand = Combo2.Text();
    for (const std::string& unit : ListBrandUnits(catalogue_, brand)) Combo1.AddItem(unit);
}

void MainForm::SearchCompatibleUnits() {
    text1.SetCaption(ComposeLookupResult(catalogue_, Combo2.Text(), Combo1.Text()));
}

}  // namespace tessivar
