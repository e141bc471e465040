/*
 * Checks the design choice tables and the request check. Every listed value has a non-empty name
 * that finds it again, and names are distinct. Unknown or shortened names find nothing, and the
 * defaults are as stated. check() refuses Chan-Hen-Jac outside plant variants, and design() stops
 * on a refused request with a single error and no reports. Every number choice has its default
 * between its least and most values and states a meaning.
 */
#include "engine/design/design_choices.h"

#include "engine/design.h"

#include <gtest/gtest.h>

#include <set>

namespace cytomarin {
namespace {

// Every value has a name of its own, found again by it, and the default is one of them.
template <typename Table, typename Values>
void expect_named_once(const Table& table, const Values& values) {
    // If the distinct names collected equal table.entries in number, the listed values cover as
    // many names as the table holds and no two values share one.
    std::set<std::string_view> names;
    for (const auto value : values) {
        const std::string_view name = table.name_of(value);
        EXPECT_FALSE(name.empty()) << table.what;
        EXPECT_EQ(table.find(name), value) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), table.entries.size()) << table.what;
}

TEST(DesignChoices, EveryValueIsFoundByItsOwnName) {
    expect_named_once(kVariantChoices, kAllVariants);
    expect_named_once(kFormulaChoices, kAllFormulas);
    expect_named_once(kSaltCorrectionChoices,
                      std::array{SaltCorrection::SantaLucia, SaltCorrection::Owczarzy});
    expect_named_once(kStrandChoices,
                      std::array{StrandChoice::Top, StrandChoice::Bottom, StrandChoice::Both});
    expect_named_once(kMaxLengthChoices,
                      std::array{LengthChoice::Max30, LengthChoice::Max35, LengthChoice::Max40});
    // "plant" and "wallace" only begin entries such as "plant-selective" and "wallace-ikatura", so
    // find does not accept a leading part of a name.
    EXPECT_EQ(kVariantChoices.find("plant"), std::nullopt);
    EXPECT_EQ(kFormulaChoices.find("wallace"), std::nullopt);
    // listed joins the names with commas and puts "or" before the last one.
    EXPECT_EQ(listed(kFormulaChoices.names()),
              "none, wetmur-sninsky, bolton-mccarthy-rychlik, wallace-ikatura, chan-hen-jac or "
              "nearest-neighbor");
    EXPECT_EQ(kVariantChoices.default_name(), "plant-selective");
    EXPECT_EQ(kStrandChoices.default_name(), "top");
    EXPECT_EQ(kMaxLengthChoices.default_name(), "");  // none chosen
}

TEST(DesignChoices, ChanHenJacIsForPlantsOnly) {
    for (const auto variant : kAllVariants) {
        DesignRequest request;
        request.variant = variant;
        request.conditions.formula = TTmFormula::ChanHenJac;
        // With Chan-Hen-Jac, check returns no message exactly when the variant is a plant one.
        // Wetmur-Sninsky is accepted for every variant.
        EXPECT_EQ(check(request).empty(), is_plant(variant));
        request.conditions.formula = TTmFormula::WetmurSninsky;
        EXPECT_EQ(check(request), std::vector<std::string>{});
    }
}

TEST(DesignChoices, ARequestThatCannotBeDesignedIsRefusedBeforeAnything) {
    DesignRequest request;
    // The plain text "ACGT" carries no genome targets, so covering a target cannot be designed.
    request.cover_target = true;  // without genome targets
    request.text = "ACGT";
    EXPECT_EQ(check(request),
              std::vector<std::string>{"covering a target needs genome targets and no regions "
                                       "of its own"});
    // design refuses before any work: the result is stopped, it holds only the one error, and the
    // reports equal default-made Reports.
    const DesignResult result = design(request);
    EXPECT_TRUE(result.stopped);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages.front().kind, MessageKind::Error);
    EXPECT_EQ(result.reports, Reports{});
}

TEST(DesignChoices, NumbersHaveTheirDefaultInsideTheirBounds) {
    for (const NumberChoice* choice : kNumberChoices) {
        EXPECT_LE(choice->least, choice->default_value) << choice->name;
        EXPECT_LE(choice->default_value, choice->most) << choice->name;
        EXPECT_FALSE(choice->meaning.empty()) << choice->name;
    }
    EXPECT_EQ(option_name(kMaxProductsChoice), "--max-products");
}

}  // namespace
}  // namespace cytomarin
