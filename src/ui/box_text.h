#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace cytomarin::ui {

// A model's box text (single-byte Western European, CR LF) as a widget shows it.
QString to_qt(std::string_view box_text);

// A widget's text as a box holds it: line breaks as CR LF, characters without a
// single-byte form as '?'.
std::string to_box_text(const QString& text);

}  // namespace cytomarin::ui
