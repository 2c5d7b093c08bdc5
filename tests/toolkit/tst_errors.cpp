// How the program ends: Run returns 0 once no form is loaded, and a failure
// or any exception out of a handler ends it through the error report with a
// non-zero status, also from inside a modal form. Each case runs this binary
// again as a child process with the case's name.

#include "toolkit/application.h"
#include "toolkit/combo_box.h"
#include "toolkit/errors.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <stdexcept>
#include <string>

using namespace tessivar::toolkit;

namespace {

// Works as both test runner and test subject. Started plainly, it runs one data-driven test whose
// rows each start a child; started with --scenario and a name, it looks the name up, creates an
// Application and the forms, and plays that case to its end. Parent and child share the scenario
// names and the child's standard output, which the parent compares line by line besides checking
// the exit status.
void Say(const std::string& line) {
    // The child's stdout is a pipe, normally buffered in full, so each line is flushed at once,
    // whatever way the process ends.
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

constexpr FormDesign kMain{.caption = "Main", .clientWidth = 3000, .clientHeight = 1500};
constexpr FormDesign kDialog{.caption = "Dialog",
                             .clientWidth = 1500,
                             .clientHeight = 750,
                             .startUpPosition = StartUpPosition::CenterOwner,
                             .showInTaskbar = false};

// Runs body once the form's window is up, from the event loop.
void Later(Form& form, std::function<void()> body) {
    // The window is the timer's context object: the form must already be loaded, and body is
    // dropped if the window is destroyed first.
    QTimer::singleShot(0, form.window(), std::move(body));
}

// The forms of a case: a main form with a list-only box, and a dialog.
struct Forms {
    Form main{kMain};
    // Gets no entries, which makes ListIndex 5 invalid in failed-operation.
    ComboBox box{main, {.name = "box", .box = {0, 0, 1500, 345}, .style = ComboStyle::ListOnly}};
    Form dialog{kDialog};
};

// Handlers hold references to the forms on this frame, so the forms must outlast Run. The last
// line is printed only if Run returns; its absence shows that a failing case ended the process
// first.
int RunMain(Application& app, const std::function<void(Forms&)>& onLoad) {
    Forms forms;
    forms.main.Load = [&] { onLoad(forms); };
    const int status = app.Run(forms.main);
    Say("Run returned " + std::to_string(status));
    return status;
}

using Scenario = std::function<int(Application&)>;

const std::map<std::string, Scenario>& Scenarios() {
    static const std::map<std::string, Scenario> scenarios{
        {"unload-last",
         [](Application& app) { return RunMain(app, [](Forms& f) { Later(f.main, [&f] { f.main.Unload(); }); }); }},
        {"close-from-title-bar",
         [](Application& app) {
             return RunMain(app, [](Forms& f) { Later(f.main, [&f] { f.main.window()->close(); }); });
         }},
        {"unload-from-load", [](Application& app) { return RunMain(app, [](Forms& f) { f.main.Unload(); }); }},
        {"modal-then-last",
         [](Application& app) {
             return RunMain(app, [](Forms& f) {
                 // Load runs inside Show, before the modal loop, so the unload queued here fires
                 // within that loop and ends it.
                 f.dialog.Load = [&f] { Later(f.dialog, [&f] { f.dialog.Unload(); }); };
                 Later(f.main, [&f] {
                     f.dialog.Show(Form::kModal);
                     Say("modal Show returned");
                     // The dialog is already unloaded, so main is the last loaded form and Run can
                     // return 0.
                     f.main.Unload();
                 });
             });
         }},
        {"failed-operation", [](Application& app) { return RunMain(app, [](Forms& f) { f.box.SetListIndex(5); }); }},
        {"exception-in-load",
         [](Application& app) { return RunMain(app, [](Forms&) { throw std::out_of_range("cell 16 of group 3"); }); }},
        {"exception-inside-modal",
         [](Application& app) {
             return RunMain(app, [](Forms& f) {
                 // Thrown two event loops deep: inside the modal Show, which itself runs inside
                 // Run.
                 f.dialog.Click = [] { throw std::runtime_error("inside the modal form"); };
                 f.dialog.Load = [&f] {
                     Later(f.dialog, [&f] { QTest::mouseClick(f.dialog.window()->windowHandle(), Qt::LeftButton); });
                 };
                 Later(f.main, [&f] {
                     f.dialog.Show(Form::kModal);
                     // Not in the expected output: the report must end the process before Show
                     // gets back here.
                     Say("modal Show returned");
                 });
             });
         }},
        {"out-of-memory", [](Application& app) { return RunMain(app, [](Forms&) { throw std::bad_alloc(); }); }},
        {"default-report",
         [](Application& app) {
             // The real message box: read it and press its button from a timer.
             QTimer::singleShot(50, qApp, [] {
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 if (box == nullptr) return Say("no message box");
                 Say("title: " + box->windowTitle().toStdString());
                 // The parent splits the output at line breaks, so they become bars here; a blank
                 // line in the text shows as two bars.
                 Say("text: " + box->text().replace('\n', '|').toStdString());
                 Say(box->textFormat() == Qt::PlainText ? "plain text" : "rich text");
                 box->accept();
             });
             return RunMain(app, [](Forms&) { throw RuntimeError("<b>Invalid</b> property value"); });
         }},
    };
    return scenarios;
}

}  // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void shouldEndAsEachCaseRequires_data();
    void shouldEndAsEachCaseRequires();
};

