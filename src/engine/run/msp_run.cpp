#include "engine/run/msp_run.h"

#include "engine/run/msp_report.h"
#include "engine/run/msp_sets.h"

namespace cytomarin {

MspDesign design_msp(const DesignContext& context, RegionSpan forward, RegionSpan reverse,
                     std::size_t wanted, std::size_t window, Reports& reports) {
    MspDesign design;
    design.explanation.window = window;
    DesignExplanation* explanation = context.settings.explain ? &design.explanation : nullptr;
    const std::vector<MspSet> sets = msp_sets(context, forward, reverse, wanted, explanation);
    if (sets.empty()) {
        reports.both("");
        reports.both(kNoMspSetLine);
    }
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const int number = static_cast<int>(window != 0 ? window : k + 1);
        for (ReportedPair& pair : report_msp_set(number, sets[k], context, reports))
            design.pairs.push_back(std::move(pair));
    }
    return design;
}

}  // namespace cytomarin
