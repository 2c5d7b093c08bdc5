// The main window as built and as drawn, held against its layout.

#include "support/window_test.h"
#include "windows/main_form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QIcon>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Builds a real main window for each test and checks it in two ways: by asking the widgets for
// their geometry, fonts, flags and cursors, and by rendering the window to an image and looking at
// its pixels. To find what a caption drew, a test renders the window as it is and again with that
// caption blanked, then compares the two images. Data-driven tests take their expected values from
// the slot with the same name plus _data, and Qt Test runs them once per row. Coordinates are
// pixels from the top left corner of the form's inner window, not of its frame.
constexpr const char* kBackground = ":/tessivar/background.jpg";
// The family the widgets ask for. QFont::family() returns this requested name, while QFontInfo
// returns the font actually matched, so each is compared with its own constant.
const QString kFamily = QStringLiteral("Times New Roman");
// What fontconfig gives for the family on a machine with fonts-liberation2.
const QString kResolvedFamily = QStringLiteral("Liberation Serif");

// The twelve controls, topmost first.
const QStringList kControls{"Combo2", "Combo1", "Image4", "Image3", "Label5", "Label4",
                            "Image2", "Image1", "text1",  "Label3", "Label2", "Label1"};

// The text lines a caption drew in box: runs of rows with ink.
QList<QRect> InkLines(const QImage& with, const QImage& without, const QRect& box) {
    // A row with ink starts a new rectangle or widens the last one, and a row without ink closes
    // it. Ink in rows 10 to 12 and 20 to 21 gives two rectangles, topmost first. Two text lines
    // with no blank row between them would come out as one.
    QList<QRect> lines;
    bool inLine = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const QRect row = InkBounds(with, without, QRect(box.left(), y, box.width(), 1));
        if (row.isEmpty()) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines << row;
        else
            lines.last() |= row;
        inLine = true;
    }
    return lines;
}

// Rank 1 is the topmost control. The rank is one more than the number of listed controls that come
// later in the parent's child list, so a control with two of them after it gets 3. Siblings not in
// the list don't count. The listed widgets should share one parent: indexOf gives -1 for a
// stranger, which then never counts as above.
int StackingRank(QWidget* control, const QList<QWidget*>& all) {
    // Among siblings, the later child is drawn over and takes the clicks.
    const QObjectList& siblings = control->parentWidget()->children();
    const qsizetype mine = siblings.indexOf(control);
    int above = 0;
    for (QWidget* other : all) {
        if (other != control && siblings.indexOf(other) > mine) ++above;
    }
    return above + 1;
}

}  // namespace

// The form is rebuilt for each test function and each data row, so a test may type into it or
// change captions without affecting the next.
class MainFormLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainForm> form_;

    // Returns null for a name that belongs to no label, such as a combo box or a picture.
    // controlMatchesLayout relies on that to leave out its drawing checks.
    toolkit::Label* LabelNamed(const QString& name) {
        for (toolkit::Label* label : {&form_->unitsHeading, &form_->brandHeading, &form_->compatibleHeading,
                                      &form_->aboutLink, &form_->closeLink, &form_->resultArea})
            if (label->widget()->objectName() == name) return label;
        return nullptr;
    }

    // The argument lists the captions to remove, not those to keep. They are put back after the
    // render, so the form ends as it began and can be rendered again. List each label once: a
    // second entry would save the already emptied caption and restore that last.
    QImage RenderWithCaptions(std::initializer_list<toolkit::Label*> blank) {
        std::vector<std::string> kept;
        for (toolkit::Label* label : blank) {
            kept.push_back(label->Caption());
            label->SetCaption("");
        }
        QImage image = Render(*form_);
        // Captions are matched to labels by position alone, so this loop must walk the list in the
        // same order as the one that saved them.
        std::size_t i = 0;
        for (toolkit::Label* label : blank) label->SetCaption(kept[i++]);
        return image;
    }

