#include "engine/run/msp_sets.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/candidates/candidate_limits.h"
#include "engine/candidates/runs_filter.h"
#include "engine/candidates/tm_gap.h"
#include "engine/run/pair_check.h"
#include "engine/run/pair_selection.h"
#include "engine/run/primer_structures.h"
#include "engine/setup/known_variants.h"
#include "engine/setup/sequence_cleaning.h"
#include "engine/structure/complement.h"
#include "engine/structure/dot_plot.h"
#include "engine/structure/hairpin_3end.h"
#include "engine/structure/pairing_filters.h"
#include "engine/text/letter_case.h"

namespace cytomarin {
namespace {

// The amplicons of a set's two pairs differ by at most this many bases, so that both
// amplify alike.
constexpr std::size_t kMostAmpliconDifference = 10;
// The bases at a primer's 3' end one of its CG sites must lie in.
constexpr std::size_t kEndBases = 3;

enum class Side { Forward, Reverse };

// The CG sites whose C lies in [start, end).
std::vector<std::size_t> sites_in(const std::vector<std::size_t>& sites, std::size_t start,
                                  std::size_t end) {
    const auto first = std::lower_bound(sites.begin(), sites.end(), start);
    const auto last = std::lower_bound(first, sites.end(), end);
    return {first, last};
}

// The MSP rules a binding site fails first, whatever form its primer takes: too few CG
// sites or none at the 3' end (the start of a reverse primer's site), then too few
// converted cytosines outside CG sites.
std::optional<CandidateRule> msp_rule(std::string_view bases, const std::vector<std::size_t>& sites,
                                      std::size_t start, std::size_t length, Side side,
                                      const MspRules& rules) {
    if (static_cast<int>(sites.size()) < rules.cpg_sites) return CandidateRule::MspSites;
    const std::size_t end = start + length;
    const bool at_3_end = std::any_of(sites.begin(), sites.end(), [&](std::size_t site) {
        return side == Side::Forward ? site + kEndBases >= end : site < start + kEndBases;
    });
    if (!at_3_end) return CandidateRule::MspSites;
    const auto cytosines = std::count(bases.begin() + start, bases.begin() + end, 'C');
    if (cytosines - static_cast<long>(sites.size()) < rules.non_cpg_cytosines) {
        return CandidateRule::MspCytosines;
    }
    return std::nullopt;
}

// The primers of one side: every binding site in the span, by start and shortest first,
// that keeps the MSP rules, in both forms that keep the rules of every primer.
struct SideCandidatesOfBothForms {
    std::vector<MspPrimer> methylated;
    std::vector<MspPrimer> unmethylated;
};

class MspSearch {
  public:
    // `bases` and `templates` must outlive the search.
    MspSearch(const DesignContext& context, const MspTemplates& templates, std::string_view bases)
        : context_(context),
          templates_(templates),
          bases_(bases),
          strict_limits_(
              candidate_limits(context.variant, SearchStrictness::Strict, PrimerSide::Forward)),
          shortest_(static_cast<std::size_t>(
              candidate_limits(context.variant, SearchStrictness::LessStrict, PrimerSide::Forward)
                  .shortest_length)),
          longest_(static_cast<std::size_t>(longest_primer_length(context.settings.length_choice))),
          pairing_limit_(context.settings.pairing_limit) {}

    SideCandidatesOfBothForms side(RegionSpan span, Side side, SearchTally* tally) {
        SideCandidatesOfBothForms found;
        span.to = std::min(span.to, bases_.size());
        for (std::size_t start = span.from; start + shortest_ <= span.to; ++start) {
            const std::size_t last_length = std::min(longest_, span.to - start);
            for (std::size_t length = shortest_; length <= last_length; ++length) {
                const auto rule = judge(start, length, side, found);
                if (tally) {
                    if (rule) {
                        tally->remove(*rule);
                    } else {
                        tally->accept();
                    }
                }
            }
        }
        return found;
    }

