#pragma once

#include <cstddef>

#include "engine/user_message.h"

namespace cytomarin {

struct RecordResult;

// What a run tells the person while it works. A run shows only OK boxes, so nothing
// comes back; a front end may show them at once or queue them.
class RunObserver {
  public:
    virtual ~RunObserver() = default;
    virtual void show_message(const UserMessage& message) = 0;
    // Batch runs: the first `count` records are designed and written.
    virtual void record_done(std::size_t /*count*/) {}
    // Batch runs: each record as it is written, in record order.
    virtual void record_designed(const RecordResult& /*record*/) {}
};

}  // namespace cytomarin
