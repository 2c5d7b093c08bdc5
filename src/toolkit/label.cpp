/*
 * Draws a caption and an optional sunken border, and lets callers read and replace that caption.
 * Label hands Control a function that builds the LabelWidget, so the widget comes from the design
 * and later caption calls reach it through LoadedWidget. The widget keeps the caption twice, as
 * the bytes written and as the string that is painted. Painting runs inside Guarded, so an
 * exception there ends the program instead of passing through Qt.
 */
#include "toolkit/label.h"

#include "toolkit/detail/classic_palette.h"
#include "toolkit/detail/click_widget.h"
#include "toolkit/detail/conversions.h"
#include "toolkit/detail/error_path.h"
#include "toolkit/detail/form_impl.h"
#include "toolkit/detail/label_layout.h"
#include "toolkit/form.h"

#include <QPainter>

namespace tessivar::toolkit {
namespace {

// Paint insets the text by this much on each side, so it must match the two one-pixel rings of
// DrawSunkenEdge.
constexpr int kBorderWidth = 2;

// Draws a classic sunken edge, two pixels wide, inside rect.
void DrawSunkenEdge(QPainter& painter, const QRect& rect) {
    // The bottom and right strips are filled last, so the top-right and bottom-left corners take
    // the bottomRight colour.
    const auto edge = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    };
    edge(rect, QColor(detail::kClassicShadow), QColor(detail::kClassicLight));
    edge(rect.adjusted(1, 1, -1, -1), QColor(detail::kClassicDarkShadow), QColor(detail::kClassicFace));
}

// A windowless label: draws only its characters and border, so whatever lies
// below shows through, and takes clicks over its whole box.
class LabelWidget : public detail::ClickWidget {
public:
    LabelWidget(Form::Impl& form, const LabelDesign& design, const std::function<void()>& click, QWidget* parent)
        : ClickWidget(form, click, parent), design_(design), caption_(design.caption) {
        setFont(detail::ToQFont(design.font, parent->font()));
        if (!design.mouseIcon.empty()) setCursor(form.Cursor(design.mouseIcon));
        shown_ = detail::ToQString(caption_);
    }

    const std::string& caption() const { return caption_; }

    // Both copies change together, or Caption would disagree with the screen. update() only
    // schedules the repaint.
    void setCaption(std::string_view text) {
        caption_ = std::string(text);
        shown_ = detail::ToQString(caption_);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        detail::Guarded([this] { Paint(); });
    }

private:
    void Paint() {
        QPainter painter(this);
        QRect inside = rect();
        if (design_.border) {
            DrawSunkenEdge(painter, inside);
            inside.adjust(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
        }
        // Set after the edge is drawn, so that text too long for the box cannot paint over the
        // border.
        painter.setClipRect(inside);
        painter.setFont(font());
        painter.setPen(design_.foreColour ? detail::ToQColor(*design_.foreColour)
                                          : palette().color(QPalette::WindowText));
        const QFontMetricsF metrics(font(), this);
        qreal top = inside.top();
        for (const QString& line : detail::BreakLabelLines(shown_, metrics, inside.width())) {
            // QRect::bottom() is the last row inside, so the + 1 gives the first row below: with
            // top 2 and height 20, bottom is 21 and the loop stops at 22. A line that starts
            // higher but runs past is cut by the clip.
            if (top >= inside.bottom() + 1) break;
            qreal left = inside.left();
            // A 60 pixel line in a 100 pixel box starts 20 pixels in. A line wider than the box
            // gets a negative offset and is cut equally on both sides.
            if (design_.alignment == Alignment::Center) left += (inside.width() - metrics.horizontalAdvance(line)) / 2;
            // drawText takes the baseline, not the top of the line, hence the ascent.
            painter.drawText(QPointF(left, top + metrics.ascent()), line);
            top += metrics.height();
        }
    }

    LabelDesign design_;
    std::string caption_;  // as written, CR LF and all
    QString shown_;
};

}  // namespace

Label::Label(Form& form, LabelDesign design)
    : Control(form, {.name = design.name, .box = design.box, .tabIndex = design.tabIndex},
              [this, design](Form::Impl& impl, QWidget* parent) {
                  auto* widget = new LabelWidget(impl, design, Click, parent);
                  SetUpWidget(*widget);
                  return widget;
              }) {}

std::string Label::Caption() const {
    // The cast holds because the function given to Control in the constructor builds a
    // LabelWidget.
    return static_cast<const LabelWidget&>(LoadedWidget("Caption")).caption();
}

void Label::SetCaption(std::string_view text) {
    static_cast<LabelWidget&>(LoadedWidget("Caption")).setCaption(text);
}

}  // namespace tessivar::toolkit
