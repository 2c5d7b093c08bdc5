#pragma once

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

protected:
    using Build = std::function<QWidget*(Form::Impl& form, QWidget* parent)>;

    // Registers with the form, which must outlive the control; construction
    // order is stacking order, topmost first.
    Control(Form& form, Build build, int tabIndex, bool focusable);
    ~Control();

    // nullptr while the form is not loaded.
    QWidget* WidgetOrNull() const;
    // Throws RuntimeError naming operation while the form is not loaded.
    QWidget& LoadedWidget(std::string_view operation) const;
    Form::Impl& form() const;

private:
    Form& form_;
    int index_ = 0;
};

}  // namespace tessivar::toolkit
