#include "engine/run/pair_selection.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/candidates/candidate_site.h"
#include "engine/candidates/primer_side.h"
#include "engine/candidates/tm_gap.h"
#include "engine/run/displayed_primer.h"
#include "engine/run/pair_check.h"
#include "engine/run/primer_structures.h"
#include "engine/run/report_pair.h"
#include "engine/setup/sequence_cleaning.h"
#include "engine/structure/dot_plot.h"
#include "engine/structure/hairpin_3end.h"
#include "engine/structure/pairing_filters.h"
#include "engine/text/number_format.h"

namespace cytomarin {
namespace {

// The rules one combination must pass. A candidate's site position and its Tm are the
// same in every combination it enters: computed once, on first use.
class PairJudge {
  public:
    explicit PairJudge(const DesignContext& context) : context_(context) {}

    // The first pair rule the combination fails; none when it makes a pair.
    std::optional<PairRule> failed_rule(std::size_t i, const std::string& f, std::size_t j,
                                        const std::string& r) {
        Facts& forward = facts(forward_, i, f, PrimerSide::Forward);
        Facts& reverse = facts(reverse_, j, r, PrimerSide::Reverse);
        const auto amplicon =
            static_cast<long>(*reverse.position + r.size()) - static_cast<long>(*forward.position);
        if (auto rule = amplicon_rule(*forward.position - 1, amplicon, context_)) return rule;
        return tm_and_junction_rule(f, tm_of(forward, f, PrimerSide::Forward), r,
                                    tm_of(reverse, r, PrimerSide::Reverse), context_);
    }

  private:
    struct Facts {
        std::optional<std::size_t> position;
        std::optional<double> tm;
    };

    Facts& facts(std::vector<Facts>& all, std::size_t index, const std::string& primer,
                 PrimerSide strand) {
        if (index >= all.size()) all.resize(index + 1);
        Facts& f = all[index];
        if (!f.position) f.position = site_position(primer, strand, context_);
        return f;
    }

    // Under the nearest-neighbour formula the primer as ordered, whose least stable form
    // must anneal; the counting formulas read the site as searched, as they always have.
    double tm_of(Facts& facts, const std::string& primer, PrimerSide side) {
        if (facts.tm) return *facts.tm;
        const bool ordered = context_.conditions.formula == TTmFormula::NearestNeighbor;
        facts.tm = candidate_tm(
            ordered ? displayed_primer(context_, *facts.position, primer.size(), side) : primer,
            context_.conditions);
        return *facts.tm;
    }

    const DesignContext& context_;
    std::vector<Facts> forward_;
    std::vector<Facts> reverse_;
};

// The structure filters' verdict on one pair, judged on its primers as ordered: each alone
// (once per candidate, whatever pairs it enters) and the two together. Their searches take
// far longer than the other rules: they come last, for the few pairs that pass the rest.
class StructureFilter {
  public:
    explicit StructureFilter(const DesignContext& context) : context_(context) {}

    bool keeps(const std::string& f, const std::string& r) {
        if (!limits().any()) return true;
        const Verdict& forward = alone(forward_, f, PrimerSide::Forward);
        if (!forward.keeps) return false;
        const Verdict& reverse = alone(reverse_, r, PrimerSide::Reverse);
        return reverse.keeps &&
               primers_keep_dimer_limit(forward.ordered, reverse.ordered, limits(), reaction());
    }

  private:
    struct Verdict {
        std::string ordered;
        bool keeps;
    };

    const StructureLimits& limits() const { return context_.settings.structure_limits; }
    const NearestNeighborConditions& reaction() const {
        return context_.conditions.nearest_neighbor;
    }

    const Verdict& alone(std::map<std::string, Verdict>& verdicts, const std::string& site,
                         PrimerSide side) {
        auto found = verdicts.find(site);
        if (found == verdicts.end()) {
            std::string ordered =
                displayed_primer(context_, site_position(site, side, context_), site.size(), side);
            const bool keeps = primer_keeps_limits(ordered, limits(), reaction());
            found = verdicts.emplace(site, Verdict{std::move(ordered), keeps}).first;
        }
        return found->second;
    }

