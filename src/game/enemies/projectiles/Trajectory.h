#pragma once

#include "engine/physics/Physics.h"

namespace kivra {

/// The velocity that carries a body of gravity scale 1 from `start` to `end` in an arc whose top lies `height` above
/// `end`. From higher than that it starts level. Zero when there is no way to fall.
inline Vec2 LobVelocity(Vec2 start, Vec2 end, float height)
{
    const float gravity = -Physics::kGravity.y;
    const float top = std::max(end.y + height, start.y);
    const auto timeToFall = [=](float drop) { return std::sqrt(2 * std::max(drop, 0.0f) / gravity); };
    const float time = timeToFall(top - start.y) + timeToFall(top - end.y);
    return time > 0 ? (end - start) / time + kUp * (gravity * time / 2) : Vec2();
}

} // namespace kivra
