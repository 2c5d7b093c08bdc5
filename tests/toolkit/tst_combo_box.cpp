// Combo boxes: filling without a choice, the choices and keys that raise
// events, and what Qt would do by itself with typed text that must not happen.

#include "support/toolkit_test.h"

#include "toolkit/combo_box.h"
#include "toolkit/errors.h"
#include "toolkit/form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <memory>

using namespace tessivar::toolkit;
namespace tt = tessivar::toolkit::testing;
using Log = QStringList;

namespace {

// The box's widget as the QComboBox it is; nullptr while the form is unloaded.
QComboBox* Combo(const ComboBox& box) {
    // qobject_cast hands a null widget through as nullptr, so the result may be dereferenced only
    // once the form is loaded; the tests below show the form first.
    return qobject_cast<QComboBox*>(box.widget());
}

}  // namespace

// Qt Test calls init before and cleanup after each data row, so a row starts with an unloaded
// form, empty boxes and an empty log. A test then works the boxes through their own methods or
// through keys and clicks, and compares two things: the log of raised events, and the state of the
// Qt widgets underneath. A slot ending in _data fills the table that the slot of the same name
// reads with QFETCH.
class ComboBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shouldAddItemsWithoutChoosingOrRaising_data();
    void shouldAddItemsWithoutChoosingOrRaising();
    void shouldEmptyListAndEditFieldOnClear_data();
    void shouldEmptyListAndEditFieldOnClear();
    void shouldRaiseClickBeforeSetListIndexReturns();
    void shouldRefuseAListIndexOutOfRange_data();
    void shouldRefuseAListIndexOutOfRange();
    void shouldKeepTypedTextAsTypedWithoutCompletion();
    void shouldNotInsertTypedTextOnEnter();
    void shouldRaiseKeyDownThenKeyPress_data();
    void shouldRaiseKeyDownThenKeyPress();
    void shouldNotChooseAnEntryFromTypedText_data();
    void shouldNotChooseAnEntryFromTypedText();
    void shouldRaiseClickWhenTheUserChoosesAnEntry_data();
    void shouldRaiseClickWhenTheUserChoosesAnEntry();
    void shouldIgnoreTheWheelUnlessFocused_data();
    void shouldIgnoreTheWheelUnlessFocused();
    void shouldRefuseOperationsWhileUnloaded_data();
    void shouldRefuseOperationsWhileUnloaded();
    void shouldPassTextAsUtf8();
    void shouldKeepItsHeightAndTheFormsFont();
    void shouldCutPastedOrDroppedTextAtItsFirstLineBreak_data();
    void shouldCutPastedOrDroppedTextAtItsFirstLineBreak();

private:
    // A form with an editable box (tab index 0) and a list-only box (1);
    // every event of either goes to log.
    struct Fixture {
        // Declared before the boxes because they are constructed with it; members are destroyed in
        // reverse order, so the form also outlives them.
        Form form{{.caption = "Boxes",
                   .clientWidth = 300 * kTwipsPerPixel,
                   .clientHeight = 100 * kTwipsPerPixel,
                   .font = {"Times New Roman", 9.75, 400}}};
        // No style is given, so this box has the default one, which is editable: the tests reach
        // its line edit. At 15 twips to the pixel it spans x 10 to 115, clear of the second box,
        // which starts at 120.
        ComboBox units{form, {.name = "units", .box = {150, 150, 1575, 345}, .tabIndex = 0}};
        ComboBox brands{
            form, {.name = "brands", .box = {1800, 150, 2175, 345}, .tabIndex = 1, .style = ComboStyle::ListOnly}};
        Log log;
    };
    void Watch(ComboBox& box, const QString& name);
    // Box(!editable) therefore gives the other box of the pair, which the wheel test uses to park
    // the focus.
    ComboBox& Box(bool editable) { return editable ? fixture_->units : fixture_->brands; }
    void Type(const QString& text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    std::unique_ptr<Fixture> fixture_;
};

// The handlers sit on the ComboBox objects, not on the Qt widgets, so they can be set before the
// form is loaded and also catch events raised during Load.
void ComboBoxTest::init() {
    fixture_ = std::make_unique<Fixture>();
    Watch(fixture_->units, "units");
    Watch(fixture_->brands, "brands");
}

void ComboBoxTest::cleanup() {
    // Destroys the form with its window, so no window of one row is left to hold the focus when
    // the next row waits for its own to become active.
    fixture_.reset();
}

