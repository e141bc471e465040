#include "engine/setup/bisulfite_conversion.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {
namespace {

// The nine CHH triplets of the plant model; a second or third C of a pattern is converted
// whatever its own context (CCAG becomes TTAG).
constexpr std::array<RewritePattern, 9> kPlantChhPatterns = {{
    {"CAA", "TAA"},
    {"CCC", "TTT"},
    {"CTA", "TTA"},
    {"CTT", "TTT"},
    {"CCT", "TTT"},
    {"CAT", "TAT"},
    {"CAC", "TAT"},
    {"CTC", "TTT"},
    {"CCA", "TTA"},
}};

// Every C followed by A, C or T; a C before G or at the very end stays.
constexpr std::array<RewritePattern, 3> kMammalChPatterns = {{
    {"CA", "TA"},
    {"CC", "TC"},
    {"CT", "TT"},
}};

std::string all_c_to_t(std::string_view sequence) {
    std::string converted(sequence);
    std::replace(converted.begin(), converted.end(), 'C', 'T');
    return converted;
}

// Every C whose next base is not G, and a C at the last position, becomes T.
std::string convert_c_not_before_g(std::string_view sequence) {
    std::string modified(sequence);
    for (std::size_t i = 0; i < modified.size(); ++i) {
        if (modified[i] == 'C' && (i + 1 == modified.size() || modified[i + 1] != 'G')) {
            modified[i] = 'T';
        }
    }
    return modified;
}

}  // namespace

// The passes search each pattern's leftmost occurrence again and again. Instead of
// rescanning, every pattern keeps the ordered set of its occurrences; a replacement can
// only create or destroy occurrences that overlap the letters it changed, so only those
// positions are checked again. The result is that of the plain pass-by-pass rewriting.
std::string rewrite_by_patterns(std::string_view sequence, std::span<const RewritePattern> table,
                                std::size_t passes) {
    std::string text(sequence);
    std::size_t longest = 0;
    for (const auto& p : table)
        longest = std::max(longest, p.pattern.size());

    std::vector<std::set<std::size_t>> occurrences(table.size());
    auto occurs_at = [&](std::size_t pattern, std::size_t pos) {
        return std::string_view(text).substr(pos).starts_with(table[pattern].pattern);
    };
    for (std::size_t j = 0; j < table.size(); ++j) {
        for (std::size_t pos = 0; pos < text.size(); ++pos) {
            if (occurs_at(j, pos)) occurrences[j].insert(pos);
        }
    }

    for (std::size_t pass = 0; pass < passes; ++pass) {
        bool changed = false;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (occurrences[i].empty()) continue;
            const std::size_t at = *occurrences[i].begin();
            const std::string_view replacement = table[i].replacement;
            std::copy(replacement.begin(), replacement.end(), text.begin() + at);
            changed = true;
            const std::size_t from = at >= longest - 1 ? at - (longest - 1) : 0;
            const std::size_t to = std::min(text.size(), at + replacement.size());
            for (std::size_t pos = from; pos < to; ++pos) {
                for (std::size_t j = 0; j < table.size(); ++j) {
                    if (occurs_at(j, pos)) {
                        occurrences[j].insert(pos);
                    } else {
                        occurrences[j].erase(pos);
                    }
                }
            }
        }
        if (!changed) break;
    }
    return text;
}

TBisulfiteResult Bis_conversion(std::string_view cleaned_sequence, TDesignVariant variant,
                                std::size_t passes) {
    std::string modified;
    switch (variant) {
        case TDesignVariant::PlantSelective:
            modified = rewrite_by_patterns(cleaned_sequence, kPlantChhPatterns, passes);
            break;
        case TDesignVariant::PlantNonSelective:
            modified = std::string(cleaned_sequence);
            break;
        case TDesignVariant::MammalSelective:
            modified = convert_c_not_before_g(cleaned_sequence);
            break;
        case TDesignVariant::MammalNonSelective:
            modified = rewrite_by_patterns(cleaned_sequence, kMammalChPatterns, passes);
            break;
    }
    return {modified, all_c_to_t(cleaned_sequence)};
}

PreparedSequences prepare_sequences(std::string_view raw_text, TDesignVariant variant,
                                    std::size_t passes) {
    return prepare_sequences(clean_with_gaps(raw_text), variant, passes);
}

PreparedSequences prepare_sequences(CleanedText cleaned, TDesignVariant variant,
                                    std::size_t passes) {
    auto [modified, converted] = Bis_conversion(cleaned.sequence, variant, passes);
    return {std::move(cleaned.sequence), std::move(modified), std::move(converted),
            std::move(cleaned.gaps)};
}

}  // namespace cytomarin
