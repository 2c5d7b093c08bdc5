#include "main_form.h"
#include "toolkit/application.h"
#include "version.h"

int main() {
    namespace assets = tessivar::assets;
    tessivar::toolkit::Application app({.name = assets::kApplicationName,
                                        .version = assets::kApplicationVersion,
                                        .organisation = assets::kOrganisationName,
                                        .desktopFileName = assets::kDesktopFileName});
    // After the Application, so that the windows (the About window with the
    // main one that holds it) are gone before the toolkit they live in.
    tessivar::MainForm mainForm;
    return app.Run(mainForm);
}
