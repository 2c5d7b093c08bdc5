#include "main_form.h"
#include "toolkit/application.h"
#include "version.h"

int main(int argc, char** argv) {
    namespace assets = tessivar::assets;
    tessivar::toolkit::Application app(argc, argv,
                                       {.name = assets::applicationName,
                                        .version = assets::applicationVersion,
                                        .organisation = assets::organisationName,
                                        .desktopFileName = assets::desktopFileName});
    // After the Application, so that the windows (the About window with the
    // main one that holds it) are gone before the toolkit they live in.
    tessivar::MainForm mainForm;
    return app.Run(mainForm);
}
