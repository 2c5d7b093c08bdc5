#pragma once

#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"

#include <cstdint>

namespace tessivar {

// The modal credits window. A click on its background, its picture or its
// title, or any key that gives a character, closes it; clicks on the other
// texts do nothing.
class About : public toolkit::Form {
public:
    About();

    // Stacking order, topmost first: the order of construction.
    toolkit::Label thanksLine;
    toolkit::Label telephoneLine;
    toolkit::Label emailLine;
    toolkit::Label commentLine;
    toolkit::Label rightsNotice;  // inside the title's box
    toolkit::Label title;
    toolkit::Image deskPicture;

private:
    void BackgroundClicked();
    void KeyPressed(std::int16_t& keyAscii);
    void Loaded();
    void PictureClicked();
    void TitleClicked();
};

}  // namespace tessivar
