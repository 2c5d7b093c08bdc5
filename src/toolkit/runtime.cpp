/*
 * Holds the state that the whole toolkit shares, and turns design values and resource files into
 * Qt objects. Forms enter the list through FormLoaded and leave it through FormUnloaded, which
 * stops the run loop once the list is empty. Errors end in Fail, which reports once and exits the
 * process. The state has no lock, so these functions must be called from one thread.
 */
#include "toolkit/runtime.h"

#include "toolkit/errors.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QByteArray>
#include <QBuffer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
    // Installed on the application, so it sees the events of its objects before they do; returning
    // true swallows one. If Enter closes a modal form and stays down, its repeats and its release
    // vanish here, and the next real press ends the dropping and is delivered.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!dropping) return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) return true;
            dropping = false;
            return false;
        // Qt sends this ahead of the key press to ask about shortcuts. A fresh one passes but
        // leaves dropping set, since the KeyPress that follows clears it.
        case QEvent::ShortcutOverride:
            return static_cast<QKeyEvent*>(event)->isAutoRepeat();
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
        }
    }
};

// The QPointers turn null when Qt deletes their object, so a finished loop or a destroyed filter
// is not used again. The form pointers have no such guard: a form must be unregistered before it
// is destroyed.
struct Runtime {
    std::vector<Form*> loaded;
    QPointer<QEventLoop> runLoop;
    QPointer<StaleKeyFilter> staleKeys;
    std::function<void(const std::string&)> report;
    int modalShowings = 0;
};

Runtime& State() {
    static Runtime runtime;
    return runtime;
}

// Creates the filter on first need and gives it to the application, which deletes it. Returns null
// when there is no application.
StaleKeyFilter* StaleKeys() {
    auto& state = State();
    if (!state.staleKeys && qApp) {
        state.staleKeys = new StaleKeyFilter;
        state.staleKeys->setParent(qApp);
        qApp->installEventFilter(state.staleKeys);
    }
    return state.staleKeys;
}

// Writes to stderr first, so the reason is left even where no message box can be shown. Without a
// QApplication it stops there.
void DefaultReport(const std::string& reason) {
    std::fprintf(stderr, "Run-time error: %s\n", reason.c_str());
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    QStringLiteral("Run-time error\n\n") + ToQString(reason), QMessageBox::Ok);
    // Keeps a reason that contains markup characters from being rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

[[noreturn]] void Fail(const std::string& reason) noexcept {
    static bool failing = false;
    if (!failing) {
        // Set before reporting, because the message box runs its own event loop and a handler
        // there may fail too. That second call skips the report and exits at once.
        failing = true;
        try {
            if (auto& report = State().report) {
                report(reason);
            } else {
                DefaultReport(reason);
            }
        } catch (...) {
            // Nothing is left to tell it with; the exit status still says so.
        }
    }
    // _Exit runs no destructors or exit handlers and need not flush, so open streams are flushed
    // by hand.
    std::fflush(nullptr);
    std::_Exit(1);
}

void SetErrorReport(std::function<void(const std::string& message)> report) {
    State().report = std::move(report);
}

void FormLoaded(Form& form) {
    StaleKeys();
    State().loaded.push_back(&form);
}

void FormUnloaded(Form& form) {
    auto& state = State();
    std::erase(state.loaded, &form);
    if (state.loaded.empty() && state.runLoop) state.runLoop->exit(0);
}

bool AnyFormLoaded() {
    return !State().loaded.empty();
}

// Walks from the newest form back. With A, B and C loaded in that order and B hidden, the owner
// for C is A.
Form* OwnerFor(const Form& form) {
    const auto& loaded = State().loaded;
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        if (*it != &form && (*it)->window() && (*it)->window()->isVisible()) return *it;
    }
    return nullptr;
}

void SetRunLoop(QEventLoop* loop) {
    State().runLoop = loop;
}

void DropStaleKeys() {
    if (auto* filter = StaleKeys()) filter->dropping = true;
}

// The count only grows here, so a caller compares the values before and after a handler.
int ModalShowings() {
    return State().modalShowings;
}

void CountModalShowing() {
    ++State().modalShowings;
}

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

int ToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// Position and size are rounded separately, so the right edge can differ by a pixel from the
// rounded sum of left and width.
QRect ToPixels(const TwipsRect& box) {
    return {ToPixels(box.left), ToPixels(box.top), ToPixels(box.width), ToPixels(box.height)};
}

// Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB: 0x00FF0000
// is pure blue.
QColor ToQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// A size or weight of zero keeps what the family choice gave. 12 points become 12 * 96 / 72 = 16
// pixels.
QFont ToQFont(const FontSpec& design, const QFont& fallback) {
    QFont font = design.family.empty() ? fallback : QFont(ToQString(design.family));
    // Pixel sizes, so that the look does not follow the X server's DPI.
    if (design.points > 0) font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    if (design.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(design.weight, 1, 1000)));
    return font;
}

QImage LoadPicture(std::string_view path) {
    QImageReader reader(ToQString(path));
    QImage image = reader.read();
    if (image.isNull()) {
        throw RuntimeError("Cannot load picture '" + std::string(path) + "': " + ToUtf8(reader.errorString()));
    }
    return image;
}

QCursor LoadCursor(std::string_view path) {
    QFile file(ToQString(path));
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A cursor file is an icon file of type 2 whose first directory entry
    // keeps the hot spot where an icon keeps planes and bit count.
    const auto byte = [&data](int i) { return static_cast<unsigned char>(data[i]); };
    // The size test comes first, so the byte reads here and at the hot spot stay in range. A file
    // that does not open gives empty data and fails the same test.
    const bool isCursor = data.size() >= 22 && byte(0) == 0 && byte(1) == 0 && byte(2) == 2 && byte(3) == 0;
    QImage image;
    if (isCursor) {
        QBuffer buffer;
        buffer.setData(data);
        QImageReader reader(&buffer, "ico");
        image = reader.read();
    }
    if (image.isNull()) throw RuntimeError("Cannot load cursor '" + std::string(path) + "'");
    // The hot spot is two little-endian 16-bit values, x and then y: bytes 5 and 0 give 5. A
    // non-null image implies isCursor, so these bytes exist.
    return QCursor(QPixmap::fromImage(image), byte(10) | (byte(11) << 8), byte(12) | (byte(13) << 8));
}

}  // namespace tessivar::toolkit::detail
