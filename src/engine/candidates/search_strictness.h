#pragma once

namespace cytomarin {

// A strict search runs first; when it finds nothing, a less strict one with wider limits
// and shorter primers takes over.
enum class SearchStrictness { Strict, LessStrict };

}  // namespace cytomarin
