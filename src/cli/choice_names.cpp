/*
 * Maps the design variants, Tm formulas, strands and length choices to and from the words the
 * command line uses, and joins name lists into help text. Variant names are found by the enum's
 * value and read back by scanning kAllVariants. Formula names are looked up in a small table in
 * both directions, and strands and lengths are matched by fixed cases.
 */
#include "cli/choice_names.h"

#include <array>

namespace cytomarin::cli {
namespace {

// Indexed by the variant's numeric value, so the order here must follow the enum's order.
constexpr std::array<std::string_view, 4> kVariantNames = {
    "plant-selective", "plant-nonselective", "mammal-selective", "mammal-nonselective"};

// In the order of the help text: no formula first.
constexpr std::array<std::pair<TTmFormula, std::string_view>, 5> kFormulaNames = {{
    {TTmFormula::None, "none"},
    {TTmFormula::WetmurSninsky, "wetmur-sninsky"},
    {TTmFormula::BoltonMcCarthyRychlik, "bolton-mccarthy-rychlik"},
    {TTmFormula::WallaceIkatura, "wallace-ikatura"},
    {TTmFormula::ChanHenJac, "chan-hen-jac"},
}};

}  // namespace

std::string_view variant_cli_name(TDesignVariant variant) {
    return kVariantNames[static_cast<std::size_t>(variant)];
}

std::optional<TDesignVariant> variant_from_cli_name(std::string_view name) {
    for (const auto variant : kAllVariants) {
        if (variant_cli_name(variant) == name) return variant;
    }
    return std::nullopt;
}

std::string_view formula_cli_name(TTmFormula formula) {
    for (const auto& [f, name] : kFormulaNames) {
        if (f == formula) return name;
    }
    // A formula missing from the table, such as NearestNeighbor, gets an empty name.
    return {};
}

std::optional<TTmFormula> formula_from_cli_name(std::string_view name) {
    for (const auto& [formula, n] : kFormulaNames) {
        if (n == name) return formula;
    }
    return std::nullopt;
}

std::vector<std::string> variant_names() {
    return {kVariantNames.begin(), kVariantNames.end()};
}

std::vector<std::string> formula_names() {
    std::vector<std::string> names;
    for (const auto& [formula, name] : kFormulaNames)
        names.emplace_back(name);
    return names;
}

// Joins the names with ", " and puts " or " before the last one. For example, {"a","b","c"} gives
// "a, b or c", {"a","b"} gives "a or b", one name is returned alone and an empty list gives "".
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

// The match is exact and case-sensitive, so "Top" gives nothing.
std::optional<StrandChoice> strand_from_cli_name(std::string_view name) {
    if (name == "top") return StrandChoice::Top;
    if (name == "bottom") return StrandChoice::Bottom;
    if (name == "both") return StrandChoice::Both;
    return std::nullopt;
}

// Only the maxima 0, 30, 35 and 40 are accepted. For example, 36 gives no choice rather than the
// nearest one.
std::optional<LengthChoice> length_choice_for(int max_length) {
    switch (max_length) {
        case 0:
            return LengthChoice::None;
        case 30:
            return LengthChoice::Max30;
        case 35:
            return LengthChoice::Max35;
        case 40:
            return LengthChoice::Max40;
        default:
            return std::nullopt;
    }
}

}  // namespace cytomarin::cli
