#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>

namespace cytomarin::cli {

// The threads a `--jobs N` option asks for; none given (0): one per core.
inline std::size_t jobs_or_cores(int jobs) {
    return jobs > 0 ? static_cast<std::size_t>(jobs)
                    : std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace cytomarin::cli
