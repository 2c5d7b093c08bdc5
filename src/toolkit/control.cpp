/*
 * Ties each control to a slot in its form's list, which holds the function that builds the widget
 * and the widget of the current load. The control keeps only the slot's index and looks the widget
 * up at each call, because every load makes a new one.
 */
#include "toolkit/control.h"

#include "toolkit/detail/conversions.h"
#include "toolkit/detail/form_impl.h"
#include "toolkit/detail/form_registry.h"
#include "toolkit/errors.h"

#include <QWidget>

#include <string>

namespace tessivar::toolkit {

Control::Control(Form& form, const Placement& placement, Build build) : form_(form), placement_(placement) {
    auto& controls = form.impl_->controls;
    // The stored function captures this, so the control must stay at its address; its copy
    // operations are deleted.
    controls.push_back(
        {.build = [this, build = std::move(build)](QWidget* parent) { return build(this->form(), parent); },
         .tabIndex = placement.tabIndex,
         .focusable = placement.focusable,
         .widget = {}});
    index_ = static_cast<int>(controls.size()) - 1;
}

Control::~Control() {
    auto& slot = form_.impl_->controls.at(static_cast<std::size_t>(index_));
    // The slot itself stays in the list, so the indices of the other controls remain right. Its
    // build function is dropped because it refers to the control being destroyed.
    slot.build = nullptr;
    // Once the process is ending, Qt may no longer be able to destroy a widget.
    if (!detail::ProcessEnding()) delete slot.widget.data();
}

QWidget* Control::widget() const {
    const auto& impl = *form_.impl_;
    return impl.loaded ? impl.controls.at(static_cast<std::size_t>(index_)).widget.data() : nullptr;
}

void Control::SetUpWidget(QWidget& widget) const {
    widget.setObjectName(detail::ToQString(placement_.name));
    widget.setGeometry(detail::ToPixels(placement_.box));
    // Not WheelFocus: the wheel must neither take the focus nor choose.
    widget.setFocusPolicy(placement_.focusable ? Qt::StrongFocus : Qt::NoFocus);
}

QWidget& Control::LoadedWidget(std::string_view operation) const {
    QWidget* loaded = widget();
    // Every operation that needs a widget stops here while the form is not loaded, before it can
    // change anything.
    if (loaded == nullptr) {
        throw RuntimeError(std::string(operation) + ": the form '" + std::string(form_.impl_->design.caption) +
                           "' is not loaded");
    }
    return *loaded;
}

Form::Impl& Control::form() const {
    return *form_.impl_;
}

}  // namespace tessivar::toolkit
