#pragma once

#include <QValidator>

namespace tessivar::toolkit::detail {

// Keeps an edit field on one line, as a classic single-line edit box does:
// text pasted or dropped into it is cut at its first CR or LF, with nothing
// else trimmed. Qt validates every change of the field, whatever brought the
// text (keys, clipboard, selection, drop), with the cursor at the end of what
// came in; the text before the change never holds a break.
class SingleLinePaste : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};

}  // namespace tessivar::toolkit::detail
