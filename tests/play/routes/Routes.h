#pragma once

#include "engine/base/Standard.h"

namespace kivra {

/// Level path to what the pilot must be told there (docs/playtest.md). A level that needs no orders has no entry.
using Routes = std::map<std::string_view, std::string_view>;

extern const Routes kSpringRoutes;
extern const Routes kUndergroundRoutes;
extern const Routes kLavaRoutes;

inline std::string_view RouteOf(std::string_view levelPath)
{
    for (const Routes* routes : {&kSpringRoutes, &kUndergroundRoutes, &kLavaRoutes}) {
        if (const auto route = routes->find(levelPath); route != routes->end())
            return route->second;
    }
    return {};
}

} // namespace kivra
