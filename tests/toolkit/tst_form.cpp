// Forms: the window built from its design, centring, clicks and their
// stacking, focus, keys that reach the form, modal showing and unloading.

#include "support/toolkit_test.h"

#include "toolkit/combo_box.h"
#include "toolkit/errors.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

using namespace tessivar::toolkit;
namespace tt = tessivar::toolkit::testing;
using Log = QStringList;

// Drives real Form objects and their controls through Qt's test input and checks what a user or a
// handler would notice. Most tests follow one path: build a FormDesign, create the form and its
// controls, attach handlers that append to a log, show the form, wait until its window is exposed
// or active, send input, then compare the log. The order of the log lines is part of the check, as
// it shows which object saw an event first and when a modal Show returned. Handlers capture locals
// by reference, so these are declared before the input that makes the handlers run.
class FormTest : public QObject {
    Q_OBJECT

private slots:
    void shouldBuildTheWindowFromItsDesign_data();
    void shouldBuildTheWindowFromItsDesign();
    void shouldDrawTheBackgroundPictureUnscaledFromTheTopLeft();
    void shouldFillTheBackgroundColour();
    void shouldShowItsIconOrFailToLoad();
    void shouldOpenCentredOnTheScreen();
    void shouldOpenCentredOnItsOwnerAtEveryOpening();
    void shouldGiveEachClickToTheTopmostControlOnly_data();
    void shouldGiveEachClickToTheTopmostControlOnly();
    void shouldMoveTheFocusInTabIndexOrder();
    void shouldRaiseFormKeyPressForKeysThatGiveACharacter_data();
    void shouldRaiseFormKeyPressForKeysThatGiveACharacter();
    void shouldPreviewKeysBeforeTheControl_data();
    void shouldPreviewKeysBeforeTheControl();
    void shouldShowModalAndReturnOnlyAfterUnload();
    void shouldReturnFromAModalShowAtOnceWhenLoadUnloads();
    void shouldRefuseAShowItCannotDo();
    void shouldPassNeitherTheClosingKeyNorItsRepeatsToTheOwner();
    void shouldEndAKeyWhoseHandlerShowedAModalForm();
    void shouldUnloadFromItsOwnHandlerAndLoadAgainFromTheDesign();
    void shouldUnloadWhenClosedFromTheTitleBar();
};

namespace {

// Tests think in pixels while designs are written in twips; at 15 twips to the pixel, the 5790
// used below is 386 pixels.
constexpr int kPx = kTwipsPerPixel;

// Takes the client size in pixels: the default 200 by 100 becomes 3000 by 1500 twips. The white
// background gives the picture and click tests a plain surface.
FormDesign Plain(std::string_view caption, int width = 200, int height = 100) {
    return {.caption = caption, .clientWidth = width * kPx, .clientHeight = height * kPx, .backColour = 0x00FFFFFF};
}

TwipsRect Box(int left, int top, int width, int height) {
    return {left * kPx, top * kPx, width * kPx, height * kPx};
}

// Sends press and release to the native window, not to a chosen widget, so Qt itself routes the
// key to whatever has the focus. The window must have been shown, or it has no handle yet.
void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

}  // namespace

void FormTest::shouldBuildTheWindowFromItsDesign_data() {
    // The border style travels through the data table as an int and is cast back when the design
    // is built.
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("minButton");
    QTest::addColumn<bool>("controlBox");
    QTest::addColumn<bool>("showInTaskbar");
    QTest::newRow("main window") << int(BorderStyle::FixedSingle) << true << true << true;
    QTest::newRow("dialog with a close button") << int(BorderStyle::FixedDialog) << false << true << false;
    QTest::newRow("dialog with no buttons") << int(BorderStyle::FixedDialog) << false << false << false;
}

