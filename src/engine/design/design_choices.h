#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design/design_request.h"
#include "engine/panel/order_sheet.h"
#include "engine/setup/design_settings.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/design_variant.h"
#include "engine/specificity/specificity_rules.h"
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
inline constexpr ChoiceTable<TTmFormula, 6> kFormulaChoices{
    "formula",
    {{{"none", TTmFormula::None},
      {"wetmur-sninsky", TTmFormula::WetmurSninsky},
      {"bolton-mccarthy-rychlik", TTmFormula::BoltonMcCarthyRychlik},
      {"wallace-ikatura", TTmFormula::WallaceIkatura},
      {"chan-hen-jac", TTmFormula::ChanHenJac},
      {"nearest-neighbor", TTmFormula::NearestNeighbor}}},
    TTmFormula::None};

inline constexpr ChoiceTable<SaltCorrection, 2> kSaltCorrectionChoices{
    "salt_correction",
    {{{"santalucia", SaltCorrection::SantaLucia}, {"owczarzy", SaltCorrection::Owczarzy}}},
    SaltCorrection::SantaLucia};

inline constexpr ChoiceTable<StrandChoice, 3> kStrandChoices{
    "strand",
    {{{"top", StrandChoice::Top}, {"bottom", StrandChoice::Bottom}, {"both", StrandChoice::Both}}},
    StrandChoice::Top};

// The longest primer by its length in bases; none chosen: the variant's own rule.
inline constexpr ChoiceTable<LengthChoice, 3> kMaxLengthChoices{
    "max_length",
    {{{"30", LengthChoice::Max30}, {"35", LengthChoice::Max35}, {"40", LengthChoice::Max40}}},
    LengthChoice::None};

inline constexpr ChoiceTable<Assay, 2> kAssayChoices{
    "assay", {{{"bsp", Assay::Bsp}, {"msp", Assay::Msp}}}, Assay::Bsp};

// The order in which an order sheet fills a plate's wells.
inline constexpr ChoiceTable<WellFill, 2> kFillChoices{
    "fill", {{{"rows", WellFill::Rows}, {"columns", WellFill::Columns}}}, WellFill::Rows};

// What a run prints on standard output: the report, or the rows or BED lines of its pairs.
enum class OutputFormat { Text, Tsv, Json, Bed };

inline constexpr ChoiceTable<OutputFormat, 4> kFormatChoices{"format",
                                                             {{{"text", OutputFormat::Text},
                                                               {"tsv", OutputFormat::Tsv},
                                                               {"json", OutputFormat::Json},
                                                               {"bed", OutputFormat::Bed}}},
                                                             OutputFormat::Text};

// A bound that is none: a number may be as large as its type holds.
inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// A number a design takes: its name as Python writes it (the command line's option is
// "--" and the name with dashes), its default, its bounds, its unit and what it applies
// to. Front ends build their options, defaults, validators and help from these.
struct NumberChoice {
    std::string_view name;
    double default_value;
    double least;
    double most;
    std::string_view unit;  // empty: a count
    std::string_view applies_to;
    std::string_view meaning;
};

inline constexpr std::string_view kSpecificityCheck = "the check against a converted genome";

inline constexpr NumberChoice kMismatchesChoice{
    "mismatches",
    SpecificityRules{}.mismatches,
    0,
    kMostMismatches,
    "",
    kSpecificityCheck,
    "mismatches in a binding site, none among the primer's last three bases"};
inline constexpr NumberChoice kMaxProductChoice{
    "max_product",
    static_cast<double>(SpecificityRules{}.max_product),
    1,
    kUnbounded,
    "bases",
    kSpecificityCheck,
    "the longest product counted, both primer sites included"};
inline constexpr NumberChoice kMaxProductsChoice{
    "max_products",    static_cast<double>(SpecificityRules{}.max_products), 1, kUnbounded, "",
    kSpecificityCheck, "products a pair may make, its own amplicon included"};
inline constexpr NumberChoice kFlankChoice{
    "flank", 0, 0, kUnbounded, "bases", "genome mode", "added on both sides of each target"};
inline constexpr NumberChoice kPairingLimitChoice{
    "pairing_limit",
    kDefaultPairingLimit,
    0,
    100,
    "%",
    "the filters",
    "the pairing ratio above which a primer or a pair is turned down"};

inline constexpr std::string_view kNearestNeighborFormula = "the nearest-neighbor formula";
inline constexpr NumberChoice kMonovalentChoice{"monovalent",
                                                NearestNeighborConditions{}.monovalent_mm,
                                                0,
                                                kUnbounded,
                                                "mM",
                                                kNearestNeighborFormula,
                                                "Na+ + K+ (+ Tris+) in the reaction"};
inline constexpr NumberChoice kMagnesiumChoice{"magnesium",
                                               NearestNeighborConditions{}.magnesium_mm,
                                               0,
                                               kUnbounded,
                                               "mM",
                                               kNearestNeighborFormula,
                                               "Mg2+ in the reaction"};
