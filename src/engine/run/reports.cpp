/*
 * Appends report text to the short and long reports, adding the CR LF line end to each line but
 * not to raw text.
 */
#include "engine/run/reports.h"

namespace cytomarin {

void Reports::both(std::string_view line) {
    // The short report is written first, then the long one.
    short_only(line);
    long_only(line);
}

void Reports::short_only(std::string_view line) {
    short_report += line;
    short_report += kLineEnd;
}

void Reports::long_only(std::string_view line) {
    long_report += line;
    long_report += kLineEnd;
}

void Reports::both_raw(std::string_view text) {
    short_report += text;
    long_report += text;
}

}  // namespace cytomarin
