#include "first_paint_probe.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace tessivar::bench {
namespace {

double MonotonicMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The process's start in milliseconds of CLOCK_BOOTTIME, at the kernel's tick resolution.
double KernelStartMs() {
    QFile stat("/proc/self/stat");
    if (!stat.open(QIODevice::ReadOnly)) return MonotonicMs(CLOCK_BOOTTIME);
    const QByteArray line = stat.readAll();
    // Field 22, counted after the command name, which may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(19).toDouble();
    return ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Hands an object's filter a paint, then runs a call after the event's handling.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void()> then) : QObject(widget), then_(std::move(then)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            auto then = std::move(then_);
            then_ = nullptr;
            QTimer::singleShot(0, qApp, std::move(then));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

double MillisecondsSinceStart() {
    if (const char* t0 = std::getenv("TESSIVAR_BENCH_T0_NS")) {
        return MonotonicMs(CLOCK_MONOTONIC) - std::strtod(t0, nullptr) / 1e6;
    }
    return MonotonicMs(CLOCK_BOOTTIME) - KernelStartMs();
}

long PeakResidentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

FirstPaintProbe::FirstPaintProbe(std::function<void(QWidget*)> done) : QObject(qApp), done_(std::move(done)) {
    qApp->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (seen_ || event->type() != QEvent::Paint) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isVisible()) return false;
    // A paint of the window or of any of its children starts the window's
    // first repaint; the whole window is drawn and flushed before the posted
    // call runs.
    QWidget* window = widget->window();
    seen_ = true;
    QTimer::singleShot(0, this, [this, window] {
        std::printf("first_paint_ms=%.2f peak_rss_kib=%ld\n", MillisecondsSinceStart(), PeakResidentKiB());
        std::fflush(stdout);
        qApp->removeEventFilter(this);
        if (done_) done_(window);
    });
    return false;
}

void AfterNextPaint(QWidget* widget, std::function<void()> then) { new PaintWatch(widget, std::move(then)); }

}  // namespace tessivar::bench
