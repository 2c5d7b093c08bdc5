#pragma once

#include "toolkit/design_values.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QWidget;

namespace tessivar::toolkit {

class Control;

enum class BorderStyle { FixedSingle, FixedDialog };
enum class StartUpPosition { CenterOwner, CenterScreen };

// A form's design values. The views must outlive the form (string literals).
struct FormDesign {
    std::string_view caption = {};
    BorderStyle border = BorderStyle::FixedSingle;
    bool minButton = true;                  // no form has a maximize button
    bool controlBox = true;                 // system menu and close button in the title bar
    int clientWidth = 0, clientHeight = 0;  // twips
    StartUpPosition startUpPosition = StartUpPosition::CenterScreen;
    bool showInTaskbar = true;
    bool keyPreview = false;
    std::optional<Colour> backColour = {};  // none: toolkit default
    std::string_view picture = {};          // background picture resource, "" for none
    std::string_view icon = {};             // icon resource, "" for none
    FontSpec font = {};                     // window font, used by controls that set none (the combo boxes)
};

// A top-level window built from its design when loaded, destroyed when
// unloaded; the object itself lives on and can be loaded again.
class Form {
public:
    explicit Form(FormDesign design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    static constexpr int kModal = 1;

    // Loads the form if it is not loaded (builds the window and its controls,
    // then raises Load), centres it and shows it. With kModal, input to every
    // other window is blocked and the call returns only once the form is
    // unloaded; the form that owned it is then made active again. Showing a
    // form that is already shown only raises it; showing it modal then, or
    // a style other than 0 and kModal, throws RuntimeError, as does a
    // picture, icon or cursor of the design that does not decode.
    void Show(int modal = 0);

    // Destroys the window and its controls; safe from this form's own handlers
    // (the widgets go once the handler has returned). Does nothing when not
    // loaded. When no form is left loaded, the program's event loop ends.
    void Unload();

    bool IsLoaded() const;

    // Handlers; empty means none.
    std::function<void()> Load;
    // A left click on the background where no control lies; one per double click.
    std::function<void()> Click;
    // Every key that gives a character code while the form itself has the
    // focus (no control can take it), and with keyPreview also before the
    // focused control's own KeyPress.
    std::function<void(std::int16_t& keyAscii)> KeyPress;

    // The client widget, for tests and the layer only; nullptr while unloaded.
    QWidget* window() const;

    struct Impl;  // the layer's own state

private:
    friend class Control;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tessivar::toolkit
