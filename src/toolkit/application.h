#pragma once

#include <functional>
#include <memory>
#include <string>

class QApplication;

namespace tessivar::toolkit {

class Form;

// The program: owns the QApplication and runs the event loop.
class Application {
public:
    // Creates the QApplication (application name "Tessivar").
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the start-up form (loading it first, so its Load runs before it
    // appears) and runs the event loop until no form is loaded; returns 0.
    int Run(Form& startup);

    // How a fatal run-time error is shown before the program ends with a
    // non-zero status. The default is a message box titled "Tessivar" saying
    // "Run-time error" and the reason. Tests replace it so a headless run
    // never waits on a box; an empty function restores the default.
    static void SetErrorReport(std::function<void(const std::string& message)> report);

private:
    std::unique_ptr<QApplication> app_;
};

}  // namespace tessivar::toolkit
