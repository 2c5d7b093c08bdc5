#include "toolkit/detail/window_system.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <vector>

namespace tessivar::toolkit::detail {
namespace {

// How long a window about to be shown waits for the window manager to tell
// its frame; window managers answer in a few milliseconds.
constexpr auto kFrameWait = std::chrono::milliseconds(100);
constexpr auto kFramePoll = std::chrono::microseconds(500);

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

enum Atom { kNetSupported, kNetSupportingWmCheck, kNetRequestFrameExtents, kNetFrameExtents, kAtomCount };
constexpr std::array<const char*, kAtomCount> kAtomNames{"_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK",
                                                         "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};

// What the running window manager says it does with frames.
struct FrameSupport {
    bool extents = false;  // it sets _NET_FRAME_EXTENTS on the windows it frames
    bool request = false;  // and sets it, when asked, on a window not yet mapped
};

// The X connection Qt opened, and the few atoms the layer asks about.
class X11 {
public:
    // nullptr off X11.
    static X11* Get() {
        static std::optional<X11> session;
        auto* native = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* connection = native ? native->connection() : nullptr;
        if (connection == nullptr) return nullptr;
        if (!session || session->connection_ != connection) session.emplace(connection);
        return &*session;
    }

    explicit X11(xcb_connection_t* connection)
        : connection_(connection), root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {
        // One round trip for all of them.
        std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
        for (int i = 0; i < kAtomCount; ++i) {
            cookies[i] =
                xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
        }
        for (int i = 0; i < kAtomCount; ++i) {
            ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
            atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
    }

    // One round trip when no window manager runs, two when one does.
    FrameSupport WindowManager() const {
        const auto check =
            xcb_get_property(connection_, 0, root_, atoms_[kNetSupportingWmCheck], XCB_ATOM_WINDOW, 0, 1);
        const auto supported = xcb_get_property(connection_, 0, root_, atoms_[kNetSupported], XCB_ATOM_ATOM, 0, 4096);
        const auto wm = Window(check);
        ReplyPtr<xcb_get_property_reply_t> list(xcb_get_property_reply(connection_, supported, nullptr));
        // A window manager that has gone may leave its list behind, not its live check window.
        if (!wm ||
            Window(xcb_get_property(connection_, 0, *wm, atoms_[kNetSupportingWmCheck], XCB_ATOM_WINDOW, 0, 1)) != wm) {
            return {};
        }
        FrameSupport support;
        for (xcb_atom_t atom : Values<xcb_atom_t>(list.get())) {
            support.extents |= atom == atoms_[kNetFrameExtents];
            support.request |= atom == atoms_[kNetRequestFrameExtents];
        }
        support.request &= support.extents;
        return support;
    }

    // The frame the window manager gives the window, in Qt's pixels; none
    // while it has not said.
    std::optional<QMargins> Extents(const QWidget& window) const {
        ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window.internalWinId()),
                                                    atoms_[kNetFrameExtents], XCB_ATOM_CARDINAL, 0, 4),
                                   nullptr));
        const auto values = Values<std::uint32_t>(reply.get());
        if (values.size() != 4) return std::nullopt;
        const qreal ratio = window.devicePixelRatioF();
        const auto pixels = [ratio](std::uint32_t value) { return static_cast<int>(std::lround(value / ratio)); };
        // Left, right, top, bottom.
        return QMargins(pixels(values[0]), pixels(values[2]), pixels(values[1]), pixels(values[3]));
    }

    // Asks the window manager for the frame of the window, not yet mapped,
    // and waits a little for the answer.
    std::optional<QMargins> RequestExtents(const QWidget& window) const {
        const auto id = static_cast<xcb_window_t>(window.internalWinId());
        // An answer left from an earlier showing would not be this one.
        xcb_delete_property(connection_, id, atoms_[kNetFrameExtents]);
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = atoms_[kNetRequestFrameExtents];
        xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&request));
        const auto deadline = std::chrono::steady_clock::now() + kFrameWait;
        for (;;) {
            if (auto frame = Extents(window)) return frame;
            if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
            std::this_thread::sleep_for(kFramePoll);
        }
    }

private:
    template <typename Value>
    static std::span<const Value> Values(const xcb_get_property_reply_t* reply) {
        if (reply == nullptr || reply->format != 8 * sizeof(Value)) return {};
        return {static_cast<const Value*>(xcb_get_property_value(reply)),
                static_cast<std::size_t>(xcb_get_property_value_length(reply)) / sizeof(Value)};
    }

    std::optional<xcb_window_t> Window(xcb_get_property_cookie_t cookie) const {
        ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_, cookie, nullptr));
        const auto values = Values<xcb_window_t>(reply.get());
        if (values.empty()) return std::nullopt;
        return values[0];
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::array<xcb_atom_t, kAtomCount> atoms_{};
};

