#pragma once

#include "toolkit/detail/form_impl.h"

#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace tessivar::toolkit::detail {

// A widget that takes every mouse button over its whole box, so that no click
// travels on to what lies below, and raises click for a left press and
// release inside it. A double click gives no second Click: the second press
// of the pair is swallowed.
class ClickWidget : public QWidget {
public:
    ClickWidget(Form::Impl& form, const std::function<void()>& click, QWidget* parent, Qt::WindowFlags flags = {})
        : QWidget(parent, flags), form_(form), click_(click) {
        setAttribute(Qt::WA_NoMousePropagation);
    }

protected:
    Form::Impl& form() const { return form_; }

    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        pressed_ = event->button() == Qt::LeftButton;
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click) form_.Raise(click_);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        event->accept();
        pressed_ = false;
    }

private:
    Form::Impl& form_;
    const std::function<void()>& click_;
    bool pressed_ = false;
};

}  // namespace tessivar::toolkit::detail
