#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QApplication;

namespace tessivar::toolkit {

class Form;

// Who the program is: its name titles the error report; the rest is for the
// desktop. Empty views leave Qt's defaults.
struct ProgramIdentity {
    std::string_view name = {};
    std::string_view version = {};
    std::string_view organisation = {};
    std::string_view desktopFileName = {};
};

// The program: owns the QApplication and runs the event loop.
class Application {
public:
    // Creates the QApplication and gives it the program's identity. Qt sees
    // no command line but the program's name: its own options (-style,
    // -stylesheet, -reverse, -qwindowtitle...) must not change the windows.
    // Ends the process with status 1 and one line on stderr when the display
    // cannot be opened.
    explicit Application(ProgramIdentity identity = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the start-up form (loading it first, so its Load runs before it
    // appears) and runs the event loop until no form is loaded; returns 0.
    int Run(Form& startup);

    // How a fatal run-time error is shown before the program ends with a
    // non-zero status. The default is a message box titled with the program's name saying
    // "Run-time error" and the reason. Tests replace it so a headless run
    // never waits on a box; an empty function restores the default.
    static void SetErrorReport(std::function<void(const std::string& message)> report);

private:
    // QApplication keeps argc and argv for its whole life.
    std::string programName_;
    int argc_ = 1;
    char* argv_[2] = {};
    std::unique_ptr<QApplication> app_;
};

}  // namespace tessivar::toolkit
