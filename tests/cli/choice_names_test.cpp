/*
 * Checks that every variant and formula name parses back to itself and that variant names are
 * distinct. It also checks that shortened names parse to nothing and how the formula names are
 * joined for messages.
 */
#include "cli/choice_names.h"

#include <gtest/gtest.h>

#include <set>

namespace cytomarin::cli {
namespace {

TEST(ChoiceNames, EveryVariantAndFormulaIsFoundByItsOwnName) {
    std::set<std::string_view> names;
    for (const auto variant : kAllVariants) {
        EXPECT_EQ(variant_from_cli_name(variant_cli_name(variant)), variant);
        names.insert(variant_cli_name(variant));
    }
    // Equal sizes mean no two variants share a name.
    EXPECT_EQ(names.size(), kAllVariants.size());
    for (const auto formula : kAllFormulas)
        EXPECT_EQ(formula_from_cli_name(formula_cli_name(formula)), formula);
    EXPECT_EQ(variant_from_cli_name("plant"), std::nullopt);
    EXPECT_EQ(formula_from_cli_name("wallace"), std::nullopt);
    EXPECT_EQ(listed(formula_names()),
              "none, wetmur-sninsky, bolton-mccarthy-rychlik, wallace-ikatura or chan-hen-jac");
}

}  // namespace
}  // namespace cytomarin::cli