void ComboBoxTest::Watch(ComboBox& box, const QString& name) {
    // The handlers keep a reference to the log inside the heap-allocated fixture, whose address
    // holds until cleanup; name is captured by value because the parameter is gone when they run.
    Log& log = fixture_->log;
    // Text() is read while the event is being raised, so a line such as "units Click 3310" also
    // proves that the box already shows the new entry at that moment.
    box.Click = [&log, &box, name] { log << name + " Click " + QString::fromStdString(box.Text()); };
    // The last number is the modifier state: 1 with Shift held, 2 with Ctrl, 0 with neither.
    box.KeyDown = [&log, name](std::int16_t& code, std::int16_t shift) {
        log << QStringLiteral("%1 KeyDown %2 %3").arg(name).arg(code).arg(shift);
    };
    box.KeyPress = [&log, name](std::int16_t& code) { log << QStringLiteral("%1 KeyPress %2").arg(name).arg(code); };
}

// Keys through the window, to whichever control has the focus, as typed keys come.
void ComboBoxTest::Type(const QString& text) {
    // The window must exist and be active, or the keys reach no control; callers wait for that
    // first. toLatin1 limits text to Latin-1 characters.
    for (const QChar c : text) QTest::keyClick(fixture_->form.window()->windowHandle(), c.toLatin1());
}

void ComboBoxTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(fixture_->form.window()->windowHandle(), key, modifiers);
}

void ComboBoxTest::shouldAddItemsWithoutChoosingOrRaising_data() {
    QTest::addColumn<bool>("editable");
    QTest::newRow("editable") << true;
    QTest::newRow("list-only") << false;
}

void ComboBoxTest::shouldAddItemsWithoutChoosingOrRaising() {
    QFETCH(bool, editable);
    ComboBox& box = Box(editable);
    // Three entries go in while the form is loading and a fourth after it is shown, so both
    // moments are covered by the same checks.
    fixture_->form.Load = [&] {
        for (const char* item : {"NOKIA", "SONY ERICSON", "MOTOROLA"}) box.AddItem(item);
    };
    fixture_->form.Show();
    box.AddItem("LG");

    QCOMPARE(Combo(box)->count(), 4);
    QCOMPARE(Combo(box)->itemText(0), QStringLiteral("NOKIA"));
    QCOMPARE(Combo(box)->itemText(3), QStringLiteral("LG"));
    // A plain QComboBox makes the first entry added to an empty list current by itself; -1 shows
    // that the box holds this back.
    QCOMPARE(Combo(box)->currentIndex(), -1);
    QCOMPARE(box.Text(), std::string());
    QCOMPARE(fixture_->log, Log());
}

// The edit field can be filled with no current entry (typed) or along with one (chosen), and Clear
// has to empty it in both states.
void ComboBoxTest::shouldEmptyListAndEditFieldOnClear_data() {
    QTest::addColumn<bool>("choose");
    QTest::newRow("typed text") << false;
    QTest::newRow("chosen entry") << true;
}

void ComboBoxTest::shouldEmptyListAndEditFieldOnClear() {
    QFETCH(bool, choose);
    ComboBox& units = fixture_->units;
    fixture_->form.Show();
    QVERIFY(QTest::qWaitForWindowActive(fixture_->form.window()));
    units.AddItem("6610");
    units.AddItem("3310");
    if (choose) {
        units.SetListIndex(1);
    } else {
        Type("n7");
    }
    // Without this check the comparison with an empty text after Clear could pass because nothing
    // had been filled in.
    QVERIFY(!units.Text().empty());
    // Drops the key events or the Click of the preparation, so that the final comparison sees only
    // what Clear and AddItem raise.
    fixture_->log.clear();

    units.Clear();
    QCOMPARE(Combo(units)->count(), 0);
    QCOMPARE(units.Text(), std::string());
    units.AddItem("6610");  // refilling chooses nothing either
    QCOMPARE(units.Text(), std::string());
    QCOMPARE(Combo(units)->currentIndex(), -1);
    QCOMPARE(fixture_->log, Log());
}

