#include "engine/run/record_result.h"

namespace cytomarin {

Reports RecordResult::reports() const {
    Reports joined;
    for (const Reports& text : texts) {
        joined.short_report += text.short_report;
        joined.long_report += text.long_report;
    }
    return joined;
}

}  // namespace cytomarin
