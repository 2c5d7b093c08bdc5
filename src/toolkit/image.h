#pragma once

#include "toolkit/control.h"
#include "toolkit/design_values.h"

#include <functional>
#include <string_view>

namespace tessivar::toolkit {

// An image's design values; the picture is always stretched to the box.
struct ImageDesign {
    std::string_view name = {};
    TwipsRect box = {};
    std::string_view picture = {};  // picture resource
};

// A windowless picture: never focused, takes clicks over its whole box;
// transparent pixels show what lies below.
class Image : public Control {
public:
    // Registers with the form; construction order is stacking order, topmost first.
    Image(Form& form, ImageDesign design);

    // A left click anywhere in the box, transparent pixels included, unless a
    // control stacked above takes it; one per double click.
    std::function<void()> Click;
};

}  // namespace tessivar::toolkit
