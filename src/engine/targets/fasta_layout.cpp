#include "engine/targets/fasta_layout.h"

#include <algorithm>

namespace cytomarin {
namespace {

// An index counts the visible characters of a line as its bases and the others as line
// layout: a blank, control or non-ASCII byte before a letter puts every position after it
// in the wrong place, and a line of such bytes alone holds no base to count by.
bool hidden_character(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte >= 0x7f;
}

std::string byte_text(char c) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xf];
}

}  // namespace

void FastaLayoutCheck::start_sequence(std::string_view header) {
    // The name is what an index knows it by: the header's first word.
    const std::size_t end = header.find_first_of(" \t", 1);
    name_ = std::string(header.substr(1, end == header.npos ? header.npos : end - 1));
    const auto [earlier, first] = header_lines_.try_emplace(name_, line_number_);
    if (!first) {
        fault_ = "it has two sequences named '" + name_ + "' (lines " +
                 std::to_string(earlier->second) + " and " + std::to_string(line_number_) +
                 "); each sequence needs a name of its own";
    }
    width_ = lines_ = short_line_ = short_length_ = 0;
}

void FastaLayoutCheck::add_line(std::string_view line) {
    if (fault_) return;
    ++line_number_;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('>')) {
        start_sequence(line);
        return;
    }
    // Trailing ones are layout the index reads alike on every line.
    const auto hidden = std::find_if(line.begin(), line.end(), hidden_character);
    const bool letters_after = std::find_if_not(hidden, line.end(), hidden_character) != line.end();
    if (hidden != line.end() && (letters_after || hidden == line.begin())) {
        fault_ = "sequence '" + name_ + "' has a character that is no visible letter on line " +
                 std::to_string(line_number_) + " (byte " + byte_text(*hidden) +
                 "); a FASTA reference holds letters only in its sequence lines";
        return;
    }
    if (++lines_ == 1) {
        width_ = line.size();
        return;
    }
    const auto different = [&](std::size_t number, std::size_t length) {
        fault_ = "sequence '" + name_ + "' has lines of different lengths (line " +
                 std::to_string(number) + " holds " + std::to_string(length) +
                 " characters, the lines before it " + std::to_string(width_) +
                 "); a FASTA reference needs lines of one length within each sequence, the "
                 "last excepted";
    };
    // Blank lines may close a sequence, nothing may follow a short line within it.
    if (line.empty()) {
        if (short_line_ == 0) short_line_ = line_number_;
        return;
    }
    if (short_line_ != 0) return different(short_line_, short_length_);
    if (line.size() > width_) return different(line_number_, line.size());
    if (line.size() < width_) {
        short_line_ = line_number_;
        short_length_ = line.size();
    }
}

}  // namespace cytomarin
