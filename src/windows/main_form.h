#pragma once

#include "catalogue/catalogue.h"
#include "toolkit/combo_box.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"

#include <cstdint>

namespace tessivar {

// The start-up window: a brand list, a units box, the result area and the
// About and Close links. Closing it ends the program.
class MainForm : public toolkit::Form {
public:
    MainForm();

    // Stacking order, topmost first: the order of construction.
    toolkit::ComboBox Combo2;   // brands, list-only
    toolkit::ComboBox Combo1;   // units, editable
    toolkit::Image Image4;      // right phone picture
    toolkit::Image Image3;      // left phone picture
    toolkit::Label Label5;      // the Close link
    toolkit::Label Label4;      // the About link
    toolkit::Image Image2;      // button face behind Label4
    toolkit::Image Image1;      // button face behind Label5
    toolkit::Label text1;       // the result area
    toolkit::Label Label3;      // "Compatible with", cut off by the window's edge
    toolkit::Label Label2;      // heading over Combo2
    toolkit::Label Label1;      // heading over Combo1

private:
    void Form_Load();
    void Combo2_Click();
    void Combo1_Click();
    void Combo1_KeyDown(std::int16_t& keyCode, std::int16_t shift);
    void Combo1_KeyPress(std::int16_t& keyAscii);
    void Label4_Click();
    void Label5_Click();

    // Refills Combo1 with the units of the brand chosen in Combo2.
    void LoadUnits();
    // Shows in text1 the group of the unit in Combo1 under the brand in Combo2.
    void SearchCompatibleUnits();

    Catalogue catalogue_;
};

}  // namespace tessivar
