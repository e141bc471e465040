/*
 * Joins the pieces of a record's text into one short report and one long report, keeping their
 * order.
 */
#include "engine/run/record_result.h"

namespace cytomarin {

Reports RecordResult::reports() const {
    Reports joined;
    for (const Reports& piece : texts) {
        joined.short_report += piece.short_report;
        joined.long_report += piece.long_report;
    }
    return joined;
}

}  // namespace cytomarin
