/*
 * Sends the hero to m_destination and switches its own collider off, so that one visit starts one
 * teleport. A zone that is kept is armed again two seconds after maskTeleClosedEvent.
 */
#include "game/objects/flow/ObjectTeleportMask.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"

namespace kivra {

REGISTER_COMPONENT(ObjectTeleportMask);

void ObjectTeleportMask::Describe(Schema<ObjectTeleportMask>& schema)
{
    FIELD(m_destination);
    FIELD(m_hasDestroy);
}

void ObjectTeleportMask::OnStart()
{
    m_collider = Get<BoxCollider>();
    Listen(GameController::maskTeleClosedEvent, &ObjectTeleportMask::OnMaskClosed);
}

void ObjectTeleportMask::OnTriggerEnter(Collider& other)
{
    if (!IsHero(other))
        return;
    m_collider->SetEnabled(false);
    GameController::Teleport(m_destination);
    if (m_hasDestroy)
        Object().Destroy();
}

void ObjectTeleportMask::OnMaskClosed()
{
    constexpr float kRearmTime = 2;
    if (!Object().ActiveSelf())
        return;
    // A new event restarts the wait: closings at 0 and 1.5 seconds arm the zone at 3.5.
    m_reactiveRoutine.Stop();
    m_reactiveRoutine = After(kRearmTime, [this] { m_collider->SetEnabled(true); });
}

} // namespace kivra
