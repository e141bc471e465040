/*
 * Writes one primer pair's block into the short and long reports and returns what was reported as
 * a ReportedPair. Report_pair places both sites on the cleaned sequence, takes the primers'
 * displayed forms and their Tms, and lets block_style choose the line forms for the variant, run
 * option and mode. Both reports get the primers, lengths, Tms and positions. The short report then
 * gets the products line and a hint. The long report gets the marked sequence, 3'-end hairpin
 * rows, end-annealing grids and three best-pairing dot plots, and the long text from the analyses
 * onward is copied into the result.
 */
#include "engine/run/report_pair.h"

#include <algorithm>
#include <array>

#include "engine/candidates/candidate_site.h"
#include "engine/candidates/primer_side.h"
#include "engine/run/displayed_primer.h"
#include "engine/structure/align_grid.h"
#include "engine/structure/complement.h"
#include "engine/structure/dot_plot.h"
#include "engine/structure/hairpin_3end.h"
#include "engine/text/number_format.h"
#include "engine/thermo/melting_temperature.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// The selective variants show this as it stands; single_hint cuts its closing full stop for the
// others.
constexpr std::string_view kShowDetailsHint =
    "If you want to see details press the Show_details button on right site of this window.";

// The file the short result file points to for the details, per variant and option (a
// name unlike that of the long result file itself).
struct DetailsFiles {
    // region_selected serves RunOption::RegionSelected, and step_by_step serves every other
    // option.
    std::string_view region_selected;
    std::string_view step_by_step;
};
// Rows are picked by the variant's underlying value, so they must follow the enum's order, and any
// variant used here must have a value below four.
constexpr std::array<DetailsFiles, 4> kDetailsFiles = {{
    {"RegionSel_Long_results_Pl_sel.txt", "StepByStep_Long_results_Sel_Pl.txt"},
    {"RegSel_Long_results1_nonsel_Pl_nonsel.txt", "StepByStep_Long_results_nonsel_Pl.txt"},
    {"RegionSel_Long_results_sel_An.txt", "StepByStep_Long_results_Sel_An.txt"},
    {"RegSel_Long_results_nonsel_An.txt", "StepByStep_Long_results_Nonsel_An.txt"},
}};

// How one block is written: the forms differ by run option and mode, and by variant.
struct BlockStyle {
    // These defaults are the region-selected single form of a selective variant; block_style
    // changes the rest, including PlantSelective's max-points line.
    bool numbered_heading = true;         // "CYTOMARIN - Primer Design" + number
    bool long_forward_two_spaces = true;  // "Forward  (5 - 3 direction): " in the long
    bool colon_labels = false;            // "Length F: " rather than "Length F "
    std::string_view length_r_label = "Length R ";
    bool empty_between_tms = true;
    bool short_empty_at_marked = false;  // an empty line where the long report marks
    bool long_empty_after_marked = false;
    bool amplicon_on_two_lines = false;  // "...nucleotide." / " It means that..."
    // Each path of block_style sets this, so it is never written empty.
    std::string hint;
    bool empty_before_max_points = true;
    std::string_view last_pairing_heading =
        "Best pairing of forward and reverse primers (F 5-3 / R 3-5): ";
};

// A selective variant gets the whole hint; a non-selective one gets the same text minus its last
// character, the full stop.
std::string single_hint(V variant) {
    // The non-selective variants' reports drop the final full stop.
    const bool full_stop = is_selective(variant);
    return std::string(full_stop ? kShowDetailsHint
                                 : kShowDetailsHint.substr(0, kShowDetailsHint.size() - 1));
}

// For example, RegionSelected points at the variant's region_selected file, and any other option
// points at its step_by_step file.
std::string batch_hint(V variant, RunOption option) {
    const DetailsFiles& files = kDetailsFiles[static_cast<std::size_t>(variant)];
    const std::string_view file =
        option == RunOption::RegionSelected ? files.region_selected : files.step_by_step;
    return "If you want to see details open file " + std::string(file) + ".";
}

// Used by every form except the region-selected single form of a selective variant.
void use_colon_labels(BlockStyle& style) {
    style.colon_labels = true;
    style.length_r_label = "Length R: ";
    style.empty_between_tms = false;
}

