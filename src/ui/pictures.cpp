/*
 * Draws the program's pictures with QPainter onto transparent pixmaps of the requested size, and
 * provides a widget that paints a top-to-bottom colour gradient as its own face. The helix traces
 * two sine strands half a turn apart down the height, joined by grey rungs. The staircase draws a
 * dark line near the top and five rounded windows, each lower, further right and more opaque than
 * the one before.
 */
#include "ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace cytomarin::ui {
namespace {

const QColor kStrandA(38, 110, 160);
const QColor kStrandB(200, 120, 40);
const QColor kRung(150, 150, 150);

}  // namespace

QPixmap helix_picture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const double turns = 2.0;
    // Gives a strand's position at depth t, from 0 at the top to 1 at the bottom. It is centred
    // and swings 35% of the width either way through two turns. A phase of pi puts the other
    // strand opposite.
    const auto x_of = [&](double t, double phase) {
        return w / 2 + (w * 0.35) * std::sin(2 * std::numbers::pi * turns * t + phase);
    };
    // Rungs first, so the strands lie over them.
    p.setPen(QPen(kRung, 2));
    // Draws rungs at t = 0.05 to 0.95, 19 in all, leaving out the two ends.
    for (int i = 1; i < 20; ++i) {
        const double t = i / 20.0;
        p.drawLine(QPointF(x_of(t, 0), t * h), QPointF(x_of(t, std::numbers::pi), t * h));
    }
    for (const auto& [phase, colour] : {std::pair{0.0, kStrandA}, {std::numbers::pi, kStrandB}}) {
        QPainterPath strand;
        strand.moveTo(x_of(0, phase), 0);
        for (int i = 1; i <= 200; ++i) {
            const double t = i / 200.0;
            strand.lineTo(x_of(t, phase), t * h);
        }
        p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(strand);
    }
    return picture;
}

QPixmap staircase_picture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // The sequence, then windows of three units moved by one unit each.
    const int steps = 5;
    // There are five windows, each three units wide, and the last spans units 4 to 7, so eight
    // units fill the width. Rows are h/6.5, so the last window ends at 5.6 rows, inside the
    // height.
    const double unit = w / (steps + 3);
    const double row = h / (steps + 1.5);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.drawLine(QPointF(0, row * 0.6), QPointF(w, row * 0.6));
    for (int i = 0; i < steps; ++i) {
        const QRectF window(i * unit, row * (i + 1), unit * 3, row * 0.6);
        p.setPen(QPen(kStrandA, 1.5));
        // Alpha rises 60, 90, 120, 150, 180 from the first step to the last.
        p.setBrush(QColor(kStrandA.red(), kStrandA.green(), kStrandA.blue(), 60 + 30 * i));
        p.drawRoundedRect(window, 3, 3);
    }
    return picture;
}

BackgroundWidget::BackgroundWidget(QColor top, QColor bottom, QWidget* parent)
    : QWidget(parent), top_(top), bottom_(bottom) {}

void BackgroundWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient runs from the top edge to the current height and is rebuilt on every paint, so
    // it follows resizing.
    QLinearGradient wash(0, 0, 0, height());
    wash.setColorAt(0, top_);
    wash.setColorAt(1, bottom_);
    p.fillRect(rect(), wash);
}

}  // namespace cytomarin::ui
