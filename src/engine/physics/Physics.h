#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace kivra {

/// The settings of the world's simulation, and questions about where things are now.
/// Directions need not be normalised, and a length may be kInfinity.
class Physics {
public:
    static constexpr Vec2 kGravity{0, -9.81f};

    /// Once per frame instead of on the fixed clock.
    static void SetStepsPerFrame(bool perFrame);
    /// Whether a cast hits a collider that contains its start, at distance 0. It always hits tile ground so.
    static void SetCastsHitFromInside(bool hit);
    /// From now on the two neither collide nor trigger each other.
    static void Ignore(Collider& first, Collider& second);
    /// The same for every collider on `object`.
    static void Ignore(Collider& collider, const SceneObject& object);

    static CastHit Raycast(Vec2 origin, Vec2 direction, float length, const ContactFilter& filter);
    static CastHit Linecast(Vec2 from, Vec2 to, const ContactFilter& filter);
    /// Every collider on the line, once, nearest first.
    static std::vector<CastHit> LinecastAll(Vec2 from, Vec2 to, const ContactFilter& filter);
    static CastHit BoxCast(Vec2 center, Vec2 size, Vec2 direction, float length, const ContactFilter& filter);
    static CastHit CircleCast(Vec2 center, float radius, Vec2 direction, float length, const ContactFilter& filter);

    static std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, const ContactFilter& filter);
    static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, const ContactFilter& filter);
};

} // namespace kivra
