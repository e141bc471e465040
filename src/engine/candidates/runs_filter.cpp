#include "engine/candidates/runs_filter.h"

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
    const std::string bases = to_upper(candidate);

    std::string working = bases;
    int runs_of_eight = 0;
    for (const auto run : kRunsOfEight)
        runs_of_eight += count_by_removal(working, run);

    int gc = 0;
    int length = 0;
    for (const char c : bases) {
        if (c == 'C' || c == 'G') ++gc;
        if (c == 'A' || c == 'C' || c == 'G' || c == 'T') ++length;
    }

    working = bases;
    bool short_runs_pass = true;
    for (const auto& rule : kShortRuns) {
        const int count = count_by_removal(working, rule.run);
        if (count > 0 && count * rule.weight / length >= rule.limit) short_runs_pass = false;
    }

    const double gc_share = gc == 0 ? 0.0 : gc * 100.0 / length;
    return runs_of_eight == 0 && short_runs_pass && gc_share > 0 && gc_share < 60;
}

}  // namespace cytomarin
