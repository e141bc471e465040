#include "engine/panel/pool_conflicts.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <thread>
#include <tuple>

#include "engine/thermo/degenerate_tm.h"

namespace cytomarin {
namespace {

bool too_close(const PoolPair& a, const PoolPair& b, std::size_t distance) {
    return a.chrom == b.chrom && a.start < b.end + distance && b.start < a.end + distance;
}

struct Judged {
    bool conflict = false;
    double least_dg = std::numeric_limits<double>::infinity();
    std::size_t evaluations = 0;
};

// Calls f with each way the oligos of two pairs meet, as an interaction without its ΔG:
// every oligo of one against every oligo of the other, either way round (whose 3' end
// pairs), until f says stop.
template <class F>
void each_meeting(std::size_t a, std::size_t b, F&& f) {
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            if (f(PoolInteraction{a, x, b, y, 0})) return;
            if (f(PoolInteraction{b, y, a, x, 0})) return;
        }
    }
}

const std::string& first_oligo(const std::vector<PoolPair>& pairs, const PoolInteraction& i) {
    return pool_oligo(pairs[i.first_pair], i.first_oligo);
}
const std::string& second_oligo(const std::vector<PoolPair>& pairs, const PoolInteraction& i) {
    return pool_oligo(pairs[i.second_pair], i.second_oligo);
}

bool single_form(const std::string& oligo) {
    return form_count(oligo) == 1;
}

// Every dimer of two pairs until one is too stable. One search over all forms at once
// bounds a dimer; only a bound beyond the limit has the forms searched one by one (a
// bound of single-form oligos is their ΔG).
Judged judge(const std::vector<PoolPair>& pairs, std::size_t a, std::size_t b,
             const PoolRules& rules) {
    Judged judged;
    each_meeting(a, b, [&](const PoolInteraction& meeting) {
        const std::string& first = first_oligo(pairs, meeting);
        const std::string& second = second_oligo(pairs, meeting);
        ++judged.evaluations;
        const auto bound =
            dimer_dg_bound(first, second, rules.dimer, DimerReach::ThreePrimeEndOfFirst);
        if (!bound) return false;
        double dg = *bound;
        if (dg < rules.max_dimer_dg && !(single_form(first) && single_form(second))) {
            const auto dimer =
                most_stable_dimer(first, second, rules.dimer, DimerReach::ThreePrimeEndOfFirst);
            if (!dimer) return false;
            dg = dimer->dg;
        }
        if (dg < rules.max_dimer_dg) {
            judged.conflict = true;
            return true;
        }
        judged.least_dg = std::min(judged.least_dg, dg);
        return false;
    });
    return judged;
}

// The most stable dimer of two pairs, each searched form by form; the first found among
// equals.
std::optional<PoolInteraction> strongest(const std::vector<PoolPair>& pairs, std::size_t a,
                                         std::size_t b, const PoolRules& rules) {
    std::optional<PoolInteraction> found;
    each_meeting(a, b, [&](PoolInteraction meeting) {
        const auto dimer =
            most_stable_dimer(first_oligo(pairs, meeting), second_oligo(pairs, meeting),
                              rules.dimer, DimerReach::ThreePrimeEndOfFirst);
        if (dimer && (!found || dimer->dg < found->dg)) {
            meeting.dg = dimer->dg;
            found = meeting;
        }
        return false;
    });
    return found;
}

}  // namespace

const std::string& pool_oligo(const PoolPair& pair, int oligo) {
    return oligo == 0 ? pair.forward : pair.reverse;
}

