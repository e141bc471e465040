#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace cytomarin::ui {

// An amplicon map, drawn to fit the widget with its proportions kept, and saved as SVG
// or as a PNG picture at twice its own size.
class MapView : public QWidget {
  public:
    explicit MapView(QWidget* parent = nullptr);

    void show_svg(const QByteArray& svg);
    bool empty() const { return svg_.isEmpty(); }
    // By the file name's ending: ".png" renders a picture, anything else writes the SVG.
    // False when the file could not be written.
    bool save(const QString& path) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QByteArray svg_;
    QSvgRenderer* renderer_;
};

}  // namespace cytomarin::ui
