/*
 * Holds back Qt's messages while the QApplication is constructed, so that a failed X connection
 * can be told in one line. OpenApplication installs Hold, which queues messages in held; once
 * construction succeeds, the previous handler returns and Replay passes the queue on in order of
 * arrival. A fatal message never gets that far: Hold deals with it on the spot.
 */
#include "toolkit/detail/display_check.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tessivar::toolkit::detail {
namespace {

// Owns its strings, because a QMessageLogContext holds bare pointers that need not outlive the
// handler call.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    std::string file;
    std::string function;
    int line;
    QString text;
};

std::vector<HeldMessage> held;
bool xcbFailed = false;
QtMessageHandler previousHandler = nullptr;

void Replay(QtMessageHandler handler);

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::string category = context.category ? context.category : "";
    // Any severity counts: a mere warning in this category makes a later fatal message of any
    // category read as a display failure.
    if (category == "qt.qpa.xcb") xcbFailed = true;
    if (type == QtFatalMsg && xcbFailed) {
        // The X platform plugin could not connect: Qt's next step is abort().
        const QByteArray display = qgetenv("DISPLAY");
        const std::string line = display.isEmpty() ? "Cannot open the X display: DISPLAY is not set\n"
                                                   : "Cannot open the X display \"" + display.toStdString() + "\"\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.push_back({type, category, context.file ? context.file : "", context.function ? context.function : "",
                    context.line, text});
    if (type == QtFatalMsg) {
        // Another failure (say, no such platform plugin): Qt's own words, in order.
        qInstallMessageHandler(previousHandler);
        // The fatal message was queued just above, so it comes out last; when the handler returns,
        // Qt aborts.
        Replay(previousHandler);
    }
}

void Replay(QtMessageHandler handler) {
    for (const auto& message : held) {
        // Hold stored null pointers as empty strings; they become null again here.
        const QMessageLogContext context(message.file.empty() ? nullptr : message.file.c_str(), message.line,
                                         message.function.empty() ? nullptr : message.function.c_str(),
                                         message.category.empty() ? nullptr : message.category.c_str());
        handler(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
    previousHandler = qInstallMessageHandler(Hold);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    Replay(previousHandler);
    return app;
}

}  // namespace tessivar::toolkit::detail