void FormTest::shouldBuildTheWindowFromItsDesign() {
    QFETCH(int, border);
    QFETCH(bool, minButton);
    QFETCH(bool, controlBox);
    QFETCH(bool, showInTaskbar);
    // The caption holds tags and an ampersand to prove that the title is taken literally, neither
    // as markup nor as a mnemonic.
    Form form({.caption = "<i>Tessivar</i> & co",
               .border = BorderStyle(border),
               .minButton = minButton,
               .controlBox = controlBox,
               .clientWidth = 5790,
               .clientHeight = 4335,
               .showInTaskbar = showInTaskbar,
               .font = {"Times New Roman", 9.75, 400}});
    form.Show();
    QWidget* window = form.window();
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowTitle(), QStringLiteral("<i>Tessivar</i> & co"));
    // 5790 / 15 = 386 and 4335 / 15 = 289. Equal minimum and maximum sizes are what keep the user
    // from resizing the window.
    QCOMPARE(window->size(), QSize(386, 289));
    QCOMPARE(window->minimumSize(), QSize(386, 289));
    QCOMPARE(window->maximumSize(), QSize(386, 289));
    const Qt::WindowFlags flags = window->windowFlags();
    // With this flag set, the title bar buttons follow the separate hints checked below instead of
    // the platform's default set.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minButton);
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), controlBox);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), controlBox);
    QCOMPARE(window->windowType() == Qt::Window, showInTaskbar);
    // 9.75 points at 96 dpi, whatever the screen's dpi.
    QCOMPARE(window->font().pixelSize(), 13);
    // QFontInfo reports the family really used after font matching, not the one asked for, so this
    // holds the substitution for Times New Roman in place.
    QCOMPARE(QFontInfo(window->font()).family(), QStringLiteral("Liberation Serif"));
}

void FormTest::shouldDrawTheBackgroundPictureUnscaledFromTheTopLeft() {
    tt::Files files;
    // Larger than the 386 by 289 client area in both directions, so a scaled or centred picture
    // would put other pixels at the points checked below.
    QImage picture(400, 365, QImage::Format_ARGB32);
    // Red and green wrap at 256 and blue tells the wrapped blocks apart, so each pixel has a
    // colour of its own. At (300, 280) that is red 44, green 24 and blue 100 + 50 = 150.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x % 256, y % 256, x / 256 * 100 + y / 256 * 50));
    }
    FormDesign design = Plain("Background", 386, 289);
    design.picture = files.Png("background", picture);
    Form form(design);
    form.Show();
    QVERIFY(tt::WaitExposed(form.window()));

    const QImage shown = tt::Grab(form.window());
    QCOMPARE(shown.size(), QSize(386, 289));
    // The first two points are opposite corners of the client area; the last lies past 256 both
    // ways, where the blue part matters.
    for (const QPoint p : {QPoint(0, 0), QPoint(385, 288), QPoint(123, 45), QPoint(300, 280)}) {
        QCOMPARE(shown.pixelColor(p), picture.pixelColor(p));
    }
}

void FormTest::shouldFillTheBackgroundColour() {
    FormDesign design = Plain("Colour");
    design.backColour = 0x00FF8000;  // blue FF, green 80, red 00
    Form form(design);
    form.Show();
    QVERIFY(tt::WaitExposed(form.window()));
    // The design's colour has blue in the high byte and red in the low one, so the bytes FF, 80,
    // 00 read back as red 0, green 128, blue 255.
    QCOMPARE(tt::Grab(form.window()).pixelColor(100, 50), QColor(0, 128, 255));
}

void FormTest::shouldShowItsIconOrFailToLoad() {
    tt::Files files;
    FormDesign design = Plain("Icon");
    design.icon = files.Png("icon", tt::Filled(16, 16, Qt::yellow));
    Form form(design);
    form.Show();
    QVERIFY(!form.window()->windowIcon().isNull());

    design.icon = files.Raw("broken.ico", "no icon");
    // Building the form with a bad icon does not throw; the file is first needed by Show. The
    // failed load must leave the form unloaded, not half open.
    Form broken(design);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, broken.Show());
    QVERIFY(!broken.IsLoaded());
}

