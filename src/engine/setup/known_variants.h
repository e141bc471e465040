#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace cytomarin {

// A common variant known on the reference under a record: where its reference allele lies
// in the record's text (0-based offset and length).
struct KnownVariant {
    std::size_t offset = 0;
    std::size_t length = 1;

    bool operator==(const KnownVariant&) const = default;
};

// The same variants on the other strand of a text of `length` characters.
std::vector<KnownVariant> mirrored(const std::vector<KnownVariant>& variants, std::size_t length);

// Which of the text's kept bases (the cleaned sequence's positions) lie under a variant.
std::vector<bool> variant_mask(std::string_view text, const std::vector<KnownVariant>& variants);

// The bases at a primer's 3' end a common variant may not lie under: one there leaves the
// primer unpaired at its end in part of the samples.
inline constexpr std::size_t kVariantFreeEnd = 5;

// Whether a variant lies under the last bases at the 3' end of a primer whose binding site
// starts at `start` (0-based on the designed strand) and runs `length` bases: a forward
// primer's end is its site's end, a reverse primer's its site's start.
bool variant_at_3_end(const std::vector<bool>& mask, std::size_t start, std::size_t length,
                      bool forward);

}  // namespace cytomarin
