#pragma once

#include "toolkit/control.h"
#include "toolkit/design_values.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tessivar::toolkit {

enum class ComboStyle { Editable, ListOnly };

struct ComboBoxDesign {
    std::string_view name = {};  // objectName of the widget
    TwipsRect box = {};          // kept fixed; the windows give the height a box takes in its font
    int tabIndex = 0;
    ComboStyle style = ComboStyle::Editable;
};

// The bits of the shift state given to KeyDown, the classic toolkit's values.
inline constexpr std::int16_t kShiftMask = 1;
inline constexpr std::int16_t kCtrlMask = 2;
inline constexpr std::int16_t kAltMask = 4;

// A drop-down list, editable (typed text and a list) or list-only.
// Operations throw RuntimeError while the form is not loaded.
class ComboBox : public Control {
public:
    ComboBox(Form& form, ComboBoxDesign design);

    // Empties the list and the edit field (typed text too); no event.
    void Clear();

    // Appends an entry; no event, no selection, the edit field untouched.
    void AddItem(std::string_view text);

    // The typed text of an editable box (as typed, its own case), or the
    // chosen entry's text of a list-only box ("" when none), UTF-8.
    std::string Text() const;

    // Chooses entry index and raises Click before returning. An index outside
    // 0..count-1 throws RuntimeError and changes nothing.
    void SetListIndex(int index);

    // The user chose an entry (mouse in the list, arrow keys, type-ahead or the
    // wheel on the focused closed box), or SetListIndex ran. Typed text never
    // chooses an entry, on Enter, Tab or opening the list alike.
    std::function<void()> Click;
    // Classic virtual-key code (Enter 13, Tab 9, Esc 27, 'A'..'Z', '0'..'9',
    // arrows 37..40, F1 112..) and the shift state (kShiftMask, kCtrlMask, kAltMask).
    std::function<void(std::int16_t& keyCode, std::int16_t shift)> KeyDown;
    // Character code of the key, after KeyDown (and after the form's KeyPress
    // under key preview); not raised for keys that give no character. Tab
    // moves the focus and raises neither. A key whose handler unloaded the
    // form or showed a modal form goes no further.
    std::function<void(std::int16_t& keyAscii)> KeyPress;
};

}  // namespace tessivar::toolkit
