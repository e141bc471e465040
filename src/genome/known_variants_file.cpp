/*
 * Reads common known variants region by region from an indexed VCF or BCF through htslib. The
 * constructor opens the file, reads its header and loads its index, and refuses the file if any of
 * these fails. `common_in` then queries one region: a compressed VCF goes through tabix, with its
 * text lines parsed into a record, and a BCF goes through its own iterator. Each record is
 * filtered by `is_common` and clipped to the region. Every call reuses the one record and the
 * value buffers held in `Handles`.
 */
#include "genome/known_variants_file.h"

#include <htslib/hts.h>
#include <htslib/tbx.h>
#include <htslib/vcf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/action_error.h"

namespace cytomarin {

// Owns every htslib object and buffer. Because `handles_` is built before the constructor body, a
// throw there still frees whatever was opened so far.
struct KnownVariantsFile::Handles {
    htsFile* file = nullptr;
    bcf_hdr_t* header = nullptr;
    hts_idx_t* bcf_index = nullptr;  // a BCF's
    tbx_t* tabix = nullptr;          // a compressed VCF's
    bcf1_t* record = nullptr;
    kstring_t line = {0, 0, nullptr};
    // Buffers that htslib grows as needed and keeps across records. Each size holds the capacity
    // allocated so far.
    float* frequencies = nullptr;
    int frequencies_size = 0;
    int32_t* genotypes = nullptr;
    int genotypes_size = 0;

