#pragma once

#include "toolkit/design_values.h"
#include "toolkit/form.h"

#include <functional>
#include <string_view>

class QWidget;

namespace tessivar::toolkit {

// What every control shares: its place in its form's stacking and tab order,
// and its widget, built anew from the design at each load.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The control's widget, for tests only; nullptr while the form is not
    // loaded. A test that needs the widget's own class casts it with qobject_cast.
    QWidget* widget() const;

protected:
    // What every kind of control takes from its design in the same way.
    struct Placement {
        std::string_view name = {};  // objectName of the widget; the view must outlive the control
        TwipsRect box = {};
        int tabIndex = 0;
        bool focusable = false;  // takes the focus by Tab and by click, never by the wheel
    };

    // Makes the control's widget on parent, at each load.
    using Build = std::function<QWidget*(Form::Impl& form, QWidget* parent)>;

    // Registers with the form, which must outlive the control; construction
    // order is stacking order, topmost first.
    Control(Form& form, const Placement& placement, Build build);
    ~Control();

    // Gives a widget that build has just made its name, its box in pixels and
    // its focus policy; build calls it first, before anything that depends on
    // the box.
    void SetUpWidget(QWidget& widget) const;

    // Throws RuntimeError naming operation while the form is not loaded.
    QWidget& LoadedWidget(std::string_view operation) const;
    Form::Impl& form() const;

private:
    Form& form_;
    Placement placement_;
    int index_ = 0;
};

}  // namespace tessivar::toolkit