void FormTest::shouldOpenCentredOnTheScreen() {
    FormDesign design = Plain("Centred", 386, 289);
    design.startUpPosition = StartUpPosition::CenterScreen;
    Form form(design);
    form.Show();
    // The available area leaves out space reserved for panels, so the form is centred in what
    // remains of the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = form.window()->frameGeometry().center() - screen.center();
    // The length is |x| + |y|, so two pixels in all are allowed for halving odd sizes such as 289.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void FormTest::shouldOpenCentredOnItsOwnerAtEveryOpening() {
    Form owner(Plain("Owner", 400, 300));
    FormDesign design = Plain("Dialog", 120, 80);
    design.startUpPosition = StartUpPosition::CenterOwner;
    design.showInTaskbar = false;
    Form dialog(design);
    owner.Show();
    // Moving the owner between two openings shows that the position is worked out at each Show and
    // not remembered from the first.
    for (const QPoint ownerAt : {QPoint(10, 20), QPoint(250, 160)}) {
        owner.window()->move(ownerAt);
        dialog.Show();
        const QPoint offset = dialog.window()->frameGeometry().center() - owner.window()->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        // Kept off the task bar as a transient window of its owner.
        QCOMPARE(dialog.window()->windowHandle()->transientParent(), owner.window()->windowHandle());
        // Without this the second Show would meet a form that is still loaded and would not be a
        // fresh opening.
        dialog.Unload();
    }
}

void FormTest::shouldGiveEachClickToTheTopmostControlOnly_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<Log>("clicks");

    // Controls, topmost first: top (40,10 30x20, no text) over upper
    // (50,10 60x40, right half transparent) over lower (80,10 60x40);
    // bottom (10,60 100x30) alone.
    const int left = Qt::LeftButton;
    // x 42 is inside top, which starts at 40, but left of upper, which starts at 50. The empty
    // caption shows that the box takes the click, not the drawn text.
    QTest::newRow("transparent label takes its whole box") << QPoint(42, 12) << left << false << Log{"top"};
    QTest::newRow("label over a picture") << QPoint(60, 20) << left << false << Log{"top"};
    // Upper covers x 50 to 109 and lower 80 to 139, so 85 is in both; y 40 is below top, which
    // ends at 29.
    QTest::newRow("upper picture where both lie") << QPoint(85, 40) << left << false << Log{"upper"};
    QTest::newRow("upper picture also where it is transparent") << QPoint(105, 40) << left << false << Log{"upper"};
    // x 130 is past upper's last column, 109, and still within lower.
    QTest::newRow("lower picture where it lies alone") << QPoint(130, 40) << left << false << Log{"lower"};
    QTest::newRow("label standing alone") << QPoint(100, 85) << left << false << Log{"bottom"};
    QTest::newRow("form where no control lies") << QPoint(190, 95) << left << false << Log{"form"};
    // Qt delivers the second press of a double click as a separate kind of event, which must not
    // count as another click.
    QTest::newRow("double click on a label is one click") << QPoint(42, 12) << left << true << Log{"top"};
    QTest::newRow("double click on the form is one click") << QPoint(190, 95) << left << true << Log{"form"};
    QTest::newRow("right button on a label reaches nothing")
        << QPoint(42, 12) << int(Qt::RightButton) << false << Log{};
    QTest::newRow("right button on the form") << QPoint(190, 95) << int(Qt::RightButton) << false << Log{};
}

