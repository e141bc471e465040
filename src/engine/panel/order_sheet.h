#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/panel/adapter_tails.h"
#include "engine/run/report_pair.h"

namespace cytomarin {

// The order in which oligos take a plate's wells: A1, A2, ... (rows) or A1, B1, ...
// (columns).
enum class WellFill { Rows, Columns };

inline constexpr std::size_t kPlateWells = 96;

// The well of a plate's k-th oligo (0-based, below 96): "A1" to "H12".
std::string well_position(std::size_t k, WellFill fill);

// A pair's name in oligo names and reports: TARGET_STRAND_pairN, or TARGET_STRAND_setN_M
// (_U) for a pair of an MSP set, TARGET being the first word of the record's header with
// every character outside letters, digits, '.', '-' and '_' read as '_' ("sequence" when
// it has none). `header` as the reports show it.
std::string pair_stem(std::string_view header, DesignStrand strand, int block,
                      const std::optional<MspLabel>& msp);

// A plate order sheet as CSV: "Well Position,Name,Sequence", one line per oligo, a pair's
// forward oligo then its reverse one, each with its tail. A new plate begins every 96
// oligos, after an empty line, from the first well again. Names tell the oligos apart
// within the sheet: the pair's stem, _poolP where pairs are pooled, then _F or _R; a
// stem met again gains _2, _3, ...
class OrderSheet {
  public:
    OrderSheet(AdapterTails tails, WellFill fill) : tails_(std::move(tails)), fill_(fill) {}

    static std::string heading() { return "Well Position,Name,Sequence\n"; }
    // The lines of a pair's two oligos. `header` as the reports show it.
    std::string add_pair(std::string_view header, const ReportedPair& pair);
    // The same for primers given with their pair's stem, and the pool when there is one.
    std::string add(std::string stem, std::string_view forward, std::string_view reverse,
                    std::optional<std::size_t> pool = std::nullopt);

  private:
    std::string line(const std::string& name, std::string_view tail, std::string_view primer);
    std::string unique(std::string stem);

    AdapterTails tails_;
    WellFill fill_;
    std::size_t oligos_ = 0;
    std::set<std::string> stems_;
};

}  // namespace cytomarin
