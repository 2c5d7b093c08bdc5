// The codes the toolkit gives for keys: classic virtual-key codes for
// KeyDown, character codes for KeyPress, and none where a key has none.

#include "toolkit/detail/keys.h"

#include <QKeyEvent>
#include <QTest>

#include <optional>

using tessivar::toolkit::detail::CharacterCode;
using tessivar::toolkit::detail::ShiftState;
using tessivar::toolkit::detail::VirtualKeyCode;

// Checks the three functions that turn a Qt key event into the numbers handed to key handlers.
// Each data row describes one key press by its Qt key, modifiers and text, followed by the three
// results expected. The test builds a `QKeyEvent` from the first three and compares what
// `VirtualKeyCode`, `ShiftState` and `CharacterCode` make of it. No window or real key press is
// involved, so a row can also describe an event that only one source of input would give.
class KeyCodes : public QObject {
    Q_OBJECT

private slots:
    void shouldGiveClassicCodes_data();
    void shouldGiveClassicCodes();
};

namespace {
constexpr int kNone = -1;

// Turns an absent code into `kNone`, so that "no code" fits in the same plain int column as the
// real ones.
int Value(std::optional<std::int16_t> code) {
    return code ? *code : kNone;
}
}  // namespace

void KeyCodes::shouldGiveClassicCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("keyAscii");

    // Default-constructed flags are empty, which means no modifier.
    const Qt::KeyboardModifiers none;
    // Texts as the X platform gives them.
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << 13 << 0 << 13;
    // The keypad modifier says where the key sits and is not a shift key, so the shift state stays
    // 0.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r" << 13 << 0
                                  << 13;
    // The shift state is a sum of bits: Shift is 1, Ctrl 2 and Alt 4. Ctrl+Shift+A below therefore
    // expects 1 + 2 = 3.
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "\r" << 13 << 1
                                 << 13;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\r" << 13 << 2
                                << 13;
    // This row and the next are the same key press with different texts, "\r" and "m". Both must
    // give character 13, M being the 13th letter, so the text alone cannot decide the result when
    // Ctrl is down.
    QTest::newRow("Ctrl+M from X") << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\r" << 77 << 2
                                   << 13;
    QTest::newRow("Ctrl+M from Qt Test") << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::ControlModifier) << "m" << 77
                                         << 2 << 13;
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << (Qt::ControlModifier | Qt::ShiftModifier) << "\x01" << 65 << 3
                                  << 1;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "\x1b" << 27 << 0 << 27;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8 << 0 << 8;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << 32 << 0 << 32;
    // The key code names the key and stays 65, the code of capital A, while the character code
    // follows the text and is 97 for a small a.
    QTest::newRow("small letter") << int(Qt::Key_A) << none << "a" << 65 << 0 << 97;
    QTest::newRow("capital letter") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Z" << 90 << 1
                                    << 90;
    QTest::newRow("digit") << int(Qt::Key_3) << none << "3" << 51 << 0 << 51;
    // Qt reports the shifted key as `Key_Exclam`, not `Key_1`. The key code must still be that of
    // the digit key, 49, while the character is 33, the exclamation mark.
    QTest::newRow("shifted digit") << int(Qt::Key_Exclam) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "!" << 49 << 1
                                   << 33;
    // Only the keypad modifier tells this 7 from the one in the top row: the key code is 103
    // instead of 55, but the character is 55 for both.
    QTest::newRow("keypad digit") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "7" << 103 << 0
                                  << 55;
    QTest::newRow("period") << int(Qt::Key_Period) << none << "." << 190 << 0 << 46;
    QTest::newRow("keypad period") << int(Qt::Key_Period) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "." << 110
                                   << 0 << 46;
    QTest::newRow("question mark") << int(Qt::Key_Question) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "?" << 191
                                   << 1 << 63;
    // A key may have a character and no key code: the two results are independent, and here only
    // 0xE9 is given.
    QTest::newRow("accented letter") << int(Qt::Key_Eacute) << none << "\u00e9" << kNone << 0 << 0xE9;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << none << "" << 37 << 0 << kNone;
    QTest::newRow("up arrow") << int(Qt::Key_Up) << none << "" << 38 << 0 << kNone;
    QTest::newRow("right arrow") << int(Qt::Key_Right) << none << "" << 39 << 0 << kNone;
    QTest::newRow("down arrow") << int(Qt::Key_Down) << none << "" << 40 << 0 << kNone;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << 112 << 0 << kNone;
    QTest::newRow("F12") << int(Qt::Key_F12) << none << "" << 123 << 0 << kNone;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << 36 << 0 << kNone;
    // Delete arrives with a text, "\x7f", yet must give no character. Its key code 46 equals the
    // character code of the period above, which is why the two kinds of code must not be mixed.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << 46 << 0 << kNone;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << 16 << 1
                                 << kNone;
    QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << 17 << 2
                                << kNone;
    // Alt holds back the character even though the event carries the text "x"; the key code 88 and
    // the shift state 4 are still given.
    QTest::newRow("Alt with a letter") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::AltModifier) << "x" << 88 << 4
                                       << kNone;
    QTest::newRow("key with no classic code") << int(Qt::Key_VolumeUp) << none << "" << kNone << 0 << kNone;
}

void KeyCodes::shouldGiveClassicCodes() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    // `QTEST` compares with the named column of the current row, so the names here must match
    // those added in the data function.
    QTEST(Value(VirtualKeyCode(event)), "keyCode");
    QTEST(int(ShiftState(event)), "shift");
    QTEST(Value(CharacterCode(event)), "keyAscii");
}

// Key events can be built without a GUI application, so this test needs no display.
QTEST_GUILESS_MAIN(KeyCodes)
#include "tst_keys.moc"