    const DesignContext& context_;
    std::map<std::string, Verdict> forward_;
    std::map<std::string, Verdict> reverse_;
};

// The complementarity filter's verdict on one pair, then the structure filters', then
// whether it has a probe when the design asks for probes (a search over its amplicon).
class PairFilter {
  public:
    explicit PairFilter(const DesignContext& context)
        : context_(context),
          filters_off_(context.settings.filters_off),
          limit_(context.settings.pairing_limit),
          structures_(context) {}
    // The first of these rules the pair fails; none when it keeps the pair.
    std::optional<PairRule> failed_rule(const std::string& f, const std::string& r) {
        if (!filters_off_ && pairing_ratio_value(f, r) > limit_.value()) return PairRule::Pairing;
        if (!structures_.keeps(f, r)) return PairRule::Structures;
        if (context_.settings.probe && !has_probe({f, r})) return PairRule::Probe;
        return std::nullopt;
    }

  private:
    bool has_probe(const TPrimerPair& pair) const {
        const PairPlacement placement = place_pair(pair, context_);
        const DisplayedPrimers shown = displayed_primers(pair, placement, context_);
        return pair_probe(placement, pair_tms(pair, shown, context_), context_).has_value();
    }

    const DesignContext& context_;
    bool filters_off_;
    PairingLimit limit_;
    StructureFilter structures_;
};

// The pairs the pairing makes, forward-major, as far as they are asked for: each
// combination judged by the pair rules, those that make a pair counted against the pair
// limit, and those the complementarity filter keeps handed out.
class PairStream {
  public:
    PairStream(SideCandidates& forward, SideCandidates& reverse, const DesignContext& context)
        : forward_(forward),
          reverse_(reverse),
          judge_(context),
          filter_(context),
          limit_(variant_constants(context.variant).pair_limit) {}

    std::optional<TPrimerPair> next() {
        while (paired_ < limit_) {
            const std::string* f = forward_.at(i_);
            if (!f) return std::nullopt;
            const std::string* r = reverse_.at(j_);
            if (!r) {
                ++i_;
                j_ = 0;
                continue;
            }
            const std::size_t j = j_++;
            ++tally_.considered;
            if (const auto rule = judge_.failed_rule(i_, *f, j, *r)) {
                tally_.remove(*rule);
                continue;
            }
            ++paired_;
            if (const auto rule = filter_.failed_rule(*f, *r)) {
                tally_.remove(*rule);
                continue;
            }
            return TPrimerPair{*f, *r};
        }
        tally_.limit_reached = true;
        return std::nullopt;
    }

    // The combinations judged so far.
    const PairTally& tally() const { return tally_; }

