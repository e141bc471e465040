#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/typed_number.h"

namespace cytomarin {

// The pairing-ratio limit, read as a number at its first use: a typed text that is no
// number stops a run only once a ratio has to be compared with it.
class PairingLimit {
  public:
    explicit PairingLimit(TypedDecimal limit) : limit_(std::move(limit)) {}
    double value();

  private:
    TypedDecimal limit_;
    bool read_ = false;
    double value_ = 0;
};

// Whether a primer pairs with itself written backwards above the limit.
bool self_complementary(std::string_view line, double pairing_limit);

// Removes self-complementary primers: each line is scored against itself written
// backwards and goes when its pairing ratio is above the limit (equal keeps it). The
// limit is read as typed at the first comparison; a text that is no number stops there.
void filter2(std::vector<std::string>& lines, const TypedDecimal& pairing_limit);

// Removes the pairs (line i of each list) whose two primers pair with each other above
// the limit. The second primer is taken as it stands, not reversed.
void filter(std::vector<std::string>& first, std::vector<std::string>& second,
            const TypedDecimal& pairing_limit);

}  // namespace cytomarin
