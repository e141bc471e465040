#pragma once

class QPlainTextEdit;

namespace cytomarin::ui {

// The fewest lines of text a box shows when its window is as small as it goes.
inline constexpr int kReadableLines = 5;

// The height of `box` that shows `lines` whole lines in its font, with room for its frame,
// its margins and, where lines do not wrap, the scroll bar under them.
int height_for_lines(const QPlainTextEdit* box, int lines);

// Keeps `box` tall enough for `lines` whole lines.
void keep_readable(QPlainTextEdit* box, int lines = kReadableLines);

}  // namespace cytomarin::ui