// The region-selected single form returns first. Region-selected batch gets colon labels and the
// batch hint. The other options also drop the two spaces after Forward; in single mode the batch
// hint is overwritten with the single hint. For example, PlantSelective in batch mode under
// another option gets no numbered heading, an empty short line at the marked sequence and an empty
// long line after it.
BlockStyle block_style(V variant, RunOption option, RunMode mode) {
    BlockStyle style;
    if (option == RunOption::RegionSelected && mode == RunMode::Single) {
        if (!is_selective(variant)) use_colon_labels(style);
        style.hint = single_hint(variant);
        style.empty_before_max_points = variant != V::PlantSelective;
        if (variant == V::PlantNonSelective) {
            style.last_pairing_heading =
                "Best pairing of forward and reverse  primers (F 5-3 / R 3-5): ";
        }
        return style;
    }
    use_colon_labels(style);
    style.hint = batch_hint(variant, option);
    if (option == RunOption::RegionSelected) return style;

    style.long_forward_two_spaces = false;
    if (mode == RunMode::Single) {
        style.hint = single_hint(variant);
        if (is_selective(variant)) {
            style.length_r_label = "Length R:  ";
            style.amplicon_on_two_lines = true;
        }
        style.short_empty_at_marked = variant == V::PlantSelective;
    } else {
        style.numbered_heading = false;
        style.short_empty_at_marked = variant == V::PlantSelective;
        style.long_empty_after_marked = variant == V::PlantSelective;
    }
    return style;
}

// Writes three groups of three grid rows (0 to 2, 5 to 7 and 9 to 11) with an empty line between
// groups; the other rows are never written, and the grid must have at least twelve rows.
void write_hairpin_rows(const std::string& oligo, Reports& reports) {
    const THairpinResult r = Hairpin_3end(oligo);
    const auto& g = r.hairpin_grid;
    for (const std::size_t row : {0, 1, 2})
        reports.long_only(g[row]);
    reports.long_only("");
    for (const std::size_t row : {5, 6, 7})
        reports.long_only(g[row]);
    reports.long_only("");
    for (const std::size_t row : {9, 10, 11})
        reports.long_only(g[row]);
}

// With no alignment grid, dot_plot's message and an empty line take its place; otherwise only the
// first grid's rows are written. The point counts are joined as text.
void write_best_pairing(std::string_view heading, const std::string& s1, const std::string& s2,
                        const BlockStyle& style, Reports& reports) {
    reports.long_only(heading);
    reports.long_only("");
    const TDotPlotResult r = dot_plot(s1, s2);
    if (r.best_alignment_grid.empty()) {
        reports.long_only(r.dot_message);
        reports.long_only("");
    } else {
        for (const auto& row : r.best_alignment_grid.front())
            reports.long_only(row);
    }
    if (style.empty_before_max_points) reports.long_only("");
    reports.long_only("Max pairing points (counted by shorter strand, if there it is): " +
                      r.pairing.max_points + ", gained pairing points: " + r.pairing.best_points);
    reports.long_only("Relative pairing ratio (gained points divided by maximal points): " +
                      r.pairing.pairing_ratio + "%");
    reports.long_only("");
}

// For example, "ACG" becomes "GCA"; used to write a strand in the 3'-5' direction.
std::string backwards(const std::string& s) {
    return std::string(s.rbegin(), s.rend());
}

// last_letters("ACGTTG", 4) gives "GTTG"; a string no longer than n comes back whole.
std::string last_letters(const std::string& s, std::size_t n) {
    return s.substr(s.size() > n ? s.size() - n : 0);
}

}  // namespace

// The to-positions lie one past each site. For example, a forward site at 10 of length 20 gives 10
// to 30, and a reverse site at 100 of length 22 gives 100 to 122, so the amplicon is 122 − 10 =
// 112. The subtraction is signed, so a reverse site before the forward one gives a negative value.
PairPlacement place_pair(const TPrimerPair& pair, const DesignContext& context) {
    PairPlacement p{};
    p.forward_from = site_position(pair.forward, PrimerSide::Forward, context);
    p.forward_to = p.forward_from + pair.forward.size();
    p.reverse_from = site_position(pair.reverse, PrimerSide::Reverse, context);
    p.reverse_to = p.reverse_from + pair.reverse.size();
    p.amplicon = static_cast<long>(p.reverse_to) - static_cast<long>(p.forward_from);
    return p;
}

DisplayedPrimers displayed_primers(const TPrimerPair& pair, const PairPlacement& placement,
                                   const DesignContext& context) {
    return {
        displayed_primer(context, placement.forward_from, pair.forward.size(), PrimerSide::Forward),
        displayed_primer(context, placement.reverse_from, pair.reverse.size(),
                         PrimerSide::Reverse)};
}

