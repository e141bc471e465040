/*
 * Pushes model values onto Qt widgets. Each function first compares with what the widget already
 * shows and returns without change when they are equal. While it writes, it blocks the widget's
 * signals, so the write does not flow back into the model.
 */
#include "ui/bindings.h"

#include <QSignalBlocker>

#include "ui/box_text.h"

namespace cytomarin::ui {

QString qt_text(std::string_view box_text) {
    return to_qt(box_text);
}

void show_text(QPlainTextEdit* box, std::string_view box_text) {
    if (to_box_text(box->toPlainText()) == box_text) return;
    const QSignalBlocker quiet(box);
    box->setPlainText(to_qt(box_text));
}

void show_text(QLineEdit* field, std::string_view box_text) {
    if (to_box_text(field->text()) == box_text) return;
    const QSignalBlocker quiet(field);
    field->setText(to_qt(box_text));
}

void show_window(QWidget* window, bool visible) {
    if (visible && !window->isVisible()) {
        window->show();
        window->raise();
    } else if (!visible && window->isVisible()) {
        window->hide();
    }
}

void show_choice(QButtonGroup* group, std::optional<int> item) {
    // checkedId is -1 when nothing is checked, so an empty item matches a group that shows no
    // choice.
    if (group->checkedId() == item.value_or(-1)) return;
    const QSignalBlocker quiet(group);
    // An exclusive group keeps one item checked; let go of it to show no selection.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(item && group->id(button) == *item);
    group->setExclusive(true);
}

}  // namespace cytomarin::ui
