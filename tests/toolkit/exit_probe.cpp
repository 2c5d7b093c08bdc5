// Ends the process with std::exit(3) while a form held in static storage has
// its own second form shown modal, the way a window holds its About window.
// The exit handlers destroy the static forms and their controls with every
// form still loaded; nothing they touch may be gone by then.
//   exit_probe CASE    CASE: from-load | from-queued-call | from-nested-modal

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using namespace tessivar::toolkit;

namespace {

constexpr FormDesign kOwner{.caption = "Owner", .clientWidth = 3000, .clientHeight = 1500};
constexpr FormDesign kOwned{.caption = "Owned",
                            .clientWidth = 1500,
                            .clientHeight = 750,
                            .startUpPosition = StartUpPosition::CenterOwner,
                            .showInTaskbar = false};

// A form with a control, as every window has.
class LabelledForm : public Form {
public:
    explicit LabelledForm(const FormDesign& design) : Form(design) {}
    Label caption{*this, {.name = "caption", .box = {150, 150, 1200, 300}, .caption = "Caption"}};
};

// The owner form holds the forms it shows modal; made on first use, kept after.
class OwnerForm : public LabelledForm {
public:
    OwnerForm() : LabelledForm(kOwner) {}
    std::unique_ptr<LabelledForm> owned;
    std::unique_ptr<LabelledForm> nested;
};

OwnerForm owner;

void ExitLater(Form& form) {
    QTimer::singleShot(0, form.window(), [] { std::exit(3); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const char* scenario = argv[1];
    Application app({.name = "Exit probe"});
    // A failure ends the probe with status 1 and says why, never with a box that waits.
    Application::SetErrorReport(
        [](const std::string& message) { std::fprintf(stderr, "report: %s\n", message.c_str()); });
    owner.Load = [scenario] {
        QTimer::singleShot(0, owner.window(), [scenario] {
            owner.owned = std::make_unique<LabelledForm>(kOwned);
            if (std::strcmp(scenario, "from-load") == 0) {
                owner.owned->Load = [] { std::exit(3); };
            } else if (std::strcmp(scenario, "from-queued-call") == 0) {
                owner.owned->Load = [] { ExitLater(*owner.owned); };
            } else {
                owner.nested = std::make_unique<LabelledForm>(kOwned);
                owner.nested->Load = [] { ExitLater(*owner.nested); };
                owner.owned->Load = [] {
                    QTimer::singleShot(0, owner.owned->window(), [] { owner.nested->Show(Form::kModal); });
                };
            }
            owner.owned->Show(Form::kModal);
        });
    };
    app.Run(owner);
    return 0;  // only when the exit never came
}
