/*
 * Runs a GUI suite inside a toolkit Application and gives suites the means to drive forms and
 * judge their pixels. RunSuite publishes its Application through a shared pointer, so
 * TheApplication() works only while a suite runs. Input helpers act on a form's top-level window,
 * which must be shown first. ReadLabel compares renders with parts of the label taken away, while
 * CheckPictureStack works out from the source pictures which colours each screen pixel may have.
 */
#include "window_test.h"

#include "toolkit/combo_box.h"
#include "toolkit/detail/conversions.h"
#include "toolkit/label.h"
#include "windows/about.h"
#include "windows/main_form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace tessivar::testing {
namespace {

// Points to the Application on RunSuite's stack; null before and after the run.
toolkit::Application* application = nullptr;

// Finds the line that starts with the field name and a colon, and takes the first word behind it:
// "VmRSS:  1234 kB" gives 1234. Returns -1 if the file can't be opened or has no such line.
long StatusKiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Waits until the shown window is exposed, then makes it the active one.
bool Activate(QWidget* top) {
    if (!toolkit::testing::WaitExposed(top)) return false;
    top->activateWindow();
    return QTest::qWaitForWindowActive(top);
}

// Per-channel bounds of the colours a screen pixel may take.
struct ColourRange {
    // The bounds start reversed so that the first colour sets both: after adding (10, 20, 30), low
    // and high are each (10, 20, 30).
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    bool empty = true;

    void Add(QRgb c) {
        const std::array<int, 3> v{qRed(c), qGreen(c), qBlue(c)};
        for (std::size_t i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], v[i]);
            high[i] = std::max(high[i], v[i]);
        }
        empty = false;
    }
    void Add(const ColourRange& other) {
        // Merging an empty range must not clear the empty flag of this one.
        if (other.empty) return;
        for (std::size_t i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], other.low[i]);
            high[i] = std::max(high[i], other.high[i]);
        }
        empty = false;
    }
    // Tests each channel on its own, so blends of the added colours are accepted too.
    bool Holds(QRgb c, int tolerance) const {
        const std::array<int, 3> v{qRed(c), qGreen(c), qBlue(c)};
        for (std::size_t i = 0; i < 3; ++i) {
            if (v[i] < low[i] - tolerance || v[i] > high[i] + tolerance) return false;
        }
        return true;
    }
};

// Mixed means that opaque and clear pixels meet under one screen pixel, or that some are partly
// transparent.
enum class Cover { Opaque, Transparent, Mixed };

// The source pixels of layer that fall under screen pixel p, one pixel of
// margin around them, and the colours of the opaque ones.
Cover Footprint(const PictureLayer& layer, QPoint p, ColourRange& opaque) {
    const QImage& pic = layer.picture;
    const int dx = p.x() - layer.box.left(), dy = p.y() - layer.box.top();
    // Maps the screen pixel back to a span of source pixels, rounding outwards. With a picture 32
    // wide in a box 16 wide, dx = 3 covers pixels 6 and 7, and the margin widens that to 5 through
    // 8. The caller passes only points inside the box, so its width and height are not zero.
    const int x0 = std::max(0, dx * pic.width() / layer.box.width() - 1);
    const int x1 = std::min(pic.width(), ((dx + 1) * pic.width() + layer.box.width() - 1) / layer.box.width() + 1);
    const int y0 = std::max(0, dy * pic.height() / layer.box.height() - 1);
    const int y1 = std::min(pic.height(), ((dy + 1) * pic.height() + layer.box.height() - 1) / layer.box.height() + 1);
    int seenOpaque = 0, seenClear = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const QRgb c = pic.pixel(x, y);
            if (qAlpha(c) == 255) {
                ++seenOpaque;
                opaque.Add(c);
            } else if (qAlpha(c) == 0) {
                ++seenClear;
            } else {
                // A partly transparent pixel counts on both sides, which forces Mixed.
                ++seenOpaque;
                ++seenClear;
                opaque.Add(c);
            }
        }
    }
    if (seenClear == 0) return Cover::Opaque;
    if (seenOpaque == 0) return Cover::Transparent;
    return Cover::Mixed;
}

}  // namespace

