#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/candidates/candidate_site.h"
#include "engine/candidates/design_context.h"
#include "engine/candidates/primer_side.h"
#include "engine/candidates/search_strictness.h"
#include "engine/candidates/search_tally.h"
#include "engine/structure/pairing_filters.h"
#include "engine/thermo/melting_temperature.h"

namespace cytomarin {

// A stretch of a search region: 0-based start and length.
struct Stretch {
    std::size_t start;
    std::size_t length;
    bool operator==(const Stretch&) const = default;
};

// The stretches a search tests, in its order: by start, and within a start from the
// shortest length up to the longest the region allows.
std::vector<Stretch> candidate_stretches(std::size_t region_length, std::size_t shortest,
                                         std::size_t longest);

// A search that hands out its accepted candidates one at a time, in the order the whole
// search would list them, each already past the self-complementarity filter: a run that
// needs only the first few pairs stops early, with the same results.
class CandidateStream {
  public:
    CandidateStream(std::string region, PrimerSide strand, SearchStrictness strictness,
                    const DesignContext& context);

    // The next accepted candidate, or nothing when the region is exhausted.
    std::optional<std::string> next();
    // What the stretches tested so far came to; counted only when the design explains
    // itself.
    const SearchTally& tally() const { return tally_; }

  private:
    std::string region_;
    PrimerSide strand_;
    SearchStrictness strictness_;
    const DesignContext& context_;
    std::vector<Stretch> stretches_;
    // Where the region stands in the converted sequence (npos: nowhere), so that each
    // candidate comes with a place where its site occurs.
    std::size_t region_at_;
    std::size_t next_ = 0;
    bool first_ = true;
    PairingLimit pairing_limit_;
    TmCalculator tm_;
    bool explaining_;
    SearchTally tally_;
};

// Every stretch of the region from the search's shortest length up to the chosen
// longest one, grouped by start and shortest first, is tested against the rules of
// runs, context, 3' end, hairpins and Tm gap; the accepted ones follow in that order, the
// self-complementary ones removed. A reverse region is written as the reverse primers
// read; their sites are looked up on the given strand.
std::vector<std::string> search_candidates(std::string_view region, PrimerSide strand,
                                           SearchStrictness strictness,
                                           const DesignContext& context);

// The strict and the less strict forward and reverse searches.
std::vector<std::string> Forw_group1(std::string_view region, const DesignContext& context);
std::vector<std::string> Forw_group2(std::string_view region, const DesignContext& context);
std::vector<std::string> Reverse_group1(std::string_view region, const DesignContext& context);
std::vector<std::string> Reverse_group2(std::string_view region, const DesignContext& context);

}  // namespace cytomarin
