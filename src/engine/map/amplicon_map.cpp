/*
 * Draws an SVG map of a sequence and the primer pairs reported on it. For each requested strand it
 * stacks a panel below the previous one, holding a ruler, cytosine sites, CpG islands and a
 * density line, dashed marks where letters were removed, and the pairs laid out in lanes; a legend
 * follows. `Panel` holds the shared output string, its top and one scale that turns 0-based base
 * positions into x. Pair placements are 1-based, so they are shifted by one before `x`. Each
 * `draw_strand` returns its height, which `amplicon_map_svg` adds to y before the next panel.
 */
#include "engine/map/amplicon_map.h"

#include <algorithm>
#include <cstdio>

#include "engine/map/cpg_islands.h"
#include "engine/setup/batch_records.h"
#include "engine/setup/sequence_cleaning.h"
#include "engine/text/code_page.h"

namespace cytomarin {
namespace {

constexpr double kWidth = 1100;
constexpr double kLeft = 60;
// That leaves 1000 units for the bases, so a 500-base strand gets 2 units per base.
constexpr double kPlot = kWidth - kLeft - 40;
constexpr double kLaneHeight = 26;
constexpr std::size_t kDensityWindow = 50;
constexpr std::size_t kDensityStep = 10;
// Indexed by the value of a `CytosineContext`, so the order of both tables must follow that enum.
constexpr std::string_view kSiteColour[] = {"#c0392b", "#2471a3", "#229954"};  // CG CHG CHH
constexpr std::string_view kContextName[] = {"CG", "CHG", "CHH"};

std::string number(double value) {
    char text[32];
    // One decimal in fixed notation: 12.345 becomes "12.3".
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A ruler step that leaves room between its labels: 1, 2 or 5 times a power of ten.
std::size_t ruler_step(std::size_t length) {
    std::size_t step = 1;
    for (;;) {
        for (const std::size_t k : {1, 2, 5}) {
            if (length / (step * k) <= 12) return step * k;
        }
        step *= 10;
    }
}

class Panel {
  public:
    // An empty strand is scaled as if it had one base, which avoids dividing by zero.
    Panel(std::string& svg, double top, std::size_t length)
        : svg_(svg),
          top_(top),
          scale_(kPlot / static_cast<double>(std::max<std::size_t>(length, 1))) {}

    // The x of the left edge of base `position` (0-based).
    double x(std::size_t position) const { return kLeft + scale_ * static_cast<double>(position); }
    double top() const { return top_; }
    std::string& svg() { return svg_; }

  private:
    std::string& svg_;
    double top_;
    double scale_;
};

struct Lane {
    // Starts far to the left, so that any pair fits into a newly opened lane.
    double end = -1e9;
};

// Pairs placed in lanes from the top: each in the first lane whose last pair ends before
// it begins, with room for its label.
std::vector<std::size_t> lanes_for(const std::vector<const ReportedPair*>& pairs,
                                   const Panel& panel) {
    std::vector<std::size_t> lane_of;
    std::vector<Lane> lanes;
    for (const ReportedPair* pair : pairs) {
        const double from = panel.x(pair->placement.forward_from - 1);
        const double to = std::max(panel.x(pair->placement.reverse_to - 1), from + 70);
        std::size_t lane = 0;
        while (lane < lanes.size() && lanes[lane].end + 6 > from)
            ++lane;
        if (lane == lanes.size()) lanes.push_back({});
        lanes[lane].end = to;
        lane_of.push_back(lane);
    }
    return lane_of;
}

void primer_arrow(Panel& panel, double y, std::size_t from, std::size_t to, bool forward,
                  std::size_t pair_number) {
    // The arrow is at least 4 units wide, and its head at most 6 units or half its width. It spans
    // y to y + 8 with its tip at y + 4, pointing right for forward and left for reverse.
    const double x0 = panel.x(from - 1), x1 = std::max(panel.x(to - 1), x0 + 4);
    const double head = std::min(6.0, (x1 - x0) / 2);
    const std::string points =
        forward ? number(x0) + "," + number(y) + " " + number(x1 - head) + "," + number(y) + " " +
                      number(x1) + "," + number(y + 4) + " " + number(x1 - head) + "," +
                      number(y + 8) + " " + number(x0) + "," + number(y + 8)
                : number(x1) + "," + number(y) + " " + number(x0 + head) + "," + number(y) + " " +
                      number(x0) + "," + number(y + 4) + " " + number(x0 + head) + "," +
                      number(y + 8) + " " + number(x1) + "," + number(y + 8);
    panel.svg() += "<polygon class=\"primer primer-" +
                   std::string(forward ? "forward" : "reverse") + "\" data-from=\"" +
                   std::to_string(from) + "\" data-to=\"" + std::to_string(to) + "\" data-pair=\"" +
                   std::to_string(pair_number) + "\" points=\"" + points + "\" fill=\"" +
                   (forward ? "#1f618d" : "#a04000") + "\"/>\n";
}

// What a pair's label calls it: its number, or its MSP set and form.
std::string pair_title(const ReportedPair& pair, std::size_t number) {
    // MSP pairs are named by their set and M or U instead of by their number.
    if (!pair.msp) return "pair " + std::to_string(number);
    return "set " + std::to_string(pair.msp->set) +
           (pair.msp->form == MspForm::Methylated ? " M" : " U");
}

// One strand's panel; returns its height.
double draw_strand(std::string& svg, double top, const MapSubject& subject, DesignStrand strand,
                   const std::vector<ReportedPair>& all_pairs) {
    // The bottom strand is turned before cleaning, so its positions, gaps and sites all count
    // along the turned text.
    const std::string turned = strand == DesignStrand::Top
                                   ? std::string(subject.text)
                                   : reverse_complement_in_layout(subject.text);
    const CleanedText cleaned = clean_with_gaps(turned);
    const std::string& bases = cleaned.sequence;
    const std::size_t n = bases.size();
    Panel panel(svg, top, n);
    const bool plant = is_plant(subject.variant);

    // Every part of this strand sits in one group tagged with the strand's sign.
    svg += "<g class=\"strand\" data-strand=\"" + std::string(1, strand_sign(strand)) + "\">\n";
    svg += "<text x=\"" + number(kLeft) + "\" y=\"" + number(top + 14) +
           "\" class=\"strand-title\" font-weight=\"bold\">" +
           (strand == DesignStrand::Top ? "Top strand (as given)"
                                        : "Bottom strand (reverse complement)") +
           ", " + std::to_string(n) + " bases</text>\n";

    // Ruler.
    const double ruler = top + 40;
    svg += "<line class=\"ruler\" x1=\"" + number(panel.x(0)) + "\" y1=\"" + number(ruler) +
           "\" x2=\"" + number(panel.x(n)) + "\" y2=\"" + number(ruler) + "\" stroke=\"#333\"/>\n";
    const std::size_t step = ruler_step(n);
    // A tick for base p is drawn at the left edge of that base, and the first one is at `step`,
    // not at 1.
    for (std::size_t p = step; p <= n; p += step) {
        const double x = panel.x(p - 1);
        svg += "<line x1=\"" + number(x) + "\" y1=\"" + number(ruler) + "\" x2=\"" + number(x) +
               "\" y2=\"" + number(ruler + 5) + "\" stroke=\"#333\"/><text x=\"" + number(x) +
               "\" y=\"" + number(ruler - 4) + "\" font-size=\"10\" text-anchor=\"middle\">" +
               std::to_string(p) + "</text>\n";
    }

    // Methylation sites.
    const double sites = ruler + 10;
    for (std::size_t i = 0; i < n; ++i) {
        // Mammal variants read CG sites only.
        const auto context = cytosine_context(bases, i);
        if (!context || (!plant && *context != CytosineContext::CG)) continue;
        const auto c = static_cast<std::size_t>(*context);
        // Each context has its own row, 8 units apart: CG at `sites`, CHG 8 below it, CHH 16 below
        // it.
        svg += "<rect class=\"site site-" + std::string(kContextName[c]) + "\" data-pos=\"" +
               std::to_string(i + 1) + "\" x=\"" + number(panel.x(i)) + "\" y=\"" +
               number(sites + 8.0 * static_cast<double>(c)) +
               "\" width=\"1.2\" height=\"7\" fill=\"" + std::string(kSiteColour[c]) + "\"/>\n";
    }

    // CpG density and islands.
    const double track = sites + 30;
    const double track_height = 30;
    for (const Span& island : cpg_islands(bases)) {
        // Island spans are 0-based and are written 1-based into the data attributes.
        svg += "<rect class=\"island\" data-from=\"" + std::to_string(island.start + 1) +
               "\" data-to=\"" + std::to_string(island.end + 1) + "\" x=\"" +
               number(panel.x(island.start)) + "\" y=\"" + number(track) + "\" width=\"" +
               number(panel.x(island.end) - panel.x(island.start)) + "\" height=\"" +
               number(track_height) + "\" fill=\"#f5cba7\" opacity=\"0.6\"/>\n";
    }
    const std::vector<std::size_t> density = cpg_density(bases, kDensityWindow, kDensityStep);
    if (!density.empty()) {
        // The scale never drops below 1, so an all-zero density draws a flat line along the bottom
        // of the track. The largest value reaches the track's top.
        const double most = static_cast<double>(
            std::max<std::size_t>(1, *std::max_element(density.begin(), density.end())));
        std::string points;
        for (std::size_t k = 0; k < density.size(); ++k) {
            // Each value sits at the middle of its window: value k at base k·10 + 25.
            const double x = panel.x(k * kDensityStep + kDensityWindow / 2);
            const double y =
                track + track_height - track_height * static_cast<double>(density[k]) / most;
            points += number(x) + "," + number(y) + " ";
        }
        svg += "<polyline class=\"cpg-density\" points=\"" + points +
               "\" fill=\"none\" stroke=\"#7d3c98\" stroke-width=\"1\"/>\n";
    }
    svg += "<text x=\"4\" y=\"" + number(track + 18) + "\" font-size=\"10\">CpG</text>\n";

    // Removed letters.
    const double pairs_top = track + track_height + 12;
    // Pairs keep the numbers they have among all of the record's, as in BED names.
    std::vector<const ReportedPair*> pairs;
    std::vector<std::size_t> numbers;
    // Pairs of the other strand are skipped but still counted, so that number k stays k + 1 among
    // all of the record's pairs.
    for (std::size_t k = 0; k < all_pairs.size(); ++k) {
        if (all_pairs[k].strand != strand) continue;
        pairs.push_back(&all_pairs[k]);
        numbers.push_back(k + 1);
    }
    const std::vector<std::size_t> lane_of = lanes_for(pairs, panel);
    const std::size_t lanes =
        lane_of.empty() ? 0 : *std::max_element(lane_of.begin(), lane_of.end()) + 1;
    // At least one lane of height is kept, so the "no pair" line fits on a strand without pairs.
    const double bottom =
        pairs_top + kLaneHeight * static_cast<double>(std::max<std::size_t>(lanes, 1));
    // Gaps are 0-based positions in the cleaned bases. Each line runs from above the ruler down
    // through every lane.
    for (const std::size_t gap : cleaned.gaps) {
        const double x = panel.x(gap);
        svg += "<line class=\"gap\" data-pos=\"" + std::to_string(gap + 1) + "\" x1=\"" +
               number(x) + "\" y1=\"" + number(ruler - 12) + "\" x2=\"" + number(x) + "\" y2=\"" +
               number(bottom) + "\" stroke=\"#555\" stroke-dasharray=\"3,3\"/>\n";
    }

    // Pairs.
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const ReportedPair& pair = *pairs[k];
        const PairPlacement& at = pair.placement;
        const std::size_t number_of_pair = numbers[k];
        // Within a lane, the label sits at y + 6, the arrows span y + 8 to y + 16 and the amplicon
        // bar y + 10 to y + 14.
        const double y = pairs_top + kLaneHeight * static_cast<double>(lane_of[k]);
        const std::string assay =
            pair.msp ? " data-assay=\"" + std::string(msp_form_name(pair.msp->form)) + "\"" : "";
        svg += "<g class=\"pair\" data-pair=\"" + std::to_string(number_of_pair) + "\"" + assay +
               ">\n";
        svg += "<rect class=\"amplicon\" data-pair=\"" + std::to_string(number_of_pair) +
               "\" data-from=\"" + std::to_string(at.forward_from) + "\" data-to=\"" +
               std::to_string(at.reverse_to) + "\" x=\"" + number(panel.x(at.forward_from - 1)) +
               "\" y=\"" + number(y + 10) + "\" width=\"" +
               number(panel.x(at.reverse_to - 1) - panel.x(at.forward_from - 1)) +
               "\" height=\"4\" fill=\"#aab7b8\"/>\n";
        primer_arrow(panel, y + 8, at.forward_from, at.forward_to, true, number_of_pair);
        primer_arrow(panel, y + 8, at.reverse_from, at.reverse_to, false, number_of_pair);
        if (pair.msp) {
            // The sites that tell methylated from unmethylated DNA, over the primers.
            for (const std::size_t site : pair.msp->sites) {
                // Sites are 1-based. Each mark is shifted left by 1 and drawn taller than the
                // arrows, so it shows over them in the CG colour.
                svg += "<rect class=\"msp-site\" data-pos=\"" + std::to_string(site) +
                       "\" data-pair=\"" + std::to_string(number_of_pair) + "\" x=\"" +
                       number(panel.x(site - 1) - 1) + "\" y=\"" + number(y + 3) +
                       "\" width=\"2.5\" height=\"14\" fill=\"" + std::string(kSiteColour[0]) +
                       "\"/>\n";
            }
        }
        svg += "<text x=\"" + number(panel.x(at.forward_from - 1)) + "\" y=\"" + number(y + 6) +
               "\" font-size=\"10\">" + pair_title(pair, number_of_pair) + " (" +
               std::to_string(at.amplicon) + " bp)</text>\n</g>\n";
    }
    if (pairs.empty()) {
        svg += "<text x=\"" + number(kLeft) + "\" y=\"" + number(pairs_top + 14) +
               "\" font-size=\"11\" fill=\"#777\">no pair on this strand</text>\n";
    }
    svg += "</g>\n";
    // 16 units of space are added below the lanes before the next panel.
    return bottom - top + 16;
}

// The legend, with the sites MSP primers read when there are MSP pairs.
void legend(std::string& svg, double y, bool msp) {
    // The items go left to right at fixed steps, and the MSP item comes last, only when asked for.
    double x = kLeft;
    for (std::size_t c = 0; c < 3; ++c) {
        svg += "<rect x=\"" + number(x) + "\" y=\"" + number(y) +
               "\" width=\"10\" height=\"10\" fill=\"" + std::string(kSiteColour[c]) +
               "\"/><text x=\"" + number(x + 14) + "\" y=\"" + number(y + 9) +
               "\" font-size=\"11\">" + std::string(kContextName[c]) + "</text>\n";
        x += 70;
    }
    svg += "<rect x=\"" + number(x) + "\" y=\"" + number(y) +
           "\" width=\"10\" height=\"10\" fill=\"#f5cba7\"/><text x=\"" + number(x + 14) +
           "\" y=\"" + number(y + 9) + "\" font-size=\"11\">CpG island</text>\n";
    x += 100;
    svg += "<line x1=\"" + number(x) + "\" y1=\"" + number(y) + "\" x2=\"" + number(x) +
           "\" y2=\"" + number(y + 10) + "\" stroke=\"#555\" stroke-dasharray=\"3,3\"/><text x=\"" +
           number(x + 6) + "\" y=\"" + number(y + 9) +
           "\" font-size=\"11\">removed letters</text>\n";
    x += 130;
    svg += "<polygon points=\"" + number(x) + "," + number(y) + " " + number(x + 12) + "," +
           number(y + 5) + " " + number(x) + "," + number(y + 10) +
           "\" fill=\"#1f618d\"/><text x=\"" + number(x + 16) + "\" y=\"" + number(y + 9) +
           "\" font-size=\"11\">forward primer</text>\n";
    x += 120;
    svg += "<polygon points=\"" + number(x + 12) + "," + number(y) + " " + number(x) + "," +
           number(y + 5) + " " + number(x + 12) + "," + number(y + 10) +
           "\" fill=\"#a04000\"/><text x=\"" + number(x + 16) + "\" y=\"" + number(y + 9) +
           "\" font-size=\"11\">reverse primer</text>\n";
    if (!msp) return;
    x += 120;
    svg += "<rect x=\"" + number(x + 4) + "\" y=\"" + number(y - 2) +
           "\" width=\"2.5\" height=\"14\" fill=\"" + std::string(kSiteColour[0]) +
           "\"/><text x=\"" + number(x + 16) + "\" y=\"" + number(y + 9) +
           "\" font-size=\"11\">CG site an MSP primer reads</text>\n";
}

}  // namespace

// Bytes from 0x80 up pass unchanged, so UTF-8 text stays whole. Line breaks and other control
// bytes are dropped, and only the tab is kept.
std::string xml_escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                // Control characters have no place in XML 1.0.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') escaped += c;
        }
    }
    return escaped;
}

