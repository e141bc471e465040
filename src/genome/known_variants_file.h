#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/setup/known_variants.h"

namespace cytomarin {

// Which variants are common: from this allele frequency on, read from an INFO tag (the
// largest over a site's alternate alleles), else from the genotypes; a variant with
// neither counts as common.
struct CommonVariantRule {
    double min_af = 0.01;
    std::string af_tag = "AF";
};

// Known variants of a reference: a bgzip-compressed VCF with its .tbi or .csi index, or an
// indexed BCF, read region by region. Opening it checks that it and its index can be read.
class KnownVariantsFile {
  public:
    KnownVariantsFile(const std::string& path, CommonVariantRule rule);
    ~KnownVariantsFile();
    KnownVariantsFile(const KnownVariantsFile&) = delete;
    KnownVariantsFile& operator=(const KnownVariantsFile&) = delete;

    const std::string& path() const { return path_; }
    // Whether its header or its index names the sequence.
    bool names(const std::string& chrom) const;
    // The common variants whose reference allele overlaps [start, end) of `chrom` (0-based),
    // as offsets from `start`, clipped to the stretch.
    std::vector<KnownVariant> common_in(const std::string& chrom, std::size_t start,
                                        std::size_t end);

  private:
    struct Handles;
    std::string path_;
    CommonVariantRule rule_;
    std::unique_ptr<Handles> handles_;
};

}  // namespace cytomarin
