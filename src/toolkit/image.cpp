#include "toolkit/image.h"

#include "toolkit/form.h"
#include "toolkit/detail/click_widget.h"
#include "toolkit/detail/conversions.h"
#include "toolkit/detail/error_path.h"
#include "toolkit/detail/form_impl.h"

#include <QPainter>

namespace tessivar::toolkit {
namespace {

// A windowless picture stretched to its box; transparent pixels stay
// transparent, and the whole box takes clicks.
class ImageWidget : public detail::ClickWidget {
public:
    ImageWidget(Form::Impl& form, const ImageDesign& design, const std::function<void()>& click, QWidget* parent)
        : ClickWidget(form, click, parent) {
        setObjectName(detail::ToQString(design.name));
        setGeometry(detail::ToPixels(design.box));
        setFocusPolicy(Qt::NoFocus);
        // Premultiplied before scaling, so that the colour of transparent
        // pixels does not bleed into the edges.
        const QImage picture = form.Picture(design.picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const qreal ratio = parent->devicePixelRatioF();
        scaled_ = picture.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        detail::Guarded([this] {
            QPainter painter(this);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect(), scaled_);
        });
    }

private:
    QImage scaled_;
};

}  // namespace

Image::Image(Form& form, ImageDesign design)
    : Control(
          form,
          [this, design](Form::Impl& impl, QWidget* parent) { return new ImageWidget(impl, design, Click, parent); },
          0, false) {}

QWidget* Image::widget() const {
    return WidgetOrNull();
}

}  // namespace tessivar::toolkit
