#include "engine/run/pair_selection.h"

#include <cmath>
#include <optional>

#include "engine/candidates/candidate_site.h"
#include "engine/candidates/strand.h"
#include "engine/candidates/tm_gap.h"
#include "engine/structure/dot_plot.h"
#include "engine/structure/hairpin_3end.h"
#include "engine/text/number_parse.h"

namespace cytomarin {
namespace {

// A candidate's site position and its Tm are the same in every combination it enters:
// computed once, on first use.
struct CandidateFacts {
    std::size_t position = 0;
    std::optional<double> tm;
};

double tm_of(CandidateFacts& facts, const std::string& primer, const DesignContext& context) {
    if (!facts.tm) facts.tm = candidate_tm(primer, context.conditions);
    return *facts.tm;
}

bool tm_in_range(double tm) {
    return tm > kLowestTm && tm < kHighestTm;
}

}  // namespace

std::size_t site_position(std::string_view primer, Strand strand, const DesignContext& context) {
    const std::size_t at =
        first_site(primer, strand, context.sequences.converted_sequence, context.index);
    return at == std::string_view::npos ? 0 : at + 1;
}

PrimerPairs first_kept_pairs(const PrimerPairs& pairs, std::size_t wanted,
                             const DesignContext& context) {
    PrimerPairs kept;
    if (pairs.empty()) return kept;
    const bool filters_on = !context.settings.filters_off;
    // Read as typed, and only when there is a ratio to compare it with.
    const double limit = filters_on ? parse_decimal(context.settings.pairing_limit) : 0;
    for (std::size_t i = 0; i < pairs.size() && kept.size() < wanted; ++i) {
        if (filters_on && pairing_ratio_value(pairs.forward[i], pairs.reverse[i]) > limit) {
            continue;
        }
        kept.forward.push_back(pairs.forward[i]);
        kept.reverse.push_back(pairs.reverse[i]);
    }
    return kept;
}

std::string junction_string(const std::string& forward, const std::string& reverse) {
    std::string junction = forward.substr(forward.size() >= 8 ? forward.size() - 8 : 0);
    const std::string first_five = reverse.substr(0, 5);
    junction.append(first_five.rbegin(), first_five.rend());
    return junction;
}

PrimerPairs Tmelt_btw_f_r(const std::vector<std::string>& forward_candidates,
                          const std::vector<std::string>& reverse_candidates,
                          const DesignContext& context) {
    std::vector<CandidateFacts> forward(forward_candidates.size());
    std::vector<CandidateFacts> reverse(reverse_candidates.size());
    for (std::size_t i = 0; i < forward.size(); ++i) {
        forward[i].position = site_position(forward_candidates[i], Strand::Forward, context);
    }
    for (std::size_t j = 0; j < reverse.size(); ++j) {
        reverse[j].position = site_position(reverse_candidates[j], Strand::Reverse, context);
    }

    const std::size_t limit = variant_constants(context.variant).pair_limit;
    PrimerPairs pairs;
    for (std::size_t i = 0; i < forward.size(); ++i) {
        const std::string& f = forward_candidates[i];
        for (std::size_t j = 0; j < reverse.size(); ++j) {
            const std::string& r = reverse_candidates[j];
            const auto amplicon = static_cast<long>(reverse[j].position + r.size()) -
                                  static_cast<long>(forward[i].position);
            if (amplicon < kShortestAmplicon || amplicon > kLongestAmplicon) continue;
            const double tm_f = tm_of(forward[i], f, context);
            const double tm_r = tm_of(reverse[j], r, context);
            if (Tm_gap(tm_r, tm_f) >= kLargestTmDifference) continue;
            if (!tm_in_range(tm_f) || !tm_in_range(tm_r)) continue;
            // The junction's 3' end must not fold back onto the three letters before it.
            if (!context.settings.filters_off &&
                Hairpin_3end_counts(junction_string(f, r)).hairpin_3n == 3) {
                continue;
            }
            pairs.forward.push_back(f);
            pairs.reverse.push_back(r);
            if (pairs.size() == limit) return pairs;
        }
    }
    return pairs;
}

}  // namespace cytomarin
