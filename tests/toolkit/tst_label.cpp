// Labels: how the caption is broken into lines and drawn, what is kept of
// what was written, and the custom cursor.

#include "support/toolkit_test.h"

#include "toolkit/detail/label_layout.h"
#include "toolkit/errors.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"

#include <QFontMetricsF>
#include <QTest>

using namespace tessivar::toolkit;
namespace tt = tessivar::toolkit::testing;

// Tests labels at two levels. Line breaking is checked directly on `detail::BreakLabelLines` with
// a font of fixed size, while the other tests build a `Label` on a `Form`, and all but the one for
// a broken cursor show it without error. Drawing is judged from a grab of the window, by single
// pixels or by the bounds of the ink, that is, of what differs from the background. The rest read
// the caption or the cursor back from the loaded label. Label and image boxes are in twips,
// whereas grabs are in pixels.
class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void shouldBreakLinesAtLineBreaksAndBetweenWords_data();
    void shouldBreakLinesAtLineBreaksAndBetweenWords();
    void shouldDrawLinesFromTheTopAsAligned_data();
    void shouldDrawLinesFromTheTopAsAligned();
    void shouldShowWhatLiesBelowExceptItsCharacters();
    void shouldDrawItsBorderInsideTheBox_data();
    void shouldDrawItsBorderInsideTheBox();
    void shouldDrawInItsTextColour_data();
    void shouldDrawInItsTextColour();
    void shouldGiveBackTheCaptionAsWritten_data();
    void shouldGiveBackTheCaptionAsWritten();
    void shouldStartEachLoadWithTheDesignCaption();
    void shouldShowItsCursorWithTheFilesHotSpot();
    void shouldFailToLoadWithACursorThatDoesNotDecode();
};

namespace {

constexpr int kPx = kTwipsPerPixel;
constexpr FontSpec kFont{"Times New Roman", 12, 700};  // 16 px
constexpr TwipsRect kBox{20 * kPx, 20 * kPx, 200 * kPx, 100 * kPx};
// The same box as `kBox`, in pixels; the two must change together. `QRect` counts its last pixel
// as inside, so `right()` is 219 and `bottom()` 119.
const QRect kBoxPx(20, 20, 200, 100);

FormDesign Canvas(Colour background) {
    return {.caption = "Labels", .clientWidth = 300 * kPx, .clientHeight = 200 * kPx, .backColour = background};
}

}  // namespace

void LabelTest::shouldBreakLinesAtLineBreaksAndBetweenWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");  // the box is as wide as this text, plus a pixel
    QTest::addColumn<QStringList>("lines");

    // Wider than any text tested with it, so that in those rows only line breaks can start a new
    // line.
    const QString wide = QStringLiteral("a very wide box for every row of this test");
    QTest::newRow("CR LF starts a line") << "ab\r\ncd" << wide << QStringList{"ab", "cd"};
    // Each CR LF pair counts as one break, not two, and breaks at the start are not trimmed: two
    // pairs give two empty lines.
    QTest::newRow("leading breaks give empty lines")
        << "\r\n\r\nTessivar\r\nby\r\nbrenmolt" << wide << QStringList{"", "", "Tessivar", "by", "brenmolt"};
    QTest::newRow("lone LF and lone CR break too") << "a\nb\rc" << wide << QStringList{"a", "b", "c"};
    QTest::newRow("wraps between words") << "aaa bbb ccc"
                                         << "aaa bbb" << QStringList{"aaa bbb", "ccc"};
    // The box holds one word, and the three blanks at the wrap belong to neither line: the second
    // starts at "bbb".
    QTest::newRow("blanks at a wrap are dropped") << "aaa   bbb"
                                                  << "bbb" << QStringList{"aaa", "bbb"};
    // The three blanks between the words stay, but those at the end of the text are dropped.
    QTest::newRow("blanks inside a line are kept")
        << "Nokia 1,   Nokia 2,   " << wide << QStringList{"Nokia 1,   Nokia 2,"};
    QTest::newRow("leading blanks are kept") << "  ab" << wide << QStringList{"  ab"};
    QTest::newRow("a word wider than the box breaks") << "abcdefgh"
                                                      << "abcd" << QStringList{"abcd", "efgh"};
    QTest::newRow("markup is text") << "<b>x</b>" << wide << QStringList{"<b>x</b>"};
    // Empty text gives one empty line, not an empty list.
    QTest::newRow("empty text") << "" << wide << QStringList{""};
}

