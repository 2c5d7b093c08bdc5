#pragma once

// What the window suites share, on top of the toolkit suites' helpers: a Qt
// Test main whose QApplication is the toolkit's own, user-like input to the
// two windows, and readings of the rendered window and of the process.

#include "support/toolkit_test.h"
#include "toolkit/application.h"
#include "toolkit/design_values.h"
#include "toolkit/form.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
namespace tessivar::toolkit {
class ComboBox;
class Label;
}  // namespace tessivar::toolkit
class QObject;

namespace tessivar {
class About;
class MainForm;
}  // namespace tessivar

namespace tessivar::testing {

using toolkit::testing::ColourDistance;
using toolkit::testing::InkBounds;

// Runs one Qt Test suite inside a toolkit::Application, with the error report
// replaced by a line on stderr so that a failing run never waits on a box.
int RunSuite(QObject& suite, int argc, char** argv);

// The Application that RunSuite made.
toolkit::Application& TheApplication();

#define TESSIVAR_WINDOW_TEST_MAIN(Suite)                       \
    int main(int argc, char** argv) {                          \
        Suite suite;                                           \
        return tessivar::testing::RunSuite(suite, argc, argv); \
    }

// Design twips to pixels, rounded as the layer rounds them.
QRect Pixels(const toolkit::TwipsRect& box);

// The form's top-level window; nullptr while it is not loaded.
QWidget* TopLevel(const toolkit::Form& form);
// A control of a loaded form by its designer name; nullptr when there is none.
QWidget* Control(const toolkit::Form& form, const char* name);

// The Qt widget of a combo box control.
QComboBox* BoxWidget(const toolkit::ComboBox& box);

// Shows the form non-modally and waits until it is exposed and active.
bool ShowAndActivate(toolkit::Form& form);

// A left click at a point of the form's client area, delivered through the
// window system as a real click is, so the control under the point takes it.
void ClickAt(const toolkit::Form& form, QPoint clientPoint);
// A key press and release through the window system to the form's window.
void KeyToWindow(const toolkit::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Whether the keyboard focus is in the box (on it or on its edit field).
bool HasFocus(const QComboBox* box);

// Opens the box's list with a click on its arrow and clicks the entry with
// exactly this text; false when the list did not open or holds no such entry.
bool ChooseFromList(QComboBox* box, const QString& text);

// Wraps main's handlers so that log gets a line for each that runs, in
// order, under the control's designer name: "KeyDown 13 shift 0",
// "KeyPress 13" (the units box), "Click Combo1" (the units box), "Click
// Combo2" (the brand list), "Click Label4" (the About link), "Click Label5"
// (the Close link), with " lookup" added where that very handler put a new
// result in the result area (each first sees a marker there; one that writes
// nothing gets the old text back). The Close link only logs, so that a stray
// click does not end the form; so does the About link unless aboutLinkOpens,
// so that a stray click does not wait in the modal window.
void RecordMainHandlers(MainForm& main, QStringList& log, bool aboutLinkOpens = false);

// Clicks main's About link and, inside the modal run that the click starts,
// runs whileOpen on the shown About window, then unloads the window if
// whileOpen left it loaded. False when the click showed no modal About
// window; leftOpen tells whether whileOpen left it loaded.
bool WithAboutOpen(MainForm& main, const std::function<void(About&)>& whileOpen, bool* leftOpen = nullptr);

// Runs action from the event loop as soon as the current call blocks in a
// modal loop (or returns), e.g. to act on a window that a click opens modal.
void WhenIdle(std::function<void()> action);

// The client area as drawn, in RGB32.
QImage Render(const toolkit::Form& form);
// A built-in picture, decoded by Qt, in ARGB32.
QImage Picture(const char* resource);

// A picture control as the layout places it: the picture stretched to box.
struct PictureLayer {
    QRect box;
    QImage picture;  // ARGB32, at its own size
};

// What CheckPictureStack found.
struct StackReport {
    int checked = 0;
    int faultCount = 0;
    QStringList faults;  // the first few pixels whose colour the stack cannot give
    // Pixels decided by one source: {layer index bottom-to-top, or -1 for the
    // background; how many transparent layers lay over it there}.
    std::map<std::pair<int, int>, int> seen;
};

// Holds every pixel of the layers' boxes in render against the stack: the
// background below, the layers drawn bottom to top, each stretched to its box.
// Where the source pixels under a screen pixel (with a one-pixel margin) are
// all opaque, the screen pixel must lie within their colours; where all are
// transparent, what lies below must show; at mixed edges, the colour must lie
// between the picture's opaque colours and what lies below (no halo). Holds
// for any scaling filter that stays within a pixel's footprint.
StackReport CheckPictureStack(const QImage& render, const QImage& background,
                              const std::vector<PictureLayer>& bottomToTop);

// How a label draws, read from three renders of its form: as it is, with its
// caption emptied, and with the label hidden.
struct LabelDrawing {
    QRect box;
    QRect frame;                  // what it draws without text; empty for a transparent label without a border
    int frameSides = 0;           // sides of the box whose outermost line holds some of it
    bool frameInsideRing = true;  // all of it within two pixels of the box's edge
    QRect ink;                    // what its caption adds
    QRgb inkColour = 0;           // the caption's pixel farthest from what lies below it: the pen in the strokes' cores
};
LabelDrawing ReadLabel(const toolkit::Form& form, toolkit::Label& label);

// The process's resident set and its peak, in KiB, from /proc/self/status.
long ResidentKiB();
long PeakResidentKiB();

}  // namespace tessivar::testing