  private:
    SideCandidates& forward_;
    SideCandidates& reverse_;
    PairJudge judge_;
    PairFilter filter_;
    std::size_t limit_;
    std::size_t i_ = 0;
    std::size_t j_ = 0;
    std::size_t paired_ = 0;
    PairTally tally_;
};

using NextPair = std::function<std::optional<TPrimerPair>()>;

// For each of several pair sources, its first `wanted` pairs that pass the context's
// check (all of them without one); one that fails leaves its place to the next. The
// sources' pairs are judged together, as many of each as it still wants, twice as many
// after each round in which some of its pairs failed: one lookup serves them all, and
// where most fail, few lookups go through many pairs.
std::vector<PrimerPairs> take_checked(const std::vector<NextPair>& sources, std::size_t wanted,
                                      const DesignContext& context) {
    constexpr std::size_t kMostPairsJudgedAtOnce = 64;
    std::vector<PrimerPairs> kept(sources.size());
    std::vector<std::size_t> ask(sources.size(), wanted);
    std::vector<bool> ended(sources.size(), false);
    for (;;) {
        std::vector<std::pair<std::size_t, TPrimerPair>> batch;  // source, pair
        for (std::size_t s = 0; s < sources.size(); ++s) {
            if (ended[s] || kept[s].size() >= wanted) continue;
            ask[s] = std::max(ask[s], wanted - kept[s].size());
            const std::size_t pull = context.check ? ask[s] : wanted - kept[s].size();
            for (std::size_t n = 0; n < pull; ++n) {
                std::optional<TPrimerPair> pair = sources[s]();
                if (!pair) {
                    ended[s] = true;
                    break;
                }
                batch.emplace_back(s, std::move(*pair));
            }
        }
        if (batch.empty()) return kept;
        if (!context.check) {
            for (const auto& [s, pair] : batch)
                kept[s].add(pair);
            continue;
        }
        std::vector<DisplayedPrimers> shown;
        for (const auto& [s, pair] : batch)
            shown.push_back(displayed_primers(pair, place_pair(pair, context), context));
        const std::vector<PairVerdict> verdicts = context.check->judge(shown);
        std::vector<bool> some_failed(sources.size(), false);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const auto& [s, pair] = batch[i];
            if (kept[s].size() >= wanted) continue;
            const PairVerdict& verdict = verdicts[i];
            if (verdict.passes) {
                kept[s].add_checked(pair, verdict.products);
                continue;
            }
            some_failed[s] = true;
            ++kept[s].turned_down;
            if (!verdict.note.empty()) add_once(kept[s].notes, verdict.note);
        }
        for (std::size_t s = 0; s < sources.size(); ++s)
            if (some_failed[s]) ask[s] = std::min(2 * ask[s], kMostPairsJudgedAtOnce);
    }
}

PrimerPairs take_checked(const NextPair& source, std::size_t wanted, const DesignContext& context) {
    return std::move(take_checked(std::vector<NextPair>{source}, wanted, context).front());
}

// One design's two sides, searched into `reports`; the pairs they make come from `stream`.
struct SidesAndPairs {
    SidesAndPairs(const DesignContext& context, std::string_view forward_region,
                  std::string_view reverse_region, Reports& reports)
        : forward(forward_region, PrimerSide::Forward, context, reports, nullptr),
          reverse(reverse_region, PrimerSide::Reverse, context, reports, nullptr),
          stream(forward, reverse, context) {
        // Both sides are decided, the forward one first, whatever the other finds.
        const bool forward_found = !forward.empty();
        const bool reverse_found = !reverse.empty();
        both_sides = forward_found && reverse_found;
    }
    SideCandidates forward;
    SideCandidates reverse;
    PairStream stream;
    bool both_sides = false;
};

// The tally of the pairs kept, from that of the combinations judged on the way to them.
void settle_tally(PrimerPairs& kept, PairTally judged) {
    judged.remove(PairRule::Specificity, kept.turned_down);
    judged.reported = kept.size();
    kept.tally = judged;
}

}  // namespace

PrimerPairs first_kept_pairs(const PrimerPairs& pairs, std::size_t wanted,
                             const DesignContext& context) {
    PairFilter filter(context);
    PairTally tally = pairs.tally;
    std::size_t i = 0;
    const auto next = [&]() -> std::optional<TPrimerPair> {
        for (; i < pairs.size(); ++i) {
            if (const auto rule = filter.failed_rule(pairs.forward[i], pairs.reverse[i])) {
                tally.remove(*rule);
                continue;
            }
            return pairs[i++];
        }
        return std::nullopt;
    };
    PrimerPairs kept = take_checked(next, wanted, context);
    settle_tally(kept, tally);
    return kept;
}

FirstPairs design_first_pairs(const DesignContext& context, std::string_view forward_region,
                              std::string_view reverse_region, std::size_t wanted,
                              Reports& reports) {
    return std::move(
        design_first_pairs_together(context, {{forward_region, reverse_region}}, wanted, {&reports})
            .front());
}

