#pragma once

#include "engine/physics/backend/ColliderProxy.h"

namespace kivra {

/// Tells Box2D which solids block each other (the layer matrix, ignored pairs and one-way surfaces), and how a body
/// that drives itself walks on what holds it up.
class ContactRules final : public b2ContactFilter, public b2ContactListener {
public:
    void Ignore(const Collider& first, const Collider& second);
    bool Ignores(const ColliderProxy& first, const ColliderProxy& second) const;
    void BeginStep(float seconds);
    /// The two touch without pushing each other: the step switches their contact off, yet it counts.
    static bool Grazes(b2Contact& contact);

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    bool LetsThrough(const b2Contact& contact, b2Fixture& surface, const b2Body& body);
    /// The surface speed of a contact where A or B walks at the speed given.
    static float PaceAlong(b2Contact& contact, std::optional<float> first, std::optional<float> second);

    std::set<std::pair<uint64_t, uint64_t>> m_ignored;
    /// Bodies on their way through a one-way surface, and whether this step has seen them in it.
    std::map<std::pair<const b2Fixture*, const b2Body*>, bool> m_passing;
    float m_seconds = 0;
};

} // namespace kivra
