#include "toolkit/control.h"

#include "toolkit/errors.h"
#include "toolkit/detail/form_impl.h"

#include <string>

namespace tessivar::toolkit {

Control::Control(Form& form, Build build, int tabIndex, bool focusable) : form_(form) {
    auto& controls = form.impl_->controls;
    controls.push_back({.build = [this, build = std::move(build)](QWidget* parent) { return build(this->form(), parent); },
                        .tabIndex = tabIndex,
                        .focusable = focusable,
                        .widget = {}});
    index_ = static_cast<int>(controls.size()) - 1;
}

Control::~Control() {
    auto& slot = form_.impl_->controls.at(static_cast<std::size_t>(index_));
    slot.build = nullptr;
    delete slot.widget.data();
}

QWidget* Control::WidgetOrNull() const {
    const auto& impl = *form_.impl_;
    return impl.loaded ? impl.controls.at(static_cast<std::size_t>(index_)).widget.data() : nullptr;
}

QWidget& Control::LoadedWidget(std::string_view operation) const {
    QWidget* widget = WidgetOrNull();
    if (widget == nullptr) {
        throw RuntimeError(std::string(operation) + ": the form '" + std::string(form_.impl_->design.caption) +
                           "' is not loaded");
    }
    return *widget;
}

Form::Impl& Control::form() const {
    return *form_.impl_;
}

}  // namespace tessivar::toolkit