QRect WorkArea(const QRect& near) {
    const QScreen* screen = QGuiApplication::screenAt(near.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Where the frame's top-left corner goes for the frame to be centred on area.
QPoint CentredFrame(const QWidget& window, const QRect& area, const QMargins& frame) {
    const QSize size = window.size().grownBy(frame);
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2};
}

// Moves the window so that its frame is centred on area, the frame's top-left
// corner inside the work area.
void MoveFramed(QWidget& window, const QRect& area, const QMargins& frame) {
    const QPoint centred = CentredFrame(window, area, frame);
    const QRect work = WorkArea(area);
    const int x = std::max(centred.x(), work.x());
    const int y = std::max(centred.y(), work.y());
    // move() places the frame as far as Qt knows it, which may be nothing yet.
    const QPoint client(x + frame.left(), y + frame.top());
    window.move(client - (window.geometry().topLeft() - window.pos()));
}

// Sees the X events Qt reads for the windows the layer placed or watches.
class EventFilter : public QObject, public QAbstractNativeEventFilter {
public:
    static EventFilter* Get() {
        static QPointer<EventFilter> filter;
        if (!filter && qApp) {
            filter = new EventFilter;
            filter->setParent(qApp);
            qApp->installNativeEventFilter(filter);
        }
        return filter;
    }

    bool watchDestruction = false;

    // Centres the window again once mapped, should its frame differ from the
    // one it was placed with.
    void RecentreWhenMapped(QWidget& window, const QRect& area, const QMargins& frame) {
        std::erase_if(placing_, [](const Placing& p) { return !p.window; });
        placing_.push_back({&window, static_cast<xcb_window_t>(window.internalWinId()), area, frame});
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7F) {
        case 0: {
            const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
            return (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE) &&
                   destroyed_.contains(error->resource_id);
        }
        case XCB_MAP_NOTIFY: Mapped(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window); return false;
        case XCB_DESTROY_NOTIFY: {
            const auto* destroy = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            if (watchDestruction && destroy->event == destroy->window) Destroyed(destroy->window);
            return false;
        }
        default: return false;
        }
    }

private:
    struct Placing {
        QPointer<QWidget> window;
        xcb_window_t id;
        QRect area;
        QMargins frame;
    };

    void Mapped(xcb_window_t id) {
        const auto found =
            std::find_if(placing_.begin(), placing_.end(), [id](const Placing& p) { return p.id == id; });
        if (found == placing_.end()) return;
        const Placing placing = *found;
        placing_.erase(found);
        X11* x11 = X11::Get();
        if (!placing.window || x11 == nullptr) return;
        const auto frame = x11->Extents(*placing.window);
        if (frame && *frame != placing.frame) MoveFramed(*placing.window, placing.area, *frame);
    }

    // Qt destroys its own windows only with the widget or after taking a new
    // id, so a widget still holding the id lost its window to another client.
    void Destroyed(xcb_window_t id) {
        const auto windows = QApplication::topLevelWidgets();
        const auto found =
            std::find_if(windows.begin(), windows.end(), [id](const QWidget* w) { return w->internalWinId() == id; });
        if (found == windows.end()) return;
        destroyed_.insert(id);
        // Later, from the event loop, as a close from the title bar would come.
        QMetaObject::invokeMethod(
            this, [gone = QPointer<QWidget>(*found)] { CloseWithOwned(gone); }, Qt::QueuedConnection);
    }

    // The windows it owns go with the window; their forms unload first.
    static void CloseWithOwned(const QPointer<QWidget>& gone) {
        if (!gone) return;
        const auto owns = [&gone](const QWidget* w) {
            for (const QWidget* up = w->parentWidget(); up != nullptr; up = up->parentWidget()) {
                if (up == gone) return true;
            }
            return false;
        };
        std::vector<QPointer<QWidget>> owned;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && owns(w)) owned.emplace_back(w);
        }
        for (const auto& w : owned) {
            if (w) w->close();
        }
        if (gone) gone->close();
    }

    std::vector<Placing> placing_;
    std::set<xcb_window_t> destroyed_;
};

}  // namespace

void CentreWindow(QWidget& window, const QWidget* owner) {
    QRect area;
    if (owner != nullptr) {
        area = owner->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    window.winId();  // the native window, so that its frame can be asked for
    X11* x11 = X11::Get();
    const FrameSupport support = x11 ? x11->WindowManager() : FrameSupport{};
    if (!support.extents) {
        // Nothing but Qt knows of a frame: no window manager, or one that does not tell.
        window.move(CentredFrame(window, area, window.windowHandle()->frameMargins()));
        return;
    }
    // Qt reads a frame only once it is mapped and changed; ask for the owner's.
    if (owner != nullptr) {
        if (auto frame = x11->Extents(*owner)) area = owner->geometry().marginsAdded(*frame);
    }
    const QMargins frame = (support.request ? x11->RequestExtents(window) : std::nullopt).value_or(QMargins());
    MoveFramed(window, area, frame);
    if (auto* filter = EventFilter::Get()) filter->RecentreWhenMapped(window, area, frame);
}

void WatchWindowDestruction() {
    if (X11::Get() == nullptr) return;
    if (auto* filter = EventFilter::Get()) filter->watchDestruction = true;
}

}  // namespace tessivar::toolkit::detail
