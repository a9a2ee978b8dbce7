#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// Level path to what the pilot must be told there (docs/playtest.md). A level that needs no orders has no entry.
using Routes = std::map<std::string_view, std::string_view>;

extern const Routes kSpringRoutes;
extern const Routes kUndergroundRoutes;
extern const Routes kLavaRoutes;

} // namespace kivra
