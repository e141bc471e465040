#include "engine/design/design_choices.h"

#include <gtest/gtest.h>

#include <set>

namespace cytomarin {
namespace {

// Every value has a name of its own, found again by it, and the default is one of them.
template <typename Table, typename Values>
void expect_named_once(const Table& table, const Values& values) {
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
    expect_named_once(kStrandChoices,
                      std::array{StrandChoice::Top, StrandChoice::Bottom, StrandChoice::Both});
    expect_named_once(kMaxLengthChoices,
                      std::array{LengthChoice::Max30, LengthChoice::Max35, LengthChoice::Max40});
    EXPECT_EQ(kVariantChoices.find("plant"), std::nullopt);
    EXPECT_EQ(kFormulaChoices.find("wallace"), std::nullopt);
    EXPECT_EQ(listed(kFormulaChoices.names()),
              "none, wetmur-sninsky, bolton-mccarthy-rychlik, wallace-ikatura or chan-hen-jac");
    EXPECT_EQ(kVariantChoices.default_name(), "plant-selective");
    EXPECT_EQ(kStrandChoices.default_name(), "top");
    EXPECT_EQ(kMaxLengthChoices.default_name(), "");  // none chosen
}

TEST(DesignChoices, ChanHenJacIsForPlantsOnly) {
    for (const auto variant : kAllVariants) {
        DesignRequest request;
        request.variant = variant;
        request.conditions.formula = TTmFormula::ChanHenJac;
        EXPECT_EQ(request_fault(request).has_value(), !is_plant(variant));
        request.conditions.formula = TTmFormula::WetmurSninsky;
        EXPECT_EQ(request_fault(request), std::nullopt);
    }
}

}  // namespace
}  // namespace cytomarin
