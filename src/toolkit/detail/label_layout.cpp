#include "toolkit/detail/label_layout.h"

#include <QStringView>

namespace tessivar::toolkit::detail {
namespace {

QString WithoutTrailingBlanks(QString line) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == u' ') --end;
    line.truncate(end);
    return line;
}

// Appends the pieces of a word too wide for the box; returns the last piece,
// which the next word may still join.
QString BreakWord(const QString& word, const QFontMetricsF& metrics, qreal width, QStringList& lines) {
    QString rest = word;
    while (rest.size() > 1 && metrics.horizontalAdvance(rest) > width) {
        qsizetype fits = 1;
        while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width) ++fits;
        lines.append(rest.left(fits));
        rest.remove(0, fits);
    }
    return rest;
}

// Plain scans rather than regular expressions: the first label paints
// before the window shows, and compiling a pattern costs more than the layout.
void BreakParagraph(QStringView paragraph, const QFontMetricsF& metrics, qreal width, QStringList& lines) {
    QString line;
    qsizetype at = 0;
    while (true) {
        qsizetype wordStart = at;
        while (wordStart < paragraph.size() && paragraph[wordStart] == u' ') ++wordStart;
        if (wordStart == paragraph.size()) break;
        qsizetype wordEnd = wordStart;
        while (wordEnd < paragraph.size() && paragraph[wordEnd] != u' ') ++wordEnd;
        const QStringView blanks = paragraph.sliced(at, wordStart - at);
        const QStringView word = paragraph.sliced(wordStart, wordEnd - wordStart);
        at = wordEnd;
        const QString candidate = line + blanks.toString() + word.toString();
        if (metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
        } else if (WithoutTrailingBlanks(line).isEmpty()) {
            line = BreakWord(candidate, metrics, width, lines);
        } else {
            lines.append(WithoutTrailingBlanks(line));
            line = BreakWord(word.toString(), metrics, width, lines);
        }
    }
    line += paragraph.sliced(at).toString();  // blanks after the last word
    lines.append(WithoutTrailingBlanks(line));
}

}  // namespace

QStringList BreakLabelLines(const QString& text, const QFontMetricsF& metrics, qreal width) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        BreakParagraph(QStringView(text).sliced(start, i - start), metrics, width, lines);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;  // CR LF is one break
        start = i + 1;
    }
    BreakParagraph(QStringView(text).sliced(start), metrics, width, lines);
    return lines;
}

}  // namespace tessivar::toolkit::detail