int RunSuite(QObject& suite, int argc, char** argv) {
    toolkit::Application app;
    application = &app;
    toolkit::Application::SetErrorReport(
        [](const std::string& message) { std::fprintf(stderr, "run-time error: %s\n", message.c_str()); });
    const int status = QTest::qExec(&suite, argc, argv);
    // Cleared before app goes out of scope, so the pointer never refers to a destroyed object.
    application = nullptr;
    return status;
}

toolkit::Application& TheApplication() {
    return *application;
}

QRect Pixels(const toolkit::TwipsRect& box) {
    return toolkit::detail::ToPixels(box);
}

QWidget* TopLevel(const toolkit::Form& form) {
    // form.window() is the client area; its window() is the top-level widget around it. Callers
    // get null when the form has no widget.
    QWidget* client = form.window();
    return client ? client->window() : nullptr;
}

QWidget* Control(const toolkit::Form& form, const char* name) {
    QWidget* top = TopLevel(form);
    // Searches all descendants by Qt object name, so a control is found only under the name set
    // there.
    return top ? top->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

QComboBox* BoxWidget(const toolkit::ComboBox& box) {
    return qobject_cast<QComboBox*>(box.widget());
}

bool ShowAndActivate(toolkit::Form& form) {
    form.Show();
    return Activate(TopLevel(form));
}

void ClickAt(const toolkit::Form& form, QPoint clientPoint) {
    QWidget* client = form.window();
    QWidget* top = client->window();
    // The client area may be offset within the top-level window, which is what receives the click.
    toolkit::testing::ClickAt(top, client->mapTo(top, clientPoint));
}

void KeyToWindow(const toolkit::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(TopLevel(form)->windowHandle(), key, modifiers);
}

bool HasFocus(const QComboBox* box) {
    const QWidget* focus = QApplication::focusWidget();
    // Focus may sit in a child of the box, such as the line edit of an editable one, and that
    // counts as well.
    return focus && (focus == box || box->isAncestorOf(focus));
}

// Picks an entry with the mouse as a user would. Returns false if the text isn't in the list, or
// if the list doesn't open or doesn't close in time.
bool ChooseFromList(QComboBox* box, const QString& text) {
    const int row = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0) return false;
    // Aims near the right edge, at the arrow: in an editable box a click on the text would only
    // place the cursor.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) return false;
    const QModelIndex index = view->model()->index(row, box->modelColumn(), box->rootModelIndex());
    // Must come before visualRect(), which gives a point outside the viewport for a row scrolled
    // out of sight.
    view->scrollTo(index);
    // The list ignores a release that comes sooner than a double click after
    // the press that opened it, and commits the entry under the pointer.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    const QPoint where = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), where);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    return QTest::qWaitFor([view] { return !view->isVisible(); });
}

// Wraps the form's handlers so that each call adds a line to log, ending in " lookup" if the call
// wrote to the result area. The wrappers keep references to main and log, so both must outlive
// them. Calling this twice on one form would nest the wrappers.
void RecordMainHandlers(MainForm& main, QStringList& log, bool aboutLinkOpens) {
    auto around = [&main, &log](QString entry, const std::function<void()>& call) {
        const std::string marker = "(marker)";
        const std::string before = main.resultArea.Caption();
        // The marker shows whether the handler set the caption, even if it set the same text as
        // before. An untouched caption gets its old text back; a changed one is left alone.
        main.resultArea.SetCaption(marker);
        call();
        if (main.resultArea.Caption() == marker) {
            main.resultArea.SetCaption(before);
            log << entry;
        } else {
            log << entry + " lookup";
        }
    };
    // The old handler is copied before the member is replaced; otherwise the wrapper would call
    // itself.
    auto keyDown = main.unitsBox.KeyDown;
    main.unitsBox.KeyDown = [around, keyDown](std::int16_t& code, std::int16_t shift) {
        // The entry text is built before the handler runs. code is passed by reference, so the log
        // shows the key as it arrived even if the handler changes it.
        around(QStringLiteral("KeyDown %1 shift %2").arg(code).arg(shift), [&] { keyDown(code, shift); });
    };
    auto keyPress = main.unitsBox.KeyPress;
    main.unitsBox.KeyPress = [around, keyPress](std::int16_t& code) {
        around(QStringLiteral("KeyPress %1").arg(code), [&] { keyPress(code); });
    };
    for (toolkit::ComboBox* box : {&main.unitsBox, &main.brandList}) {
        auto click = box->Click;
        const QString entry = box == &main.unitsBox ? QStringLiteral("Click Combo1") : QStringLiteral("Click Combo2");
        box->Click = [around, click, entry] { around(entry, click); };
    }
    // Left empty when the link shouldn't open anything; the click is then only logged.
    auto about = aboutLinkOpens ? main.aboutLink.Click : std::function<void()>();
    main.aboutLink.Click = [&log, about] {
        log << QStringLiteral("Click Label4");
        if (about) about();
    };
    // The form's own handler is dropped here, so a click on this link is recorded but doesn't
    // close the form under test.
    main.closeLink.Click = [&log] { log << QStringLiteral("Click Label5"); };
}

