/*
 * Keeps an SVG document's bytes together with a renderer loaded from them. show_svg reloads and
 * repaints only when the bytes change. paintEvent draws the document over white within the
 * widget's rectangle. save either writes the bytes as they are or turns them into a PNG picture.
 */
#include "ui/map_view.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace cytomarin::ui {

MapView::MapView(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    renderer_->setAspectRatioMode(Qt::KeepAspectRatio);
    setMinimumHeight(120);
}

void MapView::show_svg(const QByteArray& svg) {
    if (svg == svg_) return;
    svg_ = svg;
    renderer_->load(svg_);
    update();
}

bool MapView::save(const QString& path) const {
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        // Doubled on each side, so a 300×150 document becomes a 600×300 picture. It is filled
        // white first because a new image's pixels are uninitialised.
        QImage picture(renderer_->defaultSize() * 2, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        renderer_->render(&painter);
        painter.end();
        return picture.save(path, "PNG");
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(svg_) == svg_.size() && file.flush();
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!svg_.isEmpty()) renderer_->render(&painter, rect());
}

}  // namespace cytomarin::ui
