#pragma once

// The loaded forms and how the program's run ends, and the key and modal
// bookkeeping that spans forms. Knows a form only by an opaque key and its
// window, so that it needs nothing of Form.

class QEventLoop;
class QWidget;

namespace tessivar::toolkit::detail {

// Any address that stays the same for the form while it is loaded.
using FormKey = const void*;

// A form has been built (window is its client widget) or unloaded; loaded
// forms are kept oldest first. Unloading the last one ends the run loop.
void FormLoaded(FormKey form, QWidget* window);
void FormUnloaded(FormKey form);
bool AnyFormLoaded();

// True once the exit handlers have begun (std::exit from any depth, or the
// return from main) after a form was first loaded. Qt's own statics may be
// destroyed by then, so forms and controls destroyed later leave their
// widgets to the end of the process.
bool ProcessEnding();

// The window of the loaded, visible form other than form that was loaded
// last; nullptr when none.
QWidget* OwnerWindowFor(FormKey form);

// The loop of Application::Run; it ends when the last form unloads. nullptr
// when none runs.
void SetRunLoop(QEventLoop* loop);

// A modal form has closed: drop the key events of keys whose press went to it
// (autorepeat and the release) until a fresh key press comes.
void DropStaleKeys();

// Counts modal showings, so that a key handler can tell one ran inside it.
int ModalShowings();
void CountModalShowing();

}  // namespace tessivar::toolkit::detail
