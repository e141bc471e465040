#pragma once

namespace cytomarin {

// The side a primer binds from: the forward primer reads the strand the input was
// written on, the reverse primer the other one.
enum class PrimerSide { Forward, Reverse };

}  // namespace cytomarin
