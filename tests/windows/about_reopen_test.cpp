// A thousand openings of the About window: in the sanitizer build,
// LeakSanitizer reports what any of them left behind; in every build, the
// process must not grow with them.

#include "support/window_test.h"
#include "windows/about.h"
#include "windows/main_form.h"

#include <QCoreApplication>
#include <QTest>

using namespace tessivar;
using namespace tessivar::testing;

class AboutReopenTest : public QObject {
    Q_OBJECT

private slots:
    void thousandOpeningsLeaveTheProcessAsTheFirstDid() {
        MainForm main;
        QVERIFY(ShowAndActivate(main));
        const auto closeByKey = [](About& about) { KeyToWindow(about, Qt::Key_X); };

        bool leftOpen = true;
        QVERIFY(WithAboutOpen(main, closeByKey, &leftOpen));
        QVERIFY(!leftOpen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long afterFirst = ResidentKiB();

        for (int opening = 2; opening <= 1000; ++opening) {
            QVERIFY2(WithAboutOpen(main, closeByKey, &leftOpen), qPrintable(QString::number(opening)));
            QVERIFY2(!leftOpen, qPrintable(QString::number(opening)));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long afterLoop = ResidentKiB();

        qInfo("resident after the first opening: %ld KiB; after 1000 openings: %ld KiB (%+ld KiB)", afterFirst,
              afterLoop, afterLoop - afterFirst);
        QVERIFY(afterFirst > 0);
#ifndef __SANITIZE_ADDRESS__
        // Under the sanitizer the resident set is mostly its own allocator's
        // caches and shadow; there, LeakSanitizer at exit is the check.
        QVERIFY2(afterLoop - afterFirst <= 1024, "the process grew by more than 1 MiB");
#endif
    }
};

TESSIVAR_WINDOW_TEST_MAIN(AboutReopenTest)
#include "about_reopen_test.moc"
