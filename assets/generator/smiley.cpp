#include "paint_util.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace tessivar::assets::generator {

QImage DrawSmiley(int size) {
    QImage image = TransparentCanvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // Small sizes get relatively thicker strokes so the face still reads.
    const double outline = std::max(1.7, s * 0.075);
    const double r = s / 2 - outline / 2 - std::max(0.5, s * 0.01);
    const QPointF c(s / 2, s / 2);
    const QRectF ball(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const QColor dark(52, 30, 12);

    // Yellow ball, turning orange towards the upper left, with a white highlight there.
    QLinearGradient body(c + QPointF(-r, -r), c + QPointF(r * 0.6, r * 0.7));
    body.setColorAt(0.0, QColor(236, 112, 18));
    body.setColorAt(0.45, QColor(252, 186, 34));
    body.setColorAt(1.0, QColor(255, 226, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(ball);
    QRadialGradient highlight(c + QPointF(-0.42 * r, -0.48 * r), 0.42 * r);
    highlight.setColorAt(0.0, QColor(255, 255, 255, 245));
    highlight.setColorAt(0.45, QColor(255, 255, 255, 150));
    highlight.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(highlight);
    p.drawEllipse(c + QPointF(-0.42 * r, -0.48 * r), 0.36 * r, 0.26 * r);

    // Eyes: upright ovals, set to the right, as if looking that way.
    const double eyeW = std::max(1.2, 0.13 * r), eyeH = std::max(2.0, 0.27 * r);
    p.setBrush(dark);
    for (double ex : {0.06, 0.46}) {
        const QPointF e = c + QPointF(ex * r, -0.28 * r);
        p.drawEllipse(e, eyeW, eyeH);
        if (size >= 32) {
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(e + QPointF(eyeW * 0.3, -eyeH * 0.45), eyeW * 0.35, eyeH * 0.22);
            p.setBrush(dark);
        }
    }

    // The outline runs clockwise from the right side over the bottom, the left and the
    // top, stopping just right of the top; the smile ends in it at the right side.
    QPen pen(dark, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath rim;
    rim.arcMoveTo(ball, 0);
    rim.arcTo(ball, 0, -282);
    p.drawPath(rim);

    QPainterPath smile;
    smile.moveTo(c + QPointF(-0.62 * r, 0.12 * r));
    smile.cubicTo(c + QPointF(-0.42 * r, 0.72 * r), c + QPointF(0.55 * r, 0.78 * r), c + QPointF(r, 0));
    // Flat ends: a round cap would poke out of the ball where the smile meets the outline.
    const double smileWidth = std::max(1.5, s * 0.07);
    p.setPen(QPen(dark, smileWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(smile);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(smile.pointAtPercent(0), smileWidth / 2, smileWidth / 2);
    p.end();
    return image;
}

}  // namespace tessivar::assets::generator
