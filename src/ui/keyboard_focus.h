#pragma once

#include <initializer_list>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace cytomarin::ui {

// Keyboard focus as a person reading a window expects it.

// Tab goes from each of `widgets` to the next, in this order.
void tab_chain(std::initializer_list<QWidget*> widgets);

// A box that is only read: a click into it lets a person select and copy, Tab passes it by.
void read_only(QPlainTextEdit* box);
void read_only(QLineEdit* field);

}  // namespace cytomarin::ui
