#include "engine/candidates/site_index.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/structure/complement.h"

namespace cytomarin {
namespace {

constexpr std::array<std::int8_t, 256> kCodes = [] {
    std::array<std::int8_t, 256> codes{};
    codes.fill(-1);
    codes['A'] = 0;
    codes['C'] = 1;
    codes['G'] = 2;
    codes['T'] = 3;
    return codes;
}();

int code_of(char c) {
    return kCodes[static_cast<unsigned char>(c)];
}

// Two bits a letter; nothing when a letter is not a base.
template <typename Letter>
std::optional<std::uint64_t> word_key(Letter letter) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < SiteIndex::kWord; ++i) {
        const int code = code_of(letter(i));
        if (code < 0) return std::nullopt;
        key = (key << 2) | static_cast<std::uint64_t>(code);
    }
    return key;
}

}  // namespace

SiteIndex::SiteIndex(std::string_view converted_sequence) : sequence_(converted_sequence) {
    if (sequence_.size() < kWord) return;
    words_.reserve(sequence_.size() - kWord + 1);
    for (std::size_t p = 0; p + kWord <= sequence_.size(); ++p) {
        const auto key = word_key([&](std::size_t i) { return sequence_[p + i]; });
        if (key) words_.emplace_back(*key, static_cast<std::uint32_t>(p));
    }
    std::sort(words_.begin(), words_.end());
    // A place whose word holds a letter that is no base was not indexed: looked up the
    // plain way, as if its word repeated.
    repeated_.assign(sequence_.size(), true);
    for (const Entry& e : words_)
        repeated_[e.second] = false;
    for (std::size_t i = 1; i < words_.size(); ++i) {
        if (words_[i].first == words_[i - 1].first) repeated_[words_[i].second] = true;
    }
}

// The first place of a word is the first place of every longer stretch that starts with it.
bool SiteIndex::first_of_its_word(std::size_t position, std::size_t length) const {
    return length >= kWord && position + length <= sequence_.size() && !repeated_[position];
}

std::size_t SiteIndex::first_forward(std::string_view line, std::size_t known_at) const {
    return first_of_its_word(known_at, line.size()) ? known_at : first_forward(line);
}

std::size_t SiteIndex::first_reverse(std::string_view line, std::size_t known_at) const {
    return first_of_its_word(known_at, line.size()) ? known_at : first_reverse(line);
}

std::pair<const SiteIndex::Entry*, const SiteIndex::Entry*> SiteIndex::positions_of(
    std::uint64_t word) const {
    const auto range =
        std::equal_range(words_.begin(), words_.end(), Entry{word, 0},
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
    return {words_.data() + (range.first - words_.begin()),
            words_.data() + (range.second - words_.begin())};
}

std::size_t SiteIndex::first_forward(std::string_view line) const {
    if (line.size() < kWord) return sequence_.find(line);
    const auto key = word_key([&](std::size_t i) { return line[i]; });
    if (!key) return sequence_.find(line);
    const auto [first, last] = positions_of(*key);
    for (const Entry* e = first; e != last; ++e) {
        if (sequence_.substr(e->second, line.size()) == line) return e->second;
    }
    return std::string_view::npos;
}

std::size_t SiteIndex::first_reverse(std::string_view line) const {
    const std::size_t n = line.size();
    // Letter i of the site is the complement of letter n - 1 - i of the line.
    const auto site_letter = [&](std::size_t i) { return complement_base(line[n - 1 - i]); };
    if (n < kWord) return sequence_.find(Rev_compl(line));
    const auto key = word_key(site_letter);
    if (!key) return sequence_.find(Rev_compl(line));
    const auto [first, last] = positions_of(*key);
    for (const Entry* e = first; e != last; ++e) {
        if (e->second + n > sequence_.size()) continue;
        std::size_t i = 0;
        while (i < n && sequence_[e->second + i] == site_letter(i))
            ++i;
        if (i == n) return e->second;
    }
    return std::string_view::npos;
}

}  // namespace cytomarin
