#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/setup/bisulfite_conversion.h"
#include "engine/setup/design_variant.h"

namespace cytomarin {

// The 3'-end count of a forward candidate of `length` letters whose site starts at
// `site_start` (1-based). Selective variants count the always-converted cytosines among
// the 5 last template positions (0 when the last one may be methylated); non-selective
// variants count the methylation-dependent ones among the 3 last (5 when the last one is).
int End3_forw(std::size_t site_start, std::size_t length, const PreparedSequences& sequences,
              TDesignVariant variant);

// The same count for a reverse candidate, taking Compl of its site_cleaned: the reverse
// primer's 3' end pairs with the first bases of the site, so the count looks at the
// start, where G stands for a C of the site and C for a G.
int End3_rev(std::string_view complemented_site, TDesignVariant variant);

// The cytosine classes of every position of a sequence under both models, so that the
// 3'-end counts of thousands of candidates are looked up instead of read again. The
// counts are those of End3_forw (on this sequence) and End3_rev (on its complement).
class CytosineClasses {
  public:
    // `after`: the bases that follow the sequence where it is a stretch of a genome. The
    // counts of `variant` are looked up; any other variant's are counted when asked.
    CytosineClasses(std::string_view sequence, std::string_view after, TDesignVariant variant);

    // End3_forw for a site of `length` letters (5 or more) at `site_start` (1-based).
    int end3_forw(std::size_t site_start, std::size_t length, TDesignVariant variant) const;
    // End3_rev of the complement of the site at `site_start` (a site of 7 letters or more).
    int end3_rev(std::size_t site_start, TDesignVariant variant) const;

  private:
    int count(std::ptrdiff_t terminal, std::ptrdiff_t direction, bool plant, bool selective) const;
    // The count a terminal position gives, looked up where it lies in the sequence.
    int counted(std::ptrdiff_t terminal, std::ptrdiff_t direction, TDesignVariant variant) const;

    std::vector<std::uint8_t> classes_;  // by position: see the .cpp
    // The variant's count for each position, either way along the sequence (towards its
    // start, towards its end): a search asks for one at nearly every candidate site.
    TDesignVariant variant_;
    std::array<std::vector<std::uint8_t>, 2> counts_;
};

}  // namespace cytomarin
