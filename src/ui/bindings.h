#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>
#include <string>
#include <string_view>

namespace cytomarin::ui {

// Small steps of binding a widget to its model: the model's value is set on the widget
// only when it differs, so a person's cursor and selection stay where they are.

QString qt_text(std::string_view box_text);

void show_text(QPlainTextEdit* box, std::string_view box_text);
void show_text(QLineEdit* field, std::string_view box_text);

// A radio group in which no item selected is a state of its own.
void show_choice(QButtonGroup* group, std::optional<int> item);

// A window shown or hidden as its model says; a window that comes up comes to the front.
void show_window(QWidget* window, bool visible);

// A widget made with an object name, its model's name for it.
template <typename Widget, typename... Args>
Widget* named(const char* object_name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromLatin1(object_name));
    return widget;
}

}  // namespace cytomarin::ui