// The flag inside is true only for the duration of a SetListIndex call. A handler that ran later,
// from the event loop, would log 0, and during Load it would come after "returned".
void ComboBoxTest::shouldRaiseClickBeforeSetListIndexReturns() {
    ComboBox& brands = fixture_->brands;
    bool inside = false;
    Log order;
    // Replaces the handler that Watch installed, so these clicks go to the local order list and
    // not to the fixture's log.
    brands.Click = [&] {
        order << QStringLiteral("Click %1 %2").arg(inside).arg(QString::fromStdString(brands.Text()));
    };
    fixture_->form.Load = [&] {
        brands.AddItem("NOKIA");
        brands.AddItem("SAGEM");
        inside = true;
        brands.SetListIndex(0);  // before the window is shown
        inside = false;
        order << "returned";
    };
    fixture_->form.Show();
    inside = true;
    brands.SetListIndex(1);
    inside = false;
    QCOMPARE(order, Log({"Click 1 NOKIA", "returned", "Click 1 SAGEM"}));
    QCOMPARE(Combo(brands)->currentIndex(), 1);

    // In an editable box the chosen entry also fills the edit field.
    ComboBox& units = fixture_->units;
    units.AddItem("6610");
    units.SetListIndex(0);
    QCOMPARE(Combo(units)->lineEdit()->text(), QStringLiteral("6610"));
}

// Valid indexes run from 0 to entries - 1: with two entries both -1 and 2 are refused, and with
// none even 0 is.
void ComboBoxTest::shouldRefuseAListIndexOutOfRange_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << 2 << -1;
    QTest::newRow("one past the end") << 2 << 2;
    QTest::newRow("empty list") << 0 << 0;
}

void ComboBoxTest::shouldRefuseAListIndexOutOfRange() {
    QFETCH(int, entries);
    QFETCH(int, index);
    ComboBox& brands = fixture_->brands;
    fixture_->form.Show();
    // Equal texts are accepted as separate entries; only their number matters here.
    for (int i = 0; i < entries; ++i) brands.AddItem("entry");
    // A refused index must leave no trace: no entry becomes current and no Click is raised. That
    // holds for -1 too, which QComboBox itself takes as a request for no current entry.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, brands.SetListIndex(index));
    QCOMPARE(Combo(brands)->currentIndex(), -1);
    QCOMPARE(fixture_->log, Log());
}

void ComboBoxTest::shouldKeepTypedTextAsTypedWithoutCompletion() {
    ComboBox& units = fixture_->units;
    fixture_->form.Show();
    QVERIFY(QTest::qWaitForWindowActive(fixture_->form.window()));
    for (const char* item : {"6610", "6610i", "X3"}) units.AddItem(item);

    // An editable QComboBox completes inline by default: "66" would become "6610" with the added
    // "10" selected. Hence the checks on both the text and the selection.
    Type("66");
    QCOMPARE(units.Text(), std::string("66"));
    QCOMPARE(Combo(units)->lineEdit()->selectedText(), QString());
    Combo(units)->lineEdit()->clear();
    // The default completion ignores case, so a lower-case "x" would find "X3" as well.
    Type("x");
    QCOMPARE(units.Text(), std::string("x"));
    QCOMPARE(Combo(units)->currentIndex(), -1);
}

void ComboBoxTest::shouldNotInsertTypedTextOnEnter() {
    ComboBox& units = fixture_->units;
    fixture_->form.Show();
    QVERIFY(QTest::qWaitForWindowActive(fixture_->form.window()));
    units.AddItem("6610");

    Type("n70");
    Key(Qt::Key_Return);
    // With QComboBox's default insert policy, Enter would append "n70" to the list and the count
    // would be 2.
    QCOMPARE(Combo(units)->count(), 1);
    QCOMPARE(units.Text(), std::string("n70"));
}

