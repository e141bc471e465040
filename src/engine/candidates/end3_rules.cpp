#include "engine/candidates/end3_rules.h"

#include <algorithm>

namespace cytomarin {
namespace {

// The template as the rule reads it, a base's neighbour being the next position;
// `cytosine` and `guanine` are how C and G of the site are written in it.
struct TemplateReading {
    std::string_view bases;
    char cytosine;
    char guanine;

    // No base past either end: equal to no letter.
    char at(std::ptrdiff_t i) const {
        return i >= 0 && i < std::ptrdiff_t(bases.size()) ? bases[i] : '\0';
    }
};

// A cytosine that the model may leave methylated: before G, or (plants) before HG.
bool methylation_dependent(const TemplateReading& t, std::ptrdiff_t i, bool plant) {
    return t.at(i) == t.cytosine &&
           (t.at(i + 1) == t.guanine || (plant && t.at(i + 2) == t.guanine));
}

bool always_converted(const TemplateReading& t, std::ptrdiff_t i, bool plant) {
    return t.at(i) == t.cytosine && !methylation_dependent(t, i, plant);
}

// Tests the positions from the one facing the primer's 3'-terminal base onwards in
// `direction`.
int end3_count(const TemplateReading& t, std::ptrdiff_t terminal, std::ptrdiff_t direction,
               TDesignVariant variant) {
    const bool plant = is_plant(variant);
    const bool selective = is_selective(variant);
    if (methylation_dependent(t, terminal, plant)) return selective ? 0 : 5;
    const int tested = selective ? 5 : 3;
    int count = 0;
    for (int k = 0; k < tested; ++k) {
        const std::ptrdiff_t i = terminal + direction * k;
        if (selective ? always_converted(t, i, plant) : methylation_dependent(t, i, plant)) {
            ++count;
        }
    }
    return count;
}

// The bits of a position's class.
constexpr std::uint8_t kCytosine = 1;
constexpr std::uint8_t kDependentPlant = 2;
constexpr std::uint8_t kDependentMammal = 4;

}  // namespace

CytosineClasses::CytosineClasses(std::string_view sequence, std::string_view after,
                                 TDesignVariant variant)
    : classes_(sequence.size(), 0), variant_(variant) {
    const std::string reading = std::string(sequence).append(after.substr(0, kSurroundingBases));
    const TemplateReading t{reading, 'C', 'G'};
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto at = static_cast<std::ptrdiff_t>(i);
        if (sequence[i] != 'C') continue;
        classes_[i] = kCytosine;
        if (methylation_dependent(t, at, true)) classes_[i] |= kDependentPlant;
        if (methylation_dependent(t, at, false)) classes_[i] |= kDependentMammal;
    }
    const bool plant = is_plant(variant);
    const bool selective = is_selective(variant);
    for (const std::ptrdiff_t direction : {-1, +1}) {
        auto& table = counts_[direction > 0 ? 1 : 0];
        table.resize(sequence.size());
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            table[i] = static_cast<std::uint8_t>(
                count(static_cast<std::ptrdiff_t>(i), direction, plant, selective));
        }
    }
}

int CytosineClasses::count(std::ptrdiff_t terminal, std::ptrdiff_t direction, bool plant,
                           bool selective) const {
    const std::uint8_t dependent = plant ? kDependentPlant : kDependentMammal;
    const auto class_at = [&](std::ptrdiff_t i) -> std::uint8_t {
        return i >= 0 && i < std::ptrdiff_t(classes_.size()) ? classes_[i] : 0;
    };
    if (class_at(terminal) & dependent) return selective ? 0 : 5;
    const int tested = selective ? 5 : 3;
    int n = 0;
    for (int k = 0; k < tested; ++k) {
        const std::uint8_t c = class_at(terminal + direction * k);
        if (selective ? (c & kCytosine) && !(c & dependent) : (c & dependent) != 0) ++n;
    }
    return n;
}

int CytosineClasses::counted(std::ptrdiff_t terminal, std::ptrdiff_t direction,
                             TDesignVariant variant) const {
    if (variant != variant_ || terminal < 0 || terminal >= std::ptrdiff_t(classes_.size()))
        return count(terminal, direction, is_plant(variant), is_selective(variant));
    return counts_[direction > 0 ? 1 : 0][static_cast<std::size_t>(terminal)];
}

// The forward count reads only the site and the context bases after it, which is what
// the classes of the whole sequence read there too.
int CytosineClasses::end3_forw(std::size_t site_start, std::size_t length,
                               TDesignVariant variant) const {
    return counted(std::ptrdiff_t(site_start + length) - 2, -1, variant);
}

// The complement's G stands for the sequence's C and its C for the sequence's G, and its
// first positions read only inside the site.
int CytosineClasses::end3_rev(std::size_t site_start, TDesignVariant variant) const {
    return counted(std::ptrdiff_t(site_start) - 1, +1, variant);
}

int End3_forw(std::size_t site_start, std::size_t length, const PreparedSequences& sequences,
              TDesignVariant variant) {
    // Selective primers are judged on the unconverted template, non-selective ones on the
    // template as bisulfite leaves it under the model.
    const std::string_view source =
        is_selective(variant) ? sequences.cleaned_sequence : sequences.modified_sequence;
    const std::size_t from = std::min(site_start - 1, source.size());
    const std::size_t extra = static_cast<std::size_t>(variant_constants(variant).context_bases);
    const std::string_view inside = source.substr(from, length + extra);
    const std::size_t missing = length + extra - inside.size();
    if (missing == 0 || sequences.surroundings.after.empty()) {
        return end3_count({inside, 'C', 'G'}, std::ptrdiff_t(length) - 1, -1, variant);
    }
    // Past the sequence's end, the genome's following bases; conversion changes no G, and
    // only whether they are G matters here.
    const std::string reading = std::string(inside).append(
        std::string_view(sequences.surroundings.after).substr(0, missing));
    const TemplateReading d{reading, 'C', 'G'};
    return end3_count(d, std::ptrdiff_t(length) - 1, -1, variant);
}

int End3_rev(std::string_view complemented_site, TDesignVariant variant) {
    // Read from the site's first base on: the next position is the 3' neighbour of the
    // complement's base, which pairs with the primer's 3' end.
    const TemplateReading c{complemented_site, 'G', 'C'};
    return end3_count(c, 0, +1, variant);
}

}  // namespace cytomarin
