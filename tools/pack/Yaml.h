#pragma once

#include "engine/base/Value.h"
#include "tools/pack/Problems.h"

namespace kivra {

/// The documents of a YAML text, every value with its origin. Parsing stops at a syntax error.
std::vector<Value> ParseYaml(std::string_view text, std::string_view file, Problems& problems);

} // namespace kivra
