#include "about.h"

#include "asset_paths.h"

namespace tessivar {
namespace {

using namespace toolkit;

constexpr FontSpec kSmall{"Times New Roman", 8.25, 400};
constexpr FontSpec kText{"Times New Roman", 9.75, 400};
constexpr FontSpec kTextBold{"Times New Roman", 9.75, 700};
constexpr FontSpec kTitle{"Times New Roman", 14.25, 400};

constexpr FormDesign kAbout{
    .caption = "About",
    .border = BorderStyle::FixedDialog,
    .minButton = false,
    .controlBox = true,
    .clientWidth = 8115,
    .clientHeight = 2505,
    .startUpPosition = StartUpPosition::CenterOwner,
    .showInTaskbar = false,
    .keyPreview = true,
    .backColour = 0x00FFFFFF,
    .picture = "",
    .icon = "",
    .font = kText,
};

// The controls in stacking order, topmost first. Boxes are left, top, width, height in twips.
//                            name      box                      tab caption                               font       colour        alignment
constexpr LabelDesign kLabel6{"Label6", {4440, 1080, 2535, 255}, 5, "Special Thanks to : KAVELINO",       kSmall,    std::nullopt, Alignment::Center};
constexpr LabelDesign kLabel5{"Label5", {4800, 1800, 3495, 375}, 4, "Tel : +1 202 555 0147",              kText,     std::nullopt, Alignment::Left};
constexpr LabelDesign kLabel4{"Label4", {4800, 1560, 3495, 375}, 3, "E-mail : brenmolt@example.com",      kText,     std::nullopt, Alignment::Left};
constexpr LabelDesign kLabel3{"Label3", {4320, 1320, 3015, 255}, 2, "For comment, mistake, suggestion",   kTextBold, std::nullopt, Alignment::Left};
constexpr LabelDesign kLabel2{"Label2", {4440, 600, 2535, 255},  1, "Copyright (c) December 2026",        kSmall,    std::nullopt, Alignment::Center};
constexpr LabelDesign kLabel1{"Label1", {3240, 240, 4815, 735},  0, "Tessivar by brenmolt",               kTitle,    std::nullopt, Alignment::Center};
constexpr ImageDesign kImage1{"Image1", {240, 120, 2940, 2145}, assets::aboutPicture};

}  // namespace

About::About()
    : Form(kAbout),
      Label6(*this, kLabel6),
      Label5(*this, kLabel5),
      Label4(*this, kLabel4),
      Label3(*this, kLabel3),
      Label2(*this, kLabel2),
      Label1(*this, kLabel1),
      Image1(*this, kImage1) {
    Click = [this] { Form_Click(); };
    KeyPress = [this](std::int16_t& keyAscii) { Form_KeyPress(keyAscii); };
    Load = [this] { Form_Load(); };
    Image1.Click = [this] { Image1_Click(); };
    Label1.Click = [this] { Label1_Click(); };
}

void About::Form_Click() { Unload(); }

void About::Form_KeyPress(std::int16_t& /*keyAscii*/) { Unload(); }

void About::Form_Load() {}

void About::Image1_Click() { Unload(); }

void About::Label1_Click() { Unload(); }

}  // namespace tessivar
