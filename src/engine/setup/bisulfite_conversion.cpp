#include "engine/setup/bisulfite_conversion.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {
namespace {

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

// Every C whose next base is not G becomes T. A C at the last position becomes T too
// unless the base after the sequence is known and is a G.
std::string convert_c_not_before_g(std::string_view sequence, std::string_view after) {
    std::string modified(sequence);
    for (std::size_t i = 0; i < modified.size(); ++i) {
        const char next = i + 1 < sequence.size() ? sequence[i + 1]
                          : after.empty()         ? 'T'
                                                  : after[0];
        if (sequence[i] == 'C' && next != 'G') modified[i] = 'T';
    }
    return modified;
}

// The plant model writes a CHH cytosine as converted and keeps CG and CHG cytosines,
// which may be methylated: a C is CHH when its next two bases are known and neither is a
// G. Each cytosine is judged by its own context, never by a neighbour's.
std::string convert_chh(std::string_view sequence, std::string_view after) {
    std::string reading(sequence);
    reading.append(after.substr(0, 2));
    std::string modified(sequence);
    for (std::size_t i = 0; i < modified.size(); ++i) {
        if (modified[i] == 'C' && i + 2 < reading.size() && reading[i + 1] != 'G' &&
            reading[i + 2] != 'G') {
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
                                std::size_t passes, std::string_view after) {
    std::string modified;
    switch (variant) {
        case TDesignVariant::PlantSelective:
            modified = convert_chh(cleaned_sequence, after);
            break;
        case TDesignVariant::PlantNonSelective:
            modified = std::string(cleaned_sequence);
            break;
        case TDesignVariant::MammalSelective:
            modified = convert_c_not_before_g(cleaned_sequence, after);
            break;
        case TDesignVariant::MammalNonSelective:
            // The base after the sequence, where it is known, completes the last pattern.
            modified =
                rewrite_by_patterns(std::string(cleaned_sequence) + std::string(after.substr(0, 1)),
                                    kMammalChPatterns, passes);
            modified.resize(cleaned_sequence.size());
            break;
    }
    return {modified, all_c_to_t(cleaned_sequence)};
}

PreparedSequences prepare_sequences(std::string_view raw_text, TDesignVariant variant,
                                    std::size_t passes) {
    return prepare_sequences(clean_with_gaps(raw_text), variant, passes);
}

PreparedSequences prepare_sequences(CleanedText cleaned, TDesignVariant variant, std::size_t passes,
                                    Surroundings surroundings) {
    auto [modified, converted] =
        Bis_conversion(cleaned.sequence, variant, passes, surroundings.after);
    return {std::move(cleaned.sequence), std::move(modified), std::move(converted),
            std::move(cleaned.gaps), std::move(surroundings)};
}

}  // namespace cytomarin
