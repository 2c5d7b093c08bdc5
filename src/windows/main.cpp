#include "main_form.h"
#include "toolkit/application.h"
#include "version.h"

int main() {
    namespace assets = tessivar::assets;
    tessivar::toolkit::Application app({.name = assets::applicationName,
                                        .version = assets::applicationVersion,
                                        .organisation = assets::organisationName,
                                        .desktopFileName = assets::desktopFileName});
    tessivar::MainForm mainForm;
    return app.Run(mainForm);
}
