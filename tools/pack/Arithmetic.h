#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// Works out `+ - * /` and parentheses over numbers and names. Throws std::invalid_argument for a malformed formula.
double Calculate(std::string_view formula, const std::function<double(std::string_view name)>& lookUp);

/// The length of the name that the text starts with; 0 when it starts with none.
size_t NameLength(std::string_view text);

} // namespace kivra
