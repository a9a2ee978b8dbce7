/*
 * Advances a Box2D world and keeps colliders, the spatial index and the touches in line with it.
 * Changed colliders gather in a stale list that UpdateColliders works off, on both sides of the
 * solver and whenever the index is asked for. What it updates also counts as moved, until the next
 * step has searched it for trigger overlaps. Callbacks come last in a step, once its findings are
 * complete and its lists are cleared.
 */
#include "engine/physics/backend/Simulation.h"

#include "engine/physics/Physics.h"

namespace kivra {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool IsAffectedBy(const ColliderProxy& field, const ColliderProxy& other)
{
    return !other.trigger && other.body && other.body->owner.IsDynamic() &&
           field.effector->colliderMask.Contains(other.layer);
}

/// A body with several colliders in one effector is affected through the first of them.
const Touch* FirstTouch(const ColliderProxy& field, const BodyProxy* body)
{
    // The result is dereferenced unchecked, so the list must hold a touch that passes this test.
    // ApplyEffectors makes sure of it by testing its own touch first.
    return *std::find_if(field.touches.begin(), field.touches.end(), [&](const Touch* touch) {
        return touch->Other(field).body == body && IsAffectedBy(field, touch->Other(field));
    });
}

} // namespace

Simulation::Simulation() : m_world(ToBox(Physics::kGravity))
{
    const b2BodyDef anchor;
    m_anchor = m_world.CreateBody(&anchor);
    // The game moves and reshapes what bodies rest on at any time, and Box2D would not wake them for it.
    m_world.SetAllowSleeping(false);
    m_world.SetContactFilter(&rules);
    m_world.SetContactListener(&rules);
}

void Simulation::Run(Stage stage)
{
    if (stage == Stage::FixedPhysics)
        ++m_fixedSteps;
    // One stage or the other drives the solver. A delta of zero skips the whole step, callbacks
    // included, though the fixed step above has been counted.
    if (stage == (stepsPerFrame ? Stage::FramePhysics : Stage::FixedPhysics) && Clock::Delta() > 0)
        Step(Clock::Delta());
}

void Simulation::Add(Body& body)
{
    body.m_proxy = m_bodies.emplace_back(std::make_unique<BodyProxy>(body, *m_anchor)).get();
}

void Simulation::Remove(BodyProxy& body)
{
    std::erase_if(m_bodies, [&](const auto& candidate) { return candidate.get() == &body; });
}

void Simulation::Add(Collider& collider)
{
    // The map's nodes stay where they are when it grows, so the pointers to proxies in the lists
    // and touches remain valid.
    collider.m_proxy = &m_colliders.try_emplace(collider.Id(), collider, m_world, m_index).first->second;
}

void Simulation::Remove(Collider& collider)
{
    // The lists hold plain pointers, so the proxy must leave them before it is erased.
    ColliderProxy* proxy = std::exchange(collider.m_proxy, nullptr);
    if (proxy->stale)
        std::erase(m_stale, proxy);
    if (proxy->moved)
        std::erase(m_moved, proxy);
    if (proxy->counted)
        --m_fields;
    // The touches end while the proxy still exists, but their callbacks wait until it is gone and
    // the simulation is consistent again.
    const Callback raiseExits = m_touches.Withdraw(*proxy);
    m_colliders.erase(collider.Id());
    raiseExits();
}

void Simulation::MarkStale(ColliderProxy& collider)
{
    if (!std::exchange(collider.stale, true))
        m_stale.push_back(&collider);
}

const SpatialIndex& Simulation::Index()
{
    UpdateColliders();
    return m_index;
}

void Simulation::UpdateColliders()
{
    for (ColliderProxy* collider : m_stale) {
        collider->stale = false;
        collider->Update();
        // The counted flag remembers what this collider last added to m_fields, so repeated
        // updates do not count it twice.
        if (const bool field = static_cast<bool>(collider->effector); field != collider->counted) {
            collider->counted = field;
            m_fields += field ? 1 : -1;
        }
        if (!std::exchange(collider->moved, true))
            m_moved.push_back(collider);
    }
    m_stale.clear();
}

void Simulation::Step(float seconds)
{
    ++m_step;
    // Works on the touches that the previous step left, as this one has found none yet.
    ApplyEffectors(seconds);
    UpdateColliders();
    for (const auto& body : m_bodies)
        body->BeforeStep(m_step, m_fixedSteps, seconds);
    rules.BeginStep(seconds);
    m_world.Step(seconds, kVelocityIterations, kPositionIterations);
    for (const auto& body : m_bodies)
        body->AfterStep(m_step);
    UpdateColliders();

    // Must precede both searches, which confirm again what still holds.
    m_touches.Doubt(m_moved);
    FindCollisions();
    for (ColliderProxy* collider : m_moved)
        FindOverlaps(*collider);
    // The flags stay up until all searches are done, because FindOverlaps reads them to share out
    // pairs.
    for (ColliderProxy* collider : m_moved)
        collider->moved = false;
    // Cleared before the callbacks, so that a collider updated in one of them is kept for the next
    // step.
    m_moved.clear();
    m_touches.Announce();
}

void Simulation::ApplyEffectors(float seconds)
{
    if (m_fields == 0)
        return;
    m_touches.ForEach([&](const Touch& touch) {
        for (const ColliderProxy* field : touch.sides) {
            const ColliderProxy& other = touch.Other(*field);
            if (field->effector && field->effector->Live() && IsAffectedBy(*field, other) &&
                FirstTouch(*field, other.body) == &touch)
                field->effector->Affect(touch.SeenBy(*field), other.body->owner, seconds);
        }
    });
}

void Simulation::FindCollisions()
{
    for (b2Contact* contact = m_world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !(contact->IsEnabled() || ContactRules::Grazes(*contact)))
            continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from A to B. With B passed first, it points towards the first
        // side, as Confirm expects.
        m_touches.Confirm(ColliderProxy::Of(*contact->GetFixtureB()), ColliderProxy::Of(*contact->GetFixtureA()),
                          FromBox(manifold.points[0]), FromBox(manifold.normal));
    }
}

void Simulation::FindOverlaps(ColliderProxy& collider)
{
    const LayerMask met = LayerMatrix::Met(collider.layer);
    for (const Piece& piece : collider.pieces) {
        // A trigger looks for solids and triggers, a solid for triggers alone: pairs of solids are
        // left to FindCollisions.
        m_index.Search(piece.bounds, collider.trigger ? met : LayerMask(), met, [&](const Piece& near) {
            ColliderProxy& other = *near.collider;
            // If both have moved, the lower id reports the pair: of 3 and 7, the search from 7
            // skips it. If 7 alone has moved, its own search reports it.
            const bool foundFromThere = other.moved && other.id < collider.id;
            if (!foundFromThere && !collider.IsOneWith(other) && !rules.Ignores(collider, other) &&
                piece.shape.Overlaps(collider.pose, near.shape, other.pose))
                m_touches.Confirm(collider, other);
        });
    }
}

} // namespace kivra
