#pragma once

#include "engine/physics/backend/BodyProxy.h"
#include "engine/physics/backend/ContactRules.h"
#include "engine/physics/backend/SpatialIndex.h"
#include "engine/physics/backend/Touches.h"

namespace kivra {

/// The physics of one world: Box2D solves the solids, and a pass of our own finds the trigger overlaps.
class Simulation final : public System {
public:
    Simulation();
    static Simulation& Current() { return World::Use<Simulation>(); }

    void Run(Stage stage) override;
    /// How many fixed steps have reached physics; the components' part of a fixed step runs before it is counted.
    int FixedSteps() const { return m_fixedSteps; }

    void Add(Body& body);
    /// Its colliders must have let go of it.
    void Remove(BodyProxy& body);
    void Add(Collider& collider);
    /// Raises its exits.
    void Remove(Collider& collider);
    void MarkStale(ColliderProxy& collider);

    /// Brought up to date with the scene.
    const SpatialIndex& Index();
    void UpdateColliders();

    ContactRules rules;
    bool stepsPerFrame = false;
    bool castsHitFromInside = true;

private:
    void Step(float seconds);
    void ApplyEffectors(float seconds);
    void FindCollisions();
    void FindOverlaps(ColliderProxy& collider);

    b2World m_world;
    /// What hinges hold on to.
    b2Body* m_anchor;
    SpatialIndex m_index;
    Touches m_touches;
    std::vector<std::unique_ptr<BodyProxy>> m_bodies;
    std::unordered_map<uint64_t, ColliderProxy, std::hash<uint64_t>, std::equal_to<uint64_t>,
                       PoolAllocator<std::pair<const uint64_t, ColliderProxy>>>
        m_colliders;
    std::vector<ColliderProxy*> m_stale;
    std::vector<ColliderProxy*> m_moved;
    /// How many colliders belong to an effector; with none, the effectors' pass has nothing to do.
    int m_fields = 0;
    int m_step = 0;
    int m_fixedSteps = 0;
};

} // namespace kivra
