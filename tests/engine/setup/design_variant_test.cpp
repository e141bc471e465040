#include "engine/setup/design_variant.h"

#include <gtest/gtest.h>

namespace cytomarin {
namespace {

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
