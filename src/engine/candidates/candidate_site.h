#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/candidates/design_context.h"
#include "engine/candidates/primer_side.h"
#include "engine/candidates/site_index.h"
#include "engine/setup/bisulfite_conversion.h"
#include "engine/setup/design_variant.h"

namespace cytomarin {

// Where a candidate binds, derived again from its line: the first occurrence of the
// line (forward) or of its reverse complement (reverse) in the converted sequence, also
// when the candidate was cut from a later occurrence. The stretches are views into the
// prepared sequences, on the strand the input was written on.
struct CandidateSite {
    std::size_t site_start = 0;  // 1-based
    std::string_view site_converted;
    std::string_view site_modified;
    std::string_view site_cleaned;
    // site_cleaned with the bases that decide its cytosines' contexts: the following
    // ones for a forward site, the preceding ones for a reverse site.
    std::string_view site_context;
    // Where those bases lie past the sequence's end (forward) or before its start
    // (reverse) in a genome around it: the surrounding bases read there, which complete
    // site_context. Empty inside the sequence and for a text on its own.
    std::string_view context_before;
    std::string_view context_after;

    // The whole stretch the context rules read.
    std::string full_context() const;
};

// Nothing when the line does not occur (it was not cut from these sequences). An index
// of the converted sequence, where there is one, saves the scan.
std::optional<CandidateSite> locate_candidate(std::string_view line, PrimerSide strand,
                                              const PreparedSequences& sequences,
                                              TDesignVariant variant,
                                              const SiteIndex* index = nullptr,
                                              std::size_t known_at = std::string_view::npos);

// 0-based position of the first occurrence of a primer's site (the line itself, or its
// reverse complement) in the converted sequence, or npos. `known_at`, when given, is a
// place where the site is known to occur.
std::size_t first_site(std::string_view line, PrimerSide strand, std::string_view converted,
                       const SiteIndex* index, std::size_t known_at = std::string_view::npos);

// 1-based position of a primer's site in the converted sequence; 0 when it does not occur.
std::size_t site_position(std::string_view primer, PrimerSide strand, const DesignContext& context);

// The context stretch of a site of `length` letters starting at `site_start`. Before the
// sequence start there is nothing to read, and then the stretch is the first
// length + context bases of the sequence.
std::string_view site_context(std::string_view cleaned_sequence, std::size_t site_start,
                              std::size_t length, PrimerSide strand, TDesignVariant variant);

}  // namespace cytomarin
