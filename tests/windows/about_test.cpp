// The About window: its layout, what closes it, and what it leaves of the
// main window.

#include "windows/about.h"
#include "support/window_test.h"
#include "windows/main_form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// What resultArea holds while no lookup has shown a result. The held-key test needs it both ways:
// equal after the leftovers of the closing key, different after a fresh Enter.
const std::string kBanner = "\r\n\r\nTessivar\r\nby\r\nbrenmolt";
// Where the main window's About link lies, in that window's coordinates. Its centre, (64 + 184) /
// 2 and (256 + 272) / 2, is the click at (124, 264).
const QRect kAboutLink(64, 256, 121, 17);

// The seven controls, topmost first.
const QStringList kControls{"Label6", "Label5", "Label4", "Label3", "Label2", "Label1", "Image1"};

}  // namespace

// Drives the About window through a real main window, made anew for each test and data row. A test
// hands WithAboutOpen a callback that inspects the open window or sends it input, and where it
// matters takes back through leftOpen whether that input closed it. What the main window noticed
// is read from log_, which stays empty unless the test installs the recorders. Design checks
// compare widgets and rendered pixels with fixed numbers, so moving a control means changing its
// row, the click points and the shared rectangles together.
class AboutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainForm> main_;
    // The recorders write here, so it must outlive the window they sit on. Members are destroyed
    // in reverse order, this one before main_; the reset in cleanup() is what makes the window go
    // first.
    QStringList log_;  // handlers of the main window that ran

    // Asked of the current main_ at each call, because init() replaces the window and a stored
    // pointer would dangle.
    QComboBox* unitsBox() const { return BoxWidget(main_->unitsBox); }