// KeyDown carries a key code and KeyPress a character code, so the A key gives 65 and then 97 for
// "a". Keys that produce no character raise KeyDown alone. The shift state already includes a
// modifier in that modifier's own KeyDown: 16 comes with 1, 17 with 2.
void ComboBoxTest::shouldRaiseKeyDownThenKeyPress_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Log>("events");
    const Qt::KeyboardModifiers none;
    // A modifier is a key of its own, pressed first.
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << Log{"units KeyDown 13 0", "units KeyPress 13"};
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << Log{"units KeyDown 13 0", "units KeyPress 13"};
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << Log{"units KeyDown 16 1", "units KeyDown 13 1", "units KeyPress 13"};
    // Ctrl with a letter gives the control character of its place in the alphabet. M is the 13th,
    // so KeyPress reports the same 13 as Enter, and only KeyDown (77 against 13) tells the two
    // apart.
    QTest::newRow("Ctrl+M") << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << Log{"units KeyDown 17 2", "units KeyDown 77 2", "units KeyPress 13"};
    QTest::newRow("letter") << int(Qt::Key_A) << none << Log{"units KeyDown 65 0", "units KeyPress 97"};
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << Log{"units KeyDown 27 0", "units KeyPress 27"};
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << Log{"units KeyDown 8 0", "units KeyPress 8"};
    QTest::newRow("left arrow gives no character") << int(Qt::Key_Left) << none << Log{"units KeyDown 37 0"};
    QTest::newRow("F1 gives no character") << int(Qt::Key_F1) << none << Log{"units KeyDown 112 0"};
}

void ComboBoxTest::shouldRaiseKeyDownThenKeyPress() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    fixture_->form.Show();
    // Nothing sets the focus here: the editable box has tab index 0 and receives it when the
    // window becomes active, which is why the expected events all name units.
    QVERIFY(QTest::qWaitForWindowActive(fixture_->form.window()));
    fixture_->units.AddItem("6610");

    Key(Qt::Key(key), modifiers);
    QTEST(fixture_->log, "events");
}

// When editing ends, a QComboBox looks for an entry matching the typed text, ignoring case, and
// makes it current. Each row ends or interrupts the editing in another way, and none may turn
// typed text into a choice.
void ComboBoxTest::shouldNotChooseAnEntryFromTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then");
    QTest::newRow("an entry's text, Enter") << "X3"
                                            << "Enter";
    QTest::newRow("an entry's text, Tab") << "X3"
                                          << "Tab";
    QTest::newRow("an entry's text in other case, Tab") << "x3"
                                                        << "Tab";
    QTest::newRow("an entry's text, list opened and closed") << "X3"
                                                             << "list";
    QTest::newRow("an entry's text, focus taken by a click") << "X3"
                                                             << "click";
}

void ComboBoxTest::shouldNotChooseAnEntryFromTypedText() {
    QFETCH(QString, typed);
    QFETCH(QString, then);
    ComboBox& units = fixture_->units;
    fixture_->form.Show();
    QVERIFY(QTest::qWaitForWindowActive(fixture_->form.window()));
    for (const char* item : {"6610", "X3"}) units.AddItem(item);

    Type(typed);
    fixture_->log.clear();
    if (then == "Enter") {
        Key(Qt::Key_Return);
        fixture_->log.clear();  // its own key events are the subject of another test
    } else if (then == "Tab") {
        // The log is not cleared after this key, so the empty log expected below also states that
        // Tab raises no key event in either box.
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fixture_->brands.widget());
    } else if (then == "list") {
        Key(Qt::Key_F4);
        QTRY_VERIFY(Combo(units)->view()->isVisible());
        Combo(units)->hidePopup();
        // Removes the KeyDown of F4. A choice made by opening or closing the list would still show
        // in the current index below.
        fixture_->log.clear();
    } else {
        // The click moves the focus to the list-only box and opens its list, which is closed again
        // without a choice.
        QTest::mouseClick(fixture_->brands.widget(), Qt::LeftButton);
        Combo(fixture_->brands)->hidePopup();
    }
    QCOMPARE(fixture_->log, Log());
    QCOMPARE(units.Text(), typed.toStdString());
    QCOMPARE(Combo(units)->currentIndex(), -1);
}

void ComboBoxTest::shouldRaiseClickWhenTheUserChoosesAnEntry_data() {
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("how");
    QTest::addColumn<Log>("events");
    QTest::newRow("editable, mouse in the list") << true << "mouse" << Log{"units Click 3310"};
    QTest::newRow("list-only, mouse in the list") << false << "mouse" << Log{"brands Click 3310"};
    QTest::newRow("list-only, Down on the closed box")
        << false << "down" << Log{"brands KeyDown 40 0", "brands Click 6610"};
}

