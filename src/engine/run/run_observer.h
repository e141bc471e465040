#pragma once

#include <cstddef>

#include <string_view>
#include <vector>

#include "engine/user_message.h"

namespace cytomarin {

struct ReportedPair;

// What a run tells the person while it works. A run shows only OK boxes, so nothing
// comes back; a front end may show them at once or queue them.
class RunObserver {
  public:
    virtual ~RunObserver() = default;
    virtual void show_message(const UserMessage& message) = 0;
    // Batch runs: the first `count` records are designed and written.
    virtual void record_done(std::size_t /*count*/) {}
    // Batch runs: the pairs record `number` reported, in record order.
    virtual void pairs_reported(std::size_t /*number*/, std::string_view /*header*/,
                                const std::vector<ReportedPair>& /*pairs*/) {}
};

}  // namespace cytomarin
