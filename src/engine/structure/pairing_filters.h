#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cytomarin {

// The pairing-ratio limit as the user typed it, read as a number at its first use: a
// text that is no number stops a run only once a ratio has to be compared with it.
class PairingLimit {
  public:
    explicit PairingLimit(std::string_view typed) : typed_(typed) {}
    double value();

  private:
    std::string typed_;
    bool read_ = false;
    double value_ = 0;
};

// Whether a primer pairs with itself written backwards above the limit.
bool self_complementary(std::string_view line, double pairing_limit);

// Removes self-complementary primers: each line is scored against itself written
// backwards and goes when its pairing ratio is above the limit (equal keeps it). The
// limit is read as typed at the first comparison; a text that is no number stops there.
void filter2(std::vector<std::string>& lines, std::string_view pairing_limit);

// Removes the pairs (line i of each list) whose two primers pair with each other above
// the limit. The second primer is taken as it stands, not reversed.
void filter(std::vector<std::string>& first, std::vector<std::string>& second,
            std::string_view pairing_limit);

}  // namespace cytomarin
