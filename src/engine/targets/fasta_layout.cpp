#include "engine/targets/fasta_layout.h"

namespace cytomarin {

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
