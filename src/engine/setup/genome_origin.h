#pragma once

#include <cstddef>
#include <string>

namespace cytomarin {

// Where a record's text lies on a reference genome.
struct GenomeOrigin {
    std::string chrom;
    std::size_t start = 0;  // 0-based position of the text's first character

    bool operator==(const GenomeOrigin&) const = default;
};

}  // namespace cytomarin
