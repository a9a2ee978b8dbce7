/*
 * Renews the hero's dash on contact and triggers it, then switches between ready and away on a
 * timer. Only m_ui is hidden while away; the object itself stays active.
 */
#include "game/objects/pickups/ObjectDashCollectible.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/hero/InputController.h"
#include "game/hero/KVPlayerController.h"

namespace kivra {

REGISTER_COMPONENT(ObjectDashCollectible);

void ObjectDashCollectible::Describe(Schema<ObjectDashCollectible>& schema)
{
    FIELD(m_duration);
    REQUIRED(m_ui);
}

void ObjectDashCollectible::OnStart()
{
    SetReady(true);
    // The hero's dash is switched on as soon as such an orb starts.
    if (const Ref<KVPlayerController> hero = World::Find<KVPlayerController>())
        hero->Object().Send("OnActivateDash", true);
}

void ObjectDashCollectible::OnTriggerEnter(Collider& other)
{
    if (!m_ready || !IsHeroBody(other))
        return;
    // The renewal goes out before the dash is requested.
    other.Object().Send("RenewDash");
    other.Object().Send("OnDashContinue");
    GameController::ShakeCamera();
    InputController::dashAction.Raise();
    SetReady(false);
    After(m_duration, [this] { SetReady(true); });
}

void ObjectDashCollectible::SetReady(bool ready)
{
    m_ready = ready;
    m_ui->SetActive(ready);
}

} // namespace kivra
