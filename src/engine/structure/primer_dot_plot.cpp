/*
 * Checks two typed primers, upper-cases both and reverses the second, so that dot_plot's
 * same-direction comparison pairs them antiparallel. The matrix marks every complementary letter
 * pair. dot_plot then scores the registers, and the best ones are copied into the fixed drawing
 * and named in the result line. When no register scores any points, the drawing stays blank and
 * the result line stays empty.
 */
#include "engine/structure/primer_dot_plot.h"

#include <algorithm>

#include "engine/action_error.h"
#include "engine/structure/base_pairing.h"
#include "engine/structure/dot_plot.h"
#include "engine/text/letter_case.h"

namespace cytomarin {

PrimerDotPlot primer_dot_plot(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty()) throw ActionError(std::string(kDotPlotEmptyMessage));
    if (first.size() + second.size() > kDotPlotLongestInput) {
        throw ActionError(std::string(kDotPlotTooLongMessage));
    }
    PrimerDotPlot r;
    r.s1 = to_upper(first);
    r.s2 = to_upper(second);
    std::reverse(r.s2.begin(), r.s2.end());
    for (char below : r.s2) {
        std::string row(r.s1.size(), ' ');
        for (std::size_t i = 0; i < r.s1.size(); ++i) {
            if (complementary(r.s1[i], below)) row[i] = '\\';
        }
        r.matrix.push_back(std::move(row));
    }
    for (auto& row : r.drawing)
        row.assign(kDotPlotDrawingColumns, ' ');

    const TDotPlotResult scores = dot_plot(r.s1, r.s2);
    r.best_points = scores.top_points;
    if (!r.annealing()) return r;
    for (std::size_t b = 0; b < scores.best_alignment_grid.size(); ++b) {
        for (std::size_t line = 0; line < 3; ++line) {
            const std::size_t row = 4 * b + line;
            // Blocks sit four rows apart, so only the first five best registers fit in the 20
            // rows.
            if (row >= kDotPlotDrawingRows) break;
            const std::string& drawn = scores.best_alignment_grid[b][line];
            // Each drawn row is cut from 91 columns to its first 42.
            std::copy_n(drawn.begin(), std::min(drawn.size(), kDotPlotDrawingColumns),
                        r.drawing[row].begin());
        }
    }
    // The first best register, named by the letter of s1 where the pairing starts.
    const std::size_t k = scores.best_registers.front();
    const std::size_t n = r.s1.size();
    // Registers up to n - 2 give k + 1, the others k - n + 2: with n = 20, k = 3 gives "4. base",
    // and k = 22 gives 22 - 20 + 2 = 4 as well.
    const std::size_t base = k + 1 < n ? k + 1 : k - n + 2;
    r.result_line =
        std::to_string(base) + ". base     " + std::to_string(r.best_points) + " points";
    return r;
}

}  // namespace cytomarin
