#pragma once

#include "toolkit/detail/error_path.h"
#include "toolkit/form.h"

#include <QPointer>
#include <QWidget>

#include <QCursor>
#include <QImage>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QEventLoop;

namespace tessivar::toolkit {

// A form's state behind its public face; the controls register here.
struct Form::Impl {
    // One registered control: how to build its widget on each load.
    struct Slot {
        std::function<QWidget*(QWidget* parent)> build;  // empty once the control is gone
        int tabIndex = 0;
        bool focusable = false;
        QPointer<QWidget> widget;
    };

    Impl(Form& form, FormDesign formDesign) : self(form), design(formDesign) {}

    // Runs handler with args unless it is empty; an exception out of it ends
    // the program through the error report.
    template <typename Handler, typename... Args>
    void Raise(const Handler& handler, Args&&... args);

    // Builds the window and the controls' widgets from their designs.
    void Build();
    // Centres the window on its owner or on the screen.
    void Place();
    void FocusFirst();

    // Decoded resources for the controls being built; controls that show the
    // same resource share one decode. Emptied once the load is done.
    const QImage& Picture(std::string_view path);
    const QCursor& Cursor(std::string_view path);

    Form& self;
    FormDesign design;
    std::vector<Slot> controls;
    QPointer<QWidget> window;  // the client widget, a top-level window
    bool loaded = false;
    QEventLoop* modalLoop = nullptr;  // while shown modal
    std::map<std::string, QImage, std::less<>> pictures;
    std::map<std::string, QCursor, std::less<>> cursors;
};

template <typename Handler, typename... Args>
void Form::Impl::Raise(const Handler& handler, Args&&... args) {
    if (!handler) return;
    const Handler call = handler;  // the handler may replace itself while it runs
    detail::Guarded([&] { call(args...); });
}

}  // namespace tessivar::toolkit