void FormTest::shouldGiveEachClickToTheTopmostControlOnly() {
    QFETCH(QPoint, at);
    QFETCH(int, button);
    QFETCH(bool, twice);
    tt::Files files;
    // Two pixels, red then clear, give the picture its transparent half.
    QImage halfClear = tt::Filled(2, 1, Qt::red);
    halfClear.setPixelColor(1, 0, Qt::transparent);
    Form form(Plain("Clicks"));
    // The order of creation sets the stacking: a control created earlier lies above a later one.
    // Reordering these declarations would change the expected clicks.
    Label top(form, {.name = "top", .box = Box(40, 10, 30, 20), .caption = ""});
    Image upper(form, {.name = "upper", .box = Box(50, 10, 60, 40), .picture = files.Png("half", halfClear)});
    Image lower(
        form,
        {.name = "lower", .box = Box(80, 10, 60, 40), .picture = files.Png("green", tt::Filled(2, 2, Qt::green))});
    Label bottom(form, {.name = "bottom", .box = Box(10, 60, 100, 30), .caption = "x"});
    Log clicks;
    form.Click = [&] { clicks.push_back("form"); };
    top.Click = [&] { clicks.push_back("top"); };
    upper.Click = [&] { clicks.push_back("upper"); };
    lower.Click = [&] { clicks.push_back("lower"); };
    bottom.Click = [&] { clicks.push_back("bottom"); };
    form.Show();
    QVERIFY(tt::WaitExposed(form.window()));

    // The double click helper is given no button, so the button column has no effect in these
    // rows.
    if (twice) {
        tt::DoubleClickAt(form.window(), at);
    } else {
        tt::ClickAt(form.window(), at, Qt::MouseButton(button));
    }
    QTEST(clicks, "clicks");
}

void FormTest::shouldMoveTheFocusInTabIndexOrder() {
    Form form(Plain("Focus", 300, 100));
    // Tab indexes differ from the order of creation and leave gaps (3, 0, 1, 5), so the test can
    // tell sorting by index from plain creation order.
    ComboBox third(form, {.name = "third", .box = Box(10, 10, 80, 23), .tabIndex = 3});
    ComboBox first(form, {.name = "first", .box = Box(100, 10, 80, 23), .tabIndex = 0});
    Label label(form, {.name = "label", .box = Box(10, 50, 80, 20), .tabIndex = 1, .caption = "label"});
    ComboBox last(form, {.name = "last", .box = Box(200, 10, 80, 23), .tabIndex = 5, .style = ComboStyle::ListOnly});
    form.Show();
    // Qt has a focus widget only while one of its windows is active, so reading the focus earlier
    // could give nothing.
    QVERIFY(QTest::qWaitForWindowActive(form.window()));

    // Identifies a control by its widget's object name, which carries the name from the design; an
    // empty string means that nothing has the focus.
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    QCOMPARE(focused(), QStringLiteral("first"));
    tt::ClickAt(form.window(), QPoint(20, 55));  // a label never takes the focus
    QCOMPARE(focused(), QStringLiteral("first"));
    QStringList order;
    // From first, the label at index 1 is passed over: Tab goes to third (3), then last (5), then
    // wraps to first (0).
    for (int i = 0; i < 3; ++i) {
        Key(form.window(), Qt::Key_Tab);
        order << focused();
    }
    QCOMPARE(order, QStringList({"third", "last", "first"}));
    // Going backwards wraps as well, from the lowest index to the highest.
    Key(form.window(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("last"));
    QCOMPARE(label.widget()->focusPolicy(), Qt::NoFocus);
}

void FormTest::shouldRaiseFormKeyPressForKeysThatGiveACharacter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Log>("events");
    // The handler gets the character, not the key: A without Shift is a lower-case a, 97.
    QTest::newRow("letter") << int(Qt::Key_A) << Log{"KeyPress 97"};
    QTest::newRow("Enter") << int(Qt::Key_Return) << Log{"KeyPress 13"};
    QTest::newRow("Esc") << int(Qt::Key_Escape) << Log{"KeyPress 27"};
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Log{"KeyPress 8"};
    QTest::newRow("space") << int(Qt::Key_Space) << Log{"KeyPress 32"};
    // Arrows, function keys and Shift produce no character, so no KeyPress is expected even with
    // key preview on.
    QTest::newRow("arrow") << int(Qt::Key_Down) << Log{};
    QTest::newRow("function key") << int(Qt::Key_F1) << Log{};
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Log{};
}

