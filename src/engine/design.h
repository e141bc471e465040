#pragma once

// The one way into a design for programs: a request in, a result out.

#include "engine/design/design_request.h"
#include "engine/design/design_result.h"
#include "engine/run/run_observer.h"

namespace cytomarin {

// Sets the design up, starts it and runs it as an interactive design does when a person
// enters the request's values, confirms them and starts. `observer`, when given, hears every
// message as it is shown, and records as they are written. Errors never escape: they end
// the design and are its result's failure.
DesignResult design(const DesignRequest& request, RunObserver* observer = nullptr);

}  // namespace cytomarin
