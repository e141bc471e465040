#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/setup/batch_records.h"
#include "engine/targets/genome_target.h"
#include "genome/known_variants_file.h"
#include "genome/reference_genome.h"

namespace cytomarin {

// Genome targets as the records of a batch run: each one's bases with `flank` bases on
// both sides (fewer at a sequence's end), headed "NAME CHR:FROM-TO", knowing where it
// lies on the reference, the bases around it that decide the contexts at its ends and,
// with `cover_target`, its flanks as option A's regions.
// Every target is checked against the reference before the first is read, so that
// nothing is designed from a target that is not there.
class TargetRecords : public RecordSource {
  public:
    TargetRecords(const ReferenceGenome& reference, std::vector<GenomeTarget> targets,
                  std::size_t flank, bool cover_target);
    std::optional<BatchRecord> next() override;
    std::size_t size() const { return targets_.size(); }
    // Each record learns the common variants under it from `variants`, which must outlive
    // the records. A target on a sequence the file does not name stops the action here,
    // before anything is designed: the usual cause is a reference and a file that name
    // their sequences differently ("chr1" and "1").
    void read_variants_from(KnownVariantsFile& variants);
    // A sentence for each flank that a sequence's end cuts short, in target order: the
    // amplicons of such a target have less room than asked for.
    const std::vector<std::string>& clipped_flanks() const { return clipped_flanks_; }

  private:
    // The kept bases just around the reference's bases from `from` to `to`.
    Surroundings surroundings_of(const std::string& chrom, std::size_t from, std::size_t to,
                                 std::size_t length) const;

    const ReferenceGenome& reference_;
    std::vector<GenomeTarget> targets_;
    std::size_t flank_;
    bool cover_target_;
    KnownVariantsFile* variants_ = nullptr;
    std::size_t next_ = 0;
    std::vector<std::string> clipped_flanks_;
};

}  // namespace cytomarin
