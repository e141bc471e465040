#include "engine/structure/pairing_filters.h"

#include <algorithm>

#include "engine/structure/dot_plot.h"

namespace cytomarin {

// The limit is read only when there is a ratio to compare it with: filtering an empty
// list never fails, whatever the limit's text holds.

double PairingLimit::value() {
    if (!read_) {
        value_ = limit_.value();
        read_ = true;
    }
    return value_;
}

bool self_complementary(std::string_view line, double pairing_limit) {
    const std::string backwards(line.rbegin(), line.rend());
    return pairing_ratio_value(line, backwards) > pairing_limit;
}

void filter2(std::vector<std::string>& lines, const TypedDecimal& pairing_limit) {
    if (lines.empty()) return;
    const double limit = pairing_limit.value();
    std::erase_if(lines, [&](const std::string& line) { return self_complementary(line, limit); });
}

void filter(std::vector<std::string>& first, std::vector<std::string>& second,
            const TypedDecimal& pairing_limit) {
    const std::size_t pairs = std::min(first.size(), second.size());
    if (pairs == 0) return;
    const double limit = pairing_limit.value();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        if (pairing_ratio_value(first[i], second[i]) > limit) continue;
        // A string moved onto itself may come out empty.
        if (kept != i) {
            first[kept] = std::move(first[i]);
            second[kept] = std::move(second[i]);
        }
        ++kept;
    }
    first.erase(first.begin() + kept, first.begin() + pairs);
    second.erase(second.begin() + kept, second.begin() + pairs);
}

}  // namespace cytomarin