void LabelTest::shouldBreakLinesAtLineBreaksAndBetweenWords() {
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFont font(QStringLiteral("Liberation Serif"));
    // A size in pixels keeps the widths independent of the screen's resolution.
    font.setPixelSize(16);
    const QFontMetricsF metrics(font);
    // The spare pixel keeps a text exactly as wide as the box from wrapping through rounding.
    QTEST(detail::BreakLabelLines(text, metrics, metrics.horizontalAdvance(widthOf) + 1), "lines");
}

void LabelTest::shouldDrawLinesFromTheTopAsAligned_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<int>("line");

    QTest::newRow("centred, third line") << "\r\n\r\nI" << true << 2;
    QTest::newRow("centred, first line") << "Tessivar" << true << 0;
    QTest::newRow("left, second line") << "\r\nI" << false << 1;
}

void LabelTest::shouldDrawLinesFromTheTopAsAligned() {
    QFETCH(QString, caption);
    QFETCH(bool, centred);
    QFETCH(int, line);
    const std::string text = caption.toStdString();
    Form form(Canvas(0x00FFFFFF));
    Label label(form, {.name = "label",
                       .box = kBox,
                       .caption = text,
                       .font = kFont,
                       .alignment = centred ? Alignment::Center : Alignment::Left});
    form.Show();
    QVERIFY(tt::WaitExposed(form.window()));

    // Taken from the widget's own font after `Show`, so the expected rows follow the font the
    // label really uses.
    const qreal lineHeight = QFontMetricsF(label.widget()->font()).height();
    const QRect ink = tt::InkBounds(tt::Grab(form.window()), kBoxPx, Qt::white);
    QVERIFY(!ink.isNull());
    QVERIFY2(ink.top() >= kBoxPx.top() + line * lineHeight && ink.bottom() < kBoxPx.top() + (line + 1) * lineHeight,
             qPrintable(QStringLiteral("ink rows %1..%2").arg(ink.top()).arg(ink.bottom())));
    if (centred) {
        // Two pixels of slack, since the ink of a glyph need not sit exactly in the middle of its
        // advance width.
        QVERIFY2(qAbs(ink.center().x() - kBoxPx.center().x()) <= 2, qPrintable(QString::number(ink.center().x())));
    } else {
        // Three pixels of slack for the blank a glyph may have on its left side.
        QVERIFY2(ink.left() - kBoxPx.left() <= 3, qPrintable(QString::number(ink.left())));
    }
}

void LabelTest::shouldShowWhatLiesBelowExceptItsCharacters() {
    tt::Files files;
    Form form(Canvas(0x000000FF));  // red
    Label label(form, {.name = "label", .box = kBox, .caption = "x", .font = kFont});
    // Lies wholly inside the label's box and is created after the label, yet must show through it.
    // It covers x 20..69 and y 60..109, leaving the label's first line over plain red.
    Image below(form, {.name = "below",
                       .box = {20 * kPx, 60 * kPx, 50 * kPx, 50 * kPx},
                       .picture = files.Png("green", tt::Filled(4, 4, Qt::green))});
    form.Show();
    QVERIFY(tt::WaitExposed(form.window()));

    const QImage shown = tt::Grab(form.window());
    QCOMPARE(shown.pixelColor(200, 100), QColor(Qt::red));                    // over the form's background
    QCOMPARE(shown.pixelColor(40, 90), QColor(Qt::green));                    // over the picture below
    // The searched rows, 20..39, end above the picture, so its green cannot be taken for the
    // character.
    QVERIFY(!tt::InkBounds(shown, QRect(20, 20, 60, 20), Qt::red).isNull());  // the character itself
}

