#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design/design_request.h"
#include "engine/setup/design_settings.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/design_variant.h"
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {

// A choice a design takes by name: its values, each with the name the command line and
// Python give it, and the value taken when none is given. Front ends build their options,
// their help texts and their defaults from these tables, so a new value is one entry.
template <typename Value, std::size_t N>
struct ChoiceTable {
    struct Entry {
        std::string_view name;
        Value value;
    };
    std::string_view what;  // "variant", as messages name the choice
    std::array<Entry, N> entries;
    Value default_value;

    std::optional<Value> find(std::string_view name) const {
        for (const Entry& entry : entries) {
            if (entry.name == name) return entry.value;
        }
        return std::nullopt;
    }
    std::string_view name_of(Value value) const {
        for (const Entry& entry : entries) {
            if (entry.value == value) return entry.name;
        }
        return {};
    }
    std::string_view default_name() const { return name_of(default_value); }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const Entry& entry : entries)
            all.emplace_back(entry.name);
        return all;
    }
};

inline constexpr ChoiceTable<TDesignVariant, 4> kVariantChoices{
    "variant",
    {{{"plant-selective", TDesignVariant::PlantSelective},
      {"plant-nonselective", TDesignVariant::PlantNonSelective},
      {"mammal-selective", TDesignVariant::MammalSelective},
      {"mammal-nonselective", TDesignVariant::MammalNonSelective}}},
    TDesignVariant::PlantSelective};

// No formula first, as help texts list them.
inline constexpr ChoiceTable<TTmFormula, 5> kFormulaChoices{
    "formula",
    {{{"none", TTmFormula::None},
      {"wetmur-sninsky", TTmFormula::WetmurSninsky},
      {"bolton-mccarthy-rychlik", TTmFormula::BoltonMcCarthyRychlik},
      {"wallace-ikatura", TTmFormula::WallaceIkatura},
      {"chan-hen-jac", TTmFormula::ChanHenJac}}},
    TTmFormula::None};

inline constexpr ChoiceTable<StrandChoice, 3> kStrandChoices{
    "strand",
    {{{"top", StrandChoice::Top}, {"bottom", StrandChoice::Bottom}, {"both", StrandChoice::Both}}},
    StrandChoice::Top};

// The longest primer by its length in bases; none chosen: the variant's own rule.
inline constexpr ChoiceTable<LengthChoice, 3> kMaxLengthChoices{
    "max_length",
    {{{"30", LengthChoice::Max30}, {"35", LengthChoice::Max35}, {"40", LengthChoice::Max40}}},
    LengthChoice::None};

// "a, b or c", for help texts and messages.
std::string listed(const std::vector<std::string>& names);

// What is wrong with a request whatever front end made it: the first fault, in words, or
// nothing.
std::optional<std::string> request_fault(const DesignRequest& request);

}  // namespace cytomarin
