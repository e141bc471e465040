#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/choice_options.h"
#include "engine/design.h"
#include "engine/design/design_choices.h"
#include "engine/specificity/specificity_rules.h"

namespace cytomarin::cli {

// The options of `cytomarin-cli design`, as typed.
struct DesignOptions {
    std::string variant{kVariantChoices.default_name()};
    std::string formula{kFormulaChoices.default_name()};
    std::string salt_molar;
    std::string primer_millimolar;
    ReactionOptions reaction;  // the nearest-neighbour formula's
    RangeOptions ranges;
    StructureOptions structures;
    ProbeOptions probe;
    bool explain = false;
    std::string assay{kAssayChoices.default_name()};
    int msp_cpg = MspRules{}.cpg_sites;
    int msp_non_cpg_c = MspRules{}.non_cpg_cytosines;
    int max_length = 0;
    bool filters_off = false;
    std::optional<std::string> pairing_limit;  // as typed; none: the default
    std::string forward;
    std::string reverse;
    bool step = false;
    bool long_report = false;
    std::string format = "text";
    std::string results_dir;
    int jobs = 0;
    bool quiet = false;
    bool example = false;
    std::string file;
    std::string strand{kStrandChoices.default_name()};
    // Genome mode.
    std::string genome;
    std::vector<std::string> regions;
    std::string regions_file;
    std::size_t flank = 0;  // the defaults of numbers are the choices table's
    bool cover_target = false;
    // Known variants under the targets.
    std::string snps;
    double min_af = 0.01;
    std::string af_tag = "AF";
    std::string amplicons;
    // The check against a converted genome.
    std::string specificity;
    int mismatches = SpecificityRules{}.mismatches;
    std::size_t max_product = SpecificityRules{}.max_product;
    std::size_t max_products = SpecificityRules{}.max_products;
    // Pictures.
    std::string map_dir;
    std::string html;
    // The rows and the BED lines into files, beside standard output's format.
    std::string tsv;
    std::string json;
    std::string bed;
    // The plate order sheet, and the tails its oligos carry.
    std::string order;
    std::string tails = "none";
    std::string fill{kFillChoices.default_name()};
    std::size_t first_record = 1;

    bool genome_mode() const { return !genome.empty(); }
};

// Options that cannot go together stop before anything runs, as a usage error.
void validate(const DesignOptions& options);

// The request a person would enter in a design window, with the questions answered as
// documented (No); the input is added by the caller.
DesignRequest design_request(const DesignOptions& options);

}  // namespace cytomarin::cli