inline constexpr NumberChoice kDntpChoice{"dntp",
                                          NearestNeighborConditions{}.dntp_mm,
                                          0,
                                          kUnbounded,
                                          "mM",
                                          kNearestNeighborFormula,
                                          "all four dNTP together"};
inline constexpr NumberChoice kOligoChoice{"oligo",
                                           NearestNeighborConditions{}.oligo_nm,
                                           0,
                                           kUnbounded,
                                           "nM",
                                           kNearestNeighborFormula,
                                           "each primer, both strands taken at this concentration"};

inline constexpr std::string_view kPairRules = "the pairs";
inline constexpr NumberChoice kMaxTmDifferenceChoice{
    "max_tm_difference",
    PairRanges{}.largest_tm_difference,
    0,
    kUnbounded,
    "°C",
    kPairRules,
    "a pair whose primers' Tm differ by this much or more is turned down"};

// Structure limits: off (unbounded) unless given.
inline constexpr std::string_view kStructureFilters = "the structure filters";
inline constexpr NumberChoice kMaxHairpinTmChoice{
    "max_hairpin_tm",
    kUnbounded,
    0,
    kUnbounded,
    "°C",
    kStructureFilters,
    "a pair is turned down when a hairpin of either primer melts above this"};
inline constexpr NumberChoice kMaxDimerTmChoice{
    "max_dimer_tm",
    kUnbounded,
    0,
    kUnbounded,
    "°C",
    kStructureFilters,
    "a pair is turned down when a dimer of either primer with itself or with the other, "
    "3'-end ones among them, melts above this"};

inline constexpr std::string_view kMspSets = "the MSP sets";
inline constexpr NumberChoice kMspCpgChoice{
    "msp_cpg",
    static_cast<double>(MspRules{}.cpg_sites),
    1,
    kUnbounded,
    "",
    kMspSets,
    "CG sites an MSP primer reads, one of them among its last three bases at the 3' end"};
inline constexpr NumberChoice kMspNonCpgCChoice{
    "msp_non_cpg_c",
    static_cast<double>(MspRules{}.non_cpg_cytosines),
    0,
    kUnbounded,
    "",
    kMspSets,
    "converted cytosines outside CG sites an MSP primer holds, against unconverted DNA"};

// A range a design takes as MIN:MAX, with the same facts as a number; both ends lie at
// `least` or above.
struct RangeChoice {
    std::string_view name;
    double default_from;
    double default_to;
    double least;
    std::string_view unit;
    std::string_view applies_to;
    std::string_view meaning;
};

inline constexpr RangeChoice kAmpliconChoice{
    "amplicon",
    PairRanges{}.shortest_amplicon,
    PairRanges{}.longest_amplicon,
    50,
    "bases",
    kPairRules,
    "amplicon lengths a pair may make, both ends included (option B's windows make 189 to "
    "449)"};
inline constexpr RangeChoice kTmRangeChoice{
    "tm",
    PairRanges{}.lowest_tm,
    PairRanges{}.highest_tm,
    0,
    "°C",
    kPairRules,
    "each primer's Tm lies above the first and below the second"};

inline constexpr std::string_view kProbes = "probes";
inline constexpr RangeChoice kProbeLengthChoice{
    "probe_length", ProbeRules{}.shortest,     ProbeRules{}.longest, 10, "bases",
    kProbes,        "lengths a probe may have"};
inline constexpr RangeChoice kProbeTmGapChoice{
    "probe_tm_gap",
    ProbeRules{}.least_tm_gap,
    ProbeRules{}.most_tm_gap,
    0,
    "°C",
    kProbes,
    "how far a probe's Tm lies above the mean of its pair's, both ends included"};

inline constexpr std::array kRangeChoices{&kAmpliconChoice, &kTmRangeChoice, &kProbeLengthChoice,
                                          &kProbeTmGapChoice};

inline constexpr std::array kNumberChoices{
    &kMismatchesChoice,   &kMaxProductChoice,      &kMaxProductsChoice,  &kFlankChoice,
    &kPairingLimitChoice, &kMonovalentChoice,      &kMagnesiumChoice,    &kDntpChoice,
    &kOligoChoice,        &kMaxTmDifferenceChoice, &kMaxHairpinTmChoice, &kMaxDimerTmChoice,
    &kMspCpgChoice,       &kMspNonCpgCChoice};

// "max_product" as the command line writes it: "--max-product".
std::string option_name(const NumberChoice& choice);
std::string option_name(const RangeChoice& choice);

// "a, b or c", for help texts and messages.
std::string listed(const std::vector<std::string>& names);

// What is wrong with a request whatever front end made it, in words; none: nothing.
std::vector<std::string> check(const DesignRequest& request);

}  // namespace cytomarin
