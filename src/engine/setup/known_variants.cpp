/*
 * Mirrors known variants onto the other strand, marks them on a text's kept bases and checks
 * primer 3' ends against that mask.
 */
#include "engine/setup/known_variants.h"

#include <algorithm>

#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {

std::vector<KnownVariant> mirrored(const std::vector<KnownVariant>& variants, std::size_t length) {
    std::vector<KnownVariant> other;
    for (const KnownVariant& v : variants) {
        // A variant that reaches past the end is dropped. Example: for length 10, a variant at
        // offset 2 with length 3 mirrors to offset 5.
        if (v.offset + v.length > length) continue;
        other.push_back({length - v.offset - v.length, v.length});
    }
    std::reverse(other.begin(), other.end());
    return other;
}

std::vector<bool> variant_mask(std::string_view text, const std::vector<KnownVariant>& variants) {
    const std::vector<std::size_t> kept = kept_offsets(text);
    std::vector<bool> mask(kept.size(), false);
    for (const KnownVariant& v : variants) {
        // The kept bases whose text offsets the variant covers.
        auto k = std::lower_bound(kept.begin(), kept.end(), v.offset);
        for (; k != kept.end() && *k < v.offset + v.length; ++k)
            mask[static_cast<std::size_t>(k - kept.begin())] = true;
    }
    return mask;
}

bool variant_at_3_end(const std::vector<bool>& mask, std::size_t start, std::size_t length,
                      bool forward) {
    const std::size_t end_bases = std::min(kVariantFreeEnd, length);
    // A forward primer's 3' end is its last bases and a reverse primer's is its first: with start
    // 10, length 20 and e end bases, the check begins at index 30 - e or at index 10.
    const std::size_t from = forward ? start + length - end_bases : start;
    for (std::size_t k = from; k < from + end_bases && k < mask.size(); ++k) {
        if (mask[k]) return true;
    }
    return false;
}

}  // namespace cytomarin
