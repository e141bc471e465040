#pragma once

#include <pybind11/pybind11.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/design.h"
#include "engine/specificity/specificity_rules.h"
#include "genome/known_variants_file.h"
#include "genome/reference_genome.h"
#include "genome/target_records.h"

namespace cytomarin::python {

// One record's result as Python sees it: text in UTF-8 with "\n" line breaks, pairs as
// dicts with the keys of the command line's JSON rows.
struct PyRecord {
    std::size_t record = 1;
    std::string header;
    pybind11::list pairs;
    std::string short_report;
    std::string long_report;
    std::vector<std::pair<std::string, std::string>> messages;  // (kind, text)
    // With explain=True: a dict per design (strand, window) with what each rule removed,
    // the keys of the command line's JSON; None otherwise.
    pybind11::object explain = pybind11::none();
    // What the map is drawn from, when asked for.
    RecordResult source;
    TDesignVariant variant = TDesignVariant::PlantSelective;

    std::string map_svg() const;
};

// The keyword arguments of `cytomarin.design`, as Python passes them.
struct DesignArguments {
    std::string text;
    std::string variant;
    std::optional<std::pair<long, long>> forward;
    std::optional<std::pair<long, long>> reverse;
    bool step = false;
    std::string formula;
    std::optional<double> salt;
    std::optional<double> primer;
    std::optional<int> max_length;
    bool filters_off = false;
    TypedDecimal pairing_limit;
    std::optional<std::string> results_dir;
    std::size_t jobs = 1;
    std::string strand;
    // The check against a converted genome.
    std::optional<std::string> specificity;
    int mismatches = SpecificityRules{}.mismatches;
    std::size_t max_product = SpecificityRules{}.max_product;
    std::size_t max_products = SpecificityRules{}.max_products;
    // Genome mode: targets cut from a reference, each with `flank` bases on both sides.
    std::optional<std::string> genome;
    std::vector<std::string> regions;         // CHR:FROM-TO, 1-based, inclusive
    std::optional<std::string> regions_file;  // BED
    std::size_t flank = 0;
    bool cover_target = false;
    // No start notifications in the reports.
    bool quiet = false;
    NearestNeighborConditions reaction;
    PairRanges ranges;
    StructureLimits structure_limits;  // off unless given
    std::optional<ProbeRules> probe;   // none: no probe
    bool explain = false;
    std::string assay;
    MspRules msp;
    // Genome mode: known variants, and which of them are common.
    std::optional<std::string> snps;
    CommonVariantRule common;
};

// The reference and the targets of genome mode, which the request reads while it runs.
struct GenomeTargets {
    std::unique_ptr<ReferenceGenome> reference;
    std::unique_ptr<KnownVariantsFile> variants;
    std::unique_ptr<TargetRecords> targets;
};

// The variant and the formula of a command-line name; another name raises ValueError.
TDesignVariant variant_named(const std::string& name);
TTmFormula formula_named(const std::string& name);

// The reaction the nearest-neighbour formula reads, from its keywords; bad values raise
// ValueError.
NearestNeighborConditions reaction_named(double monovalent, double magnesium, double dntp,
                                         double oligo, const std::string& salt_correction);

// The request the arguments make; a wrong argument raises ValueError. In genome mode the
// request reads `genome`'s targets.
DesignRequest design_request(const DesignArguments& arguments, GenomeTargets& genome);

// The check the arguments ask for, or none; a folder that holds no converted genome, or
// rules out of range, raise ValueError.
std::unique_ptr<PairCheck> specificity_check(const DesignArguments& arguments);

// A pasted sequence's record, or a list of every record of a multi-record text; a design
// that failed raises ValueError with its message.
pybind11::object design_result(const DesignRequest& request, const DesignResult& result);

// Box text (single-byte, CR LF) as Python text, and back.
std::string python_text(std::string_view box_text);
std::string box_text(const std::string& python_text);

}  // namespace cytomarin::python