void FormTest::shouldRaiseFormKeyPressForKeysThatGiveACharacter() {
    QFETCH(int, key);
    FormDesign design = Plain("Keys");
    design.keyPreview = true;
    Form form(design);
    // A label takes no focus and is the one control here, so the keys go to the form itself.
    Label label(form, {.name = "label", .box = Box(10, 10, 100, 20), .caption = "no focus here"});
    Log events;
    form.KeyPress = [&](std::int16_t& keyAscii) { events.push_back("KeyPress " + QString::number(keyAscii)); };
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.window()));

    Key(form.window(), Qt::Key(key));
    QTEST(events, "events");
    // No dialog behaviour of its own for Esc or Enter.
    QVERIFY(form.IsLoaded());
    QVERIFY(form.window()->isVisible());
}

void FormTest::shouldPreviewKeysBeforeTheControl_data() {
    QTest::addColumn<bool>("keyPreview");
    QTest::addColumn<Log>("events");
    // KeyDown carries the key code, 65 for the A key, and a shift state of 0; KeyPress carries the
    // character, 97. Preview puts the form's KeyPress ahead of the box's.
    QTest::newRow("with key preview") << true << Log{"box KeyDown 65 0", "form KeyPress 97", "box KeyPress 97"};
    QTest::newRow("without key preview") << false << Log{"box KeyDown 65 0", "box KeyPress 97"};
}

void FormTest::shouldPreviewKeysBeforeTheControl() {
    QFETCH(bool, keyPreview);
    FormDesign design = Plain("Preview");
    design.keyPreview = keyPreview;
    Form form(design);
    // The only control that can take the focus, so it has it as soon as the window is active.
    ComboBox box(form, {.name = "box", .box = Box(10, 10, 100, 23)});
    Log events;
    form.KeyPress = [&](std::int16_t& code) { events.push_back("form KeyPress " + QString::number(code)); };
    box.KeyDown = [&](std::int16_t& code, std::int16_t shift) {
        events.push_back(QStringLiteral("box KeyDown %1 %2").arg(code).arg(shift));
    };
    box.KeyPress = [&](std::int16_t& code) { events.push_back("box KeyPress " + QString::number(code)); };
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(form.window()));

    Key(form.window(), Qt::Key_A);
    QTEST(events, "events");
}

void FormTest::shouldShowModalAndReturnOnlyAfterUnload() {
    Form main(Plain("Main"));
    Label link(main, {.name = "link", .box = Box(10, 10, 60, 20), .caption = "About"});
    FormDesign design = Plain("Dialog", 100, 50);
    design.showInTaskbar = false;
    design.startUpPosition = StartUpPosition::CenterOwner;
    Form dialog(design);
    Log log;
    dialog.Load = [&] {
        log.push_back("dialog Load");
        // The window already exists during Load. The timer cannot fire until Show enters its modal
        // loop, so the body runs while link's handler is still waiting in Show.
        QTimer::singleShot(0, dialog.window(), [&] {
            log.push_back(QGuiApplication::modalWindow() == dialog.window()->windowHandle() ? "dialog modal"
                                                                                            : "not modal");
            // The point is on link. If the click got through, the log would hold a second "link
            // Click" between "dialog modal" and "dialog Unload".
            tt::ClickAt(main.window(), QPoint(20, 20));  // the main window takes no input now
            log.push_back("dialog Unload");
            dialog.Unload();
            // The form is unloaded as soon as Unload returns, though Show is still on the stack
            // beneath this body. Hence "unloaded" is logged before "Show returned".
            log.push_back(dialog.IsLoaded() ? "still loaded" : "unloaded");
        });
    };
    link.Click = [&] {
        log.push_back("link Click");
        dialog.Show(Form::kModal);
        log.push_back("Show returned");
    };
    main.Show();
    QVERIFY(QTest::qWaitForWindowActive(main.window()));

    tt::ClickAt(main.window(), QPoint(20, 20));
    QCOMPARE(log, Log({"link Click", "dialog Load", "dialog modal", "dialog Unload", "unloaded", "Show returned"}));
    QCOMPARE(dialog.window(), nullptr);
    // With no window manager, nothing else would make the owner active again.
    QCOMPARE(QApplication::activeWindow(), main.window());

    log.clear();
    // The same log again shows that Load runs on each opening and that nothing of the first modal
    // loop is left over.
    tt::ClickAt(main.window(), QPoint(20, 20));  // and it opens again, loading anew
    QCOMPARE(log, Log({"link Click", "dialog Load", "dialog modal", "dialog Unload", "unloaded", "Show returned"}));
}

