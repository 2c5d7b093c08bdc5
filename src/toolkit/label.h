#pragma once

#include "toolkit/control.h"
#include "toolkit/design_values.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar::toolkit {

// A label's design values. The views must outlive the label (string literals).
struct LabelDesign {
    std::string_view name = {};  // objectName of the widget
    TwipsRect box = {};
    int tabIndex = 0;
    std::string_view caption = {};
    FontSpec font = {};
    std::optional<Colour> foreColour = {};  // none: toolkit default text colour (black)
    Alignment alignment = Alignment::Left;
    bool border = false;              // sunken single border drawn inside the box
    std::string_view mouseIcon = {};  // cursor resource; "" = default pointer
};

// A windowless text box: transparent, never focused, takes clicks over its
// whole box. Lines break at CR LF and wrap between words, from the top edge
// down, clipped at the box.
class Label : public Control {
public:
    // Registers with the form; construction order is stacking order, topmost first.
    Label(Form& form, LabelDesign design);

    // The text last written (the design caption after each load), UTF-8, CR LF
    // kept as written. Throws RuntimeError while the form is not loaded, like
    // every operation on a control.
    std::string Caption() const;

    // Replaces the whole text; CR LF starts a new line; shown as plain text,
    // never markup. Invalid UTF-8 is shown with replacement characters.
    // Throws RuntimeError while the form is not loaded.
    void SetCaption(std::string_view text);

    // A left click anywhere in the box, unless a control stacked above takes
    // it; one per double click.
    std::function<void()> Click;
};

}  // namespace tessivar::toolkit
