#pragma once

#include "catalogue/catalogue.h"
#include "toolkit/combo_box.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tessivar {

class About;

// The start-up window: a brand list, a units box, the result area and the
// About and Close links. Closing it ends the program.
class MainForm : public toolkit::Form {
public:
    MainForm();
    ~MainForm() override;

    // The credits text the result area shows after start-up and whenever a
    // brand is chosen; empty until the window loads.
    const std::string& BannerText() const { return bannerText_; }
    // The About window; nullptr until the About link is first clicked.
    About* AboutWindow() const { return about_.get(); }

    // Stacking order, topmost first: the order of construction.
    toolkit::ComboBox brandList;  // list-only
    toolkit::ComboBox unitsBox;   // editable
    toolkit::Image rightPhone;
    toolkit::Image leftPhone;
    toolkit::Label closeLink;
    toolkit::Label aboutLink;
    toolkit::Image aboutLinkFace;
    toolkit::Image closeLinkFace;
    toolkit::Label resultArea;
    toolkit::Label compatibleHeading;  // cut off by the window's edge
    toolkit::Label brandHeading;
    toolkit::Label unitsHeading;

private:
    void Loaded();
    void BrandChosen();
    void UnitChosen();
    void UnitsBoxKeyDown(std::int16_t& keyCode, std::int16_t shift);
    void UnitsBoxKeyPress(std::int16_t& keyAscii);
    void AboutLinkClicked();
    void CloseLinkClicked();

    // Refills the units box with the units of the brand chosen in the brand list.
    void LoadUnits();
    // Shows in the result area the group of the unit in the units box under
    // the brand in the brand list.
    void SearchCompatibleUnits();

    Catalogue catalogue_;
    // Composed once when the window loads.
    std::string bannerText_;
    // The one About window: empty until the About link is first clicked,
    // then never replaced.
    std::unique_ptr<About> about_;
};

}  // namespace tessivar