// For "ACGTACGT" with forward 2 to 4 and reverse 5 to 8 the result is "A~>CG~>T<~ACG<~T". The loop
// runs to size + 1 so a site ending at the last base still gets its closing marker, and the
// reserve leaves room for the four two-letter markers.
std::string marked_sequence(std::string_view cleaned_sequence, const PairPlacement& placement) {
    std::string marked;
    marked.reserve(cleaned_sequence.size() + 8);
    // Markers before the letter at 1-based position i; a site's closing marker comes before
    // an opening one at the same place.
    for (std::size_t i = 1; i <= cleaned_sequence.size() + 1; ++i) {
        if (i == placement.forward_to) marked += "~>";
        if (i == placement.reverse_to) marked += "<~";
        if (i == placement.forward_from) marked += "~>";
        if (i == placement.reverse_from) marked += "<~";
        if (i <= cleaned_sequence.size()) marked.push_back(cleaned_sequence[i - 1]);
    }
    return marked;
}

// Under any other formula, the Tms come from the pair's own sequences rather than the displayed
// forms, and there are no ranges.
PairTms pair_tms(const TPrimerPair& pair, const DisplayedPrimers& shown,
                 const DesignContext& context) {
    // A degenerate primer is ordered as displayed: under the nearest-neighbour formula it
    // melts over the range of its forms, shown as lowest to highest.
    if (context.conditions.formula == TTmFormula::NearestNeighbor) {
        const TmRange f = Tm_range_by_formula(shown.forward, context.conditions);
        const TmRange r = Tm_range_by_formula(shown.reverse, context.conditions);
        // Each range's low end serves as the primer's Tm, and the ranges are kept for display.
        return {f.low, r.low, f, r};
    }
    return {Tm_by_formula(pair.forward, context.conditions),
            Tm_by_formula(pair.reverse, context.conditions), std::nullopt, std::nullopt};
}

// With no probe settings there is no probe; otherwise the probe is sought with the mean primer Tm
// as its target, for example 60.0 for 58.0 and 62.0.
std::optional<Probe> pair_probe(const PairPlacement& placement, const PairTms& tms,
                                const DesignContext& context) {
    if (!context.settings.probe) return std::nullopt;
    // The bases between the primers: after the forward site, before the reverse one.
    return find_probe(context.sequences.cleaned_sequence, placement.forward_to,
                      placement.reverse_from - 1, (tms.forward + tms.reverse) / 2,
                      *context.settings.probe, context.conditions.nearest_neighbor);
}

