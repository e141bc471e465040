/*
 * Draws a progress line on a terminal stream that overwrites itself, redrawn at most once every
 * 200 ms, and ends it with a newline on destruction. When the stream is not a terminal, the object
 * only records the count.
 */
#include "cli/progress_line.h"

#include <unistd.h>

#include <cmath>
#include <string>
#include <utility>

namespace cytomarin::cli {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRedraw = std::chrono::milliseconds(200);
constexpr std::size_t kBarWidth = 24;

std::string clock_time(double seconds) {
    const long whole = std::lround(seconds);
    char text[32];
    // For example, 3725.4 seconds rounds to 3725 and prints as "1:02:05".
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

}  // namespace

ProgressLine::ProgressLine(std::FILE* terminal, std::optional<std::size_t> total,
                           std::string things)
    : terminal_(terminal && ::isatty(::fileno(terminal)) ? terminal : nullptr),
      total_(total),
      things_(std::move(things)),
      start_(Clock::now()),
      last_draw_(start_) {}

ProgressLine::~ProgressLine() {
    if (!terminal_ || !drawn_) return;
    // This final draw shows the last count even if the 200 ms limit skipped it.
    draw(done_);
    std::fputc('\n', terminal_);
    std::fflush(terminal_);
}

std::string ProgressLine::text(std::size_t done, std::optional<std::size_t> total, double seconds,
                               const std::string& things) {
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    char rate_text[32];
    std::snprintf(rate_text, sizeof rate_text, "%.1f", rate);
    // Without a known, nonzero total there is no bar and no time left, which also avoids dividing
    // by zero.
    if (!total || *total == 0) {
        return std::to_string(done) + " " + things + ", " + rate_text + " " + things + "/s";
    }
    // For example, 30 of 120 done fills 30*24/120 = 6 of the 24 cells; min keeps the bar within
    // its width if done ever exceeds the total.
    const std::size_t filled = std::min(kBarWidth, done * kBarWidth / *total);
    std::string line = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') +
                       "] " + std::to_string(done) + "/" + std::to_string(*total) + " " + things +
                       ", " + rate_text + " " + things + "/s";
    // The time left is the remaining count divided by the rate; it is omitted before any rate
    // exists and once the work is done.
    if (rate > 0 && done < *total) {
        line += ", " + clock_time(static_cast<double>(*total - done) / rate) + " left";
    }
    return line;
}

void ProgressLine::update(std::size_t done) {
    done_ = done;
    if (!terminal_) return;
    const auto now = Clock::now();
    // The first update always draws; later updates draw only once 200 ms have passed since the
    // last draw.
    if (drawn_ && now - last_draw_ < kRedraw) return;
    last_draw_ = now;
    draw(done);
}

void ProgressLine::draw(std::size_t done) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    // Back to the line start and clear it, so that a shorter line leaves nothing behind.
    std::fprintf(terminal_, "\r\x1b[K%s", text(done, total_, seconds, things_).c_str());
    std::fflush(terminal_);
    drawn_ = true;
}

}  // namespace cytomarin::cli
