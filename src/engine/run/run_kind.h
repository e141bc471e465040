#pragma once

#include <string_view>

#include "engine/setup/design_variant.h"

namespace cytomarin {

// Option A designs in two regions the user chose; option B walks the whole sequence in
// windows of 450 bases moved by 150.
enum class RunOption { RegionSelected, StepByStep };

// A run on the one sequence of the input box, or on every record of a loaded text.
enum class RunMode { Single, Batch };

struct ResultFileNames {
    std::string_view short_file;
    std::string_view long_file;
};

// The two files a batch run of this variant and option writes into the results directory.
ResultFileNames result_file_names(TDesignVariant variant, RunOption option);

// The variant heading that opens both reports of every run.
std::string_view report_heading(TDesignVariant variant);

}  // namespace cytomarin
