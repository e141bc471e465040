#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/candidates/design_context.h"
#include "engine/run/candidate_sides.h"
#include "engine/run/design_explanation.h"

namespace cytomarin {

struct TPrimerPair {
    std::string forward;
    std::string reverse;  // the reverse primer written 5' to 3'

    bool operator==(const TPrimerPair&) const = default;
};

// The pairs of a run as two parallel lists, line i of one paired with line i of the
// other: the form the complementarity filter works on.
struct PrimerPairs {
    std::vector<std::string> forward;
    std::vector<std::string> reverse;
    // When the pairs were checked against a genome: the products of each, and what the
    // check said about the pairs it turned down.
    std::vector<std::optional<std::size_t>> products;
    std::vector<std::string> notes;
    // The pairs the check turned down on the way to these.
    std::size_t turned_down = 0;
    // What the pair rules removed on the way to these.
    PairTally tally;

    std::size_t size() const { return forward.size(); }
    bool empty() const { return forward.empty(); }
    TPrimerPair operator[](std::size_t i) const { return {forward[i], reverse[i]}; }
    // The same pairs and verdicts, however far the pairing went to find them.
    bool operator==(const PrimerPairs& other) const {
        return forward == other.forward && reverse == other.reverse && products == other.products &&
               notes == other.notes && turned_down == other.turned_down;
    }

    void add(const TPrimerPair& pair) {
        forward.push_back(pair.forward);
        reverse.push_back(pair.reverse);
    }
    void add_checked(const TPrimerPair& pair, std::optional<std::size_t> pair_products) {
        add(pair);
        products.push_back(pair_products);
    }
    std::optional<std::size_t> products_of(std::size_t i) const {
        return i < products.size() ? products[i] : std::nullopt;
    }
};

// Every forward candidate with every reverse candidate, forward-major, keeping the
// combinations that make a good pair (and, with the filters on, whose junction does not
// fold back), until the variant's pair limit is reached. The pair count is the number of
// pairs kept, before the complementarity filter.
PrimerPairs Tmelt_btw_f_r(const std::vector<std::string>& forward_candidates,
                          const std::vector<std::string>& reverse_candidates,
                          const DesignContext& context);

// The complementarity filter as the runs apply it: unless the filters are off, the pairs
// whose primers pair with each other above the limit go. A run reports only the first
// pairs that stay, so scoring stops once `wanted` of them are found: what the run shows
// is the same as after filtering the whole list. With a pair check in the context, a pair
// must pass it too, as the next pair takes the place of one that fails.
PrimerPairs first_kept_pairs(const PrimerPairs& pairs, std::size_t wanted,
                             const DesignContext& context);

// One design as the runs that show only their first pairs make it: both sides searched
// (their lines written into the reports, no messages), then the first `wanted` pairs.
struct FirstPairs {
    bool both_sides = false;  // both sides found candidates
    PrimerPairs pairs;
    // When the design explains itself: what its searches and its pairing removed.
    DesignExplanation explanation;
};
FirstPairs design_first_pairs(const DesignContext& context, std::string_view forward_region,
                              std::string_view reverse_region, std::size_t wanted,
                              Reports& reports);

// Several such designs at once (forward and reverse region each), as the step-by-step
// search makes its windows: every design searched into its own reports in turn, then
// the first pairs of all chosen together, so that a pair check judges them in common
// rounds. The same pairs as designed one by one.
std::vector<FirstPairs> design_first_pairs_together(
    const DesignContext& context,
    const std::vector<std::pair<std::string_view, std::string_view>>& regions, std::size_t wanted,
    const std::vector<Reports*>& reports);

// The pair rules in the order pair selection applies them, for a pair whose forward site
// starts at `start` (0-based) and whose amplicon is that long; then for its primers (the
// reverse one written 5' to 3') and their Tm. None when the pair passes.
std::optional<PairRule> amplicon_rule(std::size_t start, long amplicon,
                                      const DesignContext& context);
std::optional<PairRule> tm_and_junction_rule(const std::string& forward, double tm_forward,
                                             const std::string& reverse, double tm_reverse,
                                             const DesignContext& context);

// The 13 letters whose folding is checked: the forward primer's last eight and the
// reverse primer's first five, backwards.
std::string junction_string(const std::string& forward, const std::string& reverse);

}  // namespace cytomarin
