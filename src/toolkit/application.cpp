#include "toolkit/application.h"

#include "toolkit/detail/classic_palette.h"
#include "toolkit/detail/conversions.h"
#include "toolkit/detail/display_check.h"
#include "toolkit/detail/error_path.h"
#include "toolkit/detail/form_registry.h"
#include "toolkit/detail/window_system.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QEventLoop>

#include <cerrno>

namespace tessivar::toolkit {

Application::Application(ProgramIdentity identity)
    : programName_(program_invocation_name), argv_{programName_.data(), nullptr} {
    app_ = detail::OpenApplication(argc_, argv_);
    detail::UseClassicPalette();
    if (!identity.name.empty()) QCoreApplication::setApplicationName(detail::ToQString(identity.name));
    if (!identity.version.empty()) QCoreApplication::setApplicationVersion(detail::ToQString(identity.version));
    if (!identity.organisation.empty()) QCoreApplication::setOrganizationName(detail::ToQString(identity.organisation));
    if (!identity.desktopFileName.empty())
        QGuiApplication::setDesktopFileName(detail::ToQString(identity.desktopFileName));
    // The program ends when no form is loaded, not when no window is visible.
    QApplication::setQuitOnLastWindowClosed(false);
    // A window another client destroys unloads its form, as a close would.
    detail::WatchWindowDestruction();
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
