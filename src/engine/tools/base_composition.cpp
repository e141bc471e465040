/*
 * Counts bases in a typed text and phrases the counts as report lines. Every function upper-cases
 * first and counts each letter or motif with count_by_removal. gc_content_line gives one
 * percentage, base_count_lines builds the nine lines of BaseCountLines or nothing, and
 * length_message reports the raw character count.
 */
#include "engine/tools/base_composition.h"

#include "engine/text/count_by_removal.h"
#include "engine/text/letter_case.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"

namespace cytomarin {

std::string gc_content_line(std::string_view text) {
    const std::string upper = to_upper(text);
    const int c = count_by_removal(upper, "C");
    const int g = count_by_removal(upper, "G");
    const int a = count_by_removal(upper, "A");
    const int t = count_by_removal(upper, "T");
    // The G+C test keeps a text without G or C from dividing 0 by 0. For example, ACGTGC has 4 of
    // 6 bases as G or C, giving 66.667 %.
    const double content = g + c == 0 ? 0.0 : double(g + c) / double(a + c + g + t) * 100;
    return format_fixed(content, 3) + " %";
}

std::optional<BaseCountLines> base_count_lines(std::string_view text) {
    const std::string upper = to_upper(text);
    const int a = count_by_removal(upper, "A");
    const int c = count_by_removal(upper, "C");
    const int g = count_by_removal(upper, "G");
    const int t = count_by_removal(upper, "T");
    const int n = a + c + g + t;
    if (n == 0) return std::nullopt;
    // The CG and CHG ratios divide by this whole length, blanks and line breaks included. The G
    // and C ratios divide by n, the four bases alone.
    const double length = static_cast<double>(upper.size());

    // The CG ratio is handed on as its two-decimal text, and the estimate per 40 bases
    // is computed from what that text reads.
    const int cg = count_by_removal(upper, "CG");
    const std::string cg_ratio = format_fixed(cg / length * 100, 2);
    // For example, 3 CG in 60 characters gives "5.00", which is read back as 5 and becomes 2 per
    // 40.
    const double cg_per_40 = parse_decimal(cg_ratio) * 40 / 100;

    // The three CHG patterns are removed from one copy, one after the other.
    std::string working = upper;
    const int chg = count_by_removal(working, "CAG") + count_by_removal(working, "CTG") +
                    count_by_removal(working, "CCG");

    const auto percent = [](double part, double whole) {
        return format_fixed(part / whole * 100, 2) + " %";
    };
    return BaseCountLines{
        "content of A is " + std::to_string(a),
        "content of C is " + std::to_string(c),
        "content of T is " + std::to_string(t),
        "content of G is " + std::to_string(g),
        "ratio of G in sequence is " + percent(g, n),
        "ratio of C in sequence is " + percent(c, n),
        "Ration of CG in sequence is " + cg_ratio + " %",
        "approximately " + format_general(cg_per_40) + " C in CG context per 40 nucleotides.",
        "ration of CHG in sequence is " + percent(chg, length),
    };
}

std::string length_message(std::string_view text) {
    // Counts every character of the text as given, blanks and line breaks included, not only
    // bases.
    return "Length of inserted sequence is " + std::to_string(text.size()) + " bp.";
}

}  // namespace cytomarin
