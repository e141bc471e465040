#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cytomarin {

// The CG content of a text in percent of its A, C, G and T, as reported:
// "66.667 %"; "0.000 %" when it holds no G or C.
std::string gc_content_line(std::string_view text);

// The lines a base-ratio count gives, one per result. Letters are counted by removal;
// L, the text's length, counts every character (a CR LF line break counts two).
struct BaseCountLines {
    std::string a;
    std::string c;
    std::string t;
    std::string g;
    std::string g_ratio;
    std::string c_ratio;
    std::string cg_ratio;
    std::string cg_per_40;
    std::string chg_ratio;
};

// Nothing when the text holds no A, C, G or T: the ratios would be of nothing.
std::optional<BaseCountLines> base_count_lines(std::string_view text);

inline constexpr std::string_view kNoBasesMessage =
    "The text holds no A, C, G or T, so there are no ratios of bases to count.";

// "Length of inserted sequence is 102 bp."
std::string length_message(std::string_view text);

}  // namespace cytomarin
