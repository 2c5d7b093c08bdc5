#include "toolkit/image.h"

#include "toolkit/detail/click_widget.h"
#include "toolkit/detail/conversions.h"
#include "toolkit/detail/error_path.h"
#include "toolkit/detail/form_impl.h"
#include "toolkit/form.h"

#include <QPainter>

namespace tessivar::toolkit {
namespace {

// A windowless picture stretched to its box; transparent pixels stay
// transparent, and the whole box takes clicks.
class ImageWidget : public detail::ClickWidget {
public:
    ImageWidget(Form::Impl& form, const std::function<void()>& click, QWidget* parent)
        : ClickWidget(form, click, parent) {}

    // Scales picture to the box once, for every paint to come.
    void SetPicture(const QImage& picture) {
        // Premultiplied before scaling, so that the colour of transparent
        // pixels does not bleed into the edges.
        const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const qreal ratio = parentWidget()->devicePixelRatioF();
        scaled_ = premultiplied.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    : Control(form, {.name = design.name, .box = design.box}, [this, design](Form::Impl& impl, QWidget* parent) {
          auto* widget = new ImageWidget(impl, Click, parent);
          SetUpWidget(*widget);
          widget->SetPicture(impl.Picture(design.picture));
          return widget;
      }) {}

}  // namespace tessivar::toolkit
