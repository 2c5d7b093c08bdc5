#pragma once

// What every GUI suite shares: picture files made on the spot, input through
// the window system, and readings of what a window draws. The window suites'
// helpers (window_test.h) build on these.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <string>
#include <string_view>

class QWidget;

namespace tessivar::toolkit::testing {

// Files written into a temporary folder; each path stays valid (and its view
// usable in a design) for the life of the object.
class Files {
public:
    // A PNG of image; colours of fully transparent pixels are kept as given.
    std::string_view Png(const QString& name, const QImage& image);
    // A one-image cursor file with image (32 x 32) and the given hot spot.
    std::string_view Cursor(const QString& name, const QImage& image, int hotX, int hotY);
    // A file holding bytes, for resources that do not decode.
    std::string_view Raw(const QString& name, const QByteArray& bytes);

private:
    std::string_view Keep(const QString& path);
    QTemporaryDir dir_;
    std::deque<std::string> paths_;
};

// An image of one colour.
QImage Filled(int width, int height, QColor colour);

// Shows the form's window and waits until it is exposed; false on time-out.
bool WaitExposed(QWidget* window);

// A click (press and release) at pos of the window, delivered as the user's
// click is: to the widget under the pointer, subject to modality.
void ClickAt(QWidget* window, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void DoubleClickAt(QWidget* window, QPoint pos);

// What the window shows, one device pixel per pixel.
QImage Grab(QWidget* window);

// How far apart two colours are: the largest difference of one channel.
int ColourDistance(QRgb a, QRgb b);

// The smallest rectangle within area holding pixels that differ from
// background by more than tolerance in any channel; null when none.
QRect InkBounds(const QImage& image, const QRect& area, QColor background, int tolerance = 40);
// The smallest rectangle within area holding pixels where with and without
// differ at all: what the one change between two grabs drew; null when none.
QRect InkBounds(const QImage& with, const QImage& without, const QRect& area);

}  // namespace tessivar::toolkit::testing