std::vector<FirstPairs> design_first_pairs_together(
    const DesignContext& context,
    const std::vector<std::pair<std::string_view, std::string_view>>& regions, std::size_t wanted,
    const std::vector<Reports*>& reports) {
    std::vector<std::unique_ptr<SidesAndPairs>> designs;
    std::vector<NextPair> sources;
    for (std::size_t k = 0; k < regions.size(); ++k) {
        designs.push_back(std::make_unique<SidesAndPairs>(context, regions[k].first,
                                                          regions[k].second, *reports[k]));
        SidesAndPairs& design = *designs.back();
        sources.push_back([&design]() -> std::optional<TPrimerPair> {
            if (!design.both_sides) return std::nullopt;
            return design.stream.next();
        });
    }
    std::vector<PrimerPairs> pairs = take_checked(sources, wanted, context);
    std::vector<FirstPairs> result;
    for (std::size_t k = 0; k < regions.size(); ++k) {
        SidesAndPairs& design = *designs[k];
        FirstPairs first{design.both_sides, std::move(pairs[k]), {}};
        if (design.both_sides) settle_tally(first.pairs, design.stream.tally());
        if (context.settings.explain) {
            first.explanation.forward = design.forward.tally();
            first.explanation.reverse = design.reverse.tally();
            if (design.both_sides) first.explanation.pairs = first.pairs.tally;
        }
        result.push_back(std::move(first));
    }
    return result;
}

std::optional<PairRule> amplicon_rule(std::size_t start, long amplicon,
                                      const DesignContext& context) {
    const PairRanges& ranges = context.settings.ranges;
    if (amplicon < ranges.shortest_amplicon || amplicon > ranges.longest_amplicon) {
        return PairRule::Amplicon;
    }
    // An amplicon across a removed letter would be longer than reported, or not exist.
    if (spans_gap(context.sequences.gaps, start, static_cast<std::size_t>(amplicon))) {
        return PairRule::Amplicon;
    }
    return std::nullopt;
}

std::optional<PairRule> tm_and_junction_rule(const std::string& forward, double tm_forward,
                                             const std::string& reverse, double tm_reverse,
                                             const DesignContext& context) {
    const PairRanges& ranges = context.settings.ranges;
    const auto in_range = [&](double tm) {
        return tm > ranges.lowest_tm && tm < ranges.highest_tm;
    };
    if (!in_range(tm_forward) || !in_range(tm_reverse)) return PairRule::TmRange;
    const double difference = std::fabs(tm_reverse - tm_forward);
    const double gap = text_rounding_may_matter(difference, ranges.largest_tm_difference)
                           ? Tm_gap(tm_reverse, tm_forward)
                           : difference;
    if (gap >= ranges.largest_tm_difference) return PairRule::TmDifference;
    // The junction's 3' end must not fold back onto the three letters before it.
    if (!context.settings.filters_off &&
        Hairpin_3end_counts(junction_string(forward, reverse)).hairpin_3n == 3) {
        return PairRule::Junction;
    }
    return std::nullopt;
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
    PairJudge judge(context);
    const std::size_t limit = variant_constants(context.variant).pair_limit;
    PrimerPairs pairs;
    for (std::size_t i = 0; i < forward_candidates.size(); ++i) {
        for (std::size_t j = 0; j < reverse_candidates.size(); ++j) {
            ++pairs.tally.considered;
            if (const auto rule =
                    judge.failed_rule(i, forward_candidates[i], j, reverse_candidates[j])) {
                pairs.tally.remove(*rule);
                continue;
            }
            pairs.forward.push_back(forward_candidates[i]);
            pairs.reverse.push_back(reverse_candidates[j]);
            if (pairs.size() == limit) {
                pairs.tally.limit_reached = true;
                return pairs;
            }
        }
    }
    return pairs;
}

}  // namespace cytomarin