std::string amplicon_map_svg(const MapSubject& subject) {
    // A subject without pairs still draws every panel, each saying it has no pair.
    static const std::vector<ReportedPair> kNoPairs;
    const std::vector<ReportedPair>& pairs = subject.pairs ? *subject.pairs : kNoPairs;
    const std::string_view header = header_name(subject.header);
    // Headers are in code page 1252 and are converted to UTF-8, then escaped below, since the
    // title is the only free text in the SVG.
    std::string title = header.empty() ? std::string("Pasted sequence") : cp1252_to_utf8(header);
    if (subject.origin) {
        // The start is 0-based and is shown 1-based. A start of 999 with a 500-character text
        // shows as ":1000-1499".
        title += "  (" + subject.origin->chrom + ":" + std::to_string(subject.origin->start + 1) +
                 "-" + std::to_string(subject.origin->start + subject.text.size()) + ")";
    }
    std::string body;
    // Panels begin below the title, whose baseline is at 24.
    double y = 44;
    for (const DesignStrand strand : subject.strands)
        y += draw_strand(body, y, subject, strand, pairs);
    legend(body, y + 4, std::any_of(pairs.begin(), pairs.end(), [](const ReportedPair& pair) {
               return pair.msp.has_value();
           }));
    // The legend sits 4 units below the last panel, and 24 units are left for it.
    const double height = y + 24;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"amplicon-map\" width=\"" +
           number(kWidth) + "\" height=\"" + number(height) + "\" viewBox=\"0 0 " + number(kWidth) +
           " " + number(height) + "\" font-family=\"DejaVu Sans, sans-serif\">\n" +
           "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n<text x=\"" + number(kLeft) +
           "\" y=\"24\" font-size=\"15\" font-weight=\"bold\" class=\"title\">" +
           xml_escaped(title) + "</text>\n" + body + "</svg>\n";
}

}  // namespace cytomarin
