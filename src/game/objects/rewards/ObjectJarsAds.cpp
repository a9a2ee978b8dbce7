/*
 * Breaks the jar once: a hit leads to Dead, which stops the jar's physics, lets its figure out and
 * plays the break. The figure is chosen by itemDropType and waits inactive until then.
 */
#include "game/objects/rewards/ObjectJarsAds.h"

#include "game/core/sound/SoundManager.h"
#include "game/objects/rewards/RewardBubbles.h"
#include "game/objects/rewards/TryFigures.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(ObjectJarsAds);

void ObjectJarsAds::Describe(Schema<ObjectJarsAds>& schema)
{
    schema.Base<KVObjectInteractive>();
    REQUIRED(skeleton);
    FIELD(itemDropType);
    FIELD(adsWeapon);
    FIELD(objectAds);
    FIELD(brokenSound);
}

void ObjectJarsAds::OnStart()
{
    if (adsWeapon)
        adsWeapon->ChangeAdsPlacement(ObjectAdsWeaponKivra::kJarPlacement);
}

void ObjectJarsAds::Dead()
{
    // Later hits end here, so there is one figure, one sound and one tracked impression.
    if (std::exchange(m_broken, true))
        return;
    Get<Collider>()->SetEnabled(false);
    if (myRigidbody)
        myRigidbody->SetSimulated(false);
    DropItem();
    SoundManager::PlaySound(brokenSound);
    skeleton->Play("break").ThenLoop("idle2");
    TrackingManager::ImpressionsJarsAds();
}

void ObjectJarsAds::DropItem()
{
    Ref<SceneObject> figure;
    if (itemDropType == ItemDropType::Weapon && adsWeapon)
        figure = adsWeapon->Object();
    else if (itemDropType == ItemDropType::Shard && objectAds)
        figure = objectAds->Object();
    // None, or a chosen figure that is not set, drops nothing.
    if (!figure)
        return;
    // Beside the jar rather than under it.
    figure->SetParent(Parent());
    figure->SetActive(true);
}

} // namespace kivra
