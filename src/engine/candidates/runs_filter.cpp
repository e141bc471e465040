#include "engine/candidates/runs_filter.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/text/count_by_removal.h"
#include "engine/text/letter_case.h"

namespace cytomarin {
namespace {

struct RunRule {
    std::string_view run;
    double weight;  // share = count x weight / length
    double limit;   // the share must stay below it
};

// Counted in this order on one working copy; runs of C shorter than eight are allowed.
constexpr std::array<RunRule, 9> kShortRuns = {{
    {"AAAAAAA", 700, 20},
    {"AAAAAA", 600, 23},
    {"AAAAA", 500, 25},
    {"TTTTTTT", 700, 20},
    {"TTTTTT", 600, 23},
    {"TTTTT", 500, 25},
    {"GGGGGGG", 700, 20},
    {"GGGGGG", 600, 23},
    {"GGGGG", 500, 25},
}};

constexpr std::array<std::string_view, 4> kRunsOfEight = {"AAAAAAAA", "TTTTTTTT", "CCCCCCCC",
                                                          "GGGGGGGG"};

}  // namespace

bool Runs_filter(std::string_view candidate) {
    int gc = 0;
    int length = 0;
    int run = 0;
    int longest_run = 0;
    char previous = 0;
    for (const char raw : candidate) {
        const char c = upper_letter(raw);
        if (c == 'C' || c == 'G') ++gc;
        if (c == 'A' || c == 'C' || c == 'G' || c == 'T') ++length;
        run = c == previous ? run + 1 : 1;
        longest_run = std::max(longest_run, run);
        previous = c;
    }
    const double gc_share = gc == 0 ? 0.0 : gc * 100.0 / length;
    if (!(gc_share > 0 && gc_share < 60)) return false;
    // Every pattern is a run of five or more of one letter: without such a run nothing is
    // ever removed, so every count is 0.
    if (longest_run < 5) return true;

    WorkingCopy eights(to_upper(candidate));
    int runs_of_eight = 0;
    for (const auto run_of_eight : kRunsOfEight)
        runs_of_eight += eights.remove_all(run_of_eight);
    if (runs_of_eight > 0) return false;

    WorkingCopy shorter(to_upper(candidate));
    for (const auto& rule : kShortRuns) {
        const int count = shorter.remove_all(rule.run);
        if (count > 0 && count * rule.weight / length >= rule.limit) return false;
    }
    return true;
}

}  // namespace cytomarin
