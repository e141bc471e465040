#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace cytomarin::ui {

// The program's own pictures, drawn here rather than loaded.

// A double helix with its base pairs, the corner picture of the design windows.
QPixmap helix_picture(QSize size);

// The staircase of option B: windows of 450 bases, each moved by 150.
QPixmap staircase_picture(QSize size);

// A window face with a soft wash of colour behind its controls.
class BackgroundWidget : public QWidget {
  public:
    explicit BackgroundWidget(QColor top, QColor bottom, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor top_;
    QColor bottom_;
};

}  // namespace cytomarin::ui
