#pragma once

// The layer's own plumbing: the one error path, the registry of loaded forms,
// and conversions between the toolkit's design values and Qt's.

#include "toolkit/units.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <exception>
#include <functional>
#include <new>
#include <string>
#include <string_view>

class QEventLoop;

namespace tessivar::toolkit {
class Form;
}

namespace tessivar::toolkit::detail {

// Shows the error report and ends the process with a non-zero status at once,
// from any depth of nested event loops.
[[noreturn]] void Fail(const std::string& reason) noexcept;

// Replaces how Fail shows its report; an empty function restores the default
// message box.
void SetErrorReport(std::function<void(const std::string& message)> report);

// Runs call; an exception that escapes it never reaches Qt's event loop but
// ends the program through Fail.
template <typename Call>
void Guarded(Call&& call) noexcept {
    try {
        call();
    } catch (const std::bad_alloc&) {
        Fail("Out of memory");
    } catch (const std::exception& e) {
        Fail(e.what());
    } catch (...) {
        Fail("Unknown error");
    }
}

// Loaded forms, oldest first, and how the program's run ends.
void FormLoaded(Form& form);
void FormUnloaded(Form& form);
bool AnyFormLoaded();
// The loaded, visible form other than form that was loaded last; nullptr when none.
Form* OwnerFor(const Form& form);
// The loop of Application::Run; it ends when the last form unloads.
void SetRunLoop(QEventLoop* loop);

// A modal form has closed: drop the key events of keys whose press went to it
// (autorepeat and the release) until a fresh key press comes.
void DropStaleKeys();
// Counts modal showings, so that a key handler can tell one ran inside it.
int ModalShowings();
void CountModalShowing();

QString ToQString(std::string_view utf8);
std::string ToUtf8(const QString& text);

// Twips to device-independent pixels.
int ToPixels(int twips);
QRect ToPixels(const TwipsRect& box);
QColor ToQColor(Colour colour);
// The font at its pixel size at 96 dpi; an empty family keeps fallback's.
QFont ToQFont(const FontSpec& design, const QFont& fallback);

// Decoded resources; throw RuntimeError when the resource does not decode.
QImage LoadPicture(std::string_view path);
QCursor LoadCursor(std::string_view path);

}  // namespace tessivar::toolkit::detail
