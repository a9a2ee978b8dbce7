/*
 * Forwards physics contacts to methods that are named in data. Each of the six callbacks hands its
 * own handler list and the contact to Relay, which filters by layer and then sends a message to
 * each active target. The handler's sender decides the argument: with one, the method receives a
 * CollisionData holding sender and contact; without one, the bare contact.
 */
#include "game/core/components/Trigger2DHelper.h"

#include "engine/physics/Collider.h"

namespace kivra {

REGISTER_COMPONENT(Trigger2DHelper);

Ref<Collider> CollisionData::Other() const
{
    // The result is null when the data came from a trigger callback, which supplies a collider and
    // no Collision.
    const Collision* collision = std::get_if<Collision>(&data);
    return collision ? collision->other : std::get<Ref<Collider>>(data);
}

void Trigger2DHelper::TriggerHandler::Describe(Schema<TriggerHandler>& schema)
{
    FIELD(sender);
    FIELD(targetObject);
    FIELD(method);
}

void Trigger2DHelper::Describe(Schema<Trigger2DHelper>& schema)
{
    FIELD(m_layerMask);
    FIELD(m_onTriggerEnter2D);
    FIELD(m_onTriggerExit2D);
    FIELD(m_onTriggerStay2D);
    FIELD(m_onCollisionEnter2D);
    FIELD(m_onCollisionExit2D);
    FIELD(m_onCollisionStay2D);
}

template <class Contact>
void Trigger2DHelper::Relay(const Handlers& handlers, Ref<Collider> other, Contact& contact) const
{
    // An empty mask lets every contact through, even one without a collider; a mask with layers
    // drops a contact whose collider is missing or on another layer.
    if (!m_layerMask.Empty() && !(other && m_layerMask.Contains(other->Object().Layer())))
        return;
    for (const auto& [sender, target, method] : handlers) {
        // Incomplete handlers and inactive targets are passed over without a message; only a send
        // that finds no receiver is logged.
        if (!target || !target->Active() || method.empty())
            continue;
        if (!(sender ? target->Send(method, CollisionData{sender, contact}) : target->Send(method, contact)))
            Log::Error("{}: the message '{}' has no receiver on {}", Path(), method, target->Path());
    }
}

void Trigger2DHelper::OnTriggerEnter(Collider& other)
{
    // The collider goes in twice, once for the layer test and once as the contact to send.
    Relay(m_onTriggerEnter2D, other, other);
}

void Trigger2DHelper::OnTriggerExit(Collider& other)
{
    Relay(m_onTriggerExit2D, other, other);
}

void Trigger2DHelper::OnTriggerStay(Collider& other)
{
    Relay(m_onTriggerStay2D, other, other);
}

void Trigger2DHelper::OnCollisionEnter(const Collision& collision)
{
    Relay(m_onCollisionEnter2D, collision.other, collision);
}

void Trigger2DHelper::OnCollisionExit(const Collision& collision)
{
    Relay(m_onCollisionExit2D, collision.other, collision);
}

void Trigger2DHelper::OnCollisionStay(const Collision& collision)
{
    Relay(m_onCollisionStay2D, collision.other, collision);
}

} // namespace kivra
