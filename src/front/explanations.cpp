#include "front/explanations.h"

#include <string>

#include "engine/setup/batch_records.h"
#include "engine/setup/design_strand.h"
#include "engine/text/code_page.h"

namespace cytomarin::front {
namespace {

std::string_view strand_name(DesignStrand strand) {
    return strand == DesignStrand::Top ? "top" : "bottom";
}

// "record 2 name, top strand, window 3"
std::string design_name(std::size_t record, std::string_view header,
                        const DesignExplanation& design) {
    std::string name = "record " + std::to_string(record);
    const std::string_view shown = header_name(header);
    if (!shown.empty()) name += " " + cp1252_to_utf8(shown);
    name += ", " + std::string(strand_name(design.strand)) + " strand";
    if (design.window != 0) name += ", window " + std::to_string(design.window);
    return name;
}

template <class Rule, std::size_t N>
std::string removed_text(const std::array<std::size_t, N>& removed) {
    std::string text = "removed by";
    for (std::size_t r = 0; r < N; ++r) {
        text += (r ? ", " : " ") + std::string(rule_name(static_cast<Rule>(r))) + " " +
                std::to_string(removed[r]);
    }
    return text;
}

std::string search_line(const SearchTally& search) {
    return std::to_string(search.considered) + " considered, " +
           removed_text<CandidateRule>(search.removed) + ", " + std::to_string(search.accepted) +
           " accepted";
}

std::string pairs_line(const PairTally& pairs) {
    std::string line = std::to_string(pairs.considered) + " considered, " +
                       removed_text<PairRule>(pairs.removed) + ", " +
                       std::to_string(pairs.reported) + " reported, " +
                       std::to_string(pairs.not_needed()) + " not needed";
    if (pairs.limit_reached) line += " (the pairing stopped at the variant's limit of pairs)";
    return line;
}

template <class Rule, std::size_t N>
nlohmann::ordered_json removed_json(const std::array<std::size_t, N>& removed) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (std::size_t r = 0; r < N; ++r)
        json[std::string(rule_name(static_cast<Rule>(r)))] = removed[r];
    return json;
}

nlohmann::ordered_json search_json(const SearchTally& search) {
    return {{"considered", search.considered},
            {"removed", removed_json<CandidateRule>(search.removed)},
            {"accepted", search.accepted}};
}

nlohmann::ordered_json side_json(const SideTally& side) {
    return {{"strict", search_json(side.strict)},
            {"less_strict",
             side.less_strict ? search_json(*side.less_strict) : nlohmann::ordered_json(nullptr)}};
}

nlohmann::ordered_json pairs_json(const std::optional<PairTally>& pairs) {
    if (!pairs) return nullptr;
    return {{"considered", pairs->considered},
            {"removed", removed_json<PairRule>(pairs->removed)},
            {"reported", pairs->reported},
            {"not_needed", pairs->not_needed()},
            {"limit_reached", pairs->limit_reached}};
}

}  // namespace

std::vector<std::string> explanation_lines(std::size_t record, std::string_view header,
                                           const std::vector<DesignExplanation>& designs) {
    std::vector<std::string> lines;
    for (const DesignExplanation& design : designs) {
        const std::string name = "explain: " + design_name(record, header, design);
        const auto add_side = [&](std::string_view side, const SideTally& tally) {
            lines.push_back(name + ", " + std::string(side) +
                            " strict: " + search_line(tally.strict));
            if (tally.less_strict) {
                lines.push_back(name + ", " + std::string(side) +
                                " less strict: " + search_line(*tally.less_strict));
            }
        };
        add_side("forward", design.forward);
        add_side("reverse", design.reverse);
        lines.push_back(name + ", pairs: " +
                        (design.pairs ? pairs_line(*design.pairs)
                                      : std::string("none considered, a side has no candidate")));
    }
    return lines;
}

nlohmann::ordered_json explanation_json(const std::vector<DesignExplanation>& designs) {
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const DesignExplanation& design : designs) {
        all.push_back({{"strand", strand_name(design.strand)},
                       {"window", design.window == 0 ? nlohmann::ordered_json(nullptr)
                                                     : nlohmann::ordered_json(design.window)},
                       {"forward", side_json(design.forward)},
                       {"reverse", side_json(design.reverse)},
                       {"pairs", pairs_json(design.pairs)}});
    }
    return all;
}

}  // namespace cytomarin::front
