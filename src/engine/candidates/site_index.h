#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace cytomarin {

// Finds the first occurrence of a primer site in a converted sequence without scanning
// it: every 20-letter word of the sequence is kept, sorted, with its positions. A site of
// 20 letters or more can only start where its first 20 letters do; shorter sites, and
// text that is not A, C, G, T, are searched the plain way.
class SiteIndex {
  public:
    explicit SiteIndex(std::string_view converted_sequence);

    // 0-based position of the first occurrence of `line`, or npos.
    std::size_t first_forward(std::string_view line) const;
    // 0-based position of the first occurrence of the reverse complement of `line`.
    std::size_t first_reverse(std::string_view line) const;

    // The same when `line` is known to occur at `known_at` (0-based): most words occur
    // once, and then that place is the first.
    std::size_t first_forward(std::string_view line, std::size_t known_at) const;
    std::size_t first_reverse(std::string_view line, std::size_t known_at) const;

    static constexpr std::size_t kWord = 20;

  private:
    using Entry = std::pair<std::uint64_t, std::uint32_t>;  // word, position
    std::pair<const Entry*, const Entry*> positions_of(std::uint64_t word) const;

    bool first_of_its_word(std::size_t position, std::size_t length) const;

    std::string_view sequence_;
    std::vector<Entry> words_;
    std::vector<bool> repeated_;  // by position: its word occurs earlier too
};

}  // namespace cytomarin
