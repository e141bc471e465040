// Pairs checked in bulk: records designed at once wait for shared lookups, others are
// designed while a lookup runs, and each primer is looked up once however many records ask
// for it.
#include "engine/specificity/bulk_pair_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace cytomarin {
namespace {

// Sites made up from a primer's converted form: its length is its number of forward
// sites at 0, 10, 20, ... on sequence 0; reverse-like forms (with C) bind as reverse
// complements ending at 99, 109, ...
PrimerSites made_up_sites(const std::string& form) {
    PrimerSites sites;
    const bool reverse = form.find('C') != std::string::npos;
    for (std::uint32_t k = 0; k < form.size() % 4; ++k) {
        const auto length = static_cast<std::uint16_t>(form.size());
        const std::uint32_t at = reverse ? 100 + 10 * k - length : 10 * k;
        sites.sites.push_back({0, at, length, false, reverse});
    }
    if (form.size() >= 40) sites.overflow = PrimerSites::Overflow::Counted;
    return sites;
}

struct Finder {
    std::mutex mutex;
    std::map<std::string, int> asked;
    SiteFinder function() {
        return [this](const std::vector<std::string>& forms) {
            std::lock_guard lock(mutex);
            std::vector<PrimerSites> found;
            for (const std::string& form : forms) {
                ++asked[form];
                found.push_back(made_up_sites(form));
            }
            return found;
        };
    }
};

TEST(BulkPairCheck, RecordsDesignedAtOnceShareLookupsAndAskForEachPrimerOnce) {
    Finder finder;
    BulkPairCheck check(finder.function(), {2, 1000, 3}, 2, 16);
    std::vector<std::vector<PairVerdict>> verdicts(16);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 16; ++t) {
        threads.emplace_back([&, t] {
            const DesigningTurn turn(&check);
            // Every record asks for a primer of its own and one that all share, in two
            // rounds, the second repeating the first.
            const std::string own = std::string(18 + t % 4, 'A') + std::string(t, 'G');
            for (int round = 0; round < 2; ++round)
                verdicts[t] = check.judge({{own, "CCCCCCCCCCCCCCCCCCRA"}});
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (const auto& [form, times] : finder.asked)
        EXPECT_EQ(times, 1) << form;
    EXPECT_EQ(check.primers_looked_up(), 17u);
    EXPECT_LE(check.lookups(), 16u);
    for (std::size_t t = 0; t < 16; ++t) {
        // The shared primer has 20 % 4 = 0 sites; the own one (18 + t % 4 + t) % 4 forward
        // sites, each ending in none of the shared primer's reverse ones.
        ASSERT_EQ(verdicts[t].size(), 1u);
        EXPECT_EQ(verdicts[t][0].products, 0u);
        EXPECT_TRUE(verdicts[t][0].passes);
    }
}

TEST(BulkPairCheck, RecordsAreDesignedWhileALookupRuns) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::vector<std::string>> lookups;
    bool first_may_end = false;
    bool second_designs = false;
    BulkPairCheck check(
        [&](const std::vector<std::string>& forms) {
            std::unique_lock lock(mutex);
            lookups.push_back(forms);
            changed.notify_all();
            if (lookups.size() == 1) changed.wait(lock, [&] { return first_may_end; });
            std::vector<PrimerSites> found;
            for (const std::string& form : forms)
                found.push_back(made_up_sites(form));
            return found;
        },
        {2, 1000, 3}, 1, 1);
    const std::string shared_reverse = "CCCCCCCCCCCCCCCCCCCC";
    std::thread first([&] {
        const DesigningTurn turn(&check);
        check.judge({{std::string(20, 'A'), shared_reverse}});
    });
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return lookups.size() == 1; });
    lock.unlock();
    // The only designer waits for its lookup: the next record takes the turn meanwhile.
    std::thread second([&] {
        const DesigningTurn turn(&check);
        {
            std::lock_guard designing(mutex);
            second_designs = true;
            changed.notify_all();
        }
        check.judge({{std::string(21, 'A'), shared_reverse}});
    });
    lock.lock();
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return second_designs; }));
    first_may_end = true;
    changed.notify_all();
    lock.unlock();
    first.join();
    second.join();
    // The primer the running lookup searched is not asked for again.
    ASSERT_EQ(lookups.size(), 2u);
    EXPECT_EQ(lookups[1], std::vector<std::string>{std::string(21, 'A')});
}

TEST(BulkPairCheck, VerdictsCountProductsAgainstTheLimitAndRefuseUncountablePairs) {
    Finder finder;
    BulkPairCheck check(finder.function(), {2, 1000, 2}, 1, 1);
    // Outside a batch run's threads the lookup is made at once.
    const std::vector<PairVerdict> verdicts =
        check.judge({{"AAAAAAAAAAAAAAAAAAA", "CCCCCCCCCCCCCCCCCCCCCCC"},  // 3 and 3 sites
                     {"AAAAAAAAAAAAAAAAAAA", "CCCCCCCCCCCCCCCCCCCCC"},    // 3 and 1
                     {std::string(41, 'A'), "CCCCCCCCCCCCCCCCCCCCC"}});
    ASSERT_EQ(verdicts.size(), 3u);
    // Starts at 0, 10, 20; ends at 99, 109, 119: all nine within 1000 bases.
    EXPECT_EQ(verdicts[0].products, 9u);
    EXPECT_FALSE(verdicts[0].passes);
    EXPECT_EQ(verdicts[1].products, 3u);
    EXPECT_FALSE(verdicts[1].passes);
    // A primer whose sites were not all listed: no count, and a note why.
    EXPECT_FALSE(verdicts[2].products);
    EXPECT_FALSE(verdicts[2].passes);
    EXPECT_NE(verdicts[2].note.find("cannot be counted"), std::string::npos);
    EXPECT_EQ(check.lookups(), 1u);
}

TEST(BulkPairCheck, AFailedLookupFailsEveryCheckThatWaitsForIt) {
    BulkPairCheck check(
        [](const std::vector<std::string>&) -> std::vector<PrimerSites> {
            throw std::runtime_error("bowtie could not search");
        },
        {}, 2, 4);
    std::vector<std::thread> threads;
    std::mutex mutex;
    int failed = 0;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            const DesigningTurn turn(&check);
            try {
                check.judge({{std::string(20 + t, 'A'), "CCCCCCCCCCCCCCCCCCCC"}});
            } catch (const std::runtime_error&) {
                std::lock_guard lock(mutex);
                ++failed;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failed, 4);
}

}  // namespace
}  // namespace cytomarin