void LabelTest::shouldDrawItsBorderInsideTheBox_data() {
    QTest::addColumn<bool>("border");
    QTest::newRow("with border") << true;
    QTest::newRow("without border") << false;
}

void LabelTest::shouldDrawItsBorderInsideTheBox() {
    QFETCH(bool, border);
    Form form(Canvas(0x000000FF));
    Label label(form, {.name = "label", .box = kBox, .caption = "I", .font = kFont, .border = border});
    form.Show();
    QVERIFY(tt::WaitExposed(form.window()));

    const QImage shown = tt::Grab(form.window());
    const auto at = [&shown](int x, int y) { return shown.pixelColor(x, y); };
    const QColor red(Qt::red);
    QCOMPARE(at(kBoxPx.left() - 1, kBoxPx.top() - 1), red);  // nothing outside the box
    // The edges are sampled 50 pixels from the corner, clear of both the joins and the single "I"
    // at the top. The left edge is two pixels deep, grey 128 outside and 64 inside; the outermost
    // pixels at the right and bottom are white. Without a border each of these points shows the
    // form's red.
    QCOMPARE(at(kBoxPx.left(), kBoxPx.top() + 50), border ? QColor(128, 128, 128) : red);
    QCOMPARE(at(kBoxPx.left() + 1, kBoxPx.top() + 50), border ? QColor(64, 64, 64) : red);
    QCOMPARE(at(kBoxPx.right(), kBoxPx.top() + 50), border ? QColor(255, 255, 255) : red);
    QCOMPARE(at(kBoxPx.left() + 50, kBoxPx.bottom()), border ? QColor(255, 255, 255) : red);
    // The text is laid out inside the border.
    const QRect ink = tt::InkBounds(shown, kBoxPx.adjusted(2, 2, -2, -2), red);
    QVERIFY(ink.top() >= kBoxPx.top() + (border ? 2 : 0));
}

void LabelTest::shouldDrawInItsTextColour_data() {
    QTest::addColumn<bool>("set");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QColor>("expected");
    // With `set` false the colour is left out altogether, so the 0 in this row is not used.
    QTest::newRow("default is black") << false << 0u << QColor(0, 0, 0);
    // Red is in the lowest byte and blue in the third: 0xC0 gives red 192, and 0x00800000 gives
    // blue 128. Reading the value as RGB would swap the two.
    QTest::newRow("0x000000C0 is dark red") << true << 0x000000C0u << QColor(192, 0, 0);
    QTest::newRow("0x00800000 is dark blue") << true << 0x00800000u << QColor(0, 0, 128);
    QTest::newRow("0x00008000 is green") << true << 0x00008000u << QColor(0, 128, 0);
}

void LabelTest::shouldDrawInItsTextColour() {
    QFETCH(bool, set);
    QFETCH(uint, colour);
    QFETCH(QColor, expected);
    Form form(Canvas(0x00FFFFFF));
    Label label(form, {.name = "label",
                       .box = kBox,
                       .caption = "I",
                       .font = {"Times New Roman", 48, 700},
                       .foreColour = set ? std::optional<Colour>(colour) : std::nullopt});
    form.Show();
    QVERIFY(tt::WaitExposed(form.window()));

    // A 64 px bold stem has fully covered pixels of exactly the text colour.
    const QImage shown = tt::Grab(form.window());
    // Counts exact matches only. Smoothed edge pixels are blends with the white background and do
    // not count, nor does the background itself, as no row expects white.
    int exact = 0;
    for (int y = kBoxPx.top(); y <= kBoxPx.bottom(); ++y) {
        for (int x = kBoxPx.left(); x <= kBoxPx.right(); ++x) exact += shown.pixelColor(x, y) == expected;
    }
    QVERIFY2(exact > 50, qPrintable(QString::number(exact)));
}