ReportedPair Report_pair(int number, const TPrimerPair& pair, RunOption option, RunMode mode,
                         const DesignContext& context, Reports& reports,
                         std::optional<std::size_t> products) {
    const BlockStyle style = block_style(context.variant, option, mode);
    const PairPlacement at = place_pair(pair, context);
    const DisplayedPrimers shown = displayed_primers(pair, at, context);
    const PairTms tms = pair_tms(pair, shown, context);
    // Shows a single number when the low and high ends format the same, so a primer without a
    // range never shows a span.
    const auto tm_text = [](double low, const std::optional<TmRange>& range) {
        std::string text = format_fixed(low, 1);
        const std::string high = range ? format_fixed(range->high, 1) : text;
        return high == text ? text : text + "\x96" + high;  // an en dash in the report's code page
    };
    const std::string tm_f = tm_text(tms.forward, tms.forward_range);
    const std::string tm_r = tm_text(tms.reverse, tms.reverse_range);
    const auto n = [](auto value) { return std::to_string(value); };
    // The amplicon's length is clamped at zero, so a negative amplicon gives an empty string;
    // forward_from must be at least 1.
    const std::string amplicon = context.sequences.cleaned_sequence.substr(
        at.forward_from - 1, static_cast<std::size_t>(std::max(0L, at.amplicon)));

    if (style.numbered_heading) {
        reports.both("");
        reports.both("CYTOMARIN - Primer Design" + n(number));
    }
    reports.both("");
    reports.short_only("Forward (5 - 3 direction): " + shown.forward);
    // Only the long report's Forward line can carry two spaces; the short one always has one.
    reports.long_only((style.long_forward_two_spaces ? "Forward  (5 - 3 direction): "
                                                     : "Forward (5 - 3 direction): ") +
                      shown.forward);
    reports.both("Revers (5 - 3 direction): " + shown.reverse);
    reports.both("");
    const std::string colon = style.colon_labels ? ": " : " ";
    reports.both("Length F" + colon + n(pair.forward.size()) + " bp.");
    reports.both(std::string(style.length_r_label) + n(pair.reverse.size()) + " bp.");
    reports.both("Tm F" + colon + tm_f + " degrees of Celsius");
    if (style.empty_between_tms) reports.both("");
    reports.both("Tm R" + colon + tm_r + " degrees of Celsius");
    reports.both("");
    reports.long_only("");
    if (style.short_empty_at_marked) reports.short_only("");
    reports.long_only(marked_sequence(context.sequences.cleaned_sequence, at));
    if (style.long_empty_after_marked) reports.long_only("");
    append_primer_places(at, reports);
    reports.both("Position of amplified part of sequence of your interest is from " +
                 n(at.forward_from) + ". nucleotide to " + n(at.reverse_to) + ". nucleotide.");
    // The products line goes to the short report only, and only when a count was given.
    const std::string products_text = products ? products_line(*products) : "";
    // In the two-line form, the amplicon line starts with a space and the short report gets an
    // extra empty line.
    if (style.amplicon_on_two_lines) {
        reports.both(" It means that the length of amplicon is " + n(at.amplicon) + " bp.");
        if (products) reports.short_only(products_text);
        reports.short_only("");
    } else {
        reports.both("It means that the length of amplicon is " + n(at.amplicon) + " bp.");
        if (products) reports.short_only(products_text);
    }
    reports.short_only(style.hint);
    // Four empty long lines separate the summary from the analyses.
    for (int i = 0; i < 4; ++i)
        reports.long_only("");

    // Taken before the first analysis line, so the returned text holds the analyses and none of
    // the summary.
    const std::size_t analyses_start = reports.long_report.size();
    reports.long_only("F (5-3), hairpins analysis of 3' end: ");
    reports.long_only("");
    write_hairpin_rows(pair.forward, reports);
    reports.long_only("");
    reports.long_only("R (5-3), hairpins analysis of 3' end: ");
    reports.long_only("");
    // The reverse primer goes in reversed.
    write_hairpin_rows(backwards(pair.reverse), reports);
    reports.long_only("");
    reports.long_only("");
    reports.long_only(
        "Hairpins analysis of annealing 5 nucleotides from F (5-3) and first five nucleotides "
        "from R (3-5): ");
    reports.long_only("");
    // For lengths 5, 4 and 3, compares the forward primer's last letters with the reverse primer's
    // first ones; for forward "…GATTC" and reverse "CCGAT…", length 5 compares "GATTC" with
    // "CCGAT".
    for (const std::size_t letters : {5, 4, 3}) {
        for (const auto& row :
             Align_grid(last_letters(pair.forward, letters), pair.reverse.substr(0, letters))) {
            reports.long_only(row);
        }
        reports.long_only("");
    }
    // Three dot plots follow: the forward primer against itself reversed, the reverse primer
    // reversed against itself, and the forward primer against the reverse one reversed under the
    // style's heading.
    write_best_pairing("Best pairing of forward primers (F 5-3 / F 3-5): ", pair.forward,
                       backwards(pair.forward), style, reports);
    write_best_pairing("Best pairing of revers primers (R 5-3 / R 3-5): ", backwards(pair.reverse),
                       pair.reverse, style, reports);
    write_best_pairing(style.last_pairing_heading, pair.forward, backwards(pair.reverse), style,
                       reports);
    // An aggregate in the order of ReportedPair's fields; the strand is always Top here, and
    // structure energies are worked out only when some structure limit is set.
    return {number,
            shown.forward,
            shown.reverse,
            pair.forward.size(),
            pair.reverse.size(),
            tms.forward,
            tms.reverse,
            at,
            pair,
            reports.long_report.substr(analyses_start),
            DesignStrand::Top,
            amplicon,
            count_methylation_sites(amplicon),
            {},
            products,
            tms.forward_range,
            tms.reverse_range,
            context.settings.structure_limits.any()
                ? std::optional(pair_structure_energies(shown.forward, shown.reverse,
                                                        context.conditions.nearest_neighbor))
                : std::nullopt,
            pair_probe(at, tms, context),
            std::nullopt,
            std::nullopt};
}

// Each position line goes to both reports.
void append_primer_places(const PairPlacement& at, Reports& reports) {
    const auto n = [](std::size_t value) { return std::to_string(value); };
    reports.both("Position of F: from " + n(at.forward_from) + ". nucleotide to " +
                 n(at.forward_to) + ". nucleotide.");
    reports.both("Position of R: from " + n(at.reverse_from) + ". nucleotide to " +
                 n(at.reverse_to) + ". nucleotide.");
}

// Any form other than Methylated is named "msp-u".
std::string_view msp_form_name(MspForm form) {
    return form == MspForm::Methylated ? "msp-m" : "msp-u";
}

// Report_pair writes this only into the short report.
std::string products_line(std::size_t products) {
    return "Products in the converted genome: " + std::to_string(products);
}

}  // namespace cytomarin
