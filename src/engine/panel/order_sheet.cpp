/*
 * Builds the CSV lines of a plate order. A pair's stem comes from the first word of its header,
 * its strand, and its block or MSP set. unique() numbers repeated stems across the whole sheet.
 * Each oligo line takes the next well, counting oligos over the sheet, so a new plate starts after
 * every 96.
 */
#include "engine/panel/order_sheet.h"

#include <cctype>

#include "engine/setup/batch_records.h"

namespace cytomarin {
namespace {

constexpr std::size_t kPlateRows = 8;
constexpr std::size_t kPlateColumns = 12;

// A record's name in an oligo's: the first word of its header, as FASTA names a sequence,
// in the few characters order forms take; the rest become underscores.
std::string name_part(std::string_view header) {
    // With no space or tab, find_first_of gives npos and the whole header is the word.
    const std::string_view word = header.substr(0, header.find_first_of(" \t"));
    std::string part;
    for (const char c : word) {
        const bool kept =
            std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_';
        // std::isalnum may accept bytes above 0x7F in some locales, so these are turned into '_'
        // too. Each byte of a multi-byte character becomes its own underscore.
        part.push_back(kept && static_cast<unsigned char>(c) < 0x80 ? c : '_');
    }
    return part.empty() ? "sequence" : part;
}

}  // namespace

std::string pair_stem(std::string_view header, DesignStrand strand, int block,
                      const std::optional<MspLabel>& msp) {
    std::string stem = name_part(header_name(header)) + "_" +
                       (strand == DesignStrand::Top ? "top" : "bottom") + "_";
    if (!msp) return stem + "pair" + std::to_string(block);
    return stem + "set" + std::to_string(msp->set) +
           (msp->form == MspForm::Methylated ? "_M" : "_U");
}

std::string well_position(std::size_t k, WellFill fill) {
    // For example, k = 13 gives row 1 and column 1, "B2", when filling rows, and row 5 and column
    // 1, "F2", when filling columns. A k of 96 or more would run past row H.
    const std::size_t row = fill == WellFill::Rows ? k / kPlateColumns : k % kPlateRows;
    const std::size_t column = fill == WellFill::Rows ? k % kPlateColumns : k / kPlateRows;
    return static_cast<char>('A' + row) + std::to_string(column + 1);
}

std::string OrderSheet::add_pair(std::string_view header, const ReportedPair& pair) {
    return add(pair_stem(header, pair.strand, pair.block, pair.msp), pair.forward, pair.reverse);
}

std::string OrderSheet::add(std::string stem, std::string_view forward, std::string_view reverse,
                            std::optional<std::size_t> pool) {
    // The pool is part of the stem before uniqueness is checked, so one pair in two pools keeps
    // its name without a counter.
    if (pool) stem += "_pool" + std::to_string(*pool);
    stem = unique(std::move(stem));
    // Two statements: the forward oligo takes its well first.
    std::string lines = line(stem + "_F", tails_.forward, forward);
    return lines + line(stem + "_R", tails_.reverse, reverse);
}

std::string OrderSheet::line(const std::string& name, std::string_view tail,
                             std::string_view primer) {
    // oligos_ counts every oligo on the sheet, and k is its place on the current plate. The 97th
    // oligo has k = 0 and oligos_ = 97, so an empty line goes before it, but the very first oligo
    // gets none.
    const std::size_t k = oligos_++ % kPlateWells;
    const std::string plate_break = (k == 0 && oligos_ > 1) ? "\n" : "";
    return plate_break + well_position(k, fill_) + "," + name + "," + std::string(tail) +
           std::string(primer) + "\n";
}

std::string OrderSheet::unique(std::string stem) {
    std::string name = stem;
    // If "x" is taken it tries "x_2", then "x_3", and so on. Each try inserts the name only when
    // new, so a stem that itself ends in "_2" is still kept apart.
    for (int n = 2; !stems_.insert(name).second; ++n)
        name = stem + "_" + std::to_string(n);
    return name;
}

}  // namespace cytomarin
