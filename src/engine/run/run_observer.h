#pragma once

#include <cstddef>

#include "engine/user_message.h"

namespace cytomarin {

// What a run tells the person while it works. A run shows only OK boxes, so nothing
// comes back; a front end may show them at once or queue them.
class RunObserver {
  public:
    virtual ~RunObserver() = default;
    virtual void show_message(const UserMessage& message) = 0;
    // Batch runs: record `index` (1-based) of `total` is being designed.
    virtual void record_started(std::size_t /*index*/, std::size_t /*total*/) {}
};

}  // namespace cytomarin
