#include "toolkit/detail/label_layout.h"

#include <QRegularExpression>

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

void BreakParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width, QStringList& lines) {
    static const QRegularExpression kWords(QStringLiteral("( *)([^ ]+)"));
    QString line;
    qsizetype end = 0;
    for (auto match = kWords.globalMatch(paragraph); match.hasNext();) {
        const auto word = match.next();
        end = word.capturedEnd();
        const QString candidate = line + word.captured(1) + word.captured(2);
        if (metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
        } else if (WithoutTrailingBlanks(line).isEmpty()) {
            line = BreakWord(candidate, metrics, width, lines);
        } else {
            lines.append(WithoutTrailingBlanks(line));
            line = BreakWord(word.captured(2), metrics, width, lines);
        }
    }
    line += paragraph.mid(end);  // blanks after the last word
    lines.append(WithoutTrailingBlanks(line));
}

}  // namespace

QStringList BreakLabelLines(const QString& text, const QFontMetricsF& metrics, qreal width) {
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString& paragraph : text.split(kLineBreak)) BreakParagraph(paragraph, metrics, width, lines);
    return lines;
}

}  // namespace tessivar::toolkit::detail