// Returns whether About became active. leftOpen, if given, tells whether About was still loaded
// after whileOpen, before this function unloads it.
bool WithAboutOpen(MainForm& main, const std::function<void(About&)>& whileOpen, bool* leftOpen) {
    bool shown = false, open = false;
    QTimer inside;  // dies with this call, so it never fires after a click that opened nothing
    inside.setSingleShot(true);
    QObject::connect(&inside, &QTimer::timeout, &inside, [&] {
        About* shownAbout = main.AboutWindow();
        // The click may have opened nothing, in which case both flags stay false.
        if (!shownAbout || !shownAbout->IsLoaded()) return;
        About& about = *shownAbout;
        shown = Activate(TopLevel(about));
        whileOpen(about);
        open = about.IsLoaded();
        // Ends About if whileOpen didn't, so that the click below can return.
        if (open) about.Unload();
    });
    // Started before the click, because the click doesn't return while About is open; the timer
    // fires in the event loop that runs meanwhile.
    inside.start(0);
    ClickAt(main, QPoint(124, 264));  // the middle of the About link
    if (leftOpen) *leftOpen = open;
    return shown;
}

void WhenIdle(std::function<void()> action) {
    // Runs on a later pass of the event loop, never inside this call.
    QTimer::singleShot(0, qApp, std::move(action));
}

QImage Render(const toolkit::Form& form) {
    return toolkit::testing::Grab(form.window());
}

QImage Picture(const char* resource) {
    // A fixed format with separate alpha, as Footprint reads each pixel's alpha and colour.
    return QImage(QString::fromLatin1(resource)).convertToFormat(QImage::Format_ARGB32);
}

// Takes three renders: complete, without the caption, and with the label hidden. The first two
// differ by the text, the last two by the label's own box and frame. Caption and visibility are
// put back before the pixels are read.
LabelDrawing ReadLabel(const toolkit::Form& form, toolkit::Label& label) {
    QWidget* w = label.widget();
    LabelDrawing d;
    d.box = w->geometry();
    const QImage shown = Render(form);
    const std::string caption = label.Caption();
    label.SetCaption("");
    const QImage captionless = Render(form);
    w->hide();
    const QImage hidden = Render(form);
    w->show();
    label.SetCaption(caption);

    const QRect visible = d.box & shown.rect();
    // Changed pixels more than 2 from every edge of the box aren't part of a thin frame and clear
    // frameInsideRing.
    const QRect inner = d.box.adjusted(2, 2, -2, -2);
    int farthest = -1;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x) {
            if (captionless.pixel(x, y) != hidden.pixel(x, y)) {
                d.frame |= QRect(x, y, 1, 1);
                if (inner.contains(x, y)) d.frameInsideRing = false;
            }
            const int distance = ColourDistance(shown.pixel(x, y), captionless.pixel(x, y));
            if (distance == 0) continue;
            d.ink |= QRect(x, y, 1, 1);
            // Smoothed letter edges are blends with the background, so the pixel farthest from it
            // comes closest to the true text colour.
            if (distance > farthest) {
                farthest = distance;
                d.inkColour = shown.pixel(x, y);
            }
        }
    }
    if (!d.frame.isEmpty()) {
        // Counts the box edges that the frame reaches: 4 for a full border, 1 for a single line
        // along one edge.
        d.frameSides = (d.frame.left() == d.box.left()) + (d.frame.top() == d.box.top()) +
                       (d.frame.right() == d.box.right()) + (d.frame.bottom() == d.box.bottom());
    }
    return d;
}

