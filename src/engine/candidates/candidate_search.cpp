#include "engine/candidates/candidate_search.h"

#include <algorithm>
#include <utility>

#include "engine/candidates/candidate_limits.h"
#include "engine/candidates/context_rules.h"
#include "engine/candidates/end3_rules.h"
#include "engine/candidates/primer_side.h"
#include "engine/candidates/runs_filter.h"
#include "engine/candidates/tm_gap.h"
#include "engine/setup/known_variants.h"
#include "engine/setup/sequence_cleaning.h"
#include "engine/structure/complement.h"
#include "engine/structure/pairing_filters.h"

namespace cytomarin {
namespace {

struct SearchRules {
    PrimerSide strand;
    SearchStrictness strictness;
    const DesignContext& context;
    const CandidateLimits& limits;
    TmCalculator& tm;
};

// The stretch the runs and composition rule judges.
std::string_view runs_input(std::string_view line, const CandidateSite& site,
                            const SearchRules& rules) {
    // The strict forward search of the plant non-selective variant judges the primer.
    if (rules.strand == PrimerSide::Forward && rules.strictness == SearchStrictness::Strict &&
        rules.context.variant == TDesignVariant::PlantNonSelective) {
        return line;
    }
    return site.site_modified;
}

// The 3'-end hairpin counts of the oligo whose 3' end must not fold back: the primer as it
// binds the template the variant designs for, read 5' to 3' (for a reverse primer the
// complement of its site, read from the primer's 3' end).
HairpinCounts hairpin_counts(std::string_view line, const CandidateSite& site,
                             const SearchRules& rules) {
    const bool selective = is_selective(rules.context.variant);
    if (rules.strand == PrimerSide::Forward) {
        return Hairpin_3end_counts(selective ? site.site_modified : line);
    }
    // The folds reach ten letters back from the 3' end: only those are complemented.
    const std::string_view site_stretch = selective ? site.site_modified : site.site_converted;
    const ShortComplement folded(
        site_stretch.substr(site_stretch.size() - std::min<std::size_t>(10, site_stretch.size())));
    return Hairpin_3end_counts(folded.view());
}

int end3_count(const CandidateSite& site, std::size_t length, const SearchRules& rules) {
    const DesignContext& context = rules.context;
    if (context.index) {
        if (rules.strand == PrimerSide::Reverse) {
            return context.index->cleaned_cytosines.end3_rev(site.site_start, context.variant);
        }
        const CytosineClasses& classes = is_selective(context.variant)
                                             ? context.index->cleaned_cytosines
                                             : context.index->modified_cytosines;
        return classes.end3_forw(site.site_start, length, context.variant);
    }
    if (rules.strand == PrimerSide::Forward) {
        return End3_forw(site.site_start, length, context.sequences, context.variant);
    }
    // The count reads the first five positions and two beyond them.
    const ShortComplement complemented(site.site_cleaned.substr(0, 7));
    return End3_rev(complemented.view(), context.variant);
}

bool context_passes(const CandidateSite& site, const SearchRules& rules) {
    const bool inside = site.context_before.empty() && site.context_after.empty();
    const std::string reaching_out = inside ? std::string() : site.full_context();
    const std::string_view context = inside ? site.site_context : std::string_view(reaching_out);
    return rules.strictness == SearchStrictness::Strict
               ? CG_CHG_CHH_forw(context, rules.context.variant)
               : CG_CHG_CHH_forw2(context, rules.context.variant);
}

bool gap_passes(std::string_view line, const CandidateSite& site, const SearchRules& rules) {
    const double gap = candidate_tm_gap_near(line, site, rules.context.variant, rules.tm,
                                             rules.limits.gap_bound, rules.context.index);
    return gap_within(rules.limits, rules.context.variant, gap);
}

bool within_sequence(std::string_view line, const CandidateSite& site, const SearchRules& rules) {
    // A site across a removed letter is no stretch of the real sequence.
    return !spans_gap(rules.context.sequences.gaps, site.site_start - 1, line.size());
}

bool variant_free_end(std::string_view line, const CandidateSite& site, const SearchRules& rules) {
    const std::vector<bool>* mask = rules.context.common_variants;
    return !mask || !variant_at_3_end(*mask, site.site_start - 1, line.size(),
                                      rules.strand == PrimerSide::Forward);
}

bool end3_passes(std::string_view line, const CandidateSite& site, const SearchRules& rules) {
    return end3_within(rules.limits, end3_count(site, line.size(), rules));
}

bool hairpins_pass(std::string_view line, const CandidateSite& site, const SearchRules& rules) {
    return rules.context.settings.filters_off ||
           hairpins_within(rules.limits, hairpin_counts(line, site, rules));
}

bool runs_pass(std::string_view line, const CandidateSite& site, const SearchRules& rules) {
    return rules.context.settings.filters_off || Runs_filter(runs_input(line, site, rules));
}

// The verdict does not depend on the order of the tests, so the ones that are cheap and
// reject most go first. The Tm gap is cheap with an index (looked-up compositions) and
// rejects most candidates; without one it counts letters and comes last.
bool accepts(std::string_view line, const CandidateSite& site, const SearchRules& rules) {
    if (!within_sequence(line, site, rules)) return false;
    if (!variant_free_end(line, site, rules)) return false;
    const bool gap_is_cheap = rules.context.index != nullptr && rules.tm.reads_compositions();
    if (!end3_passes(line, site, rules)) return false;
    if (gap_is_cheap && !gap_passes(line, site, rules)) return false;
    if (!context_passes(site, rules)) return false;
    if (!hairpins_pass(line, site, rules)) return false;
    if (!runs_pass(line, site, rules)) return false;
    return gap_is_cheap || gap_passes(line, site, rules);
}

// The first rule a candidate fails in the order a search is explained by (the order of
// the rules as a person reads them, the same whatever is cheap); none when it passes.
std::optional<CandidateRule> first_failed_rule(std::string_view line, const CandidateSite& site,
                                               const SearchRules& rules) {
    using Test = bool (*)(std::string_view, const CandidateSite&, const SearchRules&);
    constexpr std::pair<CandidateRule, Test> kTests[] = {
        {CandidateRule::RemovedLetter, within_sequence},
        {CandidateRule::KnownVariant, variant_free_end},
        {CandidateRule::Runs, runs_pass},
        {CandidateRule::Context, [](std::string_view, const CandidateSite& s,
                                    const SearchRules& r) { return context_passes(s, r); }},
        {CandidateRule::Hairpins, hairpins_pass},
        {CandidateRule::End3, end3_passes},
        {CandidateRule::TmGap, gap_passes},
    };
    for (const auto& [rule, test] : kTests) {
        if (!test(line, site, rules)) return rule;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Stretch> candidate_stretches(std::size_t region_length, std::size_t shortest,
                                         std::size_t longest) {
    std::vector<Stretch> stretches;
    for (std::size_t start = 0; start + shortest <= region_length; ++start) {
        const std::size_t last_length = std::min(longest, region_length - start);
        for (std::size_t length = shortest; length <= last_length; ++length) {
            stretches.push_back({start, length});
        }
    }
    return stretches;
}

CandidateStream::CandidateStream(std::string region, PrimerSide strand, SearchStrictness strictness,
                                 const DesignContext& context)
    : region_(std::move(region)),
      strand_(strand),
      strictness_(strictness),
      context_(context),
      stretches_(candidate_stretches(
          region_.size(),
          static_cast<std::size_t>(
              candidate_limits(context.variant, strictness, strand).shortest_length),
          static_cast<std::size_t>(longest_primer_length(context.settings.length_choice)))),
      region_at_(strand == PrimerSide::Forward
                     ? context.sequences.converted_sequence.find(region_)
                     : context.sequences.converted_sequence.find(Rev_compl(region_))),
      pairing_limit_(context.settings.pairing_limit),
      tm_(context.conditions),
      explaining_(context.settings.explain) {}

std::optional<std::string> CandidateStream::next() {
    const SearchRules rules{strand_, strictness_, context_,
                            candidate_limits(context_.variant, strictness_, strand_), tm_};
    while (next_ < stretches_.size()) {
        const Stretch stretch = stretches_[next_++];
        const std::string_view line =
            std::string_view(region_).substr(stretch.start, stretch.length);
        // The region's reverse complement runs backwards: a stretch from its start lies
        // at the end of the stretch of the converted sequence.
        std::size_t known_at = std::string_view::npos;
        if (region_at_ != std::string_view::npos) {
            known_at = strand_ == PrimerSide::Forward
                           ? region_at_ + stretch.start
                           : region_at_ + region_.size() - stretch.start - stretch.length;
        }
        const auto site =
            locate_candidate(line, strand_, context_.sequences, context_.variant,
                             context_.index ? &context_.index->sites : nullptr, known_at);
        if (!site) {
            if (explaining_) tally_.remove(CandidateRule::NoSite);
            continue;
        }
        // A Tm formula that cannot compute under these conditions stops the search at its
        // first candidate, whatever the other tests would say.
        if (first_) {
            first_ = false;
            gap_passes(line, *site, rules);
        }
        if (explaining_) {
            if (const auto rule = first_failed_rule(line, *site, rules)) {
                tally_.remove(*rule);
                continue;
            }
        } else if (!accepts(line, *site, rules)) {
            continue;
        }
        if (!context_.settings.filters_off) {
            if (self_complementary(line, pairing_limit_.value())) {
                if (explaining_) tally_.remove(CandidateRule::SelfComplementary);
                continue;
            }
        }
        if (explaining_) tally_.accept();
        return std::string(line);
    }
    return std::nullopt;
}

std::vector<std::string> search_candidates(std::string_view region, PrimerSide strand,
                                           SearchStrictness strictness,
                                           const DesignContext& context) {
    CandidateStream stream(std::string(region), strand, strictness, context);
    std::vector<std::string> accepted;
    while (auto line = stream.next())
        accepted.push_back(std::move(*line));
    return accepted;
}

std::vector<std::string> Forw_group1(std::string_view region, const DesignContext& context) {
    return search_candidates(region, PrimerSide::Forward, SearchStrictness::Strict, context);
}

std::vector<std::string> Forw_group2(std::string_view region, const DesignContext& context) {
    return search_candidates(region, PrimerSide::Forward, SearchStrictness::LessStrict, context);
}

std::vector<std::string> Reverse_group1(std::string_view region, const DesignContext& context) {
    return search_candidates(region, PrimerSide::Reverse, SearchStrictness::Strict, context);
}

std::vector<std::string> Reverse_group2(std::string_view region, const DesignContext& context) {
    return search_candidates(region, PrimerSide::Reverse, SearchStrictness::LessStrict, context);
}

}  // namespace cytomarin