    // The first pair rule the pair fails; when it fails none and probes are asked for, the
    // pair gains its probe, which reads the CG sites as `form` does.
    std::optional<PairRule> pair_rule(MspPair& pair, ProbeReading form) {
        const MspPrimer& forward = pair.forward;
        const MspPrimer& reverse = pair.reverse;
        const long amplicon = static_cast<long>(reverse.end()) - static_cast<long>(forward.start);
        if (auto rule = amplicon_rule(forward.start, amplicon, context_)) return rule;
        if (auto rule = tm_and_junction_rule(forward.bases, forward.tm, reverse.bases, reverse.tm,
                                             context_))
            return rule;
        if (!context_.settings.filters_off &&
            pairing_ratio_value(forward.bases, reverse.bases) > pairing_limit_.value()) {
            return PairRule::Pairing;
        }
        if (!keeps_structure_limits(forward.bases, reverse.bases)) return PairRule::Structures;
        if (const auto& rules = context_.settings.probe) {
            // The bases between the primers, 1-based.
            pair.probe =
                find_probe(bases_, forward.end() + 1, reverse.start, (forward.tm + reverse.tm) / 2,
                           *rules, context_.conditions.nearest_neighbor, form);
            if (!pair.probe) return PairRule::Probe;
        }
        return std::nullopt;
    }

  private:
    // The first rule the site fails in its methylated form, which the search is explained
    // by; each form that passes joins its list.
    std::optional<CandidateRule> judge(std::size_t start, std::size_t length, Side side,
                                       SideCandidatesOfBothForms& found) {
        if (spans_gap(context_.sequences.gaps, start, length)) return CandidateRule::RemovedLetter;
        if (context_.common_variants &&
            variant_at_3_end(*context_.common_variants, start, length, side == Side::Forward))
            return CandidateRule::KnownVariant;
        std::vector<std::size_t> sites = sites_in(templates_.cg_sites, start, start + length);
        if (auto rule = msp_rule(bases_, sites, start, length, side, context_.settings.msp))
            return rule;
        const auto primer_of = [&](const std::string& form) {
            const std::string_view site = std::string_view(form).substr(start, length);
            return side == Side::Forward ? std::string(site) : Rev_compl(site);
        };
        const auto methylated = form_rule(primer_of(templates_.methylated));
        if (!methylated.rule) {
            found.methylated.push_back({start, length, sites, methylated.bases, methylated.tm});
        }
        const auto unmethylated = form_rule(primer_of(templates_.unmethylated));
        if (!unmethylated.rule) {
            found.unmethylated.push_back(
                {start, length, std::move(sites), unmethylated.bases, unmethylated.tm});
        }
        return methylated.rule;
    }

    struct FormVerdict {
        std::string bases;
        double tm = 0;
        std::optional<CandidateRule> rule;
    };

    FormVerdict form_rule(std::string primer) {
        FormVerdict verdict{std::move(primer), 0, std::nullopt};
        if (!context_.settings.filters_off) {
            if (!Runs_filter(verdict.bases)) {
                verdict.rule = CandidateRule::Runs;
            } else if (!hairpins_within(strict_limits_, Hairpin_3end_counts(verdict.bases))) {
                verdict.rule = CandidateRule::Hairpins;
            } else if (self_complementary(verdict.bases, pairing_limit_.value())) {
                verdict.rule = CandidateRule::SelfComplementary;
            }
        }
        if (!verdict.rule) verdict.tm = candidate_tm(verdict.bases, context_.conditions);
        return verdict;
    }

    // The structure searches take far longer than the other rules: each primer is judged
    // alone once, whatever pairs it enters.
    bool keeps_structure_limits(const std::string& forward, const std::string& reverse) {
        const StructureLimits& limits = context_.settings.structure_limits;
        if (!limits.any()) return true;
        const NearestNeighborConditions& reaction = context_.conditions.nearest_neighbor;
        const auto alone = [&](const std::string& primer) {
            auto found = keeps_alone_.find(primer);
            if (found == keeps_alone_.end())
                found = keeps_alone_.emplace(primer, primer_keeps_limits(primer, limits, reaction))
                            .first;
            return found->second;
        };
        return alone(forward) && alone(reverse) &&
               primers_keep_dimer_limit(forward, reverse, limits, reaction);
    }

