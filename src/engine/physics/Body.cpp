/*
 * Ties a body component to its proxy in the simulation and gathers what gameplay asks of it. The
 * proxy exists only while the body is live and simulated, and Refresh brings it and the colliders
 * in line when either changes. Velocity changes take effect in the field at once, while forces add
 * up for the simulation.
 */
#include "engine/physics/Body.h"

#include "engine/physics/backend/Simulation.h"

namespace kivra {

REGISTER_COMPONENT(Body);

void Body::Describe(Schema<Body>& schema)
{
    FIELD(type);
    schema.Field("velocity", &Body::m_velocity);
    FIELD(angularVelocity);
    FIELD(mass);
    FIELD(gravityScale);
    FIELD(linearDrag);
    FIELD(angularDrag);
    FIELD(freezeRotation);
    FIELD(freezePosition);
    schema.Field("simulated", &Body::m_simulated);
    schema.Check([](const Body& body) { return body.mass > 0 ? "" : "mass must be above 0"; });
}

void Body::SetSimulated(bool simulated)
{
    if (std::exchange(m_simulated, simulated) != simulated)
        Refresh();
}

void Body::SetVelocity(Vec2 velocity)
{
    m_velocity = velocity;
    m_pace.reset();
}

void Body::Drive(float pace)
{
    // Written directly, as SetVelocity would clear the pace.
    m_velocity.x = pace;
    m_pace = pace;
    // With 41 fixed steps counted so far, the pace lasts through step 42.
    m_paceLastStep = Simulation::Current().FixedSteps() + 1;
}

void Body::AddImpulse(Vec2 impulse)
{
    if (!IsDynamic() || mass <= 0)
        return;
    // An impulse of 6 on a mass of 2 adds 3 to the velocity. Going through SetVelocity also ends a
    // pace.
    SetVelocity(m_velocity + impulse / mass);
}

void Body::AddForce(Vec2 force)
{
    if (IsDynamic() && m_simulated)
        m_force += force;
}

bool Body::IsTouching(const Collider& other) const
{
    // Without a proxy on both sides there is nothing to compare, so the answer is no.
    return m_proxy && other.m_proxy &&
           std::any_of(other.m_proxy->touches.begin(), other.m_proxy->touches.end(),
                       [&](const Touch* touch) { return touch->Other(*other.m_proxy).body == m_proxy; });
}

std::vector<Collision> Body::Contacts(const ContactFilter& filter) const
{
    std::vector<Collision> contacts;
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) {
        // A collider further down may belong to another body, whose contacts are left out.
        if (collider->m_proxy && m_proxy && collider->m_proxy->body == m_proxy) {
            const std::vector<Collision> own = collider->Contacts(filter);
            contacts.insert(contacts.end(), own.begin(), own.end());
        }
    }
    return contacts;
}

void Body::OnEnable()
{
    Refresh();
}

void Body::OnDisable()
{
    Refresh();
}

void Body::OnParentChanged()
{
    if (m_proxy)
        m_proxy->carrierStale = true;
}

void Body::Refresh()
{
    const bool wanted = Live() && m_simulated;
    // The pointer is cleared before the colliders refresh, so they no longer find the old proxy
    // through this body. The proxy itself is removed last, once they have refreshed. A new one is
    // added first, so that they find it.
    BodyProxy* old = wanted ? nullptr : std::exchange(m_proxy, nullptr);
    if (wanted && !m_proxy)
        Simulation::Current().Add(*this);
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>(true))
        if (collider)
            collider->Refresh();
    if (old)
        Simulation::Current().Remove(*old);
}

} // namespace kivra
