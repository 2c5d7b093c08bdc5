/*
 * Translates Qt key events into classic key, shift and character codes. The three public functions
 * are independent and keep no state between events. VirtualKeyCode narrows the key down by stages,
 * where the order decides the result, and falls back on the two tables; CharacterCode works mainly
 * from the event's text, with Ctrl+letter and Enter settled beforehand.
 */
#include "toolkit/detail/keys.h"

#include "toolkit/combo_box.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace tessivar::toolkit::detail {
namespace {

// clang-format off
constexpr std::array<std::pair<int, std::int16_t>, 22> kNamedKeys{{
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},       {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},
    {Qt::Key_Home, 36},      {Qt::Key_Print, 44},    {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},
    {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145},
}};
// clang-format on

// clang-format off
// Punctuation and shifted digits as they lie on a US keyboard.
constexpr std::array<std::pair<int, std::int16_t>, 31> kSymbolKeys{{
    {Qt::Key_Exclam, '1'},     {Qt::Key_At, '2'},           {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},     {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'}, {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},      {Qt::Key_Plus, 187},         {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},   {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
}};
// clang-format on

std::optional<std::int16_t> Find(const auto& table, int key) {
    for (const auto& [qtKey, code] : table) {
        if (qtKey == key) return code;
    }
    return std::nullopt;
}

// Keypad 7 gives 96 + 7 = 103. Period and Comma share 110, since the keypad's decimal key yields
// either, depending on the layout.
std::optional<std::int16_t> KeypadCode(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::int16_t>(96 + key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::int16_t> VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Enter || key == Qt::Key_Return) return 13;
    // Has to precede the digit test below: keypad 5 gives 101, while the main row's 5 gives its
    // ASCII code, 53. A keypad key without a code of its own, such as Home with NumLock off, falls
    // through to the general lookup and gets 36.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (auto code = KeypadCode(key)) return code;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<std::int16_t>(key);  // Qt's codes for these are their ASCII upper case
    }
    // Relies on Qt numbering the function keys consecutively: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::int16_t>(112 + key - Qt::Key_F1);
    if (key >= Qt::Key_Left && key <= Qt::Key_Down) {
        // Qt orders them Left, Up, Right, Down, as the classic codes 37..40 do.
        return static_cast<std::int16_t>(37 + key - Qt::Key_Left);
    }
    if (auto code = Find(kNamedKeys, key)) return code;
    // Qt names a shifted key by its symbol, so Shift+1 on a US layout arrives as Key_Exclam and is
    // mapped back to '1', 49.
    return Find(kSymbolKeys, key);
}

std::int16_t ShiftState(const QKeyEvent& event) {
    // Qt leaves a modifier key's own bit out of its press; the classic state has it.
    auto modifiers = event.modifiers();
    // The bit is added for any event of the modifier key itself, its release included.
    if (event.key() == Qt::Key_Shift) modifiers |= Qt::ShiftModifier;
    if (event.key() == Qt::Key_Control) modifiers |= Qt::ControlModifier;
    if (event.key() == Qt::Key_Alt) modifiers |= Qt::AltModifier;
    return static_cast<std::int16_t>(((modifiers & Qt::ShiftModifier) ? kShiftMask : 0) |
                                     ((modifiers & Qt::ControlModifier) ? kCtrlMask : 0) |
                                     ((modifiers & Qt::AltModifier) ? kAltMask : 0));
}

std::optional<std::int16_t> CharacterCode(const QKeyEvent& event) {
    const auto modifiers = event.modifiers();
    // Tested first, so Alt wins over the cases below: Alt+Enter and Ctrl+Alt+M both give no
    // character.
    if (modifiers & Qt::AltModifier) return std::nullopt;
    const int key = event.key();
    // Derived here rather than taken from text(): X gives Ctrl+M the text
    // "\r", but other platforms and synthetic events give "m".
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Key_M is 77, so Ctrl+M gives 77 - 65 + 1 = 13. Qt's letter codes ignore case, so Shift
        // makes no difference.
        return static_cast<std::int16_t>(key - Qt::Key_A + 1);
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    const QString text = event.text();
    // Empty text means that the key types nothing. A character outside the Basic Multilingual
    // Plane takes two UTF-16 units and is turned away here too.
    if (text.size() != 1) return std::nullopt;
    const char16_t unit = text.front().unicode();
    // Of the control characters only Backspace, Tab, Enter and Esc pass; 0x7F is the text that
    // Delete can carry.
    if (unit == 0x7F || (unit < 0x20 && unit != 8 && unit != 9 && unit != 13 && unit != 27)) return std::nullopt;
    // Units above 0x7FFF come out negative: U+AC00 (44032) becomes -21504. Casting back to
    // char16_t restores the unit.
    return static_cast<std::int16_t>(unit);
}

}  // namespace tessivar::toolkit::detail