PanelConflicts::PanelConflicts(const std::vector<PoolPair>& pairs, const PoolRules& rules,
                               std::size_t jobs, const PoolProgress& progress)
    : pairs_(pairs),
      rules_(rules),
      conflicts_(pairs.size()),
      least_dg_(pairs.size() * (pairs.size() + 1) / 2, std::numeric_limits<double>::infinity()) {
    const std::size_t n = pairs.size();
    std::vector<char> conflict(least_dg_.size(), 0);
    // Thread t judges the rows a ≡ t (mod jobs): rows shorten as a grows, so each thread
    // gets long and short ones alike.
    jobs = std::max<std::size_t>(1, std::min(jobs, n));
    std::vector<std::size_t> evaluations(jobs, 0);
    // An oligo a dimer search refuses stops the whole panel, after every thread has ended.
    std::vector<std::exception_ptr> failures(jobs);
    const std::size_t total = n * (n - 1) / 2;
    std::atomic<std::size_t> compared{0};
    const auto work = [&](std::size_t t) {
        try {
            for (std::size_t a = t; a < n; a += jobs) {
                // The calling thread tells how far all have come, after each of its rows.
                if (t == 0 && progress) progress(compared.load(), total);
                for (std::size_t b = a + 1; b < n; ++b) {
                    if (too_close(pairs[a], pairs[b], rules.min_distance)) {
                        conflict[index(a, b)] = 1;
                        continue;
                    }
                    Judged judged = judge(pairs, a, b, rules);
                    evaluations[t] += judged.evaluations;
                    if (judged.conflict) {
                        conflict[index(a, b)] = 1;
                    } else {
                        least_dg_[index(a, b)] = judged.least_dg;
                    }
                }
                compared += n - 1 - a;
            }
        } catch (...) {
            failures[t] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < jobs; ++t)
        threads.emplace_back(work, t);
    work(0);
    for (std::thread& thread : threads)
        thread.join();
    if (progress) progress(compared.load(), total);
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = a + 1; b < n; ++b) {
            if (!conflict[index(a, b)]) continue;
            conflicts_[a].push_back(b);
            conflicts_[b].push_back(a);
        }
    }
    for (const std::size_t count : evaluations)
        evaluations_ += count;
}

std::vector<PoolInteraction> PanelConflicts::most_stable_within(
    const std::vector<std::size_t>& members, std::size_t count) const {
    struct Candidate {
        double least_dg;
        std::size_t order;
        std::size_t a;
        std::size_t b;
    };
    if (count == 0) return {};
    std::vector<Candidate> candidates;
    for (std::size_t x = 0; x < members.size(); ++x) {
        for (std::size_t y = x + 1; y < members.size(); ++y) {
            const std::size_t a = members[x];
            const std::size_t b = members[y];
            const double least = least_dg_[index(std::min(a, b), std::max(a, b))];
            if (least < std::numeric_limits<double>::infinity())
                candidates.push_back({least, candidates.size(), a, b});
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& one, const Candidate& other) {
                  return std::tie(one.least_dg, one.order) < std::tie(other.least_dg, other.order);
              });
    // Searched from the least bound up: once `count` are found, a bound beyond the last
    // of them leaves nothing more stable to find.
    using Found = std::pair<PoolInteraction, std::size_t>;  // with its candidate's order
    const auto more_stable = [](const Found& one, const Found& other) {
        return std::tie(one.first.dg, one.second) < std::tie(other.first.dg, other.second);
    };
    std::vector<Found> found;
    for (const Candidate& c : candidates) {
        if (found.size() == count && c.least_dg > found.back().first.dg) break;
        const auto interaction = strongest(pairs_, c.a, c.b, rules_);
        if (!interaction) continue;
        const Found one{*interaction, c.order};
        found.insert(std::upper_bound(found.begin(), found.end(), one, more_stable), one);
        if (found.size() > count) found.pop_back();
    }
    std::vector<PoolInteraction> most_stable;
    for (const Found& one : found)
        most_stable.push_back(one.first);
    return most_stable;
}

std::size_t PanelConflicts::index(std::size_t a, std::size_t b) const {
    return a * pairs_.size() - a * (a + 1) / 2 + b;
}

}  // namespace cytomarin
