#include "engine/physics/backend/ContactRules.h"

#include "engine/physics/backend/BodyProxy.h"

namespace kivra {
namespace {

std::optional<float> WalkingSpeedOf(b2Fixture& fixture)
{
    const BodyProxy* body = ColliderProxy::Of(fixture).body;
    return body ? body->walkingSpeed : std::nullopt;
}

} // namespace

void ContactRules::Ignore(const Collider& first, const Collider& second)
{
    m_ignored.insert(std::minmax({first.Id(), second.Id()}));
}

bool ContactRules::Ignores(const ColliderProxy& first, const ColliderProxy& second) const
{
    return m_ignored.contains(std::minmax({first.id, second.id}));
}

void ContactRules::BeginStep(float seconds)
{
    m_seconds = seconds;
    std::erase_if(m_passing, [](const auto& entry) { return !entry.second; });
    for (auto& [key, seen] : m_passing)
        seen = false;
}

bool ContactRules::ShouldCollide(b2Fixture* first, b2Fixture* second)
{
    const ColliderProxy& a = ColliderProxy::Of(*first);
    const ColliderProxy& b = ColliderProxy::Of(*second);
    return (LayerMatrix::Blocks(a.layer, b.layer) || LayerMatrix::Grazes(a.layer, b.layer)) && !Ignores(a, b);
}

bool ContactRules::Grazes(b2Contact& contact)
{
    return LayerMatrix::Grazes(ColliderProxy::Of(*contact.GetFixtureA()).layer,
                               ColliderProxy::Of(*contact.GetFixtureB()).layer);
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold*)
{
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    if (Grazes(*contact) || LetsThrough(*contact, a, *b.GetBody()) || LetsThrough(*contact, b, *a.GetBody()))
        contact->SetEnabled(false);
    // Only a body that walks has a say in the surface speed, which stays as it is otherwise.
    const std::optional<float> first = WalkingSpeedOf(a);
    const std::optional<float> second = WalkingSpeedOf(b);
    if (first || second)
        contact->SetTangentSpeed(PaceAlong(*contact, first, second));
}

float ContactRules::PaceAlong(b2Contact& contact, std::optional<float> first, std::optional<float> second)
{
    // Friction brings the speed of B past A along (n.y, -n.x) to this, where n points from A to B; B rests on A when
    // n points up. A pace is horizontal: on a slope, friction keeps the part of it that runs along the surface.
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const float up = manifold.normal.y;
    if (up > 0 && second)
        return *second * up;
    if (up < 0 && first)
        return -*first * up;
    return 0;
}

bool ContactRules::LetsThrough(const b2Contact& contact, b2Fixture& surface, const b2Body& body)
{
    constexpr float kDeepestLanding = 0.06f;
    constexpr float kFromBelow = -0.5f;

    const Ref<OneWayEffector>& oneWay = ColliderProxy::Of(surface).oneWay;
    if (!oneWay || !oneWay->Live())
        return false;

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Vec2 outward = contact.GetFixtureA() == &surface ? manifold.normal : -manifold.normal;
    const float upward = Dot(FromBox(outward), oneWay->Up());
    const float depth =
        -*std::max_element(manifold.separations, manifold.separations + contact.GetManifold()->pointCount);
    const float approach = b2Dot(surface.GetBody()->GetLinearVelocity() - body.GetLinearVelocity(), outward);
    const bool onTop = upward >= std::cos(oneWay->surfaceArc / 2 * kDegToRad);
    const bool inside = depth > kDeepestLanding + std::max(approach, 0.0f) * m_seconds;

    // Once a body is in, all of it passes until it is clear: else it could hang by its head.
    if (inside || upward < kFromBelow || m_passing.contains({&surface, &body}))
        return m_passing[{&surface, &body}] = true;
    return !onTop;
}

} // namespace kivra