    const DesignContext& context_;
    const MspTemplates& templates_;
    std::string_view bases_;
    // Whose 3'-end hairpin limits every MSP primer keeps.
    const CandidateLimits& strict_limits_;
    std::size_t shortest_;
    std::size_t longest_;
    PairingLimit pairing_limit_;
    std::map<std::string, bool> keeps_alone_;
};

std::size_t difference(std::size_t a, std::size_t b) {
    return a > b ? a - b : b - a;
}

// Each pair of a set checked alone against the genome, when the design checks pairs; the
// products each makes are kept, and what the check says about a failing pair is noted.
bool passes_check(MspPair& methylated, MspPair& unmethylated, const DesignContext& context,
                  std::vector<std::string>& notes) {
    if (!context.check) return true;
    const std::vector<PairVerdict> verdicts =
        context.check->judge({{methylated.forward.bases, methylated.reverse.bases},
                              {unmethylated.forward.bases, unmethylated.reverse.bases}});
    for (const PairVerdict& verdict : verdicts) {
        if (!verdict.note.empty()) add_once(notes, verdict.note);
    }
    if (!verdicts[0].passes || !verdicts[1].passes) return false;
    methylated.products = verdicts[0].products;
    unmethylated.products = verdicts[1].products;
    return true;
}

}  // namespace

MspTemplates msp_templates(std::string_view bases) {
    MspTemplates t{std::string(bases), std::string(bases), {}};
    for (std::size_t i = 0; i < bases.size(); ++i) {
        if (bases[i] != 'C') continue;
        const bool cg = i + 1 < bases.size() && bases[i + 1] == 'G';
        if (cg) t.cg_sites.push_back(i);
        if (!cg) t.methylated[i] = 'T';
        t.unmethylated[i] = 'T';
    }
    return t;
}

MspSetsFound msp_sets(const DesignContext& context, RegionSpan forward, RegionSpan reverse,
                      std::size_t wanted, DesignExplanation* explanation) {
    const std::string bases = to_upper(context.sequences.cleaned_sequence);
    const MspTemplates templates = msp_templates(bases);
    MspSearch search(context, templates, bases);
    const SideCandidatesOfBothForms forwards =
        search.side(forward, Side::Forward, explanation ? &explanation->forward.strict : nullptr);
    const SideCandidatesOfBothForms reverses =
        search.side(reverse, Side::Reverse, explanation ? &explanation->reverse.strict : nullptr);
    MspSetsFound found;
    if (forwards.methylated.empty() || reverses.methylated.empty()) return found;
    std::vector<MspSet>& sets = found.sets;
    std::size_t& paired = found.paired;
    PairTally tally;
    const std::size_t limit = variant_constants(context.variant).pair_limit;
    // The unmethylated pair of a methylated one: its primers over the same sites, the
    // amplicons of about one length.
    const auto partner = [&](const MspPair& m) -> std::optional<MspPair> {
        for (const MspPrimer& f : forwards.unmethylated) {
            if (f.sites != m.forward.sites) continue;
            for (const MspPrimer& r : reverses.unmethylated) {
                if (r.sites != m.reverse.sites) continue;
                MspPair u{f, r, std::nullopt, std::nullopt};
                if (r.end() <= f.start ||
                    difference(u.amplicon(), m.amplicon()) > kMostAmpliconDifference) {
                    continue;
                }
                if (!search.pair_rule(u, ProbeReading::Unmethylated)) return u;
            }
        }
        return std::nullopt;
    };
    const auto done = [&] { return sets.size() == wanted || paired == limit; };
    for (const MspPrimer& f : forwards.methylated) {
        if (done()) break;
        for (const MspPrimer& r : reverses.methylated) {
            if (done()) break;
            ++tally.considered;
            if (r.end() <= f.start) {
                tally.remove(PairRule::Amplicon);
                continue;
            }
            MspPair m{f, r, std::nullopt, std::nullopt};
            if (const auto rule = search.pair_rule(m, ProbeReading::Methylated)) {
                tally.remove(*rule);
                continue;
            }
            ++paired;
            auto u = partner(m);
            if (!u) {
                tally.remove(PairRule::Msp);
                continue;
            }
            if (!passes_check(m, *u, context, found.notes)) {
                ++found.turned_down;
                tally.remove(PairRule::Specificity);
                continue;
            }
            sets.push_back({std::move(m), std::move(*u)});
        }
    }
    tally.limit_reached = paired == limit;
    tally.reported = sets.size();
    if (explanation) explanation->pairs = tally;
    return found;
}

}  // namespace cytomarin
