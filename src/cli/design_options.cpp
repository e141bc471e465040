/*
 * Checks the design options as a whole after parsing and turns them into a design request.
 * validate first requires exactly one of option A, option B and --cover-target, then checks a
 * trial request with the engine's own check, then the genome-mode rules; each fault throws a CLI11
 * validation error, so nothing has been opened yet. design_request then builds the real request,
 * adding the concentrations, structure limits, strands, results folder and job count; the caller
 * adds the input.
 */
#include "cli/design_options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

#include "cli/thread_count.h"
#include "engine/design/design_choices.h"
#include "engine/run/results_directory.h"
#include "engine/setup/search_regions.h"
#include "engine/text/number_parse.h"

namespace cytomarin::cli {
namespace {

// A usage error found after parsing: exit status 2, like CLI11's own.
[[noreturn]] void usage_error(const std::string& reason) {
    throw CLI::ValidationError(reason);
}

// "FROM:TO" as two typed texts; either may be empty.
std::pair<std::string, std::string> split_bounds(const std::string& text) {
    // Only the first colon splits: "10:20:30" gives FROM "10" and TO "20:30", and ":" gives two
    // empty texts.
    const auto colon = text.find(':');
    if (colon == std::string::npos) usage_error("a region is given as FROM:TO, not '" + text + "'");
    return {text.substr(0, colon), text.substr(colon + 1)};
}

// Called only for option A, where validate has made sure both --forward and --reverse are set.
RegionBounds region_bounds(const DesignOptions& options) {
    RegionBounds bounds;
    std::tie(bounds.forward_from, bounds.forward_to) = split_bounds(options.forward);
    std::tie(bounds.reverse_from, bounds.reverse_to) = split_bounds(options.reverse);
    return bounds;
}

}  // namespace

void validate(const DesignOptions& options) {
    const bool option_a = !options.forward.empty() || !options.reverse.empty();
    // For example --forward and --reverse together with --step count 2 and are refused; giving
    // none of the three counts 0 and is refused too.
    const int options_given = int(option_a) + int(options.step) + int(options.cover_target);
    if (options_given != 1) {
        usage_error(
            "give either --forward and --reverse (option A), --step (option B) or "
            "--cover-target (genome mode)");
    }
    if (option_a && (options.forward.empty() || options.reverse.empty())) {
        usage_error("option A needs both --forward and --reverse");
    }
    // A trial request holding only what check reads; of its faults only the first is reported.
    DesignRequest choices;
    choices.variant = *kVariantChoices.find(options.variant);
    choices.conditions.formula = *kFormulaChoices.find(options.formula);
    choices.conditions.nearest_neighbor = options.reaction.conditions();
    choices.settings.ranges = options.ranges.ranges();
    choices.settings.probe = options.probe.rules();
    choices.settings.assay = *kAssayChoices.find(options.assay);
    choices.settings.msp = {options.msp_cpg, options.msp_non_cpg_c};
    // Only option B's windows limit the amplicons a range may ask for; regions of option A
    // or of a target's flanks stand for any other.
    if (!options.step) choices.regions = RegionBounds{};
    if (const auto faults = check(choices); !faults.empty()) usage_error(faults.front());
    check_reaction_options(options.reaction, choices.conditions.formula,
                           options.structures.limits());
    if (options.example && !options.file.empty()) usage_error("give either FILE or --example");
    const bool targets = !options.regions.empty() || !options.regions_file.empty();
    if (options.genome_mode()) {
        if (!targets) usage_error("--genome needs targets: --region or --regions");
        if (options.example || !options.file.empty()) {
            usage_error(
                "--genome reads its targets from the reference, not from FILE or --example");
        }
    } else if (targets || options.flank > 0 || options.cover_target || !options.snps.empty()) {
        usage_error("--region, --regions, --flank, --cover-target and --snps need --genome");
    }
    // The flanks are option A's regions.
    if (options.cover_target && options.flank < kShortestRegion) {
        usage_error("--cover-target needs --flank of at least " + std::to_string(kShortestRegion));
    }
}

DesignRequest design_request(const DesignOptions& options) {
    DesignRequest request;
    request.variant = *kVariantChoices.find(options.variant);
    // Any other number has been refused as the option was read; none is 0.
    request.settings.length_choice =
        kMaxLengthChoices.find(std::to_string(options.max_length)).value_or(LengthChoice::None);
    request.settings.filters_off = options.filters_off;
    // Only a typed limit replaces the request's own default.
    if (options.pairing_limit) request.settings.pairing_limit = *options.pairing_limit;
    request.settings.quiet_start = options.quiet;
    request.conditions.formula = *kFormulaChoices.find(options.formula);
    request.conditions.salt_molar = parse_optional_concentration(options.salt_molar);
    request.conditions.primer_millimolar = parse_optional_concentration(options.primer_millimolar);
    request.conditions.nearest_neighbor = options.reaction.conditions();
    request.settings.ranges = options.ranges.ranges();
    request.settings.structure_limits = options.structures.limits();
    request.settings.probe = options.probe.rules();
    request.settings.explain = options.explain;
    request.settings.assay = *kAssayChoices.find(options.assay);
    request.settings.msp = {options.msp_cpg, options.msp_non_cpg_c};
    // Regions are set only for option A; with --step or --cover-target they keep the request's
    // default.
    if (!options.step && !options.cover_target) request.regions = region_bounds(options);
    request.cover_target = options.cover_target;
    request.strands = *kStrandChoices.find(options.strand);
    // HOME may be unset, and getenv then passes a null pointer to default_results_directory.
    request.results_directory = options.results_dir.empty()
                                    ? default_results_directory(std::getenv("HOME"))
                                    : std::filesystem::path(options.results_dir);
    request.jobs = jobs_or_cores(options.jobs);
    request.keep_records = false;
    return request;
}

}  // namespace cytomarin::cli
