#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace cytomarin::cli {

// A one-line progress bar for long work on a terminal: things done (records of a batch,
// comparisons of a panel; of the total when it is known), how many per second and the time
// left, redrawn a few times a second.
class ProgressLine {
  public:
    // Draws on `terminal` (standard error when it is a terminal; nothing otherwise),
    // counting `things`.
    ProgressLine(std::FILE* terminal, std::optional<std::size_t> total,
                 std::string things = "records");
    ~ProgressLine();

    void update(std::size_t done);

    // The line's text, for a number of things done after `seconds`.
    static std::string text(std::size_t done, std::optional<std::size_t> total, double seconds,
                            const std::string& things = "records");

  private:
    void draw(std::size_t done);

    std::FILE* terminal_;
    std::optional<std::size_t> total_;
    std::string things_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_draw_;
    std::size_t done_ = 0;
    bool drawn_ = false;
};

}  // namespace cytomarin::cli