void ProgramEndTest::shouldEndAsEachCaseRequires_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QStringList>("output");

    QTest::newRow("last form unloaded") << "unload-last" << true << QStringList{"Run returned 0"};
    QTest::newRow("closed from the title bar") << "close-from-title-bar" << true << QStringList{"Run returned 0"};
    QTest::newRow("unloaded by its own Load") << "unload-from-load" << true << QStringList{"Run returned 0"};
    QTest::newRow("modal form, then the last form unloaded")
        << "modal-then-last" << true << QStringList{"modal Show returned", "Run returned 0"};
    QTest::newRow("an operation fails") << "failed-operation" << false
                                        << QStringList{
                                               "report: ListIndex: invalid property value 5 for a list of 0 entries"};
    QTest::newRow("exception out of Load") << "exception-in-load" << false << QStringList{"report: cell 16 of group 3"};
    QTest::newRow("exception inside a modal form")
        << "exception-inside-modal" << false << QStringList{"report: inside the modal form"};
    // This wording is the report's own for bad_alloc; the rows above expect the exception's
    // message itself.
    QTest::newRow("memory runs out") << "out-of-memory" << false << QStringList{"report: Out of memory"};
    QTest::newRow("default report") << "default-report" << false
                                    << QStringList{"title: Tessivar",
                                                   "text: Run-time error||<b>Invalid</b> property value", "plain text"};
}

void ProgramEndTest::shouldEndAsEachCaseRequires() {
    QFETCH(QString, scenario);
    QFETCH(bool, succeeds);
    QFETCH(QStringList, output);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), scenario});
    // A child stuck in an event loop fails the row here after 20 seconds.
    QVERIFY(child.waitForFinished(20000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    // Tells a crash from an ordinary non-zero exit, since the exit code is valid only after a
    // normal one.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(succeeds == (child.exitCode() == 0), qPrintable(QString::number(child.exitCode()) + "\n" + out));
    // Skipping empty parts drops the empty string after the final line break.
    QCOMPARE(out.split('\n', Qt::SkipEmptyParts), output);
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--scenario") == 0) {
        const auto scenario = Scenarios().find(argv[2]);
        // An unknown name prints nothing, so its row fails on the output even where a non-zero
        // status is expected.
        if (scenario == Scenarios().end()) return 2;
        Application app({.name = "Tessivar"});
        // The default report opens a message box that waits for a button; the other cases print
        // the message instead.
        if (scenario->first != "default-report") {
            Application::SetErrorReport([](const std::string& message) { Say("report: " + message); });
        }
        return scenario->second(app);
    }
    QApplication app(argc, argv);
    ProgramEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errors.moc"
