#include "toolkit/detail/form_registry.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tessivar::toolkit::detail {
namespace {

// Drops autorepeat presses and releases of keys held while a modal form
// closed, which Qt would otherwise deliver to the window that is active next.
class StaleKeyFilter : public QObject {
public:
    bool dropping = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!dropping) return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::KeyPress:
            if (IsRepeat(*static_cast<QKeyEvent*>(event))) return true;
            dropping = false;
            return false;
        case QEvent::ShortcutOverride: return IsRepeat(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            lastRelease_ = {key.nativeScanCode(), key.timestamp()};
            return true;
        }
        default: return false;
        }
    }

private:
    // Qt marks a repeat only when it finds the repeated press already queued
    // behind the release; under load it may not be, and the press then looks
    // fresh. The X server gives a repeat's press the time of the release
    // before it, which a fresh press of the same key never has.
    bool IsRepeat(const QKeyEvent& key) const {
        if (key.isAutoRepeat()) return true;
        return key.nativeScanCode() != 0 && key.nativeScanCode() == lastRelease_.scanCode &&
               key.timestamp() == lastRelease_.timestamp;
    }

    struct Release {
        quint32 scanCode = 0;
        quint64 timestamp = 0;
    };
    Release lastRelease_;
};

struct LoadedForm {
    FormKey key = nullptr;
    QPointer<QWidget> window;
};

struct Registry {
    std::vector<LoadedForm> loaded;
    QPointer<QEventLoop> runLoop;
    QPointer<StaleKeyFilter> staleKeys;
    int modalShowings = 0;
    bool endWatched = false;
    bool ending = false;
};

Registry& State() {
    // Never destroyed: a form held in static storage unregisters in its
    // destructor, which std::exit runs after the destructors of statics made
    // later, this one among them. The process's end frees the memory.
    static Registry* const registry = new Registry;
    return *registry;
}

StaleKeyFilter* StaleKeys() {
    auto& state = State();
    if (!state.staleKeys && qApp) {
        state.staleKeys = new StaleKeyFilter;
        state.staleKeys->setParent(qApp);
        qApp->installEventFilter(state.staleKeys);
    }
    return state.staleKeys;
}

}  // namespace

void FormLoaded(FormKey form, QWidget* window) {
    auto& state = State();
    if (!state.endWatched) {
        // Registered once Qt is up, so that the handler runs before the exit
        // handlers destroy Qt's statics and before forms made earlier (in
        // static storage) are destroyed.
        state.endWatched = true;
        std::atexit([] { State().ending = true; });
    }
    StaleKeys();
    state.loaded.push_back({form, window});
}

void FormUnloaded(FormKey form) {
    auto& state = State();
    std::erase_if(state.loaded, [form](const LoadedForm& entry) { return entry.key == form; });
    if (state.loaded.empty() && state.runLoop) state.runLoop->exit(0);
}

bool AnyFormLoaded() {
    return !State().loaded.empty();
}

bool ProcessEnding() {
    return State().ending;
}

QWidget* OwnerWindowFor(FormKey form) {
    const auto& loaded = State().loaded;
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        if (it->key != form && it->window && it->window->isVisible()) return it->window;
    }
    return nullptr;
}

void SetRunLoop(QEventLoop* loop) {
    State().runLoop = loop;
}

void DropStaleKeys() {
    if (auto* filter = StaleKeys()) filter->dropping = true;
}

int ModalShowings() {
    return State().modalShowings;
}

void CountModalShowing() {
    ++State().modalShowings;
}

}  // namespace tessivar::toolkit::detail
