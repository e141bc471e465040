// The views of the hairpin, dot-plot and complementarity windows.
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "engine/action_error.h"
#include "ui/bindings.h"
#include "ui/box_text.h"
#include "ui/keyboard_focus.h"
#include "ui/tool_widgets.h"

namespace cytomarin::ui {
namespace {

// A grid of one-character cells, small and fixed-width, without headers unless asked.
QTableWidget* cell_grid(const char* name, int rows, int columns, bool headers) {
    // Rows and columns are 20 pixels by default. Callers may widen them afterwards, as the hairpin
    // grid does to 24.
    auto* grid = named<QTableWidget>(name, rows, columns);
    grid->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only read: Tab passes it by rather than walking its cells.
    grid->setFocusPolicy(Qt::ClickFocus);
    grid->horizontalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setVisible(headers);
    grid->verticalHeader()->setVisible(headers);
    return grid;
}

// Creates a centred item the first time a cell is written. Text is set only when it differs, so
// refreshing unchanged cells leaves them untouched.
void set_cell(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        grid->setItem(row, column, item);
    }
    if (item->text() != text) item->setText(text);
}

// Clears every cell, creating items where none exist yet. Refreshes call it first so that cells
// from a longer earlier result do not linger.
void blank(QTableWidget* grid) {
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            set_cell(grid, r, c, QString());
}

// Wraps the single character in a one-character view so it passes through the same to_qt
// conversion as longer text.
QString letter(char c) {
    return to_qt(std::string_view(&c, 1));
}

// The matrix as it shows on screen, its headers and the cells of the letters in use, as a
// bitmap file.
void write_matrix_picture(QTableWidget& matrix, int columns, int rows,
                          const std::filesystem::path& path) {
    // Sizes the picture from the first row and column sections. With 20-pixel cells and primers of
    // 5 and 3 letters, the caller passes 6 and 4, giving 120×80 pixels that include the letter row
    // and column.
    const QSize size(matrix.horizontalHeader()->sectionSize(0) * columns,
                     matrix.verticalHeader()->sectionSize(0) * rows);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Renders the viewport from its top-left corner, clipped to the computed size.
    matrix.viewport()->render(&picture, QPoint(), QRegion(QRect(QPoint(), size)));
    // A failed write raises ActionError naming the path instead of returning quietly.
    if (!picture.save(QString::fromStdString(path.string()), "BMP")) {
        throw ActionError(path.string() + ": the picture could not be written");
    }
}

// Lines as one fixed-width text.
QString lines_text(const auto& lines) {
    // Every line, the last one included, ends with a newline.
    QString text;
    for (const auto& line : lines)
        text += to_qt(line) + '\n';
    return text;
}

}  // namespace

ToolWindowWidget* make_hairpin_widget(HairpinWindow& m, std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label("Insert your sequence (5'- 3'), please!");
    // The input box is capped at 70 pixels so that the grid, added with stretch 1, takes the rest
    // of the height.
    w->text_box("input", m.input, false)->setMaximumHeight(70);
    QTableWidget* grid = cell_grid("grid", static_cast<int>(kHairpinToolRows),
                                   static_cast<int>(kHairpinToolColumns), false);
    grid->horizontalHeader()->setDefaultSectionSize(24);
    w->layout_box()->addWidget(grid, 1);
    QHBoxLayout* counts = w->row();
    QLabel* bonds = w->label("Number of bonds at 3' end: ", counts);
    bonds->setWordWrap(false);
    const char* count_labels[] = {"5N at 3' end", "4N at 3' end", "3N at 3' end"};
    QLabel* count_boxes[3];
    QLabel* count_captions[3];
    for (int i = 0; i < 3; ++i) {
        count_captions[i] = w->label(count_labels[i], counts);
        // Produces the names count_5n, count_4n and count_3n for i = 0, 1, 2, matching the
        // captions' order.
        count_boxes[i] = named<QLabel>(("count_" + std::to_string(5 - i) + "n").c_str());
        count_boxes[i]->setMinimumWidth(24);
        counts->addWidget(count_boxes[i]);
    }
    // The grid, the bonds caption and each count caption and label all follow m.results_visible.
    w->bind_visible(grid, m.results_visible);
    w->bind_visible(bonds, m.results_visible);
    for (int i = 0; i < 3; ++i) {
        w->bind_visible(count_captions[i], m.results_visible);
        w->bind_visible(count_boxes[i], m.results_visible);
    }
    // The count_boxes array is copied into the lambda as three pointers, so the lambda does not
    // depend on the constructor's local array.
    w->on_refresh([&m, grid, count_boxes] {
        blank(grid);
        // Without an analysis the grid stays blank and the three counts are cleared.
        if (!m.analysis) {
            for (QLabel* box : count_boxes)
                box->clear();
            return;
        }
        const HairpinToolResult& a = *m.analysis;
        // The counts are listed in label order: 5N, 4N, 3N.
        const int counts_of[] = {a.count_5n, a.count_4n, a.count_3n};
        for (int i = 0; i < 3; ++i)
            count_boxes[i]->setText(QString::number(counts_of[i]));
        for (std::size_t r = 0; r < a.grid.size(); ++r)
            for (std::size_t c = 0; c < a.grid[r].size(); ++c)
                set_cell(grid, static_cast<int>(r), static_cast<int>(c), to_qt(a.grid[r][c]));
    });
    w->button_row({
        {"Button1", "Show hairpins.", [&m] { m.Button1Click(); }},
        {"BitBtn1", "Clear", [&m] { m.BitBtn1Click(); }},
        {"Button2", "Close!", [&m] { m.Button2Click(); }},
    });
    w->resize(1040, 420);
    return w;
}

