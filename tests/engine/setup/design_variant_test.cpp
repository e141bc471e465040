#include "engine/setup/design_variant.h"

#include <gtest/gtest.h>

#include <set>

namespace cytomarin {
namespace {

TEST(DesignVariant, EachVariantIsFoundByItsOwnNameAndHasItsOwnWindow) {
    std::set<std::string_view> windows;
    for (const auto variant : kAllVariants) {
        const auto& constants = variant_constants(variant);
        EXPECT_EQ(constants.variant, variant);
        EXPECT_EQ(variant_from_cli_name(constants.cli_name), variant);
        windows.insert(constants.window_name);
    }
    EXPECT_EQ(windows.size(), kAllVariants.size());
    EXPECT_EQ(variant_from_cli_name("plant"), std::nullopt);
}

TEST(DesignVariant, ModelDecidesContextBasesAndFormulas) {
    for (const auto variant : kAllVariants) {
        const auto& constants = variant_constants(variant);
        // Plants look two bases on (CHG, CHH), mammals one (CG); only the plant windows
        // offer the fourth formula.
        EXPECT_EQ(constants.context_bases, is_plant(variant) ? 2 : 1);
        EXPECT_EQ(constants.formulas_offered, is_plant(variant) ? 4 : 3);
    }
    EXPECT_TRUE(is_selective(TDesignVariant::MammalSelective));
    EXPECT_FALSE(is_selective(TDesignVariant::PlantNonSelective));
}

}  // namespace
}  // namespace cytomarin
