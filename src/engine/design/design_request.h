#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/design/design_conditions.h"
#include "engine/run/pair_check.h"
#include "engine/setup/batch_records.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/setup/design_settings.h"
#include "engine/setup/design_strand.h"
#include "engine/setup/design_variant.h"
#include "engine/setup/search_regions.h"
#include "engine/text/text_source.h"
#include "engine/thermo/reaction_conditions.h"

namespace cytomarin {

// A pasted sequence a person set up in an interactive front end before starting: as it
// was converted on the strand designed, and option A's regions as they were cut.
struct ConfirmedSequence {
    PreparedSequences sequences;
    DesignStrand strand = DesignStrand::Top;
    std::string forward_region;
    std::string reverse_region;  // the other strand, read 5' to 3'
};

// What a person set up and confirmed in an interactive front end before starting: a
// design from it starts its run at once and shows only what the start and the run show.
struct ConfirmedSetUp {
    // As the confirmations and the conditions form left them.
    TReactionConditions conditions;
    // A pasted sequence; none: records.
    std::optional<ConfirmedSequence> sequence;
};

// One design: what a person sets, then confirms and starts.
struct DesignRequest {
    TDesignVariant variant = TDesignVariant::PlantSelective;
    // The length choice, the filters, the pairing limit and quiet start; the region
    // option follows from `regions`.
    TDesignSettings settings;
    DesignConditions conditions;
    // Option A: the positions of both search regions, as typed (1-based). None: option B,
    // the step-by-step search.
    std::optional<RegionBounds> regions;
    // Set up already by a person; then `settings` are taken as they stand.
    std::optional<ConfirmedSetUp> confirmed;

    // The input as a box holds it (single-byte code page, line breaks CR LF): one
    // sequence, or records when a line begins with ">".
    std::string text;
    // Records read as they are designed, instead of `text`; must outlive the design.
    TextSource* records = nullptr;
    // Records made elsewhere (targets cut from a reference genome), instead of both.
    RecordSource* targets = nullptr;
    // The targets carry the common variants under them: each pair counts those it meets.
    bool known_variants = false;
    // Option A with each target's flanks as its regions, so that every amplicon covers
    // the whole target (records that know their flanks).
    bool cover_target = false;
    // The converted strands each sequence or record is designed on.
    StrandChoice strands = StrandChoice::Top;

    // Records: where the two result files go; none: no files are written.
    std::optional<std::filesystem::path> results_directory;
    // Records designed at once; the output is that of one.
    std::size_t jobs = 1;
    // Checks every pair before it is reported (against a converted genome); none: no
    // check. Must outlive the design.
    PairCheck* check = nullptr;
    // Records: whether the result keeps every record, or the observer alone hears them
    // (a long batch then holds no more than a few records at a time).
    bool keep_records = true;

    bool batch() const;
};

}  // namespace cytomarin
