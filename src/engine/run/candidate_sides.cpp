#include "engine/run/candidate_sides.h"

#include "engine/candidates/candidate_search.h"
#include "engine/text/letter_case.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

struct SideTexts {
    std::string_view strict_failed;  // the message box
    std::string_view less_strict;    // the line of the less strict search
    std::string_view not_suitable;   // the line when it finds nothing either
};

constexpr SideTexts kForwardTexts = {
    "The chosen sequence for forward primers is not suitable for strict filter\xB4s settings. "
    "Less strict search can be started.",
    "Less strict parameters were used for selection of forward primer group.",
    "The sequence for forward primers is not suitable for filter\xB4s settings."};

constexpr SideTexts kReverseTexts = {
    "The chosen sequence for reverse primers is not suitable for strict filter\xB4s settings. "
    "Less strict search can be started.",
    "Less strict parameters were used for selection of reverse primer group.",
    "The sequence for reverse primers is not suitable for filter\xB4s settings."};

// The less strict searches announce themselves before they test anything; which reports
// carry the notice, and how many line ends follow it, differs by variant and side.
void append_less_strict_notice(std::string_view notice, Strand strand, V variant,
                               Reports& reports) {
    const std::string line = std::string(kLineEnd) + std::string(notice) + std::string(kLineEnd);
    reports.short_report += line;
    if (strand == Strand::Forward) {
        if (!is_selective(variant)) reports.long_report += line;
        return;
    }
    if (is_selective(variant)) reports.short_report += kLineEnd;
    if (variant == V::PlantNonSelective) reports.long_report += line;
}

}  // namespace

std::vector<std::string> find_side_candidates(std::string_view region, Strand strand,
                                              const DesignContext& context, Reports& reports,
                                              RunObserver* observer) {
    const SideTexts& texts = strand == Strand::Forward ? kForwardTexts : kReverseTexts;
    const std::string upper_region = to_upper(region);
    auto candidates = search_candidates(upper_region, strand, SearchStrictness::Strict, context);
    if (!candidates.empty()) return candidates;

    if (observer && !context.settings.quiet_start) {
        observer->show_message({MessageKind::Plain, std::string(texts.strict_failed)});
    }
    append_less_strict_notice(texts.less_strict, strand, context.variant, reports);
    candidates = search_candidates(upper_region, strand, SearchStrictness::LessStrict, context);
    if (candidates.empty()) {
        reports.both_raw(kLineEnd);
        reports.both(texts.not_suitable);
    }
    return candidates;
}

}  // namespace cytomarin
