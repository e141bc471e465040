/*
 * Keyboard helpers: `tab_chain` links each widget to the next with `setTabOrder`, and `read_only`
 * makes a text box uneditable and reachable only by a click.
 */
#include "ui/keyboard_focus.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace cytomarin::ui {

void tab_chain(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void read_only(QPlainTextEdit* box) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
}

void read_only(QLineEdit* field) {
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
}

}  // namespace cytomarin::ui
