/*
 * Supplies the candidate primers of one side lazily. On first use `decide` runs the strict search.
 * Only when that yields nothing does it switch to the less strict search, telling the observer and
 * writing the notice lines. `at` pulls further candidates from the chosen stream only as far as
 * the index asked and caches them in `found_`; `all` drains the stream. `tally` returns the strict
 * search's counts and, after a switch, the less strict one's as well. `find_side_candidates` is
 * the one-shot form for runs that need every candidate.
 */
#include "engine/run/candidate_sides.h"

#include "engine/text/letter_case.h"

namespace cytomarin {
namespace {

using V = TDesignVariant;

// The three texts of a side: the observer's message when the strict search fails, the less-strict
// notice, and the line written when both searches find nothing.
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
void append_less_strict_notice(std::string_view notice, PrimerSide strand, V variant,
                               Reports& reports) {
    // The short report always receives the framed notice. A forward side adds it to the long
    // report only for non-selective variants. A reverse side instead gives selective variants an
    // extra line end in the short report, and only PlantNonSelective gets the notice in the long
    // report.
    const std::string line = std::string(kLineEnd) + std::string(notice) + std::string(kLineEnd);
    reports.short_report += line;
    if (strand == PrimerSide::Forward) {
        if (!is_selective(variant)) reports.long_report += line;
        return;
    }
    if (is_selective(variant)) reports.short_report += kLineEnd;
    if (variant == V::PlantNonSelective) reports.long_report += line;
}

}  // namespace

SideCandidates::SideCandidates(std::string_view region, PrimerSide strand,
                               const DesignContext& context, Reports& reports,
                               RunObserver* observer)
    : region_(to_upper(region)),
      strand_(strand),
      context_(context),
      reports_(reports),
      observer_(observer) {}

void SideCandidates::decide() {
    // A stream already in place means the choice is made, so later calls return at once and write
    // nothing again.
    if (stream_) return;
    stream_.emplace(region_, strand_, SearchStrictness::Strict, context_);
    // The first candidate is pulled now because the choice of search rests on it; it is kept in
    // `found_` so `at(0)` still returns it.
    if (auto first = stream_->next()) {
        found_.push_back(std::move(*first));
        return;
    }
    const SideTexts& texts = strand_ == PrimerSide::Forward ? kForwardTexts : kReverseTexts;
    // Only the message to the observer depends on an observer and a non-quiet start; the report
    // lines below are written in either case.
    if (observer_ && !context_.settings.quiet_start) {
        observer_->show_message({MessageKind::Plain, std::string(texts.strict_failed)});
    }
    append_less_strict_notice(texts.less_strict, strand_, context_.variant, reports_);
    // The strict tally is saved before `emplace` replaces the stream, since its counts would
    // otherwise be lost.
    strict_tally_ = stream_->tally();
    stream_.emplace(region_, strand_, SearchStrictness::LessStrict, context_);
    if (auto first = stream_->next()) {
        found_.push_back(std::move(*first));
        return;
    }
    // Marking the side exhausted lets `at` return null without pulling from a stream that has
    // already come up empty.
    exhausted_ = true;
    reports_.both_raw(kLineEnd);
    reports_.both(texts.not_suitable);
}

bool SideCandidates::empty() {
    decide();
    return found_.empty();
}

const std::string* SideCandidates::at(std::size_t i) {
    decide();
    // With one candidate cached, `at(3)` pulls up to three more, stopping early and marking the
    // side exhausted when the stream ends.
    while (i >= found_.size() && !exhausted_) {
        auto line = stream_->next();
        if (!line) {
            exhausted_ = true;
            break;
        }
        found_.push_back(std::move(*line));
    }
    return i < found_.size() ? &found_[i] : nullptr;
}

const std::vector<std::string>& SideCandidates::all() {
    // The loop has no body: each `at` call caches one more candidate, and the loop stops at the
    // first index past the end.
    for (std::size_t i = 0; at(i); ++i) {
    }
    return found_;
}

SideTally SideCandidates::tally() const {
    // Before `decide` has run nothing has been searched, so the tally is empty.
    if (!stream_) return {};
    // After a switch the saved strict counts come first and the live stream's counts fill the less
    // strict slot.
    if (strict_tally_) return {*strict_tally_, stream_->tally()};
    return {stream_->tally(), std::nullopt};
}

std::vector<std::string> find_side_candidates(std::string_view region, PrimerSide strand,
                                              const DesignContext& context, Reports& reports,
                                              RunObserver* observer) {
    SideCandidates side(region, strand, context, reports, observer);
    return side.all();
}

}  // namespace cytomarin