void FormTest::shouldReturnFromAModalShowAtOnceWhenLoadUnloads() {
    Form dialog(Plain("Dialog"));
    int loads = 0;
    // Runs inside Show before the modal loop begins. Show has to notice that the form is gone and
    // skip the loop.
    dialog.Load = [&] {
        ++loads;
        dialog.Unload();
    };
    dialog.Show(Form::kModal);  // a loop nothing could end would hang here
    QCOMPARE(loads, 1);
    QVERIFY(!dialog.IsLoaded());
    QCOMPARE(QGuiApplication::modalWindow(), nullptr);
}

void FormTest::shouldRefuseAShowItCannotDo() {
    Form form(Plain("Shown"));
    // 2 is no known mode. The refusal comes before loading, so the form is still unloaded
    // afterwards.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, form.Show(2));
    QVERIFY(!form.IsLoaded());
    form.Show();
    // A form already on screen cannot be shown again as modal, and the refusal must leave it
    // visible and non-modal as it was.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, form.Show(Form::kModal));
    QVERIFY(form.window()->isVisible());
    QCOMPARE(form.window()->windowModality(), Qt::NonModal);
}

void FormTest::shouldPassNeitherTheClosingKeyNorItsRepeatsToTheOwner() {
    Form main(Plain("Main"));
    ComboBox box(main, {.name = "box", .box = Box(10, 10, 100, 23)});
    Label link(main, {.name = "link", .box = Box(10, 50, 60, 20), .caption = "About"});
    FormDesign design = Plain("Dialog", 100, 50);
    // The dialog has no controls; its own KeyPress handler receives the Enter key that closes it.
    design.keyPreview = true;
    design.showInTaskbar = false;
    Form dialog(design);
    Log log;
    box.KeyDown = [&](std::int16_t& code, std::int16_t) { log.push_back("box KeyDown " + QString::number(code)); };
    box.KeyPress = [&](std::int16_t& code) { log.push_back("box KeyPress " + QString::number(code)); };
    dialog.KeyPress = [&](std::int16_t& code) {
        log.push_back("dialog KeyPress " + QString::number(code));
        dialog.Unload();
    };
    dialog.Load = [&] {
        // A press without a release: the key is still down when the handler unloads the dialog.
        QTimer::singleShot(0, dialog.window(),
                           [&] { QTest::keyPress(dialog.window()->windowHandle(), Qt::Key_Return); });
    };
    link.Click = [&] { dialog.Show(Form::kModal); };
    main.Show();
    QVERIFY(QTest::qWaitForWindowActive(main.window()));

    tt::ClickAt(main.window(), QPoint(20, 55));
    QVERIFY(!dialog.IsLoaded());
    // The focus is back on box, which is therefore where the rest of the held key would arrive.
    QCOMPARE(QApplication::focusWidget(), box.widget());
    // The key is still held: X repeats it to whatever window is active now,
    // then releases it there.
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as an auto-repeat, which is how it can be told from a
        // fresh press of the same key.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(box.widget(), &repeat);
    }
    // The release ends the held key; after it the box must receive input as usual.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(box.widget(), &release);
    Key(main.window(), Qt::Key_X);  // a fresh key goes through again
    // Enter shows up once, as 13 in the dialog. For box the log has just the fresh X: key code 88,
    // then character 120.
    QCOMPARE(log, Log({"dialog KeyPress 13", "box KeyDown 88", "box KeyPress 120"}));
    QCOMPARE(box.Text(), std::string("x"));
}

