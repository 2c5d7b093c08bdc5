// Preloaded into a program under test (LD_PRELOAD), so that the real
// executable runs unchanged: from inside QApplication's constructor it
// watches for the first paint of the main window, then prints the time since
// the process started, the processor time it used and the peak resident
// memory, and closes the window a
// moment later, printing the peak memory once more.
// With TESSIVAR_BENCH_LOOKUPS set it first times Enter in the units box to
// the result painted. Only this probe reads these variables.

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double ClockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// From the CLOCK_MONOTONIC stamp in nanoseconds that the driver takes just
// before it starts the program; without one, from the kernel's start time of
// the process, at its tick resolution.
double MillisecondsSinceStart() {
    if (const char* t0 = std::getenv("TESSIVAR_BENCH_T0_NS"))
        return ClockMs(CLOCK_MONOTONIC) - std::strtod(t0, nullptr) / 1e6;
    QFile stat("/proc/self/stat");
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // Field 22, counted after the command name, which may hold blanks.
    const double ticks = line.mid(line.lastIndexOf(')') + 2).split(' ').value(19).toDouble();
    return ClockMs(CLOCK_BOOTTIME) - ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long PeakResidentKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Runs then() once the next paint of widget has been handled to its end.
class AfterPaint : public QObject {
public:
    AfterPaint(QWidget* widget, std::function<void()> then) : QObject(widget), then_(std::move(then)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            QTimer::singleShot(0, qApp, std::move(then_));
            then_ = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

using Clock = std::chrono::steady_clock;

constexpr int kSettleMs = 50;

// Types a unit, presses Enter and waits for the result area's repaint; the
// units alternate between a group and one that is not found, so that every
// Enter changes what the result area shows.
void TimeEnterToPaint(QWidget* window, int left, std::vector<double> samples = {}) {
    auto* units = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
    auto* result = window->findChild<QWidget*>(QStringLiteral("text1"));
    if (!units || !result) {
        std::fprintf(stderr, "no units box or result area\n");
        window->close();
        return;
    }
    if (left == 0) {
        std::sort(samples.begin(), samples.end());
        std::printf("enter_to_paint_ms=%.3f\n", samples[samples.size() / 2]);
        std::fflush(stdout);
        window->close();
        return;
    }
    units->lineEdit()->setText((left & 1) ? QStringLiteral("6610") : QStringLiteral("x3"));
    QCoreApplication::processEvents();
    new AfterPaint(result, [window, left, samples, start = Clock::now()]() mutable {
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        TimeEnterToPaint(window, left - 1, std::move(samples));
    });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(units, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(units, &release);
}

// The first paint of any widget starts its window's first repaint; the call
// posted from it runs once the whole window is drawn and flushed.
class FirstPaint : public QObject {
public:
    FirstPaint() : QObject(qApp) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isVisible()) return false;
        qApp->removeEventFilter(this);
        QWidget* window = widget->window();
        QTimer::singleShot(0, this, [window] {
            std::printf("first_paint_ms=%.2f cpu_ms=%.2f peak_rss_kib=%ld\n", MillisecondsSinceStart(),
                        ClockMs(CLOCK_PROCESS_CPUTIME_ID), PeakResidentKiB());
            std::fflush(stdout);
            if (qEnvironmentVariableIsSet("TESSIVAR_BENCH_LOOKUPS")) {
                TimeEnterToPaint(window, 50);
                return;
            }
            // Work put off until after the first paint still counts for
            // memory: the window stays a moment before it closes.
            QTimer::singleShot(kSettleMs, window, [window] {
                std::printf("settled_peak_rss_kib=%ld\n", PeakResidentKiB());
                std::fflush(stdout);
                window->close();  // as the title bar's close would
            });
        });
        return false;
    }
};

void StartProbe() {
    new FirstPaint;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
