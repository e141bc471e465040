#include "ui/tool_window_widget.h"

#include <QCloseEvent>

#include "ui/box_text.h"

namespace cytomarin::ui {

ToolWindowWidget::ToolWindowWidget(ToolWindow& model, std::function<void()> changed)
    : model_(model), changed_(std::move(changed)) {
    setObjectName(QString::fromLatin1(model.object_name.data(),
                                      static_cast<qsizetype>(model.object_name.size())));
    setWindowTitle(to_qt(model.caption));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(480, 360);
}

void ToolWindowWidget::refresh() {
    if (model_.visible && !isVisible()) {
        show();
        raise();
    } else if (!model_.visible && isVisible()) {
        hide();
    }
}

void ToolWindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    model_.visible = false;
    changed_();
}

}  // namespace cytomarin::ui
