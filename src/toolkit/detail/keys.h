#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace tessivar::toolkit::detail {

// The classic virtual-key code of the key (Enter 13 from either Enter key,
// letters 'A'..'Z' whatever the case, digits '0'..'9' also when shifted on a
// US layout, keypad digits 96..105, arrows 37..40, F1.. 112..); nullopt for a
// key that has no such code.
std::optional<std::int16_t> VirtualKeyCode(const QKeyEvent& event);

// The shift state given to KeyDown: kShiftMask, kCtrlMask and kAltMask ORed.
std::int16_t ShiftState(const QKeyEvent& event);

// The character code the key produces (Enter 13, Esc 27, Backspace 8, Ctrl
// with a letter 1..26, so Ctrl+M 13; printable characters their UTF-16 code);
// nullopt for a key that produces none (arrows, function keys, modifiers,
// Delete, anything with Alt).
std::optional<std::int16_t> CharacterCode(const QKeyEvent& event);

}  // namespace tessivar::toolkit::detail
