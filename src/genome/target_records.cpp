/*
 * Turns genome targets into the records of a batch run. The constructor checks every target
 * against the reference and notes each flank a sequence's end cuts short. read_variants_from can
 * then attach a variants file, and next hands out one record per target, in order. Each record
 * holds the flanked bases, where they lie on the reference and the cleaned bases just outside
 * them. With cover_target it also holds the counts of kept bases in the left flank, the target and
 * the right flank.
 */
#include "genome/target_records.h"

#include <algorithm>

#include "engine/action_error.h"
#include "engine/setup/sequence_cleaning.h"

namespace cytomarin {
namespace {

// How far around a stretch its surrounding bases are looked for: across a short run of
// removed letters, as a text's contexts read across them. Past a longer run (an assembly
// gap usually is one) the context at that end is left unknown.
constexpr std::size_t kSurroundingReach = 64;

}  // namespace

TargetRecords::TargetRecords(const ReferenceGenome& reference, std::vector<GenomeTarget> targets,
                             std::size_t flank, bool cover_target)
    : reference_(reference),
      targets_(std::move(targets)),
      flank_(flank),
      cover_target_(cover_target) {
    for (const GenomeTarget& target : targets_) {
        const auto length = reference_.length(target.chrom);
        if (!length) {
            throw ActionError(target.origin + ": the reference has no sequence '" + target.chrom +
                              "'");
        }
        // An end equal to the length still fits, because the fetches below treat their second
        // position as one past the last base.
        if (target.end > *length) {
            throw ActionError(target.origin + ": " + target.region() +
                              " reaches beyond the end of " + target.chrom + " (" +
                              std::to_string(*length) + " bases)");
        }
        // The name alone when it already is the region, so the message does not repeat it.
        const std::string named =
            target.name == target.region() ? target.name : target.name + " " + target.region();
        // Notes a flank only when the end of the sequence leaves less room than flank_. For
        // example, a flank of 100 and a start of 40 give "cut to 40 of 100 bases".
        const auto clipped = [&](const char* side, std::size_t room, const char* end) {
            if (room >= flank_) return;
            clipped_flanks_.push_back(named + ": the flank " + side + " it is cut to " +
                                      std::to_string(room) + " of " + std::to_string(flank_) +
                                      " bases by the " + end + " of " + target.chrom);
        };
        clipped("before", target.start, "start");
        // This subtraction cannot wrap, because end was checked against the length just above.
        clipped("after", *length - target.end, "end");
    }
}

Surroundings TargetRecords::surroundings_of(const std::string& chrom, std::size_t from,
                                            std::size_t to, std::size_t length) const {
    // The reach is clipped at the start of the sequence so the subtraction never wraps. For
    // example, a from of 20 fetches bases 0 to 20.
    const std::string before =
        Clean_sequence(reference_.fetch(chrom, from - std::min(from, kSurroundingReach), from));
    const std::string after =
        Clean_sequence(reference_.fetch(chrom, to, to + std::min(kSurroundingReach, length - to)));
    // Cleaning may drop letters, so the cut comes after it: the last kSurroundingBases kept bases
    // before and the first ones after. There are fewer when a long removed run uses up the reach.
    return {before.substr(before.size() - std::min(before.size(), kSurroundingBases)),
            after.substr(0, kSurroundingBases)};
}

void TargetRecords::read_variants_from(KnownVariantsFile& variants) {
    for (const GenomeTarget& target : targets_) {
        // Every target's sequence is checked before the file is attached, so a failure leaves
        // variants_ unset.
        if (variants.names(target.chrom)) continue;
        throw ActionError(target.origin + ": " + variants.path() + " names no sequence '" +
                          target.chrom +
                          "' in its header or its index (does it name the reference's "
                          "sequences otherwise, as '1' for 'chr1'?)");
    }
    variants_ = &variants;
}

std::optional<BatchRecord> TargetRecords::next() {
    if (next_ == targets_.size()) return std::nullopt;
    const GenomeTarget& target = targets_[next_++];
    // The length is known to exist, because the constructor threw for any sequence the reference
    // lacks.
    const std::size_t length = *reference_.length(target.chrom);
    // The flanks are clipped at both ends, as the constructor's notes describe. For example, a
    // start of 40 with a flank of 100 gives a from of 0.
    const std::size_t from = target.start - std::min(target.start, flank_);
    const std::size_t to = target.end + std::min(flank_, length - target.end);
    BatchRecord record;
    record.header = ">" + target.name + " " + target.region();
    record.body = reference_.fetch(target.chrom, from, to);
    record.origin = GenomeOrigin{target.chrom, from};
    record.surroundings = surroundings_of(target.chrom, from, to, length);
    if (variants_) record.variants = variants_->common_in(target.chrom, from, to);
    // Each part of the body is measured by how many offsets kept_offsets returns for it, not by
    // its raw length.
    if (cover_target_) {
        const std::string_view body = record.body;
        // The room before the target, which is less than flank_ when the target sits near the
        // start of the sequence.
        const std::size_t left = target.start - from;
        const std::size_t inside = target.end - target.start;
        record.cover = CoverTarget{kept_offsets(body.substr(0, left)).size(),
                                   kept_offsets(body.substr(left, inside)).size(),
                                   kept_offsets(body.substr(left + inside)).size()};
    }
    return record;
}

}  // namespace cytomarin
