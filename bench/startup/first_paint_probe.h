#pragma once

// Start-up timing for the bench programs: the time from the process's start
// to the end of the first complete paint of its main window, and the peak
// resident memory at that moment.

#include <QObject>

#include <functional>

class QWidget;

namespace tessivar::bench {

// Milliseconds since the process started: from the CLOCK_MONOTONIC stamp in
// nanoseconds that the driver puts in TESSIVAR_BENCH_T0_NS just before it
// starts the program, else from the kernel's start time of the process.
double MillisecondsSinceStart();

// Peak resident set (VmHWM) in KiB.
long PeakResidentKiB();

// Watches for the first paint of a top-level window and, once the event that
// painted it has been fully handled (children drawn, backing store flushed),
// prints "first_paint_ms=... peak_rss_kib=..." and calls done(window).
class FirstPaintProbe : public QObject {
public:
    // Installs itself on the application; qApp must exist.
    explicit FirstPaintProbe(std::function<void(QWidget* window)> done);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWidget*)> done_;
    bool seen_ = false;
};

// Calls then() once the next paint of widget has been fully handled.
void AfterNextPaint(QWidget* widget, std::function<void()> then);

}  // namespace tessivar::bench