void LabelTest::shouldGiveBackTheCaptionAsWritten_data() {
    // Held as bytes rather than as a `QString`, because FF FE is not valid UTF-8 and would not
    // survive the conversion there and back.
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("CR LF kept") << QByteArray("ab\r\ncd");
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the "e" would become part of \x9F.
    QTest::newRow("UTF-8") << QByteArray(
        "Gr\xC3\xBC\xC3\x9F"
        "e");
    QTest::newRow("bytes that are not UTF-8") << QByteArray("\xFF\xFE");
    QTest::newRow("markup") << QByteArray("<b>x</b>");
    QTest::newRow("empty") << QByteArray("");
}

void LabelTest::shouldGiveBackTheCaptionAsWritten() {
    QFETCH(QByteArray, text);
    Form form(Canvas(0x00FFFFFF));
    Label label(form, {.name = "label", .box = kBox, .caption = "before", .font = kFont});
    form.Show();
    label.SetCaption(text.toStdString());
    QCOMPARE(QByteArray::fromStdString(label.Caption()), text);
}

void LabelTest::shouldStartEachLoadWithTheDesignCaption() {
    Form form(Canvas(0x00FFFFFF));
    Label label(form, {.name = "label", .box = kBox, .caption = "Design", .font = kFont});
    form.Show();
    label.SetCaption("Changed");
    form.Unload();
    // The caption can be read and written only while the form is loaded; after `Unload` both
    // throw, and the changed text is gone. The next `Show` starts again from the design.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, label.Caption());
    QVERIFY_THROWS_EXCEPTION(RuntimeError, label.SetCaption("x"));
    form.Show();
    QCOMPARE(label.Caption(), std::string("Design"));
}

void LabelTest::shouldShowItsCursorWithTheFilesHotSpot() {
    tt::Files files;
    // An opaque block at x 8..23 and y 9..26 on a transparent ground. The hot spot (12, 9) lies on
    // its top row, so alpha must be 255 there, while (2, 2) lies outside it and must stay 0.
    QImage hand = tt::Filled(32, 32, Qt::transparent);
    for (int y = 9; y < 27; ++y) {
        for (int x = 8; x < 24; ++x) hand.setPixelColor(x, y, Qt::black);
    }
    Form form(Canvas(0x00FFFFFF));
    Label link(form, {.name = "link",
                      .box = kBox,
                      .caption = "Close",
                      .font = kFont,
                      .mouseIcon = files.Cursor("hand", hand, 12, 9)});
    Label plain(form, {.name = "plain", .box = {0, 0, 10 * kPx, 10 * kPx}, .caption = "", .font = kFont});
    form.Show();

    const QCursor cursor = link.widget()->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(12, 9));
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    QCOMPARE(cursor.pixmap().toImage().pixelColor(12, 9).alpha(), 255);
    QCOMPARE(cursor.pixmap().toImage().pixelColor(2, 2).alpha(), 0);
    // Without an icon the label must set no cursor at all, not even an arrow: a widget without one
    // of its own takes its parent's.
    QVERIFY(!plain.widget()->testAttribute(Qt::WA_SetCursor));
}

void LabelTest::shouldFailToLoadWithACursorThatDoesNotDecode() {
    tt::Files files;
    Form form(Canvas(0x00FFFFFF));
    Label link(form, {.name = "link",
                      .box = kBox,
                      .caption = "Close",
                      .font = kFont,
                      .mouseIcon = files.Raw("broken.cur", "not a cursor")});
    // As with a bad picture, creating the label succeeds and the error appears at `Show`.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, form.Show());
    QVERIFY(!form.IsLoaded());
    // A failed load must leave no window behind, not merely a hidden one.
    QCOMPARE(form.window(), nullptr);
}

QTEST_MAIN(LabelTest)
#include "tst_label.moc"
