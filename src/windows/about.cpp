/*
 * Supplies the credits window's design and closes the window on a click or a character key. The
 * constructor passes the constants to the form and its controls, then attaches the handlers. These
 * belong to the object and not to the window, so they still work when the form is unloaded and
 * shown again.
 */
#include "about.h"

#include "asset_paths.h"

namespace tessivar {
namespace {

using namespace toolkit;

// ToQFont turns 8.25, 9.75 and 14.25 points into 11, 13 and 19 pixels.
constexpr FontSpec kSmallFont{"Times New Roman", 8.25, 400};
constexpr FontSpec kTextFont{"Times New Roman", 9.75, 400};
constexpr FontSpec kBoldFont{"Times New Roman", 9.75, 700};
constexpr FontSpec kTitleFont{"Times New Roman", 14.25, 400};

// CenterOwner places it over the form that opened it. Labels and images never take the focus, so
// keys go to the form's own KeyPress.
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
    .font = kTextFont,
};

// clang-format off
// The controls in stacking order, topmost first. Boxes are left, top, width, height in twips.
//                                   name      box                      tab caption                               font        colour        alignment
constexpr LabelDesign kThanksLine   {"Label6", {4440, 1080, 2535, 255}, 5, "Special Thanks to : KAVELINO",       kSmallFont, std::nullopt, Alignment::Center};
constexpr LabelDesign kTelephoneLine{"Label5", {4800, 1800, 3495, 375}, 4, "Tel : +1 202 555 0147",              kTextFont,  std::nullopt, Alignment::Left};
constexpr LabelDesign kEmailLine    {"Label4", {4800, 1560, 3495, 375}, 3, "E-mail : brenmolt@example.com",      kTextFont,  std::nullopt, Alignment::Left};
constexpr LabelDesign kCommentLine  {"Label3", {4320, 1320, 3015, 255}, 2, "For comment, mistake, suggestion",   kBoldFont,  std::nullopt, Alignment::Left};
// Lies inside the title's box, which spans 240 to 975 from the top while this one spans 600 to
// 855. Being built earlier it is stacked above, so a click here does not reach the title and the
// window stays open.
constexpr LabelDesign kRightsNotice {"Label2", {4440, 600, 2535, 255},  1, "Copyright (c) December 2026",        kSmallFont, std::nullopt, Alignment::Center};
constexpr LabelDesign kTitle        {"Label1", {3240, 240, 4815, 735},  0, "Tessivar by brenmolt",               kTitleFont, std::nullopt, Alignment::Center};
constexpr ImageDesign kDeskPicture  {"Image1", {240, 120, 2940, 2145}, assets::kAboutPicture};
// clang-format on

}  // namespace

// Members are built in the order the class declares them, whatever the order written here, and
// that order sets the stacking. Reordering the declarations changes which control gets a click.
About::About()
    : Form(kAbout),
      thanksLine(*this, kThanksLine),
      telephoneLine(*this, kTelephoneLine),
      emailLine(*this, kEmailLine),
      commentLine(*this, kCommentLine),
      rightsNotice(*this, kRightsNotice),
      title(*this, kTitle),
      deskPicture(*this, kDeskPicture) {
    Click = [this] { BackgroundClicked(); };
    KeyPress = [this](std::int16_t& keyAscii) { KeyPressed(keyAscii); };
    Load = [this] { Loaded(); };
    deskPicture.Click = [this] { PictureClicked(); };
    title.Click = [this] { TitleClicked(); };
}

// Called from the form's own Click, which Unload allows: the widgets go only after the handler has
// returned.
void About::BackgroundClicked() {
    Unload();
}

// The character does not matter, so the parameter is unnamed.
void About::KeyPressed(std::int16_t& /*keyAscii*/) {
    Unload();
}

// Nothing to fill in: the texts and the picture come from the design constants.
void About::Loaded() {}

void About::PictureClicked() {
    Unload();
}

void About::TitleClicked() {
    Unload();
}

}  // namespace tessivar
