#include "main_form.h"
#include "toolkit/application.h"
#include "version.h"

#include <QApplication>

int main(int argc, char** argv) {
    tessivar::toolkit::Application app(argc, argv);
    QCoreApplication::setApplicationName(tessivar::assets::applicationName);
    QCoreApplication::setApplicationVersion(tessivar::assets::applicationVersion);
    QCoreApplication::setOrganizationName(tessivar::assets::organisationName);
    QGuiApplication::setDesktopFileName(tessivar::assets::desktopFileName);
    tessivar::MainForm mainForm;
    return app.Run(mainForm);
}