void FormTest::shouldEndAKeyWhoseHandlerShowedAModalForm() {
    Form main(Plain("Main"));
    ComboBox box(main, {.name = "box", .box = Box(10, 10, 100, 23)});
    Form dialog(Plain("Dialog", 100, 50));
    Log log;
    // Closes the dialog from within its own modal loop, so the KeyDown handler below gets control
    // back without further input.
    dialog.Load = [&] { QTimer::singleShot(0, dialog.window(), [&] { dialog.Unload(); }); };
    box.KeyDown = [&](std::int16_t& code, std::int16_t) {
        log.push_back("box KeyDown " + QString::number(code));
        // Compares the key code, so 'X' (88) matches although the key types a lower-case x.
        if (code == 'X') dialog.Show(Form::kModal);
    };
    box.KeyPress = [&](std::int16_t& code) { log.push_back("box KeyPress " + QString::number(code)); };
    main.Show();
    QVERIFY(QTest::qWaitForWindowActive(main.window()));

    // Returns after the dialog has come and gone, since the modal loop runs inside the KeyDown
    // handler. The rest of that key is dropped: no KeyPress 120 and no x in the box.
    Key(main.window(), Qt::Key_X);
    QCOMPARE(log, Log({"box KeyDown 88"}));
    QCOMPARE(box.Text(), std::string());
    // The dropping must stop with that one key; Y opens no dialog and types normally.
    Key(main.window(), Qt::Key_Y);
    QCOMPARE(box.Text(), std::string("y"));
}

void FormTest::shouldUnloadFromItsOwnHandlerAndLoadAgainFromTheDesign() {
    Form form(Plain("Reload"));
    Label close(form, {.name = "close", .box = Box(10, 10, 60, 20), .caption = "Close"});
    int loads = 0;
    bool widgetsGoneInHandler = false;
    form.Load = [&] { ++loads; };
    close.Click = [&] {
        // Changes the live caption only, so that the reload at the end can show that the design's
        // text comes back.
        close.SetCaption("Closing");
        form.Unload();
        // Inside the handler both objects already report no widget, though the real ones must live
        // on until the click event that is running has finished with them.
        widgetsGoneInHandler = form.window() == nullptr && close.widget() == nullptr && !form.IsLoaded();
    };
    form.Show();
    QVERIFY(tt::WaitExposed(form.window()));
    // A QPointer turns null when its widget is destroyed, which makes the delayed destruction
    // visible.
    QPointer<QWidget> first = form.window();

    tt::ClickAt(form.window(), QPoint(20, 20));
    QVERIFY(widgetsGoneInHandler);
    // QTRY_VERIFY keeps running the event loop while it waits, which lets the delayed deletion
    // happen.
    QTRY_VERIFY(first.isNull());  // destroyed once the handler has returned
    QCOMPARE(loads, 1);

    form.Show();
    QCOMPARE(loads, 2);
    QVERIFY(form.window() != nullptr);
    // Controls are rebuilt from their design with the form, so "Closing" is gone.
    QCOMPARE(close.Caption(), std::string("Close"));
}

void FormTest::shouldUnloadWhenClosedFromTheTitleBar() {
    Form form(Plain("Title bar"));
    Label label(form, {.name = "label", .box = Box(10, 10, 60, 20), .caption = "x"});
    int loads = 0;
    form.Load = [&] { ++loads; };
    form.Show();
    QPointer<QWidget> window = form.window();
    QVERIFY(tt::WaitExposed(window));

    // Goes through the same close event as the title bar button, and the form is unloaded by the
    // time it returns.
    window->close();
    QVERIFY(!form.IsLoaded());
    QCOMPARE(form.window(), nullptr);
    // The Label object outlives its widget; setting a property while the form is unloaded throws
    // instead of being ignored.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, label.SetCaption("y"));
    QTRY_VERIFY(window.isNull());
    QCOMPARE(loads, 1);
}

// Supplies a main that creates a QApplication, which has to exist before any widget, and runs the
// private slots as tests.
QTEST_MAIN(FormTest)
#include "tst_form.moc"
