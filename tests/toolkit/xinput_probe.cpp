// A form driven by real X input (xinput_test.sh): it writes every event the
// toolkit raises to standard output, one line each.

#include "toolkit/application.h"
#include "toolkit/combo_box.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QComboBox>

#include <cstdio>
#include <string>

using namespace tessivar::toolkit;

namespace {

// The box's widget as the QComboBox it is.
QComboBox* Combo(const ComboBox& box) {
    return qobject_cast<QComboBox*>(box.widget());
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Output to a pipe is held back in a buffer, so each line is flushed for a reader to see it
    // while the probe still runs.
    std::fflush(stdout);
}

std::string Codes(std::int16_t a) {
    return std::to_string(a);
}

// Holds both forms and turns their events into lines of output. `main` is declared before the
// boxes because they are built on it, and members are built in order and destroyed in reverse. The
// handlers capture `this`, so the object must stay where it is.
struct Probe {
    Form main{{.caption = "Probe", .clientWidth = 5790, .clientHeight = 1500, .font = {"Times New Roman", 9.75, 400}}};
    // Registered before units, though after it in the tab order.
    ComboBox brands{main,
                    {.name = "brands", .box = {1800, 600, 2175, 345}, .tabIndex = 1, .style = ComboStyle::ListOnly}};
    ComboBox units{main, {.name = "units", .box = {4080, 600, 1575, 345}, .tabIndex = 0}};
    Form dialog{{.caption = "Dialog",
                 .border = BorderStyle::FixedDialog,
                 .minButton = false,
                 .clientWidth = 3000,
                 .clientHeight = 1500,
                 .startUpPosition = StartUpPosition::CenterOwner,
                 .showInTaskbar = false,
                 .keyPreview = true}};

    Probe() {
        main.Load = [this] {
            units.AddItem("6610");
            units.AddItem("X3");
            brands.AddItem("NOKIA");
            brands.AddItem("LG");
        };
        Watch(units, "units");
        Watch(brands, "brands");
        dialog.Load = [] { Say("dialog Load"); };
        dialog.KeyPress = [this](std::int16_t& code) {
            Say("dialog KeyPress " + Codes(code));
            // Any character typed closes the dialog, which lets the modal `Show` in `Watch`
            // return.
            dialog.Unload();
        };
    }

    void Watch(ComboBox& box, const std::string& name) {
        // The name is captured by copy, as the string passed to `Watch` is gone once it returns;
        // the box is captured by reference and lives as long as the probe.
        box.Click = [&box, name] { Say(name + " Click " + box.Text()); };
        box.KeyPress = [name](std::int16_t& code) { Say(name + " KeyPress " + Codes(code)); };
        box.KeyDown = [this, name](std::int16_t& code, std::int16_t shift) {
            Say(name + " KeyDown " + Codes(code) + " " + Codes(shift));
            if (code == 113) {  // F2
                // A modal `Show` returns only after the dialog has closed. F2 and then Esc in
                // units thus writes "units KeyDown 113 0", "dialog Load", "dialog KeyPress 27" and
                // "Show returned", in that order.
                dialog.Show(Form::kModal);
                Say("Show returned");
            } else if (code == 123) {  // F12
                main.Unload();
            }
        };
    }

    void FocusChanged(QWidget*, QWidget* now) {
        // `now` is null when the focus leaves the application; widgets without a name are skipped
        // too.
        if (now == nullptr || now->objectName().isEmpty()) return;
        Say("focus " + now->objectName().toStdString() + ", units '" + units.Text() + "' index " +
            std::to_string(Combo(units)->currentIndex()) + " of " + std::to_string(Combo(units)->count()));
    }
};

}  // namespace

int main() {
    Application app;
    // Created after `app`, since widgets need a running `QApplication`, and so destroyed before
    // it.
    Probe probe;
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [&probe](QWidget* old, QWidget* now) { probe.FocusChanged(old, now); });
    const int status = app.Run(probe.main);
    Say("Run returned " + std::to_string(status));
    return status;
}