void ComboBoxTest::shouldRaiseClickWhenTheUserChoosesAnEntry() {
    QFETCH(bool, editable);
    QFETCH(QString, how);
    ComboBox& box = Box(editable);
    fixture_->form.Show();
    QVERIFY(QTest::qWaitForWindowActive(fixture_->form.window()));
    for (const char* item : {"6610", "3310"}) box.AddItem(item);
    // Needed for the list-only box, which does not have the focus at the start; the Down key goes
    // to whichever control has it.
    box.widget()->setFocus();

    if (how == "mouse") {
        Combo(box)->showPopup();
        QAbstractItemView* view = Combo(box)->view();
        QTRY_VERIFY(view->isVisible());
        // Row 1 is "3310". visualRect answers in viewport coordinates, so the click has to go to
        // the viewport and not to the view.
        const QPoint item = view->visualRect(view->model()->index(1, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
    } else {
        // With no current entry (-1), Down moves to index 0, hence "6610" in the expected Click,
        // after the KeyDown that caused it.
        Key(Qt::Key_Down);
    }
    QTEST(fixture_->log, "events");
}

void ComboBoxTest::shouldIgnoreTheWheelUnlessFocused_data() {
    QTest::addColumn<bool>("editable");
    QTest::newRow("editable") << true;
    QTest::newRow("list-only") << false;
}

void ComboBoxTest::shouldIgnoreTheWheelUnlessFocused() {
    QFETCH(bool, editable);
    ComboBox& box = Box(editable);
    ComboBox& other = Box(!editable);
    fixture_->form.Show();
    QVERIFY(QTest::qWaitForWindowActive(fixture_->form.window()));
    for (const char* item : {"6610", "3310"}) box.AddItem(item);
    // Giving the focus to the other box makes sure the box under test lacks it, whichever of the
    // two has it at first.
    other.widget()->setFocus();
    const auto wheel = [&box] {
        const QPointF at(box.widget()->rect().center());
        // An angle delta of -120 is one notch towards the user, which in a combo box means the
        // next entry. The event is sent straight to the widget, so it arrives there whether or not
        // the box has the focus.
        QWheelEvent event(at, box.widget()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box.widget(), &event);
    };

    wheel();
    QCOMPARE(Combo(box)->currentIndex(), -1);
    QCOMPARE(QApplication::focusWidget(), other.widget());
    QCOMPARE(fixture_->log, Log());

    box.widget()->setFocus();  // once it has the focus the wheel chooses, as the arrow keys do
    wheel();
    QCOMPARE(Combo(box)->currentIndex(), 0);
    // One notch makes one choice and so one Click. Only the number is compared because the logged
    // name differs between the two rows.
    QCOMPARE(fixture_->log.size(), 1);
}

void ComboBoxTest::shouldRefuseOperationsWhileUnloaded_data() {
    QTest::addColumn<bool>("loadedOnce");
    QTest::newRow("never loaded") << false;
    QTest::newRow("unloaded") << true;
}

// While unloaded there is no widget, and the box keeps no contents to fall back on: even reading
// the text throws. The second row shows that a box which was once filled behaves the same after
// Unload.
void ComboBoxTest::shouldRefuseOperationsWhileUnloaded() {
    QFETCH(bool, loadedOnce);
    ComboBox& units = fixture_->units;
    if (loadedOnce) {
        fixture_->form.Show();
        units.AddItem("6610");
        fixture_->form.Unload();
    }
    QCOMPARE(units.widget(), nullptr);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, units.AddItem("x"));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, units.Clear());
    QVERIFY_THROWS_EXCEPTION(RuntimeError, units.Text());
    QVERIFY_THROWS_EXCEPTION(RuntimeError, units.SetListIndex(0));
    QCOMPARE(fixture_->log, Log());
}

void ComboBoxTest::shouldPassTextAsUtf8() {
    // The literal is split because a hex escape takes as many hex digits as follow: joined, "\x9F"
    // and "e" would be read as the single escape \x9Fe. The pairs C3 BC and C3 9F are the UTF-8
    // bytes of u umlaut and sharp s.
    const std::string name =
        "Gr\xC3\xBC\xC3\x9F"
        "e";
    ComboBox& brands = fixture_->brands;
    fixture_->form.Show();
    brands.AddItem(name);
    QCOMPARE(Combo(brands)->itemText(0), QStringLiteral("Gr\u00fc\u00dfe"));
    brands.SetListIndex(0);
    // Reading back gives the same seven bytes that went in, although the widget holds five
    // characters.
    QCOMPARE(brands.Text(), name);
}