private slots:
    // Qt Test calls this before each data row too, so no row sees text, focus or an About instance
    // left by another. If the window does not become active, the test body is skipped.
    void init() {
        log_.clear();
        main_ = std::make_unique<MainForm>();
        QVERIFY(ShowAndActivate(*main_));
    }
    // Runs after a failed test as well, so a window left by an early return does not reach the
    // next one.
    void cleanup() { main_.reset(); }

    // Identity is checked by address, reloading by damage: the first opening overwrites a caption,
    // and later openings must show the design's text again. A window merely hidden and shown again
    // would keep the changed text.
    void firstClickMakesTheOneInstanceWhichEachOpeningLoadsAnew() {
        QVERIFY(!main_->AboutWindow());
        About* first = nullptr;
        std::string designCaption;
        QVERIFY(WithAboutOpen(*main_, [&](About& about) {
            first = &about;
            designCaption = about.rightsNotice.Caption();
            about.rightsNotice.SetCaption("changed while open");
        }));
        QVERIFY(!designCaption.empty());
        QVERIFY(main_->AboutWindow());
        QCOMPARE(main_->AboutWindow(), first);
        // Closing takes away the window but not the object. The pointer stays usable while
        // unloaded, which the replacement of Load below depends on.
        QVERIFY(!first->IsLoaded());
        QCOMPARE(first->window(), nullptr);

        // The handler lives with the main window, past this test's locals,
        // so it shares the count.
        auto loads = std::make_shared<int>(0);
        // The capture copies the old handler before the assignment replaces it, so the design is
        // still loaded and the wrapper does not call itself.
        first->Load = [loads, load = first->Load] {
            ++*loads;
            load();
        };
        for (int opening = 2; opening <= 3; ++opening) {
            std::string caption;
            QVERIFY(WithAboutOpen(*main_, [&](About& about) {
                // On failure the macro returns from this callback, not from the test, so the
                // checks after the opening still run.
                QCOMPARE(&about, first);
                caption = about.rightsNotice.Caption();
            }));
            // Counting begins after the first opening: the second gives 1 and the third 2. A Load
            // run twice in one opening, or skipped, breaks the match.
            QCOMPARE(*loads, opening - 1);
            QCOMPARE(main_->AboutWindow(), first);
            QCOMPARE(caption, designCaption);
        }
    }

    // Nothing of the About window outlives the main window that made it, so
    // nothing of it is left to touch the toolkit after the Application ends.
    void aboutWindowGoesWithTheMainWindow() {
        // AboutWindow() is null until the first opening, so one is needed before there is a
        // handler to watch.
        QVERIFY(WithAboutOpen(*main_, [](About&) {}));
        About* about = main_->AboutWindow();
        QVERIFY(about);
        auto alive = std::make_shared<int>(0);
        // Observes without owning. Once the local pointer is reset, the copy captured by the Load
        // handler is what keeps the count alive, so the watch expires exactly when that handler is
        // destroyed.
        const std::weak_ptr<int> watch = alive;
        about->Load = [alive, load = about->Load] { load(); };
        alive.reset();
        QVERIFY(!watch.expired());
        // Done here rather than left to cleanup(), so that the effect can be checked. The later
        // reset finds an empty pointer and does nothing.
        main_.reset();
        QVERIFY2(watch.expired(), "the About window's handlers outlived the main window");
    }

    // Checks the frame and its relation to the owner; the controls have their own test. Equal
    // minimum, maximum and actual sizes are what make the window impossible to resize.
    void windowMatchesItsDesign() {
        QVERIFY(WithAboutOpen(*main_, [this](About& about) {
            QWidget* top = TopLevel(about);
            QCOMPARE(top->windowTitle(), QStringLiteral("About"));
            QCOMPARE(about.window()->size(), QSize(541, 167));
            QCOMPARE(top->minimumSize(), top->size());
            QCOMPARE(top->maximumSize(), top->size());
            const Qt::WindowFlags flags = top->windowFlags();
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY2(top->windowType() == Qt::Dialog || top->windowType() == Qt::Tool,
                     "a window without a task bar button");
            QVERIFY(top->isModal() || top->windowModality() != Qt::NonModal);

            // QRect::center() rounds to whole pixels, so sizes of different parity can differ by
            // one. The sum of both distances is limited: (1, 0) passes, (1, 1) gives 2 and fails.
            const QPoint centre = top->frameGeometry().center();
            const QPoint ownerCentre = TopLevel(*main_)->frameGeometry().center();
            QVERIFY2((centre - ownerCentre).manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2 against %3,%4")
                                                                                   .arg(centre.x())
                                                                                   .arg(centre.y())
                                                                                   .arg(ownerCentre.x())
                                                                                   .arg(ownerCentre.y())));

            // The focus rests on the form: none of its controls takes it.
            for (const QString& name : kControls)
                QCOMPARE(Control(about, qPrintable(name))->focusPolicy(), Qt::NoFocus);
            // Qt may report no focus widget, the form's own widget or its top level; each of these
            // means that no control has taken the keys.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(!focus || focus == about.window() || focus == top);
        }));
    }

    // Each tag is also the object name by which the test finds the control, so a tag cannot be
    // reworded freely. Rank counts from the top of the stack, 1 being in front of the other six.
    void controlMatchesItsDesign_data() {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("fontPixels");  // 0 for the picture
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<QString>("caption");  // a pattern; where the text is ours to choose, what it must hold

        const QString left = "left", centre = "centre";
        QTest::newRow("Label6") << QRect(296, 72, 169, 17) << 1 << 11 << false << centre
                                << "^Special Thanks to : KAVELINO$";
        // The box runs to x = 552, past the window's 541 pixels, so its right end is cut off. Its
        // rows 120 to 144 also share 120 to 128 with Label4, which makes the stacking order
        // matter.
        QTest::newRow("Label5") << QRect(320, 120, 233, 25) << 2 << 13 << false << left << "\\b555[ -]01\\d\\d$";
        QTest::newRow("Label4") << QRect(320, 104, 233, 25) << 3 << 13 << false << left << "@example\\.com$";
        QTest::newRow("Label3") << QRect(288, 88, 201, 17) << 4 << 13 << true << left
                                << "^For comment, mistake, suggestion$";
        // Lies wholly inside the title's box: x 296 to 464 within 216 to 536, y 40 to 56 within 16
        // to 64. Rank 5 before the title's 6 lets it take the clicks there.
        QTest::newRow("Label2") << QRect(296, 40, 169, 17) << 5 << 11 << false << centre << "\\b(19|20)\\d\\d\\b";
        QTest::newRow("Label1") << QRect(216, 16, 321, 49) << 6 << 19 << false << centre << "^Tessivar by brenmolt$";
        QTest::newRow("Image1") << QRect(16, 8, 196, 143) << 7 << 0 << false << ""
                                << "";
    }

    void controlMatchesItsDesign() {
        QFETCH(QRect, box);
        QFETCH(int, rank);
        QFETCH(int, fontPixels);
        QFETCH(bool, bold);
        QFETCH(QString, alignment);
        QFETCH(QString, caption);
        const QString name = QTest::currentDataTag();
        QVERIFY(WithAboutOpen(*main_, [&](About& about) {
            QWidget* w = Control(about, qPrintable(name));
            QVERIFY(w);
            QCOMPARE(w->parentWidget(), about.window());
            QCOMPARE(w->geometry(), box);
            // Qt keeps child widgets in stacking order with the topmost last, so a control with a
            // higher index lies above. For Label4 these are Label6 and Label5: two above, rank 3.
            const QObjectList& siblings = w->parentWidget()->children();
            int above = 0;
            for (const QString& other : kControls)
                if (siblings.indexOf(Control(about, qPrintable(other))) > siblings.indexOf(w)) ++above;
            QCOMPARE(above + 1, rank);
            // With neither a cursor nor a fill of its own, the control shows the form's cursor and
            // lets the white background through.
            QVERIFY(!w->testAttribute(Qt::WA_SetCursor));
            QVERIFY(!w->autoFillBackground());
            // Leaves the callback for the picture's row, which has no font, caption or alignment
            // to check.
            if (fontPixels == 0) return;

            // w->font() is the font asked for, QFontInfo the one the system found for it. Both are
            // checked, so the test needs Liberation Serif installed and standing in for Times New
            // Roman.
            const QFontInfo font(w->font());
            QCOMPARE(w->font().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(font.family(), QStringLiteral("Liberation Serif"));
            QCOMPARE(font.pixelSize(), fontPixels);
            QCOMPARE(font.weight(), int(bold ? QFont::Bold : QFont::Normal));
            QVERIFY(!font.italic() && !w->font().underline() && !w->font().strikeOut());

            toolkit::Label* label = nullptr;
            // The caption belongs to the toolkit's label, not to the Qt widget, so the label is
            // found by the widget it owns up to. A label missing from this list fails the check
            // below.
            for (toolkit::Label* l : {&about.title, &about.rightsNotice, &about.commentLine, &about.emailLine,
                                      &about.telephoneLine, &about.thanksLine})
                if (l->widget() == w) label = l;
            QVERIFY(label);
            const QString text = QString::fromStdString(label->Caption());
            QVERIFY2(QRegularExpression(caption).match(text).hasMatch(), qPrintable(text));

            // Read back from what it draws on the white background.
            const LabelDrawing drawn = ReadLabel(about, *label);
            QVERIFY2(drawn.frame.isEmpty(), "a transparent label without a border draws only its text");
            QVERIFY(!drawn.ink.isEmpty());
            QVERIFY2(ColourDistance(drawn.inkColour, QApplication::palette().color(QPalette::WindowText).rgb()) <= 16,
                     qPrintable(QString::number(drawn.inkColour, 16)));
            // Centred ink may be off by two pixels: the title's box centre is x = 376, so 374 to
            // 378 pass. Left-aligned ink must begin no more than two pixels right of the box's
            // left edge.
            if (alignment == "centre")
                QVERIFY(std::abs(drawn.ink.center().x() - box.center().x()) <= 2);
            else
                QVERIFY(drawn.ink.left() - box.left() <= 2);
            // The text must start in the first line of its box; a caption pushed down by a line or
            // more fails.
            QVERIFY(drawn.ink.top() - box.top() < QFontMetrics(w->font()).lineSpacing());
        }));
    }

    void backgroundIsWhiteAndThePictureFillsItsBox() {
        QVERIFY(WithAboutOpen(*main_, [](About& about) {
            const QImage render = Render(about);
            QCOMPARE(render.size(), QSize(541, 167));
            QRegion covered;
            // Whole boxes are left out, blank parts included, so what remains is purely the form's
            // own background.
            for (const QString& name : kControls) covered += Control(about, qPrintable(name))->geometry();
            int white = 0, other = 0;
            for (int y = 0; y < render.height(); ++y)
                for (int x = 0; x < render.width(); ++x)
                    if (!covered.contains(QPoint(x, y))) (render.pixel(x, y) == qRgb(255, 255, 255) ? white : other)++;
            // Keeps the next check from passing on nothing. Of the 541 * 167 = 90347 pixels, boxes
            // grown over most of the window would leave no other colour to find.
            QVERIFY(white > 20000);
            QCOMPARE(other, 0);

            QImage blank(render.size(), QImage::Format_RGB32);
            blank.fill(Qt::white);
            const QImage picture = Picture(":/tessivar/about.jpg");
            // The ratios differ, 500 / 375 = 1.33 against 196 / 143 = 1.37, so filling the box
            // means stretching each direction by its own factor.
            QCOMPARE(picture.size(), QSize(500, 375));
            const StackReport report = CheckPictureStack(render, blank, {{QRect(16, 8, 196, 143), picture}});
            QVERIFY2(report.faultCount == 0, qPrintable(report.faults.join("; ")));
            // All 28028 pixels of the box must have been compared; without this, a check that
            // looked at fewer could report no faults.
            QCOMPARE(report.checked, 196 * 143);
        }));
    }

    // A row is either a click or a key, told apart by the sign of the click's x. Points are in the
    // form's coordinates and sit close to box edges, so a control moved by a few pixels can change
    // the outcome of a row.
    void closesExactlyOnItsClosingInputs_data() {
        QTest::addColumn<QPoint>("click");  // (-1,-1) when the input is a key
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        const QPoint noClick(-1, -1);
        QTest::newRow("background, top-left margin") << QPoint(4, 4) << 0 << 0 << true;
        QTest::newRow("background, below the picture") << QPoint(100, 160) << 0 << 0 << true;
        QTest::newRow("background, between picture and labels") << QPoint(214, 100) << 0 << 0 << true;
        QTest::newRow("background, right of the labels") << QPoint(520, 80) << 0 << 0 << true;
        QTest::newRow("background, below the telephone line") << QPoint(400, 155) << 0 << 0 << true;
        QTest::newRow("picture") << QPoint(100, 80) << 0 << 0 << true;
        QTest::newRow("picture, top-left pixel") << QPoint(16, 8) << 0 << 0 << true;
        // The last pixel still inside: 16 + 196 - 1 = 211 and 8 + 143 - 1 = 150.
        QTest::newRow("picture, bottom-right pixel") << QPoint(211, 150) << 0 << 0 << true;
        QTest::newRow("title") << QPoint(376, 20) << 0 << 0 << true;
        // Level with the date line but right of its last column, 464, so the title gets the click
        // and the window closes.
        QTest::newRow("title, beside the date line") << QPoint(500, 48) << 0 << 0 << true;
        QTest::newRow("title, below the date line") << QPoint(380, 60) << 0 << 0 << true;
        QTest::newRow("date line, inside the title") << QPoint(380, 48) << 0 << 0 << false;
        // One pixel in from the label's corner, where no text is drawn. A transparent label takes
        // clicks over its whole box, so the title behind does not get this one.
        QTest::newRow("date line, blank end") << QPoint(297, 41) << 0 << 0 << false;
        QTest::newRow("thanks line") << QPoint(380, 80) << 0 << 0 << false;
        QTest::newRow("thanks line, blank end") << QPoint(462, 87) << 0 << 0 << false;
        QTest::newRow("comment line") << QPoint(300, 96) << 0 << 0 << false;
        QTest::newRow("e-mail line") << QPoint(340, 110) << 0 << 0 << false;
        QTest::newRow("e-mail line, blank end") << QPoint(539, 112) << 0 << 0 << false;
        // Row 124 lies in both boxes, and neither line closes the window.
        QTest::newRow("e-mail over telephone") << QPoint(340, 124) << 0 << 0 << false;
        QTest::newRow("telephone line") << QPoint(340, 136) << 0 << 0 << false;
        QTest::newRow("telephone line, blank end") << QPoint(539, 143) << 0 << 0 << false;
        // The keys that close are those that give a character. Enter, Esc and Backspace belong to
        // them with the control characters 13, 27 and 8; arrows, function keys and lone modifiers
        // give none.
        QTest::newRow("letter") << noClick << int(Qt::Key_A) << 0 << true;
        QTest::newRow("capital letter") << noClick << int(Qt::Key_A) << int(Qt::ShiftModifier) << true;
        QTest::newRow("digit") << noClick << int(Qt::Key_7) << 0 << true;
        QTest::newRow("punctuation") << noClick << int(Qt::Key_Comma) << 0 << true;
        QTest::newRow("space") << noClick << int(Qt::Key_Space) << 0 << true;
        QTest::newRow("Enter") << noClick << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Esc") << noClick << int(Qt::Key_Escape) << 0 << true;
        QTest::newRow("Backspace") << noClick << int(Qt::Key_Backspace) << 0 << true;
        QTest::newRow("Left") << noClick << int(Qt::Key_Left) << 0 << false;
        QTest::newRow("Down") << noClick << int(Qt::Key_Down) << 0 << false;
        QTest::newRow("F1") << noClick << int(Qt::Key_F1) << 0 << false;
        QTest::newRow("F5") << noClick << int(Qt::Key_F5) << 0 << false;
        QTest::newRow("Shift alone") << noClick << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl alone") << noClick << int(Qt::Key_Control) << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt alone") << noClick << int(Qt::Key_Alt) << int(Qt::AltModifier) << false;
    }

    // Either way the window is unloaded once WithAboutOpen returns, so leftOpen is what tells
    // closing by the input from closing afterwards.
    void closesExactlyOnItsClosingInputs() {
        QFETCH(QPoint, click);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        bool leftOpen = false;
        QVERIFY(WithAboutOpen(
            *main_,
            [&](About& about) {
                if (click.x() >= 0)
                    ClickAt(about, click);
                else
                    KeyToWindow(about, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                // Gives events still queued time to run, so that the outcome is settled before the
                // callback returns.
                QTest::qWait(10);
            },
            &leftOpen));
        QCOMPARE(!leftOpen, closes);
        QVERIFY(main_->AboutWindow());
        QVERIFY(!main_->AboutWindow()->IsLoaded());
        QVERIFY(main_->IsLoaded());
    }

    void titleBarCloseUnloadsIt() {
        // Starts at the failing value, so a flag that was never written cannot pass as a close.
        bool leftOpen = true;
        QVERIFY(WithAboutOpen(
            *main_,
            [](About& about) {
                TopLevel(about)->close();
                QTest::qWait(10);
            },
            &leftOpen));
        QVERIFY(!leftOpen);
        QVERIFY(main_->IsLoaded());
    }

    // Each key closes the About window and would have an effect in the units box: Enter runs a
    // lookup, a space or letter changes the text.
    void closingKeyReachesNoControlOfTheMainWindow_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("letter") << int(Qt::Key_Q);
    }

    void closingKeyReachesNoControlOfTheMainWindow() {
        QFETCH(int, key);
        // Typed before the recorders go in, so these keys leave nothing in the log. The text is
        // there to show any stray character that arrives later.
        QTest::keyClicks(unitsBox(), "6610");
        RecordMainHandlers(*main_, log_, true);
        bool leftOpen = true;
        QVERIFY(WithAboutOpen(
            *main_,
            [key](About& about) {
                // A press without a release: the key is still down when the window closes, and the
                // rest of it falls to the main window.
                QTest::keyPress(TopLevel(about)->windowHandle(), Qt::Key(key));
                QTest::qWait(10);
            },
            &leftOpen));
        QVERIFY(!leftOpen);
        QCOMPARE(log_, QStringList({"Click Label4"}));
        log_.clear();
        QVERIFY(QTest::qWaitForWindowActive(TopLevel(*main_)));
        QVERIFY(HasFocus(unitsBox()));

        // What the main window then gets of the held key: its autorepeat and
        // its release, which belong to the press that closed the window.
        const QString text =
            QTest::keyToAscii(Qt::Key(key)) ? QString(QChar(QTest::keyToAscii(Qt::Key(key)))) : QString();
        // The last argument marks the event as an autorepeat, as a key held down would send it.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(unitsBox(), &repeat);
        QTest::keyRelease(TopLevel(*main_)->windowHandle(), Qt::Key(key));
        // Under load Qt can miss that a press is a repeat: the repeat's release
        // and press then come as a plain pair, of one key at one time.
        constexpr quint32 kScanCode = 36;
        constexpr quint64 kTime = 1000000;
        // This pair carries no autorepeat mark. What ties it to the held key is the same key, scan
        // code and timestamp in both events, so these must stay equal.
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, kScanCode, 0, 0, text);
        release.setTimestamp(kTime);
        QApplication::sendEvent(unitsBox(), &release);
        QKeyEvent missedRepeat(QEvent::KeyPress, key, Qt::NoModifier, kScanCode, 0, 0, text);
        missedRepeat.setTimestamp(kTime);
        QApplication::sendEvent(unitsBox(), &missedRepeat);
        // Three traces are checked: no handler ran, no result was shown, and no character was
        // added to the text.
        QVERIFY2(log_.isEmpty(), qPrintable(log_.join(" | ")));
        QCOMPARE(main_->resultArea.Caption(), kBanner);
        QCOMPARE(main_->unitsBox.Text(), std::string("6610"));

        // A fresh Enter is the user's again.
        KeyToWindow(*main_, Qt::Key_Return);
        QCOMPARE(log_, QStringList({"KeyDown 13 shift 0 lookup", "KeyPress 13 lookup"}));
        QVERIFY(main_->resultArea.Caption() != kBanner);
    }

    // The inputs aim at places that would act if the window were free. Nothing may be logged, no
    // list may drop down, and the brand must stay as it was.
    void mainWindowTakesNoInputWhileItIsOpen() {
        RecordMainHandlers(*main_, log_, true);
        QVERIFY(WithAboutOpen(*main_, [this](About& about) {
            ClickAt(*main_, QPoint(260, 264));     // Close link
            ClickAt(*main_, kAboutLink.center());  // About link again
            ClickAt(*main_, QPoint(192, 51));      // brand list
            ClickAt(*main_, QPoint(370, 51));      // units list's arrow
            // Sent to the main window's native handle, so it takes the path of a real key press
            // rather than going straight to a box.
            QTest::keyClick(TopLevel(*main_)->windowHandle(), Qt::Key_Down);
            QTest::qWait(10);
            QVERIFY(about.IsLoaded());
            QVERIFY(!BoxWidget(main_->brandList)->view()->isVisible());
            QVERIFY(!BoxWidget(main_->unitsBox)->view()->isVisible());
        }));
        QCOMPARE(log_, QStringList({"Click Label4"}));  // the click that opened it, and nothing after
        QVERIFY(main_->IsLoaded());
        QCOMPARE(main_->brandList.Text(), std::string("NOKIA"));
    }

    // Uses a brand, text and result that all differ from the start-up state, so a main window
    // loaded again by the opening would show NOKIA, an empty box and the banner.
    void mainWindowShowsTheSameStateAfterAnOpening() {
        QVERIFY(ChooseFromList(BoxWidget(main_->brandList), "SAGEM"));
        unitsBox()->setFocus();
        QTest::keyClicks(unitsBox(), "x3");
        QTest::keyClick(unitsBox(), Qt::Key_Return);
        const std::string result = main_->resultArea.Caption();
        QCOMPARE(result, std::string("Sagem X3,   Sagem X2,   "));
        const QRect resultArea(8, 72, 369, 161);
        const QImage before = Render(*main_).copy(resultArea);

        QVERIFY(WithAboutOpen(*main_, [](About& about) { ClickAt(about, QPoint(100, 80)); }));
        QVERIFY(QTest::qWaitForWindowActive(TopLevel(*main_)));
        QCOMPARE(main_->brandList.Text(), std::string("SAGEM"));
        QCOMPARE(main_->unitsBox.Text(), std::string("x3"));
        // SAGEM's own list; 85 entries would mean that the units of the start-up brand had come
        // back.
        QCOMPARE(unitsBox()->count(), 6);
        QCOMPARE(main_->resultArea.Caption(), result);
        QVERIFY(HasFocus(unitsBox()));
        // Compares pixels as well as the caption, so a result area left unpainted where the other
        // window lay is noticed too.
        QCOMPARE(Render(*main_).copy(resultArea), before);
    }
};

TESSIVAR_WINDOW_TEST_MAIN(AboutTest)
#include "about_test.moc"
