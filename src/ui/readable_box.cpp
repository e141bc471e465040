/*
 * Computes a plain text box's height from its font's line spacing, the document margin on both
 * sides rounded up, and the widget's contents margins. A horizontal scroll bar is added when lines
 * do not wrap, and keep_readable sets the result as the minimum height.
 */
#include "ui/readable_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <cmath>

namespace cytomarin::ui {

int height_for_lines(const QPlainTextEdit* box, int lines) {
    const QMargins margins = box->contentsMargins();
    int height = lines * box->fontMetrics().lineSpacing() +
                 static_cast<int>(std::ceil(2 * box->document()->documentMargin())) +
                 margins.top() + margins.bottom();
    if (box->lineWrapMode() == QPlainTextEdit::NoWrap)
        height += box->horizontalScrollBar()->sizeHint().height();
    return height;
}

void keep_readable(QPlainTextEdit* box, int lines) {
    box->setMinimumHeight(height_for_lines(box, lines));
}

}  // namespace cytomarin::ui
