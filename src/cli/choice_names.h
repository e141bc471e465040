#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/setup/design_settings.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/design_variant.h"
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin::cli {

// The names the command line gives the variants and the Tm formulas.
std::string_view variant_cli_name(TDesignVariant variant);
std::optional<TDesignVariant> variant_from_cli_name(std::string_view name);
std::string_view formula_cli_name(TTmFormula formula);
std::optional<TTmFormula> formula_from_cli_name(std::string_view name);

// The longest primer, 30, 35 or 40 bases; 0 is no choice. Nothing for another number.
std::optional<LengthChoice> length_choice_for(int max_length);

// The converted strands a design reads: top, bottom or both.
std::optional<StrandChoice> strand_from_cli_name(std::string_view name);

// Every name the options accept.
std::vector<std::string> variant_names();
std::vector<std::string> formula_names();

// "a, b or c", for help texts.
std::string listed(const std::vector<std::string>& names);

}  // namespace cytomarin::cli
