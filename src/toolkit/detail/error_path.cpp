/*
 * Reports a fatal error and ends the process with status 1. Fail calls the function stored by
 * SetErrorReport, or DefaultReport when that is empty, which writes to stderr and adds a message
 * box if it can.
 */
#include "toolkit/detail/error_path.h"

#include "toolkit/detail/conversions.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace tessivar::toolkit::detail {
namespace {

std::function<void(const std::string&)>& Report() {
    static std::function<void(const std::string&)> report;
    return report;
}

void DefaultReport(const std::string& reason) {
    std::fprintf(stderr, "Run-time error: %s\n", reason.c_str());
    // Widgets need a QApplication; before one exists, or under a plain QCoreApplication, stderr is
    // the whole report.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    QStringLiteral("Run-time error\n\n") + ToQString(reason), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

[[noreturn]] void Fail(const std::string& reason) noexcept {
    // A report may run an event loop in which another handler fails; that nested call skips
    // reporting and exits at once.
    static bool failing = false;
    if (!failing) {
        failing = true;
        try {
            if (auto& report = Report()) {
                report(reason);
            } else {
                DefaultReport(reason);
            }
        } catch (...) {
            // Nothing is left to tell it with; the exit status still says so.
        }
    }
    std::fflush(nullptr);
    std::_Exit(1);
}

void SetErrorReport(std::function<void(const std::string& message)> report) {
    Report() = std::move(report);
}

}  // namespace tessivar::toolkit::detail
