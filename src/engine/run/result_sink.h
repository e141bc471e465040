#pragma once

#include <string_view>

namespace cytomarin {

// Where a batch run writes its reports, record by record (or window by window): each
// append must be on disk before the next one starts, so a stopped run keeps them.
class ResultSink {
  public:
    virtual ~ResultSink() = default;
    virtual void append_short(std::string_view text) = 0;
    virtual void append_long(std::string_view text) = 0;
};

}  // namespace cytomarin
