#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cytomarin {

// The complement of each base (A-T, C-G); any other character stays as it is.
char complement_base(char base);

// Reverse complement: the other strand read 5' to 3'.
std::string Rev_compl(std::string_view sequence);
// Complement without reversal: the other strand read 3' to 5'.
std::string Compl(std::string_view sequence);

// The same complement kept on the stack for stretches as short as primers, for the rules
// tested on every candidate.
class ShortComplement {
  public:
    explicit ShortComplement(std::string_view sequence);
    ShortComplement(const ShortComplement&) = delete;
    ShortComplement& operator=(const ShortComplement&) = delete;
    std::string_view view() const { return {data_, size_}; }

  private:
    std::array<char, 64> local_;
    std::string heap_;
    const char* data_;
    std::size_t size_;
};

}  // namespace cytomarin
