#include "engine/candidates/context_rules.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>

#include "engine/structure/base_pairing.h"
#include "engine/text/count_by_removal.h"

namespace cytomarin {
namespace {

constexpr std::array<std::string_view, 3> kChg = {"CCG", "CAG", "CTG"};

// Closing up after a removal can form new triplets, so the order changes the counts.
constexpr std::array<std::string_view, 9> kChhOrderA = {"CAA", "CAT", "CCC", "CAC", "CTA",
                                                        "CTT", "CCT", "CTC", "CCA"};
constexpr std::array<std::string_view, 9> kChhOrderB = {"CTA", "CAT", "CCC", "CAC", "CAA",
                                                        "CTT", "CCT", "CTC", "CCA"};

constexpr int kAny = INT_MAX;

struct ContextRule {
    // Empty: only CG is counted.
    std::span<const std::string_view> chh_order;
    int max_cg = kAny;
    int max_chg = kAny;
    int min_chh = 0;
    int max_chh = kAny;
    int max_cg_plus_chg = kAny;
    int min_chg_plus_chh = 0;
    int max_chg_plus_chh = kAny;
};

// Selective variants ask for enough always-converted cytosines and few or no
// methylation-dependent ones; non-selective variants bound both.
constexpr std::array<ContextRule, 4> kStrictRules = {{
    {.chh_order = kChhOrderA, .max_cg = 0, .max_chg = 2, .min_chh = 4},
    {.chh_order = kChhOrderB, .max_cg = 0, .max_chg = 1, .max_chh = 4, .max_chg_plus_chh = 4},
    {.chh_order = kChhOrderA, .max_cg = 1, .min_chg_plus_chh = 4},
    {.chh_order = {}, .max_cg = 1},
}};

constexpr std::array<ContextRule, 4> kLessStrictRules = {{
    {.chh_order = kChhOrderA, .min_chh = 3, .max_cg_plus_chg = 2},
    {.chh_order = kChhOrderA, .max_cg = 1, .max_chg = 3, .max_chh = 3, .max_chg_plus_chh = 4},
    {.chh_order = kChhOrderB, .max_cg = 3, .min_chg_plus_chh = 3},
    {.chh_order = {}, .max_cg = 4},
}};

const ContextRule& rule_for(TDesignVariant variant, SearchStrictness strictness) {
    const auto& rules = strictness == SearchStrictness::Strict ? kStrictRules : kLessStrictRules;
    return rules[static_cast<std::size_t>(variant)];
}

// Counts the context patterns by removal on one working copy. Every pattern begins with
// C; which C-words the copy holds is kept as a mask, so that a pattern that is not there
// costs no pass (the copy changes only when something is removed).
class ContextCounter {
  public:
    explicit ContextCounter(std::string_view context) : working_(context) { survey(); }

    int count(std::string_view pattern) {
        if ((present_ & bit_of(pattern)) == 0) return 0;
        const int removed = working_.remove_all(pattern);
        if (removed > 0) survey();
        return removed;
    }
    std::string_view text() const { return working_.text(); }

  private:
    // CG, and C followed by any two bases.
    static std::uint32_t bit_of(std::string_view pattern) {
        if (pattern.size() == 2) return 1u << 16;
        return 1u << (base_code(pattern[1]) * 4 + base_code(pattern[2]));
    }

    void survey() {
        present_ = 0;
        const std::string_view t = working_.text();
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != 'C') continue;
            const int second = base_code(t[i + 1]);
            if (second == 2) present_ |= 1u << 16;
            const int third = i + 2 < t.size() ? base_code(t[i + 2]) : -1;
            if (second >= 0 && third >= 0) present_ |= 1u << (second * 4 + third);
        }
    }

    WorkingCopy working_;
    std::uint32_t present_ = 0;
};

int count_all(ContextCounter& working, std::span<const std::string_view> patterns) {
    int count = 0;
    for (const auto pattern : patterns)
        count += working.count(pattern);
    return count;
}

ContextCounts count_with(const ContextRule& rule, std::string_view site_context) {
    ContextCounter working(site_context);
    ContextCounts n;
    n.cg = working.count("CG");
    if (!rule.chh_order.empty()) {
        n.chg = count_all(working, kChg);
        n.chh = count_all(working, rule.chh_order);
    }
    return n;
}

bool within(const ContextRule& rule, const ContextCounts& n) {
    return n.cg <= rule.max_cg && n.chg <= rule.max_chg && n.chh >= rule.min_chh &&
           n.chh <= rule.max_chh && n.cg + n.chg <= rule.max_cg_plus_chg &&
           n.chg + n.chh >= rule.min_chg_plus_chh && n.chg + n.chh <= rule.max_chg_plus_chh;
}

// The same verdict as counting everything and then comparing, but it stops counting as
// soon as the verdict is certain: counts only grow, so an upper bound passed fails for
// good, and lower bounds met stay met when no upper bound depends on what is left. Each
// CHH removed takes at least one C with it, so the C's left bound what CHH can still add.
bool passes(const ContextRule& rule, std::string_view site_context) {
    ContextCounter working(site_context);
    ContextCounts n;
    n.cg = working.count("CG");
    if (n.cg > rule.max_cg) return false;
    if (rule.chh_order.empty()) return within(rule, n);
    n.chg = count_all(working, kChg);
    if (n.chg > rule.max_chg || n.cg + n.chg > rule.max_cg_plus_chg) return false;

    const std::string_view left = working.text();
    const int c_left = static_cast<int>(std::count(left.begin(), left.end(), 'C'));
    if (n.chg + c_left < rule.min_chg_plus_chh || c_left < rule.min_chh) return false;
    const bool chh_bounded_above = rule.max_chh != kAny || rule.max_chg_plus_chh != kAny;
    if (chh_bounded_above && c_left <= rule.max_chh && n.chg + c_left <= rule.max_chg_plus_chh &&
        rule.min_chh == 0 && rule.min_chg_plus_chh <= n.chg) {
        return true;  // whatever CHH adds stays within every bound
    }
    for (const auto pattern : rule.chh_order) {
        n.chh += working.count(pattern);
        if (n.chh > rule.max_chh || n.chg + n.chh > rule.max_chg_plus_chh) return false;
        if (!chh_bounded_above && within(rule, n)) return true;
    }
    return within(rule, n);
}

}  // namespace

ContextCounts count_contexts(std::string_view site_context, TDesignVariant variant,
                             SearchStrictness strictness) {
    return count_with(rule_for(variant, strictness), site_context);
}

bool context_counts_pass(const ContextCounts& counts, TDesignVariant variant,
                         SearchStrictness strictness) {
    return within(rule_for(variant, strictness), counts);
}

bool CG_CHG_CHH_forw(std::string_view site_context, TDesignVariant variant) {
    return passes(rule_for(variant, SearchStrictness::Strict), site_context);
}

bool CG_CHG_CHH_forw2(std::string_view site_context, TDesignVariant variant) {
    return passes(rule_for(variant, SearchStrictness::LessStrict), site_context);
}

}  // namespace cytomarin
