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

}  // namespace

int End3_forw(std::size_t site_start, std::size_t length, const PreparedSequences& sequences,
              TDesignVariant variant) {
    // Selective primers are judged on the unconverted template, non-selective ones on the
    // template as bisulfite leaves it under the model.
    const std::string_view source =
        is_selective(variant) ? sequences.cleaned_sequence : sequences.modified_sequence;
    const std::size_t from = std::min(site_start - 1, source.size());
    const std::size_t extra = static_cast<std::size_t>(variant_constants(variant).context_bases);
    const TemplateReading d{source.substr(from, length + extra), 'C', 'G'};
    return end3_count(d, std::ptrdiff_t(length) - 1, -1, variant);
}

int End3_rev(std::string_view complemented_site, TDesignVariant variant) {
    // Read from the site's first base on: the next position is the 3' neighbour of the
    // complement's base, which pairs with the primer's 3' end.
    const TemplateReading c{complemented_site, 'G', 'C'};
    return end3_count(c, 0, +1, variant);
}

}  // namespace cytomarin
