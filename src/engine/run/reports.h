#pragma once

#include <string>
#include <string_view>

namespace cytomarin {

inline constexpr std::string_view kLineEnd = "\r\n";

// The short and the long report of a design: text whose lines end with CR LF,
// to which a run only appends.
struct Reports {
    std::string short_report;
    std::string long_report;

    // Appends a whole line (its line end added) to one or both reports.
    void both(std::string_view line);
    void short_only(std::string_view line);
    void long_only(std::string_view line);

    // Appends text as it stands, without a line end.
    void both_raw(std::string_view text);
    // Appends what another pair of reports holds, each to its own.
    void append(const Reports& other) {
        short_report += other.short_report;
        long_report += other.long_report;
    }

    bool operator==(const Reports&) const = default;
};

}  // namespace cytomarin
