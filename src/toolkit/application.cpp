#include "toolkit/application.h"

#include "toolkit/form.h"
#include "toolkit/runtime.h"

#include <QApplication>
#include <QEventLoop>

namespace tessivar::toolkit {

Application::Application(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
    QApplication::setApplicationName(QStringLiteral("Tessivar"));
    // The program ends when no form is loaded, not when no window is visible.
    QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

int Application::Run(Form& startup) {
    QEventLoop loop;
    detail::SetRunLoop(&loop);
    detail::Guarded([&] { startup.Show(); });
    if (detail::AnyFormLoaded()) loop.exec();
    detail::SetRunLoop(nullptr);
    // Windows unloaded by the last handlers are still waiting for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

void Application::SetErrorReport(std::function<void(const std::string& message)> report) {
    detail::SetErrorReport(std::move(report));
}

}  // namespace tessivar::toolkit
