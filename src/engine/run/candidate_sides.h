#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/candidates/candidate_search.h"
#include "engine/candidates/design_context.h"
#include "engine/candidates/primer_side.h"
#include "engine/run/design_explanation.h"
#include "engine/run/reports.h"
#include "engine/run/run_observer.h"

namespace cytomarin {

// The candidates of one side of a run: the strict search first; when it finds nothing,
// the notice (unless the start is quiet or there is no observer), the less strict search
// with its line in the reports, and the not-suitable line if that finds nothing either.
// Candidates are searched only as far as they are asked for.
class SideCandidates {
  public:
    SideCandidates(std::string_view region, PrimerSide strand, const DesignContext& context,
                   Reports& reports, RunObserver* observer);

    // Decides which search serves, writing its lines; true when neither finds anything.
    bool empty();
    // Candidate i (0-based) in list order, or nothing past the last.
    const std::string* at(std::size_t i);
    // The whole list.
    const std::vector<std::string>& all();
    // What the searches tested so far came to, when the design explains itself.
    SideTally tally() const;

  private:
    void decide();

    std::string region_;
    PrimerSide strand_;
    const DesignContext& context_;
    Reports& reports_;
    RunObserver* observer_;
    std::optional<CandidateStream> stream_;
    std::optional<SearchTally> strict_tally_;  // once the less strict search took over
    std::vector<std::string> found_;
    bool exhausted_ = false;
};

// The whole candidate list of a side, as a run that needs all of them asks for it.
std::vector<std::string> find_side_candidates(std::string_view region, PrimerSide strand,
                                              const DesignContext& context, Reports& reports,
                                              RunObserver* observer);

}  // namespace cytomarin