    ~Handles() {
        std::free(line.s);
        std::free(frequencies);
        std::free(genotypes);
        if (record) bcf_destroy(record);
        if (tabix) tbx_destroy(tabix);
        if (bcf_index) hts_idx_destroy(bcf_index);
        if (header) bcf_hdr_destroy(header);
        if (file) hts_close(file);
    }
};

namespace {

// Whether the record's variant is common under the rule; what cannot tell counts as common.
bool is_common(bcf_hdr_t* header, bcf1_t* record, const CommonVariantRule& rule,
               float*& frequencies, int& frequencies_size, int32_t*& genotypes,
               int& genotypes_size) {
    // `given` is negative when the tag is absent. In that case `largest` stays -1 and the
    // genotypes decide.
    const int given =
        bcf_get_info_float(header, record, rule.af_tag.c_str(), &frequencies, &frequencies_size);
    double largest = -1;
    for (int k = 0; k < given; ++k) {
        if (!bcf_float_is_missing(frequencies[k]) && !bcf_float_is_vector_end(frequencies[k]))
            largest = std::max(largest, static_cast<double>(frequencies[k]));
    }
    // For example, AF values 0.004 and 0.02 with `min_af` 0.01 give 0.02, so the variant is
    // common.
    if (largest >= 0) return largest >= rule.min_af;
    const int entries = bcf_get_genotypes(header, record, &genotypes, &genotypes_size);
    // A site without genotypes, or with no alternate allele, counts as common.
    if (entries <= 0 || record->n_allele < 2) return true;
    std::vector<int> counts(record->n_allele, 0);
    int called = 0;
    for (int k = 0; k < entries; ++k) {
        if (genotypes[k] == bcf_int32_vector_end || bcf_gt_is_missing(genotypes[k])) continue;
        const int allele = bcf_gt_allele(genotypes[k]);
        if (allele < 0 || allele >= record->n_allele) continue;
        ++counts[static_cast<std::size_t>(allele)];
        ++called;
    }
    if (called == 0) return true;
    // Starting at index 1 skips the reference allele. For example, allele 1 seen 3 times among 100
    // called alleles gives 0.03, which is common at 0.01.
    const int most = *std::max_element(counts.begin() + 1, counts.end());
    return static_cast<double>(most) / called >= rule.min_af;
}

}  // namespace

KnownVariantsFile::KnownVariantsFile(const std::string& path, CommonVariantRule rule)
    : path_(path), rule_(std::move(rule)), handles_(std::make_unique<Handles>()) {
    Handles& h = *handles_;
    h.file = hts_open(path.c_str(), "r");
    if (!h.file) throw ActionError(path + ": cannot be read as VCF or BCF");
    const htsFormat* format = hts_get_format(h.file);
    const bool is_bcf = format->format == bcf;
    if (!is_bcf && (format->format != vcf || format->compression != bgzf)) {
        throw ActionError(path +
                          ": known variants must be a bgzip-compressed VCF (with a .tbi or "
                          ".csi index) or a BCF");
    }
    h.header = bcf_hdr_read(h.file);
    if (!h.header) throw ActionError(path + ": its header cannot be read");
    if (is_bcf) {
        h.bcf_index = bcf_index_load(path.c_str());
    } else {
        h.tabix = tbx_index_load(path.c_str());
    }
    if (!h.bcf_index && !h.tabix) {
        throw ActionError(path + ": no index beside it (make one with 'tabix -p vcf " + path +
                          "' or 'bcftools index " + path + "')");
    }
    h.record = bcf_init();
}

KnownVariantsFile::~KnownVariantsFile() = default;

bool KnownVariantsFile::names(const std::string& chrom) const {
    const Handles& h = *handles_;
    // A sequence missing from the header can still be found through the tabix index.
    if (bcf_hdr_name2id(h.header, chrom.c_str()) >= 0) return true;
    return h.tabix && tbx_name2id(h.tabix, chrom.c_str()) >= 0;
}

std::vector<KnownVariant> KnownVariantsFile::common_in(const std::string& chrom, std::size_t start,
                                                       std::size_t end) {
    Handles& h = *handles_;
    std::vector<KnownVariant> found;
    const auto take = [&] {
        // `pos` is 0-based. The span is at least one base, so a record with an `rlen` of 0 still
        // covers its position.
        const auto from = static_cast<std::size_t>(h.record->pos);
        const std::size_t to =
            from + static_cast<std::size_t>(std::max<hts_pos_t>(1, h.record->rlen));
        // Queries can return records that only touch the region's edges, so overlap with [start,
        // end) is checked again here.
        if (to <= start || from >= end) return;
        if (!is_common(h.header, h.record, rule_, h.frequencies, h.frequencies_size, h.genotypes,
                       h.genotypes_size))
            return;
        const std::size_t first = std::max(from, start);
        // For example, with a region of 100 to 200, a record at 95 with `rlen` 10 spans 95 to 105
        // and yields offset 0 and length 5.
        found.push_back({first - start, std::min(to, end) - first});
    };
    hts_itr_t* iterator = nullptr;
    if (h.tabix) {
        const int id = tbx_name2id(h.tabix, chrom.c_str());
        // A chromosome without tabix records yields an empty list.
        if (id < 0) return found;  // named in the header, no records
        iterator =
            tbx_itr_queryi(h.tabix, id, static_cast<hts_pos_t>(start), static_cast<hts_pos_t>(end));
        if (!iterator) throw ActionError(path_ + ": cannot read the variants on " + chrom);
        int read = 0;
        while ((read = tbx_itr_next(h.file, h.tabix, iterator, &h.line)) >= 0) {
            if (vcf_parse1(&h.line, h.header, h.record) < 0) {
                hts_itr_destroy(iterator);
                throw ActionError(path_ + ": a record on " + chrom + " cannot be read");
            }
            take();
        }
        hts_itr_destroy(iterator);
        // The iterators return -1 at the end of the region; anything lower is a read error.
        if (read < -1) throw ActionError(path_ + ": the variants on " + chrom + " cannot be read");
        return found;
    }
    const int id = bcf_hdr_name2id(h.header, chrom.c_str());
    if (id < 0) return found;
    iterator =
        bcf_itr_queryi(h.bcf_index, id, static_cast<hts_pos_t>(start), static_cast<hts_pos_t>(end));
    // A null BCF iterator yields an empty list rather than an error.
    if (!iterator) return found;  // a sequence of the header without records
    int read = 0;
    while ((read = bcf_itr_next(h.file, iterator, h.record)) >= 0)
        take();
    hts_itr_destroy(iterator);
    if (read < -1) throw ActionError(path_ + ": the variants on " + chrom + " cannot be read");
    return found;
}

}  // namespace cytomarin
