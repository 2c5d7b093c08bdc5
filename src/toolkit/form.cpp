#include "toolkit/form.h"

#include "toolkit/detail/click_widget.h"
#include "toolkit/detail/conversions.h"
#include "toolkit/detail/error_path.h"
#include "toolkit/detail/form_impl.h"
#include "toolkit/detail/form_registry.h"
#include "toolkit/detail/keys.h"
#include "toolkit/detail/resources.h"
#include "toolkit/detail/window_icon.h"
#include "toolkit/detail/window_system.h"
#include "toolkit/errors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace tessivar::toolkit {
namespace {

// The client area of a form: draws the background and takes the clicks and
// keys that reach no control.
class FormWindow : public detail::ClickWidget {
public:
    FormWindow(Form::Impl& form, QWidget* owner, Qt::WindowFlags flags, QImage picture)
        : ClickWidget(form, form.self.Click, owner, flags), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        detail::Guarded([this] {
            QPainter painter(this);
            const auto& colour = form().design.backColour;
            painter.fillRect(rect(), colour ? detail::ToQColor(*colour) : palette().color(QPalette::Window));
            // At its own size from the top-left corner; the widget clips the rest.
            if (!picture_.isNull()) painter.drawImage(QPoint(0, 0), picture_);
        });
    }

    // Keys come here when the form itself has the focus (no control can take
    // it); keys that a control passed on were already raised by the control.
    void keyPressEvent(QKeyEvent* event) override {
        event->accept();
        const QWidget* focus = focusWidget();
        if (focus != nullptr && focus != this) return;
        if (auto code = detail::CharacterCode(*event)) {
            std::int16_t keyAscii = *code;
            form().Raise(form().self.KeyPress, keyAscii);
        }
    }

    // The title bar's close button unloads the form like Unload.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        detail::Guarded([this] { form().self.Unload(); });
    }

private:
    QImage picture_;
};

Qt::WindowFlags WindowFlagsFor(const FormDesign& design, bool owned) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!design.showInTaskbar) {
        // A transient dialog of its owner keeps its title bar and stays off the task bar.
        flags |= owned ? Qt::Dialog : Qt::Tool;
    } else {
        flags |= design.border == BorderStyle::FixedDialog ? Qt::Dialog : Qt::Window;
    }
    if (design.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minButton) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

}  // namespace

void Form::Impl::Build() {
    QImage picture = design.picture.empty() ? QImage() : detail::LoadPicture(design.picture);
    const detail::WindowIcon icon = design.icon.empty() ? detail::WindowIcon() : detail::WindowIcon::Load(design.icon);
    QWidget* ownerWindow = design.showInTaskbar ? nullptr : detail::OwnerWindowFor(&self);
    auto built = std::make_unique<FormWindow>(*this, ownerWindow, WindowFlagsFor(design, ownerWindow != nullptr),
                                              std::move(picture));
    built->setWindowTitle(detail::ToQString(design.caption));
    built->setFixedSize(detail::ToPixels(design.clientWidth), detail::ToPixels(design.clientHeight));
    built->setFont(detail::ToQFont(design.font, QApplication::font()));
    icon.Apply(*built);

    // Later siblings lie on top, so the bottom of the stacking order comes
    // first. A control that fails to build takes the others with the window.
    for (auto slot = controls.rbegin(); slot != controls.rend(); ++slot) {
        if (slot->build) slot->widget = slot->build(built.get());
    }
    std::vector<const Slot*> focusable;
    for (const auto& slot : controls) {
        if (slot.widget && slot.focusable) focusable.push_back(&slot);
    }
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const Slot* a, const Slot* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        QWidget::setTabOrder(focusable[i - 1]->widget, focusable[i]->widget);
    }
    pictures.clear();
    cursors.clear();
    window = built.release();
    loaded = true;
    detail::FormLoaded(&self, window);
}

const QImage& Form::Impl::Picture(std::string_view path) {
    auto found = pictures.find(path);
    if (found == pictures.end()) found = pictures.emplace(std::string(path), detail::LoadPicture(path)).first;
    return found->second;
}

const QCursor& Form::Impl::Cursor(std::string_view path) {
    auto found = cursors.find(path);
    if (found == cursors.end()) found = cursors.emplace(std::string(path), detail::LoadCursor(path)).first;
    return found->second;
}

void Form::Impl::Place() {
    const QWidget* owner =
        design.startUpPosition == StartUpPosition::CenterOwner ? detail::OwnerWindowFor(&self) : nullptr;
    detail::CentreWindow(*window, owner);
}

void Form::Impl::FocusFirst() {
    const Slot* first = nullptr;
    for (const auto& slot : controls) {
        if (slot.widget && slot.focusable && (first == nullptr || slot.tabIndex < first->tabIndex)) first = &slot;
    }
    if (first != nullptr) first->widget->setFocus(Qt::OtherFocusReason);
}

Form::Form(FormDesign design) : impl_(std::make_unique<Impl>(*this, design)) {}

Form::~Form() {
    // Once the process is ending, Qt may no longer be able to destroy a
    // window; the process's end takes it.
    if (detail::ProcessEnding()) return;
    if (impl_->loaded) detail::FormUnloaded(this);
    delete impl_->window.data();
}

void Form::Show(int modal) {
    auto& d = *impl_;
    if (modal != 0 && modal != kModal) throw RuntimeError("Show: invalid style " + std::to_string(modal));
    if (modal != 0 && d.loaded && d.window->isVisible()) {
        throw RuntimeError("Show: the form '" + std::string(d.design.caption) +
                           "' is already shown; it cannot be shown modal");
    }
    if (!d.loaded) {
        d.Build();
        d.Raise(Load);
        if (!d.loaded) return;  // Load unloaded it
    }
    QPointer<QWidget> window = d.window;
    if (window->isVisible()) {
        window->raise();
    } else {
        d.Place();
        if (modal != 0) window->setWindowModality(Qt::ApplicationModal);
        d.FocusFirst();
        window->show();
    }
    window->activateWindow();
    if (modal == 0 || !d.loaded) return;

    QPointer<QWidget> ownerWindow = detail::OwnerWindowFor(this);
    detail::CountModalShowing();
    QEventLoop loop;
    d.modalLoop = &loop;
    loop.exec();
    // Without a window manager nothing else gives the owner its keys back.
    if (ownerWindow) ownerWindow->activateWindow();
}

void Form::Unload() {
    auto& d = *impl_;
    if (!d.loaded) return;
    d.loaded = false;
    if (d.modalLoop != nullptr) {
        d.modalLoop->exit(0);
        d.modalLoop = nullptr;
        detail::DropStaleKeys();
    }
    QPointer<QWidget> window = d.window;
    d.window = nullptr;
    for (auto& slot : d.controls) slot.widget = nullptr;
    if (window) {
        window->hide();
        // Later, since a handler of this form may be running in one of them.
        window->deleteLater();
    }
    detail::FormUnloaded(this);
}

bool Form::IsLoaded() const {
    return impl_->loaded;
}

QWidget* Form::window() const {
    return impl_->window.data();
}

}  // namespace tessivar::toolkit
