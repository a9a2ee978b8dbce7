#pragma once

#include "engine/physics/Physics.h"

namespace kivra {

/// Whether there is ground no more than `depth` below either bottom corner of the body.
inline bool HasFooting(const Rect& body, float depth, LayerMask ground)
{
    const auto groundBelow = [&](float x) {
        return bool(Physics::Raycast({x, body.Center().y}, kDown, body.Height() / 2 + depth, ground));
    };
    return groundBelow(body.min.x) || groundBelow(body.max.x);
}

} // namespace kivra
