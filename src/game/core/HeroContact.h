#pragma once

#include "engine/physics/Collider.h"
#include "game/core/GameConstant.h"

namespace kivra {

/// Any of the hero's own colliders: its body or its feet.
inline bool IsHero(const Collider& collider)
{
    return collider.Object().HasTag(GameTag::PLAYER);
}

/// The hero's body alone, for what must happen once per entry.
inline bool IsHeroBody(const Collider& collider)
{
    constexpr float kLowestBodyOffset = 0.5f;
    return IsHero(collider) && collider.Offset().y >= kLowestBodyOffset;
}

} // namespace kivra
