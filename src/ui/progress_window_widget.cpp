/*
 * Mirrors a ProgressWindow model as a label over a 0–100 bar. A timer started in the constructor
 * calls the model's tick and then refresh at the model's interval. refresh copies the model's
 * visibility flags and position onto the widgets and shows or hides the window. A close by hand is
 * ignored while the model is visible.
 */
#include "ui/progress_window_widget.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/bindings.h"
#include "ui/box_text.h"

namespace cytomarin::ui {

ProgressWindowWidget::ProgressWindowWidget(ProgressWindow& model) : model_(model) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(to_qt(ProgressWindow::kCaption));
    setWindowFlag(Qt::Dialog);
    // Closing this window does not count toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(360, 110);
    auto* layout = new QVBoxLayout(this);
    label_ = named<QLabel>("label", to_qt(ProgressWindow::kLabel));
    bar_ = named<QProgressBar>("progress_bar");
    bar_->setRange(0, 100);
    bar_->setCursor(Qt::BusyCursor);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        model_.tick();
        refresh();
    });
    timer->start(ProgressWindow::kTimerIntervalMs);
    refresh();
}

void ProgressWindowWidget::refresh() {
    label_->setVisible(model_.label_visible);
    bar_->setVisible(model_.bar_visible);
    bar_->setValue(model_.position);
    show_window(this, model_.visible);
}

// A run cannot be left half done: the window goes when the run ends.
void ProgressWindowWidget::closeEvent(QCloseEvent* event) {
    if (model_.visible) event->ignore();
}

}  // namespace cytomarin::ui