ToolWindowWidget* make_dot_plot_widget(DotPlotWindow& m, std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    QHBoxLayout* inputs = w->row();
    auto* first = new QVBoxLayout;
    auto* second = new QVBoxLayout;
    inputs->addLayout(first);
    inputs->addLayout(second);
    w->label("First primer sequence, max 41 bp", first);
    w->field("first", m.first, first);
    w->label("Second primer sequence, max 41 bp", second);
    w->field("second", m.second, second);

    QHBoxLayout* results = w->row();
    // Room for 41 letters each way and the headers.
    QTableWidget* matrix = cell_grid("matrix", 42, 42, false);
    results->addWidget(matrix, 3);
    auto* side = new QVBoxLayout;
    results->addLayout(side, 2);
    auto* drawing = named<QPlainTextEdit>("drawing");
    read_only(drawing);
    drawing->setLineWrapMode(QPlainTextEdit::NoWrap);
    drawing->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    side->addWidget(drawing, 1);
    auto* result_line = named<QLabel>("result_line");
    side->addWidget(result_line);
    QLabel* result_label = w->label(DotPlotWindow::kResultLabel.data(), side);
    QLabel* values_label = w->label(DotPlotWindow::kValuesLabel.data(), side);
    for (QWidget* shown : {static_cast<QWidget*>(matrix), static_cast<QWidget*>(drawing),
                           static_cast<QWidget*>(result_line), static_cast<QWidget*>(result_label),
                           static_cast<QWidget*>(values_label)})
        w->bind_visible(shown, m.results_visible);
    w->on_refresh([&m, matrix, drawing, result_line] {
        blank(matrix);
        if (!m.analysis) {
            drawing->clear();
            result_line->clear();
            return;
        }
        const PrimerDotPlot& a = *m.analysis;
        // s1 runs along row 0 from column 1, and s2 runs down column 0 from row 1, each cut at 41
        // letters. For example, s1 "ACG" fills cells (0,1) to (0,3).
        for (std::size_t i = 0; i < a.s1.size() && i + 1 < 42; ++i)
            set_cell(matrix, 0, static_cast<int>(i + 1), letter(a.s1[i]));
        for (std::size_t j = 0; j < a.s2.size() && j + 1 < 42; ++j) {
            set_cell(matrix, static_cast<int>(j + 1), 0, letter(a.s2[j]));
            for (std::size_t i = 0; i < a.s1.size() && i + 1 < 42; ++i)
                set_cell(matrix, static_cast<int>(j + 1), static_cast<int>(i + 1),
                         a.matrix[j][i] == '\\' ? QStringLiteral("\\") : QString());
        }
        // The text drawing is shown only when annealing() is true; otherwise the box is emptied.
        drawing->setPlainText(a.annealing() ? lines_text(a.drawing) : QString());
        result_line->setText(to_qt(a.result_line));
    });

    w->button_row({
        {"show_complementarity", "Show complementarity", [&m] { m.show_complementarity(); }},
        {"clear_primers", "Clear primers.", [&m] { m.clear_primers(); }},
        {"clear_all", "Clear all.", [&m] { m.clear_all(); }},
        {"close_button", "Close", [&m] { m.close_window(); }},
        {"save_as", "save as",
         [&m, matrix] {
             // save_as receives a writer that captures the matrix. The picture's size comes from
             // the current primer fields plus one for the letter row and column, not from the
             // analysis.
             m.save_as([&m, matrix](const std::filesystem::path& path) {
                 write_matrix_picture(*matrix, static_cast<int>(m.first.size()) + 1,
                                      static_cast<int>(m.second.size()) + 1, path);
             });
         }},
    });
    w->resize(1100, 640);
    return w;
}

ToolWindowWidget* make_complementarity_widget(ComplementarityWindow& m,
                                              std::function<void()> changed) {
    auto* w = new ToolWindowWidget(m, std::move(changed));
    w->label("Firt sequence");
    w->field("first", m.first);
    w->label("Seconde sequence");
    w->field("second", m.second);
    // Three rows of kComplementarityColumns cells each.
    QTableWidget* grid = cell_grid("grid", 3, static_cast<int>(kComplementarityColumns), false);
    // Three 20-pixel rows plus 24 pixels of slack, so the grid does not grow taller than its rows.
    grid->setMaximumHeight(3 * 20 + 24);
    w->layout_box()->addWidget(grid);
    w->bind_visible(grid, m.grid_visible);
    w->on_refresh([&m, grid] {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < static_cast<int>(kComplementarityColumns); ++c) {
                // Each grid row reads one model line. Positions past the line's end, and positions
                // holding a space, show as empty cells.
                const std::string& line = m.grid[static_cast<std::size_t>(r)];
                const char symbol = static_cast<std::size_t>(c) < line.size()
                                        ? line[static_cast<std::size_t>(c)]
                                        : ' ';
                set_cell(grid, r, c, symbol == ' ' ? QString() : letter(symbol));
            }
    });
    w->button_row({
        {"find_complementarity", "Find complementarity", [&m] { m.find_complementarity(); }},
        {"clear_all", "Clear all", [&m] { m.clear_all(); }},
        {"close_button", "Close", [&m] { m.close(); }},
    });
    w->resize(900, 260);
    return w;
}

}  // namespace cytomarin::ui
