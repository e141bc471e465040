/*
 * Checks that TReactionConditions starts with no formula, no concentrations and no confirmation,
 * and that set_default_conditions fills in and confirms the buffer and primer values. It also
 * checks that searches_allowed requires confirmed conditions for every formula in kAllFormulas
 * except WallaceIkatura.
 */
#include "engine/thermo/reaction_conditions.h"

#include <gtest/gtest.h>

#include "../test_support.h"

namespace cytomarin {
namespace {

TEST(ReactionConditions, StartUnsetAndDefaultPathsSetBufferAndPrimer) {
    TReactionConditions c;
    EXPECT_EQ(c.formula, TTmFormula::None);
    EXPECT_FALSE(c.salt_molar.has_value());
    EXPECT_FALSE(c.primer_millimolar.has_value());
    EXPECT_FALSE(c.confirmed);

    c.formula = TTmFormula::ChanHenJac;
    set_default_conditions(c);
    // The formula chosen before the call is kept; only the salt (0.1868), the primer (0.0008) and
    // the confirmation are filled in.
    EXPECT_EQ(c, (TReactionConditions{TTmFormula::ChanHenJac, 0.1868, 0.0008, true, {}}));
}

TEST(ReactionConditions, SearchesNeedConfirmedConditionsUnlessWallaceIkatura) {
    for (const auto f : kAllFormulas) {
        EXPECT_TRUE(searches_allowed({f, 0.1868, 0.0008, true, {}})) << testing::formula_label(f);
        EXPECT_EQ(searches_allowed({f, std::nullopt, std::nullopt, false, {}}),
                  f == TTmFormula::WallaceIkatura)
            << testing::formula_label(f);
    }
}

}  // namespace
}  // namespace cytomarin
