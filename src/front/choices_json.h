#pragma once

#include <nlohmann/json.hpp>

namespace cytomarin::front {

// Every choice of a design as scripts and workflows read it: for a named choice its
// values and default, for a number its default, bounds (null: none), unit, what it applies
// to and what it means. The command line's option of each is "--" and the name with
// dashes.
nlohmann::ordered_json choices_json();

}  // namespace cytomarin::front
