#pragma once

#include "toolkit/units.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QComboBox;

namespace tessivar::toolkit {

class Form;

enum class ComboStyle { Editable, ListOnly };

struct ComboBoxDesign {
    std::string_view name = {};               // objectName of the widget
    TwipsRect box = {};                       // the height is fixed at 23 px whatever the design says
    int tabIndex = 0;
    ComboStyle style = ComboStyle::Editable;
};

// Shift state bits given to KeyDown.
inline constexpr std::int16_t kShiftMask = 1;
inline constexpr std::int16_t kCtrlMask = 2;
inline constexpr std::int16_t kAltMask = 4;

// A drop-down list, editable (typed text and a list) or list-only.
// Operations throw RuntimeError while the form is not loaded.
class ComboBox {
public:
    ComboBox(Form& form, ComboBoxDesign design);
    ~ComboBox();
    ComboBox(const ComboBox&) = delete;
    ComboBox& operator=(const ComboBox&) = delete;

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

    // The user chose an entry (mouse in the popup, arrow keys on the closed
    // box), or SetListIndex ran.
    std::function<void()> Click;
    // Classic virtual-key code (Enter 13, Tab 9, Esc 27, 'A'..'Z', '0'..'9',
    // arrows 37..40, F1 112..) and the shift state (kShiftMask, kCtrlMask, kAltMask).
    std::function<void(std::int16_t& keyCode, std::int16_t shift)> KeyDown;
    // Character code of the key; not raised for keys that give no character.
    std::function<void(std::int16_t& keyAscii)> KeyPress;

    // Tests only; nullptr while the form is unloaded.
    QComboBox* widget() const;

private:
    Form& form_;
    int index_;
};

}  // namespace tessivar::toolkit
