// The real program's start, as main.cpp runs it, with the bench's probe
// watching for the first paint; then the time from Enter in the units box to
// the result painted, and the lookup alone.

#include "catalogue/catalogue.h"
#include "first_paint_probe.h"
#include "lookup/lookup.h"
#include "toolkit/application.h"
#include "version.h"
#include "windows/main_form.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Nanoseconds per lookup of one typed unit, the core alone.
double LookupNanoseconds() {
    tessivar::Catalogue catalogue;
    catalogue.Fill();
    constexpr int kCalls = 200000;
    std::size_t sink = 0;
    const auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i) sink += tessivar::ComposeLookupResult(catalogue, "NOKIA", (i & 1) ? "6610" : "x3").size();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kCalls;
    return sink == 0 ? -1 : ns;
}

// Types a unit, presses Enter, and waits for the result area's repaint; the
// units alternate between a group and the not-found text, so every Enter
// changes what the result area shows.
class EnterToPaint {
public:
    EnterToPaint(tessivar::MainForm& form, int rounds) : form_(form), left_(rounds) {}

    void Next() {
        if (left_-- == 0) {
            std::printf("enter_to_paint_ms=%.3f lookup_ns=%.1f\n", Median(samples_), LookupNanoseconds());
            std::fflush(stdout);
            form_.Unload();
            return;
        }
        QComboBox* box = form_.Combo1.widget();
        box->lineEdit()->setText((left_ & 1) ? QStringLiteral("6610") : QStringLiteral("x3"));
        QCoreApplication::processEvents();
        tessivar::bench::AfterNextPaint(form_.text1.widget(), [this, start = Clock::now()] {
            samples_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            Next();
        });
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(box, &release);
    }

private:
    tessivar::MainForm& form_;
    int left_;
    std::vector<double> samples_;
};

}  // namespace

int main(int argc, char** argv) {
    // As main.cpp does.
    tessivar::toolkit::Application app(argc, argv);
    QCoreApplication::setApplicationName(tessivar::assets::applicationName);
    QCoreApplication::setApplicationVersion(tessivar::assets::applicationVersion);
    QCoreApplication::setOrganizationName(tessivar::assets::organisationName);
    QGuiApplication::setDesktopFileName(tessivar::assets::desktopFileName);
    tessivar::MainForm mainForm;

    const bool lookups = qEnvironmentVariableIsSet("TESSIVAR_BENCH_LOOKUPS");
    EnterToPaint enter(mainForm, 50);
    tessivar::bench::FirstPaintProbe probe([&](QWidget*) {
        if (lookups) enter.Next();
        else mainForm.Unload();
    });
    return app.Run(mainForm);
}
