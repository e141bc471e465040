/*
 * Converts text between the models' single-byte form with CR LF line breaks and Qt's QString,
 * going through UTF-8 in each direction.
 */
#include "ui/box_text.h"

#include "engine/text/code_page.h"

namespace cytomarin::ui {

QString to_qt(std::string_view box_text) {
    const std::string utf8 = cp1252_to_utf8(with_lf_line_breaks(box_text));
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string to_box_text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8_to_cp1252(with_crlf_line_breaks(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
}

}  // namespace cytomarin::ui