void ComboBoxTest::shouldKeepItsHeightAndTheFormsFont() {
    fixture_->form.Show();
    for (ComboBox* box : {&fixture_->units, &fixture_->brands}) {
        // The expected numbers are the design's twips divided by 15: 150 gives 10, 1800 gives 120
        // and 345 gives 23. The width is taken from the widget itself, so it is not checked here.
        QCOMPARE(box->widget()->geometry(), QRect(box == &fixture_->units ? 10 : 120, 10, box->widget()->width(), 23));
        // Equal minimum and maximum heights keep a layout or a size hint from changing the 23
        // pixels.
        QCOMPARE(box->widget()->minimumHeight(), 23);
        QCOMPARE(box->widget()->maximumHeight(), 23);
        // 9.75 points at 96 dots per inch are 9.75 * 96 / 72 = 13 pixels.
        QCOMPARE(box->widget()->font().pixelSize(), 13);
        // QFontInfo reports the font really used, where font() would only repeat the request. The
        // form asks for Times New Roman, so the test needs a system that resolves it to Liberation
        // Serif.
        QCOMPARE(QFontInfo(box->widget()->font()).family(), QStringLiteral("Liberation Serif"));
    }
}

// Only what precedes the first CR or LF is inserted at the cursor, and the cursor ends behind it.
// "X\nY" pasted into "ab" at 1 gives "aXb" with the cursor at 2. Blanks are kept, and text that
// starts with a break inserts nothing.
void ComboBoxTest::shouldCutPastedOrDroppedTextAtItsFirstLineBreak_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    //                                               how       before cursor text          after      cursor after
    QTest::newRow("LF at the end") << "ctrl+v"
                                   << "" << 0 << "6610\n"
                                   << "6610" << 4;
    QTest::newRow("CR LF at the end") << "ctrl+v"
                                      << "" << 0 << "6610\r\n"
                                      << "6610" << 4;
    QTest::newRow("two lines") << "ctrl+v"
                               << "" << 0 << "6610\nfoo"
                               << "6610" << 4;
    QTest::newRow("lone CR inside") << "ctrl+v"
                                    << "" << 0 << "66\r10"
                                    << "66" << 2;
    QTest::newRow("blanks before, inside, after") << "ctrl+v"
                                                  << "" << 0 << " 66 10 \n"
                                                  << " 66 10 " << 7;
    QTest::newRow("no break: all of it") << "ctrl+v"
                                         << "ab" << 1 << "XY"
                                         << "aXYb" << 3;
    QTest::newRow("into the middle") << "ctrl+v"
                                     << "ab" << 1 << "X\nY"
                                     << "aXb" << 2;
    QTest::newRow("break first") << "ctrl+v"
                                 << "ab" << 2 << "\r\nfoo"
                                 << "ab" << 2;
    QTest::newRow("shift+insert") << "shift+insert"
                                  << "" << 0 << "6610\r\n7210"
                                  << "6610" << 4;
    QTest::newRow("dropped") << "drop"
                             << "" << 0 << "6610\nfoo"
                             << "6610" << 4;
}

void ComboBoxTest::shouldCutPastedOrDroppedTextAtItsFirstLineBreak() {
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    ComboBox& units = fixture_->units;
    fixture_->form.Show();
    QVERIFY(QTest::qWaitForWindowActive(fixture_->form.window()));
    QLineEdit* edit = Combo(units)->lineEdit();
    edit->setText(before);
    edit->setCursorPosition(cursor);
    if (how == "drop") {
        // Lives on the stack: the drag events only point to it, so it has to outlast all three
        // sendEvent calls.
        QMimeData data;
        data.setText(text);
        const QPoint at(1, edit->height() / 2);
        // A drop reaches a widget as enter, move and drop, so the test sends the same sequence to
        // the line edit.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
    } else {
        QApplication::clipboard()->setText(text);
        if (how == "ctrl+v")
            Key(Qt::Key_V, Qt::ControlModifier);
        else
            Key(Qt::Key_Insert, Qt::ShiftModifier);
    }
    // Read through the box and not the line edit, so it also shows that Text() follows what was
    // pasted or dropped.
    QCOMPARE(QString::fromStdString(units.Text()), after);
    QCOMPARE(edit->cursorPosition(), cursorAfter);
}

// Supplies main with a QApplication and runs the private slots. The moc output is included below
// it because a class with Q_OBJECT that is defined in a .cpp file needs its meta-object code in
// the same translation unit.
QTEST_MAIN(ComboBoxTest)
#include "tst_combo_box.moc"
