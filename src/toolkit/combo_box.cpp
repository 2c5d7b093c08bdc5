#include "toolkit/combo_box.h"

#include "toolkit/detail/conversions.h"
#include "toolkit/detail/error_path.h"
#include "toolkit/detail/form_impl.h"
#include "toolkit/detail/form_registry.h"
#include "toolkit/detail/keys.h"
#include "toolkit/detail/single_line_paste.h"
#include "toolkit/errors.h"
#include "toolkit/form.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

namespace tessivar::toolkit {
namespace {

// A QComboBox with the things Qt does by itself that the windows must not see
// taken out: no entry chosen on filling, no completion, no insertion, no
// choice made from typed text on Enter, Tab or opening the list, no wheel on
// an unfocused box; keys raised as KeyDown and KeyPress.
class ComboWidget : public QComboBox {
public:
    ComboWidget(Form::Impl& form, ComboBox& owner, ComboStyle style, QWidget* parent)
        : QComboBox(parent), form_(form), owner_(owner) {
        // A placeholder keeps the first AddItem from choosing entry 0.
        setPlaceholderText(QStringLiteral(" "));
        if (style == ComboStyle::Editable) {
            setEditable(true);
            setCompleter(nullptr);
            setInsertPolicy(QComboBox::NoInsert);
            // The box's own handlers of these choose an entry equal to the typed text.
            disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
            disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
            lineEdit()->setValidator(new detail::SingleLinePaste(lineEdit()));
        }
        connect(this, &QComboBox::activated, this, &ComboWidget::OnActivated);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        bool passOn = false;
        detail::Guarded([&] { passOn = RaiseKeyEvents(*event); });
        if (passOn) {
            QComboBox::keyPressEvent(event);
        } else {
            event->accept();
        }
    }

    void wheelEvent(QWheelEvent* event) override {
        if (hasFocus()) {
            QComboBox::wheelEvent(event);
        } else {
            event->accept();
        }
    }

private:
    // Raises KeyDown, then KeyPress (the form's first under key preview);
    // false when the key must go no further: the form unloaded, or a modal
    // form ran inside a handler and so had the key's turn.
    bool RaiseKeyEvents(const QKeyEvent& event) {
        const int modalShowings = detail::ModalShowings();
        QPointer<QComboBox> self(this);
        const auto goOn = [&] { return self && form_.loaded && detail::ModalShowings() == modalShowings; };
        if (auto code = detail::VirtualKeyCode(event)) {
            std::int16_t keyCode = *code;
            form_.Raise(owner_.KeyDown, keyCode, detail::ShiftState(event));
            if (!goOn()) return false;
        }
        if (auto code = detail::CharacterCode(event)) {
            std::int16_t keyAscii = *code;
            if (form_.design.keyPreview) {
                form_.Raise(form_.self.KeyPress, keyAscii);
                if (!goOn()) return false;
            }
            keyAscii = *code;
            form_.Raise(owner_.KeyPress, keyAscii);
            if (!goOn()) return false;
        }
        return true;
    }

    void OnActivated() { form_.Raise(owner_.Click); }

    Form::Impl& form_;
    ComboBox& owner_;
};

}  // namespace

ComboBox::ComboBox(Form& form, ComboBoxDesign design)
    : Control(form, {.name = design.name, .box = design.box, .tabIndex = design.tabIndex, .focusable = true},
              [this, style = design.style](Form::Impl& impl, QWidget* parent) {
                  auto* widget = new ComboWidget(impl, *this, style, parent);
                  SetUpWidget(*widget);
                  // The design's box, whatever size the style would give the box.
                  widget->setFixedSize(widget->size());
                  return widget;
              }) {}

void ComboBox::Clear() {
    auto& box = static_cast<QComboBox&>(LoadedWidget("Clear"));
    box.clear();
    // clear() keeps text typed while no entry was chosen.
    if (box.isEditable()) box.clearEditText();
}

void ComboBox::AddItem(std::string_view text) {
    static_cast<QComboBox&>(LoadedWidget("AddItem")).addItem(detail::ToQString(text));
}

std::string ComboBox::Text() const {
    const auto& box = static_cast<const QComboBox&>(LoadedWidget("Text"));
    return detail::ToUtf8(box.isEditable() ? box.lineEdit()->text() : box.currentText());
}

void ComboBox::SetListIndex(int index) {
    auto& box = static_cast<QComboBox&>(LoadedWidget("ListIndex"));
    if (index < 0 || index >= box.count()) {
        throw RuntimeError("ListIndex: invalid property value " + std::to_string(index) + " for a list of " +
                           std::to_string(box.count()) + " entries");
    }
    box.setCurrentIndex(index);
    form().Raise(Click);
}

}  // namespace tessivar::toolkit