private slots:
    // A failure here makes Qt Test pass over the test function, so the tests can take a shown form
    // for granted.
    void init() {
        form_ = std::make_unique<MainForm>();
        QVERIFY(ShowAndActivate(*form_));
    }
    // Runs after a failed test too, because a failing QVERIFY or QCOMPARE merely returns from the
    // test function. No window is left on screen to cover the next one.
    void cleanup() { form_.reset(); }

    void windowHasItsCaptionBorderButtonsSizeIconAndFont() {
        QWidget* top = TopLevel(*form_);
        QCOMPARE(top->windowTitle(), QStringLiteral("Tessivar by brenmolt"));
        QCOMPARE(form_->window()->size(), QSize(386, 289));
        // Equal minimum and maximum sizes leave no room for resizing, which is how the fixed size
        // of the window is recognised.
        QCOMPARE(top->minimumSize(), top->size());
        QCOMPARE(top->maximumSize(), top->size());

        const Qt::WindowFlags flags = top->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(top->windowType(), Qt::Window);  // a task bar button, unlike a tool window
        QCOMPARE(top->windowState(), Qt::WindowNoState);

        const QIcon expected(QStringLiteral(":/tessivar/tessivar.ico"));
        // The reference has to hold a picture, or two empty images would compare equal below.
        QVERIFY(!expected.isNull());
        for (int size : {16, 32, 48}) {
            // QImage treats images of different formats as unequal whatever they show, so both
            // sides are brought to one format first.
            QCOMPARE(top->windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                     expected.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
        }

        const QFontInfo font(form_->window()->font());
        QCOMPARE(form_->window()->font().family(), kFamily);
        QCOMPARE(font.family(), kResolvedFamily);
        QCOMPARE(font.pixelSize(), 13);
        QCOMPARE(font.weight(), int(QFont::Normal));
    }

    void windowOpensCentredOnTheScreen() {
        QWidget* top = TopLevel(*form_);
        const QPoint screenCentre = top->screen()->availableGeometry().center();
        const QPoint centre = top->frameGeometry().center();
        // Centring an odd amount of free space has to round, so one pixel on one axis is accepted.
        // One pixel off on both axes gives a length of 2 and fails. The screen area leaves out
        // space reserved for task bars, and the window is measured with its frame.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
    }

    // Each row must supply one value per column, in this order and of these types. The row's name
    // is also the object name by which the test looks up the control.
    void controlMatchesLayout_data() {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("rank");
        QTest::addColumn<bool>("focusable");
        QTest::addColumn<int>("fontPixels");  // 0: the control draws no text
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("colour");  // "": not a label; "default": the toolkit's text colour
        QTest::addColumn<QString>("alignment");
        // Counted from 0, so the 2 given for text1 means that two empty lines come before the
        // first visible one.
        QTest::addColumn<int>("firstLine");  // the line of the box where the caption's ink begins
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("handCursor");

        //                                 box (px)                   rank focus font bold  colour     align    line
        //                                 border hand
        QTest::newRow("Combo2") << QRect(120, 40, 145, 23) << 1 << true << 13 << false << ""
                                << "" << 0 << false << false;
        QTest::newRow("Combo1") << QRect(272, 40, 105, 23) << 2 << true << 13 << false << ""
                                << "" << 0 << false << false;
        // Image4 covers x 48 to 111 and Image3 x 8 to 71, so they overlap in columns 48 to 71.
        // There the ranks decide which picture lies on top.
        QTest::newRow("Image4") << QRect(48, 8, 64, 61) << 3 << false << 0 << false << ""
                                << "" << 0 << false << false;
        QTest::newRow("Image3") << QRect(8, 8, 64, 61) << 4 << false << 0 << false << ""
                                << "" << 0 << false << false;
        // Label5 and Label4 lie inside the boxes of Image1 and Image2 and must rank above them, or
        // the pictures would cover the captions and take the clicks.
        QTest::newRow("Label5") << QRect(200, 256, 121, 17) << 5 << false << 16 << true << "#c00000"
                                << "centre" << 0 << false << true;
        QTest::newRow("Label4") << QRect(64, 256, 121, 17) << 6 << false << 16 << true << "#c00000"
                                << "centre" << 0 << false << true;
        QTest::newRow("Image2") << QRect(64, 248, 121, 30) << 7 << false << 0 << false << ""
                                << "" << 0 << false << false;
        QTest::newRow("Image1") << QRect(200, 248, 121, 30) << 8 << false << 0 << false << ""
                                << "" << 0 << false << false;
        QTest::newRow("text1") << QRect(8, 72, 369, 161) << 9 << false << 19 << true << "default"
                               << "centre" << 2 << true << false;
        // The box starts at x 384 in a window 386 pixels wide, so just columns 384 and 385 can
        // show.
        QTest::newRow("Label3") << QRect(384, 64, 113, 17) << 10 << false << 16 << true << "#800000"
                                << "left" << 0 << false << false;
        QTest::newRow("Label2") << QRect(120, 16, 113, 17) << 11 << false << 16 << true << "#800000"
                                << "left" << 0 << false << false;
        QTest::newRow("Label1") << QRect(272, 16, 113, 17) << 12 << false << 16 << true << "#800000"
                                << "left" << 0 << false << false;
    }

    // Checks the widget's own properties for each control, then, for labels, what is really drawn.
    void controlMatchesLayout() {
        QFETCH(QRect, box);
        QFETCH(int, rank);
        QFETCH(bool, focusable);
        QFETCH(int, fontPixels);
        QFETCH(bool, bold);
        QFETCH(QString, colour);
        QFETCH(QString, alignment);
        QFETCH(int, firstLine);
        QFETCH(bool, border);
        QFETCH(bool, handCursor);

        // All twelve controls are looked up for every row because the rank is counted against the
        // whole set. A missing control is reported by its name.
        QList<QWidget*> all;
        for (const QString& name : kControls) {
            QWidget* w = Control(*form_, qPrintable(name));
            QVERIFY2(w, qPrintable(name));
            all << w;
        }
        QWidget* w = Control(*form_, QTest::currentDataTag());
        QCOMPARE(w->parentWidget(), form_->window());
        QCOMPARE(w->geometry(), box);
        // isVisible tells whether the widget is shown, not whether its pixels reach the screen, so
        // Label3 passes although most of it lies outside the window.
        QVERIFY(w->isVisible());
        QCOMPARE(StackingRank(w, all), rank);
        QCOMPARE(w->focusPolicy() != Qt::NoFocus, focusable);

        if (fontPixels != 0) {
            const QFontInfo font(w->font());
            QCOMPARE(w->font().family(), kFamily);
            QCOMPARE(font.family(), kResolvedFamily);
            QCOMPARE(font.pixelSize(), fontPixels);
            QCOMPARE(font.weight(), int(bold ? QFont::Bold : QFont::Normal));
            QVERIFY(!font.italic());
            QVERIFY(!w->font().underline());
            QVERIFY(!w->font().strikeOut());
            // The cast gives null for anything but a combo box. The list is a widget of its own,
            // so its font needs its own check. Within this block, box means the combo box and
            // hides the rectangle fetched above.
            if (auto* box = qobject_cast<QComboBox*>(w)) {
                // The open list shows its entries in the same font.
                const QFontInfo list(box->view()->font());
                QCOMPARE(list.family(), kResolvedFamily);
                QCOMPARE(list.pixelSize(), fontPixels);
            }
        }

        if (handCursor) {
            QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(w->cursor().hotSpot(), QPoint(12, 9));
            QCOMPARE(w->cursor().pixmap().size(), QSize(32, 32));
        } else {
            // QWidget::setCursor sets this attribute, so its absence shows that the arrow is
            // inherited and not set on the control itself.
            QVERIFY(!w->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        }

        toolkit::Label* label = LabelNamed(QTest::currentDataTag());
        // Combo boxes and pictures are done here; the rest reads a label's ink.
        if (!label) return;
        // Read back from what the label draws over the window.
        const LabelDrawing drawn = ReadLabel(*form_, *label);
        if (border) {
            QVERIFY(drawn.frameInsideRing);
            QCOMPARE(drawn.frameSides, 4);
        } else {
            QVERIFY2(drawn.frame.isEmpty(), "a transparent label without a border draws only its text");
        }
        QVERIFY(!drawn.ink.isEmpty());
        const QColor pen = colour == "default" ? QApplication::palette().color(QPalette::WindowText) : QColor(colour);
        // In the message, the mask drops the alpha byte, so 0xffc00000 is printed as #c00000.
        QVERIFY2(ColourDistance(drawn.inkColour, pen.rgb()) <= 16,
                 qPrintable(QStringLiteral("strokes drawn in #%1").arg(drawn.inkColour & 0xffffff, 6, 16, QChar('0'))));
        // The border takes 2 pixels on each side, and text positions are counted from inside it.
        const int inset = border ? 2 : 0;
        if (alignment == "centre")
            QVERIFY(std::abs(drawn.ink.center().x() - box.center().x()) <= 2);
        else
            QVERIFY(drawn.ink.left() - (box.left() + inset) <= 2);
        // Turns the ink's distance from the top into a line number. With a spacing of 22, for
        // example, firstLine 2 accepts ink that begins 44 to 65 pixels down.
        const int spacing = QFontMetrics(w->font()).lineSpacing();
        const int inkTop = drawn.ink.top() - box.top() - inset;
        QVERIFY2(inkTop >= firstLine * spacing && inkTop < (firstLine + 1) * spacing,
                 qPrintable(QStringLiteral("ink begins %1 px down, lines are %2 px").arg(inkTop).arg(spacing)));
    }

    void bothLinksShowTheSameCursorAndBothFacesTheSamePicture() {
        const QImage about = Control(*form_, "Label4")->cursor().pixmap().toImage();
        const QImage close = Control(*form_, "Label5")->cursor().pixmap().toImage();
        // Two empty images would also be equal, so one is checked before they are compared.
        QVERIFY(!about.isNull());
        QCOMPARE(about, close);

        // Rows 5 to 25 of the face are opaque across its width, so both faces
        // draw them alike whatever lies behind.
        const QImage render = RenderWithCaptions({&form_->aboutLink, &form_->closeLink});
        // Both boxes begin at y 248, so 21 rows from y 253 are face rows 5 to 25. The captions are
        // blanked because they differ and would lie on this band.
        QCOMPARE(render.copy(64, 253, 121, 21), render.copy(200, 253, 121, 21));
    }

    void pointerAndClickBelongToTheTopmostControl_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("control");
        // x 60 lies in both phone boxes, so the answer depends on stacking order. At x 20 in the
        // next row just Image3 is present.
        QTest::newRow("phones' overlap") << QPoint(60, 30) << "Image4";
        QTest::newRow("left phone alone") << QPoint(20, 30) << "Image3";
        QTest::newRow("About band over face") << QPoint(124, 264) << "Label4";
        // Label4 covers y 256 to 272. The points at 250 and 275 miss it but still hit the taller
        // picture beneath.
        QTest::newRow("face strip above About") << QPoint(124, 250) << "Image2";
        QTest::newRow("face strip below About") << QPoint(124, 275) << "Image2";
        QTest::newRow("Close band over face") << QPoint(260, 264) << "Label5";
        // y 277 is the last row of Image1, and x 385 in the Label3 row is the last column of the
        // window, so both would catch a box that is one pixel short.
        QTest::newRow("face strip below Close") << QPoint(260, 277) << "Image1";
        QTest::newRow("blank of the result area") << QPoint(20, 220) << "text1";
        QTest::newRow("Label3's two columns") << QPoint(385, 70) << "Label3";
    }

    void pointerAndClickBelongToTheTopmostControl() {
        QFETCH(QPoint, point);
        QFETCH(QString, control);
        // childAt picks the topmost child by geometry and stacking order, not by painted pixels,
        // so a see-through spot in a picture still belongs to that picture.
        QWidget* hit = form_->window()->childAt(point);
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), control);
    }

    void backgroundShowsUnscaledFromTheCornerWhereNoControlLies() {
        const QImage render = Render(*form_);
        const QImage background = Picture(kBackground);
        // The picture is larger than the window. Drawn unscaled from the corner, it has the same
        // pixel at x,y as the render and loses its right and bottom parts.
        QCOMPARE(background.size(), QSize(400, 365));
        QCOMPARE(render.size(), QSize(386, 289));

        QRegion covered;
        // Whole boxes are left out, including the parts of a label or picture through which the
        // background shows.
        for (const QString& name : kControls) covered += Control(*form_, qPrintable(name))->geometry();
        int checked = 0, wrong = 0;
        QString first;
        for (int y = 0; y < render.height(); ++y) {
            for (int x = 0; x < render.width(); ++x) {
                if (covered.contains(QPoint(x, y))) continue;
                ++checked;
                // The right side of && runs only for a pixel that is off, so wrong counts them all
                // while first keeps the position of the earliest.
                if (ColourDistance(render.pixel(x, y), background.pixel(x, y)) > 1 && wrong++ == 0)
                    first = QStringLiteral("first at %1,%2").arg(x).arg(y);
            }
        }
        QCOMPARE(render.pixel(0, 0) & 0xffffff, background.pixel(0, 0) & 0xffffff);
        QCOMPARE(render.pixel(385, 288) & 0xffffff, background.pixel(385, 288) & 0xffffff);
        // Guards against passing by having looked at almost nothing, as would happen if the boxes
        // covered the window. The render has 386 x 289 = 111554 pixels in all.
        QVERIFY(checked > 25000);
        QVERIFY2(wrong == 0,
                 qPrintable(QStringLiteral("%1 of %2 background pixels wrong, %3").arg(wrong).arg(checked).arg(first)));
    }

    void picturesAreStretchedIntoTheirBoxesAndShowWhatLiesBelow() {
        // The link captions are drawn over the faces and would count as wrong picture pixels, so
        // they are blanked.
        const QImage render = RenderWithCaptions({&form_->aboutLink, &form_->closeLink});
        const QImage face = Picture(":/tessivar/link-face.gif");
        // Bottom to top.
        const std::vector<PictureLayer> stack{
            {QRect(200, 248, 121, 30), face},
            {QRect(64, 248, 121, 30), face},
            {QRect(8, 8, 64, 61), Picture(":/tessivar/phone-left.gif")},
            {QRect(48, 8, 64, 61), Picture(":/tessivar/phone-right.gif")},
        };
        // These sizes differ from the boxes, so the pictures can fit only by being scaled: 312 x
        // 309 goes into 64 x 61, and the face shrinks in width alone, from 170 to 121.
        QCOMPARE(stack[2].picture.size(), QSize(312, 309));
        QCOMPARE(stack[3].picture.size(), QSize(200, 253));
        QCOMPARE(face.size(), QSize(170, 30));

        const StackReport report = CheckPictureStack(render, Picture(kBackground), stack);
        QVERIFY2(report.faultCount == 0, qPrintable(QStringLiteral("%1 of %2 pixels wrong: %3")
                                                        .arg(report.faultCount)
                                                        .arg(report.checked)
                                                        .arg(report.faults.join("; "))));
        // Each key pairs the layer seen, as its index in stack or -1 for the background, with the
        // number of layers it is seen through. {2, 1} is the left phone behind the right one.
        // count is asked first because at() throws for a missing key, while a 0 lets the checks
        // below fail with their own message.
        const int leftThroughRight = report.seen.count({2, 1}) ? report.seen.at({2, 1}) : 0;
        const int backgroundThroughBoth = report.seen.count({-1, 2}) ? report.seen.at({-1, 2}) : 0;
        const int backgroundThroughOne = report.seen.count({-1, 1}) ? report.seen.at({-1, 1}) : 0;
        QVERIFY2(leftThroughRight > 0, "no pixel where the left phone shows through the right one");
        QVERIFY2(backgroundThroughBoth > 0, "no pixel where the background shows through both phones");
        QVERIFY(backgroundThroughOne > 0);
    }

    void linkCaptionsStandOnTheOpaqueBandOfTheirFaces_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("face");
        QTest::newRow("About") << "Label4" << QRect(64, 248, 121, 30);
        QTest::newRow("Close") << "Label5" << QRect(200, 248, 121, 30);
    }

    void linkCaptionsStandOnTheOpaqueBandOfTheirFaces() {
        QFETCH(QString, label);
        QFETCH(QRect, face);
        toolkit::Label& link = label == "Label4" ? form_->aboutLink : form_->closeLink;
        const QImage with = Render(*form_);
        // Only this link is blanked. The other caption is in both renders, so it does not show up
        // as ink.
        const QImage without = RenderWithCaptions({&link});
        const QRect ink = InkBounds(with, without, with.rect());
        QVERIFY(!ink.isEmpty());
        // Face rows 5 to 25 are opaque across the whole width.
        const QRect opaqueBand(face.left(), face.top() + 5, face.width(), 21);
        QVERIFY2(
            opaqueBand.contains(ink),
            qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        QVERIFY(std::abs(ink.center().x() - face.center().x()) <= 2);

        // The caption's own colour is drawn, at least in the strokes' cores.
        bool red = false;
        // Smoothed stroke edges mix with the face behind them, so a single pixel close to the full
        // colour is enough, and both loops stop at the first.
        for (int y = ink.top(); y <= ink.bottom() && !red; ++y)
            for (int x = ink.left(); x <= ink.right() && !red; ++x)
                red = ColourDistance(with.pixel(x, y), qRgb(0xc0, 0, 0)) <= 8;
        QVERIFY(red);
    }

    void label3IsCutOffAfterItsFirstTwoColumns() {
        const QImage with = Render(*form_);
        const QImage without = RenderWithCaptions({&form_->compatibleHeading});
        const QRect ink = InkBounds(with, without, with.rect());
        QVERIFY2(!ink.isEmpty(), "nothing of \"Compatible with\" shows");
        QVERIFY(ink.left() >= 384);
        // QRect::right() and bottom() name the last column and row inside the rectangle, so 385 is
        // the window's last column and 80 the last of the label's 17 rows.
        QVERIFY(ink.right() <= 385);
        QVERIFY(ink.top() >= 64 && ink.bottom() <= 80);
    }

    void bannerShowsTwoEmptyLinesThenThreeCentredLines() {
        const QImage with = Render(*form_);
        const QImage without = RenderWithCaptions({&form_->resultArea});
        const QRect box(8, 72, 369, 161);
        QVERIFY(box.contains(InkBounds(with, without, with.rect())));

        // The label's border is in both renders and cancels out, which leaves just the text rows.
        const QList<QRect> lines = InkLines(with, without, box);
        QCOMPARE(lines.size(), 3);

        const int spacing = QFontMetrics(Control(*form_, "text1")->font()).lineSpacing();
        const int firstLineTop = lines[0].top() - box.top();
        // Two empty lines put the first ink more than two spacings down. The 4 extra pixels leave
        // room for the border, which is part of this distance.
        QVERIFY2(firstLineTop > 2 * spacing && firstLineTop < 3 * spacing + 4,
                 qPrintable(
                     QStringLiteral("first ink %1 px below the top, line spacing %2").arg(firstLineTop).arg(spacing)));
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(std::abs(lines[i].center().x() - box.center().x()) <= 2, qPrintable(QString::number(i)));
            // The tops of the ink depend on how tall the letters in each line are, so neighbouring
            // lines may differ from one spacing by up to 3 pixels.
            if (i > 0) QVERIFY(std::abs(lines[i].top() - lines[i - 1].top() - spacing) <= 3);
        }
    }

    void longResultWrapsBetweenWordsIntoCentredLines() {
        QComboBox* units = BoxWidget(form_->unitsBox);
        units->setFocus();
        // The number is entered by keyboard, so the text under test is what the form itself
        // produces for it.
        QTest::keyClicks(units, "6610");
        QTest::keyClick(units, Qt::Key_Return);
        const QImage with = Render(*form_);
        const QImage without = RenderWithCaptions({&form_->resultArea});
        // Shrinks the box by the border on each side, to 365 x 157 at 10,74, so text that runs
        // onto the border fails.
        const QRect inside = QRect(8, 72, 369, 161).adjusted(2, 2, -2, -2);
        QVERIFY(inside.contains(InkBounds(with, without, with.rect())));

        // Fifteen entries of about a hundred pixels each: several lines, the
        // first at the top of the box.
        const QList<QRect> lines = InkLines(with, without, inside);
        // About three entries of a hundred pixels fit in 365, which makes some five lines. Asking
        // for four allows for narrower entries.
        QVERIFY2(lines.size() >= 4, qPrintable(QString::number(lines.size())));
        // The ink must begin within the first line, unlike the banner, which starts with two empty
        // ones.
        QVERIFY(lines[0].top() - inside.top() < QFontMetrics(form_->resultArea.widget()->font()).lineSpacing());
        for (const QRect& line : lines) {
            QVERIFY2(std::abs(line.center().x() - inside.center().x()) <= 2,
                     qPrintable(
                         QStringLiteral("line at %1 spans %2..%3").arg(line.top()).arg(line.left()).arg(line.right())));
        }
    }
};

// The test class is declared in a source file, so the .moc included below has to be compiled with
// it. It holds the meta-object through which Qt Test finds the private slots.
TESSIVAR_WINDOW_TEST_MAIN(MainFormLayoutTest)
#include "main_form_layout_test.moc"
