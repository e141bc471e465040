/*
 * Finds where a candidate line binds in the converted sequence and gathers the matching stretches
 * of the converted, modified and cleaned sequences, plus the context stretch the cytosine-context
 * rules read. first_site tries an index lookup at a known place, then an index lookup alone, then
 * a plain scan. locate_candidate builds the site from that position as views into the prepared
 * sequences, so those sequences must outlive it, and then widens the context with genome bases
 * when surroundings exist.
 */
#include "engine/candidates/candidate_site.h"

#include <algorithm>

#include "engine/candidates/primer_side.h"
#include "engine/structure/complement.h"

namespace cytomarin {

std::string_view site_context(std::string_view cleaned_sequence, std::size_t site_start,
                              std::size_t length, PrimerSide strand, TDesignVariant variant) {
    const std::size_t extra = static_cast<std::size_t>(variant_constants(variant).context_bases);
    std::size_t from = site_start - 1;  // 0-based
    // A reverse site's context starts extra bases earlier, clamped at 0: with extra 2, site_start
    // 2 gives from 1, which becomes 0, so the stretch is the sequence's first length + 2 bases.
    if (strand == PrimerSide::Reverse) from = from >= extra ? from - extra : 0;
    // A start past the end returns an empty view here instead of letting substr throw.
    if (from > cleaned_sequence.size()) return {};
    // substr clips at the sequence end, so a context near the end is shorter than length + extra.
    return cleaned_sequence.substr(from, length + extra);
}

std::string CandidateSite::full_context() const {
    std::string context(context_before);
    context.append(site_context);
    context.append(context_after);
    return context;
}

namespace {

// A site whose context reaches past an end of a stretch of a genome reads the genome's
// bases there instead of shifting into the stretch.
void reach_into_surroundings(CandidateSite& site, std::size_t length, PrimerSide strand,
                             const PreparedSequences& sequences, TDesignVariant variant) {
    const std::size_t extra = static_cast<std::size_t>(variant_constants(variant).context_bases);
    const std::string_view cleaned = sequences.cleaned_sequence;
    const std::size_t at = site.site_start - 1;
    if (strand == PrimerSide::Forward) {
        const std::size_t end = at + length + extra;
        // Only a forward context cut short by the sequence end takes bases after it: with size
        // 100, at 95, length 4 and extra 2, end is 101, so 1 base is read from the following
        // surroundings.
        if (end <= cleaned.size()) return;
        site.context_after = std::string_view(sequences.surroundings.after)
                                 .substr(0, std::min(extra, end - cleaned.size()));
        return;
    }
    // Nothing is added when the clamp did not apply or there is no genome before the sequence.
    if (at >= extra || sequences.surroundings.before.empty()) return;
    const std::string_view before = sequences.surroundings.before;
    // The missing extra - at bases come from the end of the preceding surroundings: with at 1 and
    // extra 2, that is the last one.
    site.context_before = before.substr(before.size() - std::min(before.size(), extra - at));
    // The unclamped context would run past the site's end, so it is cut to end where the site
    // ends.
    site.site_context = cleaned.substr(0, at + length);
}

}  // namespace

std::size_t first_site(std::string_view line, PrimerSide strand, std::string_view converted,
                       const SiteIndex* index, std::size_t known_at) {
    if (index && known_at != std::string_view::npos) {
        return strand == PrimerSide::Forward ? index->first_forward(line, known_at)
                                             : index->first_reverse(line, known_at);
    }
    if (index) {
        return strand == PrimerSide::Forward ? index->first_forward(line)
                                             : index->first_reverse(line);
    }
    return strand == PrimerSide::Forward ? converted.find(line) : converted.find(Rev_compl(line));
}

std::optional<CandidateSite> locate_candidate(std::string_view line, PrimerSide strand,
                                              const PreparedSequences& sequences,
                                              TDesignVariant variant, const SiteIndex* index,
                                              std::size_t known_at) {
    const std::string_view converted = sequences.converted_sequence;
    const std::size_t at = first_site(line, strand, converted, index, known_at);
    // An empty line is rejected even though searching for it finds position 0.
    if (at == std::string_view::npos || line.empty()) return std::nullopt;
    CandidateSite site;
    site.site_start = at + 1;
    site.site_converted = converted.substr(at, line.size());
    site.site_modified = std::string_view(sequences.modified_sequence).substr(at, line.size());
    site.site_cleaned = std::string_view(sequences.cleaned_sequence).substr(at, line.size());
    site.site_context =
        site_context(sequences.cleaned_sequence, site.site_start, line.size(), strand, variant);
    if (!sequences.surroundings.empty()) {
        reach_into_surroundings(site, line.size(), strand, sequences, variant);
    }
    return site;
}

std::size_t site_position(std::string_view primer, PrimerSide strand,
                          const DesignContext& context) {
    const std::size_t at = first_site(primer, strand, context.sequences.converted_sequence,
                                      context.index ? &context.index->sites : nullptr);
    return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace cytomarin
