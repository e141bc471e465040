#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/run/pair_check.h"
#include "engine/specificity/binding_sites.h"
#include "engine/specificity/specificity_rules.h"

namespace cytomarin {

// Finds the binding sites of primers in their converted forms, one list per form in the
// order given: one lookup in the genome, however many forms.
using SiteFinder = std::function<std::vector<PrimerSites>(const std::vector<std::string>&)>;

// Checks pairs by the products their primers make, looking primers up in bulk. A batch
// run's records park while their primers wait; one lookup finds the primers of
// `records_per_lookup` parked records (or of every record parked, once no other can go
// on), and while it runs as many more records are designed, so that designs go on while
// the aligner searches. A primer is looked up once per run. Called outside a batch run's
// threads, a check looks its primers up at once.
class BulkPairCheck : public PairCheck {
  public:
    // `jobs`: threads that design at once.
    BulkPairCheck(SiteFinder find, SpecificityRules rules, std::size_t jobs,
                  std::size_t records_per_lookup);

    std::vector<PairVerdict> judge(const std::vector<DisplayedPrimers>& pairs) override;
    // The records of the lookup running and of the next one.
    std::size_t records_at_once() const override { return 2 * records_per_lookup_; }
    void expect_designers(std::size_t count) override;
    void expect_no_more(std::size_t count) override;
    void start_designing() override;
    void stop_designing() override;

    // Lookups made so far, primers looked up, and the time the lookups took.
    std::size_t lookups() const;
    std::size_t primers_looked_up() const;
    double seconds_looking_up() const;

  private:
    using Sites = std::shared_ptr<const PrimerSites>;
    // Runs a lookup when one is due, with `lock` held on entry and exit.
    void look_up_when_due(std::unique_lock<std::mutex>& lock);
    // Takes a turn to design, or gives it back, with `lock` held.
    void take_turn(std::unique_lock<std::mutex>& lock);
    void give_turn_back(std::unique_lock<std::mutex>& lock);
    PairVerdict verdict(const DisplayedPrimers& pair, const Sites& forward,
                        const Sites& reverse) const;

    SiteFinder find_;
    SpecificityRules rules_;
    std::size_t jobs_;
    std::size_t records_per_lookup_;

    mutable std::mutex mutex_;
    // Separate waits, so that a turn given back wakes one thread, not every one.
    std::condition_variable turn_free_;
    std::condition_variable looked_up_;
    std::size_t designing_ = 0;  // threads designing now
    std::size_t queued_ = 0;     // threads waiting for their turn to design
    std::size_t expected_ = 0;   // of them, threads that have not started yet
    bool looking_up_ = false;
    std::unordered_set<std::string> asked_;      // forms waiting for the next lookup
    std::unordered_set<std::string> in_flight_;  // forms the running lookup searches
    std::size_t asking_ = 0;  // threads parked since that lookup began, waiting for the next
    std::unordered_map<std::string, Sites> known_;
    std::exception_ptr failure_;  // a lookup failed: every check after it fails too
    std::size_t lookups_ = 0;
    std::chrono::steady_clock::duration looking_up_for_{};
};

}  // namespace cytomarin
