/*
 * Maps a design variant and a run option to the names of the two result files of a batch run, and
 * a variant to its report heading.
 */
#include "engine/run/run_kind.h"

#include <array>

namespace cytomarin {
namespace {

// Holds the short and long file names of one variant for each of the two options.
struct VariantFiles {
    ResultFileNames region_selected;
    ResultFileNames step_by_step;
};

// In the order of TDesignVariant.
constexpr std::array<VariantFiles, 4> kFiles = {{
    {{"RegionSelected_Short_results_Sel_Pl.txt", "RegionSelected_Long_results_Sel_Pl.txt"},
     {"StepByStep_Short_results_Sel_Pl.txt", "StepByStep_Long_results_Sel_Pl.txt"}},
    {{"RegionSelected_Short_results_Nonsel_Pl.txt", "RegionSelected_Long_results_Nonsel_Pl.txt"},
     {"StepByStep_Short_results_Nonsel_Pl.txt", "StepByStep_Long_results_Nonsel_Pl.txt"}},
    {{"RegionSelected_Short_results_Sel_An.txt", "RegionSelected_Long_results_Sel_An.txt"},
     {"StepByStep_Short_results_Sel_An.txt", "StepByStep_Long_results_Sel_An.txt"}},
    {{"RegionSelected_Short_results_Nonsel_An.txt", "RegionSelected_Long_results_Nonsel_An.txt"},
     {"StepByStep_Short_results_Nonsel_An.txt", "StepByStep_Long_results_Nonsel_An.txt"}},
}};

}  // namespace

ResultFileNames result_file_names(TDesignVariant variant, RunOption option) {
    // The variant's underlying value indexes kFiles directly, so it must lie in 0 to 3.
    const VariantFiles& files = kFiles[static_cast<std::size_t>(variant)];
    // Every option other than RegionSelected takes the step-by-step names. For example, the third
    // variant with StepByStep gives StepByStep_Short_results_Sel_An.txt and
    // StepByStep_Long_results_Sel_An.txt.
    return option == RunOption::RegionSelected ? files.region_selected : files.step_by_step;
}

// The heading comes from the variant's constants and is not stored in this table.
std::string_view report_heading(TDesignVariant variant) {
    return variant_constants(variant).report_heading;
}

}  // namespace cytomarin
