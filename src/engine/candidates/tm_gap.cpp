/*
 * Gives the gap between a candidate's two Tm values, each rounded as its text would show it.
 * gap_templates picks the two templates. candidate_tm_gap_near computes the same gap from the
 * index's stretch compositions when the calculator reads them, and rounds only where rounding
 * could matter against bound.
 */
#include "engine/candidates/tm_gap.h"

#include <cmath>

#include "engine/text/number_format.h"
#include "engine/thermo/melting_temperature.h"

namespace cytomarin {

double candidate_tm(std::string_view oligo, const TReactionConditions& conditions) {
    return round_through_text(Tm_by_formula(oligo, conditions));
}

double Tm_gap(double tm_first, double tm_second) {
    return round_through_text(std::fabs(tm_first - tm_second));
}

GapTemplates gap_templates(std::string_view line, const CandidateSite& site,
                           TDesignVariant variant) {
    // Selective variants compare the unconverted site with its modified form; others compare the
    // candidate itself with it.
    if (is_selective(variant)) return {site.site_cleaned, site.site_modified};
    return {line, site.site_modified};
}

double candidate_tm_gap(std::string_view line, const CandidateSite& site, TDesignVariant variant,
                        const TReactionConditions& conditions) {
    const GapTemplates t = gap_templates(line, site, variant);
    return Tm_gap(candidate_tm(t.first, conditions), candidate_tm(t.second, conditions));
}

double candidate_tm_gap_near(std::string_view line, const CandidateSite& site,
                             TDesignVariant variant, TmCalculator& tm, double bound,
                             const SequenceIndex* index) {
    double first = 0;
    double second = 0;
    if (index && tm.reads_compositions()) {
        // site_start is 1-based.
        const std::size_t at = site.site_start - 1;
        const std::size_t length = line.size();
        // The same choice of first template as gap_templates, read from the index.
        const CompositionTable& first_form =
            is_selective(variant) ? index->cleaned : index->converted;
        first = tm(first_form.stretch(at, length));
        second = tm(index->modified.stretch(at, length));
    } else {
        const GapTemplates t = gap_templates(line, site, variant);
        first = tm(t.first);
        second = tm(t.second);
    }
    const double raw_gap = std::fabs(first - second);
    // Near the bound, the gap is rebuilt from the rounded Tm values so the verdict matches
    // candidate_tm_gap; elsewhere the raw gap is returned.
    if (!text_rounding_may_matter(raw_gap, bound)) return raw_gap;
    return Tm_gap(round_through_text(first), round_through_text(second));
}

}  // namespace cytomarin