// For each pixel covered by a layer, walks from the top layer down, collects the colours that may
// show there and checks the render against them.
StackReport CheckPictureStack(const QImage& render, const QImage& background,
                              const std::vector<PictureLayer>& bottomToTop) {
    constexpr int kTolerance = 3;
    StackReport report;
    QRect area;
    for (const PictureLayer& layer : bottomToTop) area |= layer.box;
    area &= render.rect();

    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p(x, y);
            if (std::none_of(bottomToTop.begin(), bottomToTop.end(),
                             [p](const PictureLayer& layer) { return layer.box.contains(p); }))
                continue;
            ColourRange allowed;
            bool decided = false, mixedAbove = false;
            int through = 0, shown = -1;
            // Stops at the first opaque layer, since nothing below it can show. Mixed layers add
            // their colours and the walk goes on.
            for (int i = static_cast<int>(bottomToTop.size()) - 1; i >= 0 && !decided; --i) {
                const PictureLayer& layer = bottomToTop[static_cast<std::size_t>(i)];
                if (!layer.box.contains(p)) continue;
                ColourRange opaque;
                switch (Footprint(layer, p, opaque)) {
                case Cover::Opaque:
                    allowed.Add(opaque);
                    decided = true;
                    shown = i;
                    break;
                case Cover::Transparent: ++through; break;
                case Cover::Mixed:
                    allowed.Add(opaque);
                    mixedAbove = true;
                    break;
                }
            }
            if (!decided) {
                // Under a mixed edge the background may shine through in part, so its 3 by 3
                // neighbourhood is allowed as well. Without such an edge the exact background
                // pixel is expected.
                if (mixedAbove) {
                    for (int by = y - 1; by <= y + 1; ++by)
                        for (int bx = x - 1; bx <= x + 1; ++bx)
                            if (background.rect().contains(bx, by)) allowed.Add(background.pixel(bx, by));
                } else {
                    allowed.Add(background.pixel(p));
                }
            }
            ++report.checked;
            // Keyed by the opaque layer reached, or -1 for the background, and the number of clear
            // layers above it: {0, 1} is the bottom picture seen through one clear layer. Pixels
            // under mixed edges are left out because they belong to no single layer.
            if (!mixedAbove) ++report.seen[{shown, through}];
            // Bare background isn't scaled, so it gets the tighter limit of 1.
            const int tolerance = (!decided && !mixedAbove) ? 1 : kTolerance;
            const QRgb got = render.pixel(p);
            if (allowed.Holds(got, tolerance)) continue;
            // Every fault is counted, but only the first 8 are described, which keeps a failed
            // report readable.
            if (++report.faultCount <= 8) {
                report.faults << QStringLiteral("(%1,%2) is #%3, allowed #%4%5%6..#%7%8%9")
                                     .arg(x)
                                     .arg(y)
                                     .arg(got & 0xffffff, 6, 16, QChar('0'))
                                     .arg(allowed.low[0], 2, 16, QChar('0'))
                                     .arg(allowed.low[1], 2, 16, QChar('0'))
                                     .arg(allowed.low[2], 2, 16, QChar('0'))
                                     .arg(allowed.high[0], 2, 16, QChar('0'))
                                     .arg(allowed.high[1], 2, 16, QChar('0'))
                                     .arg(allowed.high[2], 2, 16, QChar('0'));
            }
        }
    }
    return report;
}

// Memory resident now, in KiB, or -1 if it can't be read.
long ResidentKiB() {
    return StatusKiB("VmRSS");
}
// The highest resident size so far. It never falls during a run, so it also reflects what earlier
// tests used.
long PeakResidentKiB() {
    return StatusKiB("VmHWM");
}

}  // namespace tessivar::testing
