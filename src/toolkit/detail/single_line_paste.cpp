#include "toolkit/detail/single_line_paste.h"

#include <algorithm>

namespace tessivar::toolkit::detail {
namespace {

qsizetype FirstBreak(QStringView text) {
    const auto found = std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return found == text.end() ? -1 : found - text.begin();
}

}  // namespace

QValidator::State SingleLinePaste::validate(QString& input, int& pos) const {
    const qsizetype cut = FirstBreak(input);
    if (cut < 0) return Acceptable;
    // What came in ends at the cursor: drop it from its first break on, keep
    // the text that stood after it.
    const qsizetype insertionEnd = std::max<qsizetype>(pos, cut);
    QString tail = input.mid(insertionEnd);
    if (const qsizetype tailBreak = FirstBreak(tail); tailBreak >= 0) tail.truncate(tailBreak);
    input = input.left(cut) + tail;
    pos = static_cast<int>(std::min<qsizetype>(pos, cut));
    return Acceptable;
}

}  // namespace tessivar::toolkit::detail
