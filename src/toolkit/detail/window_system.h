#pragma once

// What the layer needs to know of the window system around it: the frames a
// window manager puts round the windows, and windows that another client
// destroys. Off X11 (the offscreen tests) both fall back to what Qt knows.

class QWidget;

namespace tessivar::toolkit::detail {

// Moves window, a top-level that is not shown, so that it is centred, frame
// included, on owner's frame, or on the screen's work area when owner is
// nullptr. Under a window manager that frames windows the frame is asked for
// before the window is mapped, so that it appears where it stays; should the
// frame differ once mapped, the window is centred again then. Its frame's
// top-left corner stays inside the work area. Without a window manager the
// window is centred with the frame margins Qt knows.
void CentreWindow(QWidget& window, const QWidget* owner);

// From now on a top-level window that another client destroys is closed as
// from its title bar, after the windows it owns; Qt's later requests on it
// fail quietly. Does nothing off X11.
void WatchWindowDestruction();

}  // namespace tessivar::toolkit::detail
