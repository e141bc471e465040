/*
 * Writes one MSP set to the reports and returns what is reported for it. A title and the CG sites
 * each side's primers read come first. The methylated pair and then the unmethylated pair follow,
 * each with primers, Tm, places, amplicon length, an optional probe and, in the short report only,
 * its products line. `MspPair` offsets are 0-based and are shown 1-based. The two returned entries
 * share the set's number as their block and are told apart by their `MspForm`.
 */
#include "engine/run/msp_report.h"

#include <string>

#include "engine/text/number_format.h"

namespace cytomarin {
namespace {

// 1-based places, as the reports count.
std::string places(const std::vector<std::size_t>& sites) {
    std::string text;
    for (const std::size_t site : sites)
        text += (text.empty() ? "" : ", ") + std::to_string(site + 1);
    return text;
}

PairPlacement placement_of(const MspPair& pair) {
    // Every start and end is moved one up to the reports' 1-based counting; the last field is the
    // amplicon length.
    return {pair.forward.start + 1, pair.forward.end() + 1, pair.reverse.start + 1,
            pair.reverse.end() + 1, static_cast<long>(pair.amplicon())};
}

ReportedPair reported(int number, const MspPair& pair, MspForm form, const DesignContext& context) {
    ReportedPair shown;
    shown.block = number;
    shown.forward = pair.forward.bases;
    shown.reverse = pair.reverse.bases;
    shown.forward_length = pair.forward.length;
    shown.reverse_length = pair.reverse.length;
    shown.tm_forward = pair.forward.tm;
    shown.tm_reverse = pair.reverse.tm;
    shown.placement = placement_of(pair);
    shown.converted = {pair.forward.bases, pair.reverse.bases};
    shown.strand = context.strand;
    // The amplicon's bases are cut from the cleaned sequence, starting at the forward primer for
    // the amplicon's length; the methylation sites are counted on them.
    shown.amplicon_bases =
        context.sequences.cleaned_sequence.substr(pair.forward.start, pair.amplicon());
    shown.sites = count_methylation_sites(shown.amplicon_bases);
    // The label carries the form and set number; its sites are filled below, the forward primer's
    // first, each moved to 1-based.
    shown.msp = MspLabel{form, number, {}};
    for (const std::vector<std::size_t>* sites : {&pair.forward.sites, &pair.reverse.sites}) {
        for (const std::size_t site : *sites)
            shown.msp->sites.push_back(site + 1);
    }
    shown.products = pair.products;
    shown.probe = pair.probe;
    // Structure energies are computed only when some structure limit is set.
    if (context.settings.structure_limits.any()) {
        shown.structures = pair_structure_energies(pair.forward.bases, pair.reverse.bases,
                                                   context.conditions.nearest_neighbor);
    }
    // Its primers have no ambiguity letter: each melts at one Tm.
    if (context.conditions.formula == TTmFormula::NearestNeighbor) {
        // The range is set only for the nearest-neighbor formula, and holds the primer's single Tm
        // at both ends.
        shown.tm_forward_range = TmRange{pair.forward.tm, pair.forward.tm};
        shown.tm_reverse_range = TmRange{pair.reverse.tm, pair.reverse.tm};
    }
    return shown;
}

void append_pair(std::string_view title, const MspPair& pair, Reports& reports) {
    reports.both("");
    reports.both(title);
    reports.both("Forward (5 - 3 direction): " + pair.forward.bases);
    reports.both("Revers (5 - 3 direction): " + pair.reverse.bases);
    reports.both("Tm F " + format_fixed(pair.forward.tm, 1) + ", Tm R " +
                 format_fixed(pair.reverse.tm, 1) + " degrees of Celsius");
    append_primer_places(placement_of(pair), reports);
    reports.both("The length of amplicon is " + std::to_string(pair.amplicon()) + " bp.");
    if (pair.probe) {
        reports.both("Probe (5 - 3 direction): " + pair.probe->bases + ", from " +
                     std::to_string(pair.probe->start) + ". nucleotide, Tm " +
                     format_fixed(pair.probe->tm, 1) + " degrees of Celsius");
    }
    // The products line goes to the short report only, and only when products were computed.
    if (pair.products) reports.short_only(products_line(*pair.products));
}

}  // namespace

std::vector<ReportedPair> report_msp_set(int number, const MspSet& set,
                                         const DesignContext& context, Reports& reports) {
    reports.both("");
    reports.both("CYTOMARIN - MSP set " + std::to_string(number));
    reports.both("CG sites read by the forward primers: " + places(set.methylated.forward.sites) +
                 "; by the reverse primers: " + places(set.methylated.reverse.sites) + ".");
    append_pair("Methylated pair (M), read C at every CG site:", set.methylated, reports);
    append_pair("Unmethylated pair (U), read T at every CG site:", set.unmethylated, reports);
    // The methylated entry comes first, matching the order the pairs were written above.
    return {reported(number, set.methylated, MspForm::Methylated, context),
            reported(number, set.unmethylated, MspForm::Unmethylated, context)};
}

}  // namespace cytomarin
