#include "engine/thermo/reaction_conditions.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(c, (TReactionConditions{TTmFormula::ChanHenJac, 0.1868, 0.0008, true}));
}

TEST(ReactionConditions, FormulasAreFoundByTheirNames) {
    for (const auto f : {TTmFormula::WetmurSninsky, TTmFormula::BoltonMcCarthyRychlik,
                         TTmFormula::WallaceIkatura, TTmFormula::ChanHenJac, TTmFormula::None}) {
        EXPECT_EQ(formula_from_cli_name(formula_info(f).cli_name), f);
    }
    EXPECT_EQ(formula_from_cli_name("wallace"), std::nullopt);
}

}  // namespace
}  // namespace cytomarin
