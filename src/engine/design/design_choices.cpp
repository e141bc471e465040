/*
 * Checks a design request the same way whatever front end built it, and builds the text that help
 * and messages use: the command-line spelling of a choice's name and a list of names joined with
 * commas and "or". check adds every fault it finds to one vector instead of stopping at the first,
 * so the order of the checks is the order of the messages. An empty vector means the request can
 * run. design() turns only the first fault into its error.
 */
#include "engine/design/design_choices.h"

#include <algorithm>

#include "engine/text/number_format.h"

namespace cytomarin {

// Only the last gap gets " or ", the others ", ". For {"a","b","c"}: at i=1, i+1=2≠3 gives ", ";
// at i=2, i+1=3 gives " or ", so the result is "a, b or c". Two names give "a or b", one name
// gives just that name, and none gives "".
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

namespace {

// Every underscore becomes a dash, not just the first: "max_product" becomes "--max-product".
std::string dashed(std::string_view name) {
    std::string option = "--" + std::string(name);
    std::replace(option.begin(), option.end(), '_', '-');
    return option;
}

// "150:500", as the ranges are written.
std::string written(double from, double to) {
    return format_general(from) + ":" + format_general(to);
}

void check_ranges(const DesignRequest& request, std::vector<std::string>& faults) {
    const PairRanges& r = request.settings.ranges;
    // Equal ends pass, so a single length such as 200:200 is allowed; only a start below the least
    // or an end before the start is a fault.
    if (r.shortest_amplicon < kAmpliconChoice.least || r.longest_amplicon < r.shortest_amplicon) {
        faults.push_back("amplicon range " + written(r.shortest_amplicon, r.longest_amplicon) +
                         ": both ends at least " + format_general(kAmpliconChoice.least) +
                         " bases, the first no larger than the second");
    }
    // Written as a negation so that equal ends, and a NaN at either end, count as faults.
    if (!(r.lowest_tm < r.highest_tm)) {
        faults.push_back("Tm range " + written(r.lowest_tm, r.highest_tm) +
                         ": the first below the second");
    }
    // Zero is a fault, and so is NaN, because the comparison is false for it.
    if (!(r.largest_tm_difference > 0)) {
        faults.push_back("the largest Tm difference must be above 0");
    }
    // Option B's windows fix the lengths its amplicons can have.
    const bool step = !request.regions && !request.cover_target;
    // Only a range lying wholly outside the windows' span is a fault; a range that overlaps it
    // even partly passes.
    if (step && (r.longest_amplicon < kStepShortestAmplicon ||
                 r.shortest_amplicon > kStepLongestAmplicon)) {
        faults.push_back("option B's windows make amplicons of " +
                         std::to_string(kStepShortestAmplicon) + " to " +
                         std::to_string(kStepLongestAmplicon) + " bases, none of them within " +
                         written(r.shortest_amplicon, r.longest_amplicon) +
                         "; design such amplicons with option A's regions or with genome "
                         "targets");
    }
}

}  // namespace

std::string option_name(const NumberChoice& choice) {
    return dashed(choice.name);
}

std::string option_name(const RangeChoice& choice) {
    return dashed(choice.name);
}

namespace {

// MSP reads CG sites alone.
void check_msp(const DesignRequest& request, std::vector<std::string>& faults) {
    // The assay's name comes from kAssayChoices, so renaming the entry there also renames it in
    // this message.
    const std::string msp = "the assay '" + std::string(kAssayChoices.name_of(Assay::Msp)) + "'";
    if (is_plant(request.variant)) {
        faults.push_back(msp +
                         " needs a mammal variant: its primers read CG sites, the only "
                         "methylation context of the mammal variants");
    }
    const MspRules& rules = request.settings.msp;
    // Both counts are checked together and reported as one fault.
    if (rules.cpg_sites < kMspCpgChoice.least ||
        rules.non_cpg_cytosines < kMspNonCpgCChoice.least) {
        faults.push_back("msp_cpg must be at least 1 and msp_non_cpg_c at least 0");
    }
}

}  // namespace

std::vector<std::string> check(const DesignRequest& request) {
    std::vector<std::string> faults;
    // Chan, Hen and Jac measured plant sequences only.
    if (request.conditions.formula == TTmFormula::ChanHenJac && !is_plant(request.variant)) {
        faults.push_back("formula '" +
                         std::string(kFormulaChoices.name_of(TTmFormula::ChanHenJac)) +
                         "' is offered by the plant variants only");
    }
    // A target's flanks are its regions: there are no others to give, nor a step search.
    if (request.cover_target && (request.regions || !request.targets)) {
        faults.push_back("covering a target needs genome targets and no regions of its own");
    }
    // The structure filters read the reaction too, whatever the formula.
    if (request.conditions.formula == TTmFormula::NearestNeighbor ||
        request.settings.structure_limits.any()) {
        const std::string fault = conditions_fault(request.conditions.nearest_neighbor);
        if (!fault.empty()) faults.push_back(fault);
    }
    check_ranges(request, faults);
    const StructureLimits& limits = request.settings.structure_limits;
    // Pairs each limit with its choice, so the message uses that choice's name, least and unit; a
    // limit that is not set is skipped.
    for (const auto& [limit, choice] : {std::pair{limits.hairpin_tm, &kMaxHairpinTmChoice},
                                        std::pair{limits.dimer_tm, &kMaxDimerTmChoice}}) {
        if (limit && !(*limit >= choice->least)) {
            faults.push_back(std::string(choice->name) + " must be at least " +
                             format_general(choice->least) + " " + std::string(choice->unit));
        }
    }
    // Probe rules are checked only when a probe is asked for; otherwise they are ignored.
    if (const auto& probe = request.settings.probe) {
        if (request.conditions.formula != TTmFormula::NearestNeighbor) {
            faults.push_back("a probe needs the formula '" +
                             std::string(kFormulaChoices.name_of(TTmFormula::NearestNeighbor)) +
                             "'");
        }
        if (probe->shortest < kProbeLengthChoice.least || probe->longest < probe->shortest) {
            faults.push_back("probe lengths " + written(probe->shortest, probe->longest) +
                             ": both ends at least " + format_general(kProbeLengthChoice.least) +
                             " bases, the first no larger than the second");
        }
        // Both ends must be at least kProbeTmGapChoice.least (0) and in order; NaN fails either
        // test.
        if (!(probe->least_tm_gap >= kProbeTmGapChoice.least) ||
            !(probe->least_tm_gap <= probe->most_tm_gap)) {
            faults.push_back("probe Tm gap " + written(probe->least_tm_gap, probe->most_tm_gap) +
                             ": both ends at least 0, the first no larger than the second");
        }
    }
    if (request.settings.assay == Assay::Msp) check_msp(request, faults);
    if (request.jobs == 0) faults.push_back("a design needs at least one job");
    return faults;
}

}  // namespace cytomarin
