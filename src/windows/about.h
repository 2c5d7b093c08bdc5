#pragma once

#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"

#include <cstdint>
#include <memory>

namespace tessivar {

// The modal credits window. A click on its background, its picture or its
// title, or any key that gives a character, closes it; clicks on the other
// texts do nothing.
class About : public toolkit::Form {
public:
    About();

    // Stacking order, topmost first: the order of construction.
    toolkit::Label Label6;      // thanks line
    toolkit::Label Label5;      // telephone line
    toolkit::Label Label4;      // e-mail line
    toolkit::Label Label3;      // comment line
    toolkit::Label Label2;      // notice of rights, inside Label1's box
    toolkit::Label Label1;      // title
    toolkit::Image Image1;      // the desk picture

private:
    void Form_Click();
    void Form_KeyPress(std::int16_t& keyAscii);
    void Form_Load();
    void Image1_Click();
    void Label1_Click();
};

// The program's one About window: empty until the About link is first
// clicked, then never replaced.
inline std::unique_ptr<About> aboutInstance;

}  // namespace tessivar
