/*
 * Batches the genome lookups of pairs' primers across a batch run's design threads. Threads hold
 * one of `jobs` turns between start_designing and stop_designing. A thread whose forms are unknown
 * parks in judge, gives its turn back and adds its forms to asked_. look_up_when_due runs the
 * SiteFinder with the mutex released, stores each answer in known_ and wakes every parked thread,
 * which then waits for a turn again. A failed lookup is kept and rethrown by every later judge.
 */
#include "engine/specificity/bulk_pair_check.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/specificity/product_count.h"
#include "engine/text/number_format.h"

namespace cytomarin {

// Both counts are raised to 1: zero jobs would leave take_turn waiting forever, and zero records
// would make a lookup due as soon as anything is asked.
BulkPairCheck::BulkPairCheck(SiteFinder find, SpecificityRules rules, std::size_t jobs,
                             std::size_t records_per_lookup)
    : find_(std::move(find)),
      rules_(rules),
      jobs_(std::max<std::size_t>(1, jobs)),
      records_per_lookup_(std::max<std::size_t>(1, records_per_lookup)) {}

// Announced threads count as queued before they arrive, so a lookup is not due while they have yet
// to start.
void BulkPairCheck::expect_designers(std::size_t count) {
    std::lock_guard lock(mutex_);
    queued_ += count;
    expected_ += count;
}

void BulkPairCheck::expect_no_more(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Capped at expected_, so the counters cannot underflow; withdrawing threads may make a
    // waiting lookup due.
    count = std::min(count, expected_);
    queued_ -= count;
    expected_ -= count;
    look_up_when_due(lock);
}

void BulkPairCheck::take_turn(std::unique_lock<std::mutex>& lock) {
    // queued_ drops only once the turn is taken, so a thread waiting here still holds off an early
    // lookup.
    turn_free_.wait(lock, [&] { return designing_ < jobs_; });
    --queued_;
    ++designing_;
}

void BulkPairCheck::give_turn_back(std::unique_lock<std::mutex>& lock) {
    --designing_;
    turn_free_.notify_one();
    // Giving a turn back may leave no thread designing or queued, which makes the lookup due; this
    // thread then runs it.
    look_up_when_due(lock);
}

void BulkPairCheck::start_designing() {
    std::unique_lock lock(mutex_);
    // A thread announced by expect_designers is already in queued_; any other is added now, and
    // take_turn removes it either way.
    if (expected_ > 0) {
        --expected_;  // counted among the queued already
    } else {
        ++queued_;
    }
    take_turn(lock);
}

void BulkPairCheck::stop_designing() {
    std::unique_lock lock(mutex_);
    give_turn_back(lock);
}

void BulkPairCheck::look_up_when_due(std::unique_lock<std::mutex>& lock) {
    // Due when enough records wait for it, or when every thread waits: none designs and
    // none waits for a turn.
    const auto due = [&] {
        // One lookup runs at a time, and none after a failure.
        return !looking_up_ && !asked_.empty() && !failure_ &&
               (asking_ >= records_per_lookup_ || (designing_ == 0 && queued_ == 0));
    };
    // Loops because forms asked while a lookup ran may be due when it ends; the same thread serves
    // them.
    while (due()) {
        std::vector<std::string> forms(asked_.begin(), asked_.end());
        // in_flight_ lets judge skip forms already being searched, so none is asked twice.
        in_flight_ = std::move(asked_);
        asked_.clear();
        asking_ = 0;
        looking_up_ = true;
        // Unlocked during the search so that other threads keep designing and parking; looking_up_
        // keeps a second lookup from starting meanwhile.
        lock.unlock();
        const auto started = std::chrono::steady_clock::now();
        std::vector<PrimerSites> found;
        std::exception_ptr error;
        try {
            found = find_(forms);
            // Answers are matched to forms by index, so a different count is treated as a failure.
            if (found.size() != forms.size())
                throw std::logic_error("the site search answered for other primers");
        } catch (...) {
            error = std::current_exception();
        }
        const auto took = std::chrono::steady_clock::now() - started;
        lock.lock();
        looking_up_ = false;
        in_flight_.clear();
        ++lookups_;
        looking_up_for_ += took;
        if (error) {
            // due() stays false from now on, and every waiting or later judge rethrows this.
            failure_ = error;
        } else {
            for (std::size_t i = 0; i < forms.size(); ++i)
                known_.emplace(std::move(forms[i]),
                               std::make_shared<const PrimerSites>(std::move(found[i])));
        }
        looked_up_.notify_all();
    }
}

std::vector<PairVerdict> BulkPairCheck::judge(const std::vector<DisplayedPrimers>& pairs) {
    std::vector<std::string> forms;
    for (const DisplayedPrimers& pair : pairs) {
        // Pair i's forms sit at 2i and 2i + 1, which the verdicts rely on.
        forms.push_back(converted_form(pair.forward));
        forms.push_back(converted_form(pair.reverse));
    }
    std::unique_lock lock(mutex_);
    const auto all_known = [&] {
        return std::all_of(forms.begin(), forms.end(),
                           [&](const std::string& form) { return known_.contains(form); });
    };
    if (!failure_ && !all_known()) {
        // Only a batch run's threads design; on any other thread none does, and the
        // lookup is due at once.
        const bool run_thread = designing_ > 0;
        bool asks = false;  // for a form the running lookup does not search
        for (const std::string& form : forms) {
            if (known_.contains(form) || in_flight_.contains(form)) continue;
            asked_.insert(form);
            asks = true;
        }
        // asking_ counts threads, not forms: a thread whose forms are all in flight waits without
        // bringing the next lookup nearer.
        if (asks) ++asking_;
        if (run_thread) {
            give_turn_back(lock);
        } else {
            look_up_when_due(lock);
        }
        // Woken by whichever lookup finds the last of this thread's forms.
        looked_up_.wait(lock, [&] { return failure_ || all_known(); });
        if (run_thread) {
            // Back among the queued before waiting, as take_turn decrements queued_.
            ++queued_;
            take_turn(lock);
        }
    }
    if (failure_) std::rethrow_exception(failure_);
    std::vector<Sites> sites;
    // Shared pointers are taken under the lock, so the verdicts are worked out after unlocking.
    for (const std::string& form : forms)
        sites.push_back(known_.at(form));
    lock.unlock();

    std::vector<PairVerdict> verdicts;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        verdicts.push_back(verdict(pairs[i], sites[2 * i], sites[2 * i + 1]));
    return verdicts;
}

namespace {

// Why a primer's products cannot be counted, in the person's words.
std::string overflow_reason(const std::string& primer, PrimerSites::Overflow overflow) {
    if (overflow == PrimerSites::Overflow::Counted) {
        return "its primer " + primer + " binds in more than " + with_thousands(kCountedSites) +
               " places of a converted strand, so its products cannot be counted.";
    }
    return "bowtie listed " + with_thousands(kListedSites) + " places of its primer " + primer +
           " on a converted strand, most with a mismatch among its last three bases, before "
           "its binding places could be counted.";
}

}  // namespace

PairVerdict BulkPairCheck::verdict(const DisplayedPrimers& pair, const Sites& forward,
                                   const Sites& reverse) const {
    PairVerdict v;
    const bool forward_known = forward->complete();
    // A pair is refused when either primer's sites overflowed; the note names the forward primer
    // if its sites overflowed, otherwise the reverse one.
    if (!forward_known || !reverse->complete()) {
        v.passes = false;
        v.note = "The pair " + pair.forward + " / " + pair.reverse + " is not reported: " +
                 (forward_known ? overflow_reason(pair.reverse, reverse->overflow)
                                : overflow_reason(pair.forward, forward->overflow));
        return v;
    }
    v.products = count_products(*forward, *reverse, rules_.max_product);
    // With max_products 1, a pair making only its own amplicon passes; a second product fails it.
    v.passes = *v.products <= rules_.max_products;
    return v;
}

std::size_t BulkPairCheck::lookups() const {
    std::lock_guard lock(mutex_);
    return lookups_;
}

double BulkPairCheck::seconds_looking_up() const {
    std::lock_guard lock(mutex_);
    return std::chrono::duration<double>(looking_up_for_).count();
}

std::size_t BulkPairCheck::primers_looked_up() const {
    std::lock_guard lock(mutex_);
    // Each form is stored once, so this counts distinct converted forms found, none from a failed
    // lookup.
    return known_.size();
}

}  // namespace cytomarin
