#include "main_form.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    tessivar::toolkit::Application app(argc, argv);
    tessivar::MainForm mainForm;
    return app.Run(mainForm);
}
