#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace tessivar::toolkit::detail {

// The lines a label shows for text in a box width wide: a new line at each
// CR LF (and at a lone CR or LF), a line wider than the box broken between
// words, the blanks at each break dropped, and a word wider than the box on
// its own broken between characters. Trailing blanks of a line are dropped so
// that centring sees only the characters.
QStringList BreakLabelLines(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace tessivar::toolkit::detail
