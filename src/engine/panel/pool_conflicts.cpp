#include "engine/panel/pool_conflicts.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace cytomarin {
namespace {

bool too_close(const PoolPair& a, const PoolPair& b, std::size_t distance) {
    return a.chrom == b.chrom && a.start < b.end + distance && b.start < a.end + distance;
}

struct Judged {
    bool conflict = false;
    std::optional<PoolInteraction> strongest;
    std::size_t evaluations = 0;
};

// Every oligo of one pair against every oligo of the other, either way round, until one
// dimer is too stable.
Judged judge(const std::vector<PoolPair>& pairs, std::size_t a, std::size_t b,
             const PoolRules& rules) {
    Judged judged;
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            for (const bool a_first : {true, false}) {
                const std::string& first = pool_oligo(pairs[a_first ? a : b], a_first ? x : y);
                const std::string& second = pool_oligo(pairs[a_first ? b : a], a_first ? y : x);
                ++judged.evaluations;
                const auto dimer =
                    most_stable_dimer(first, second, rules.dimer, DimerReach::ThreePrimeEndOfFirst);
                if (!dimer) continue;
                if (dimer->dg < rules.max_dimer_dg) {
                    judged.conflict = true;
                    return judged;
                }
                if (!judged.strongest || dimer->dg < judged.strongest->dg) {
                    judged.strongest = a_first ? PoolInteraction{a, x, b, y, dimer->dg}
                                               : PoolInteraction{b, y, a, x, dimer->dg};
                }
            }
        }
    }
    return judged;
}

}  // namespace

const std::string& pool_oligo(const PoolPair& pair, int oligo) {
    return oligo == 0 ? pair.forward : pair.reverse;
}

PanelConflicts::PanelConflicts(const std::vector<PoolPair>& pairs, const PoolRules& rules,
                               std::size_t jobs)
    : pairs_(pairs.size()),
      conflicts_(pairs.size()),
      strongest_(pairs.size() * (pairs.size() + 1) / 2) {
    const std::size_t n = pairs.size();
    std::vector<char> conflict(strongest_.size(), 0);
    // Thread t judges the rows a ≡ t (mod jobs): rows shorten as a grows, so each thread
    // gets long and short ones alike.
    jobs = std::max<std::size_t>(1, std::min(jobs, n));
    std::vector<std::size_t> evaluations(jobs, 0);
    // An oligo a dimer search refuses stops the whole panel, after every thread has ended.
    std::vector<std::exception_ptr> failures(jobs);
    const auto work = [&](std::size_t t) {
        try {
            for (std::size_t a = t; a < n; a += jobs) {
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
                        strongest_[index(a, b)] = judged.strongest;
                    }
                }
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

std::optional<PoolInteraction> PanelConflicts::strongest(std::size_t a, std::size_t b) const {
    return strongest_[index(std::min(a, b), std::max(a, b))];
}

std::size_t PanelConflicts::index(std::size_t a, std::size_t b) const {
    return a * pairs_ - a * (a + 1) / 2 + b;
}

}  // namespace cytomarin
