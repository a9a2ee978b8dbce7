/*
 * The first touch of a weapon opens the chest for good; a routine then pays the coins in chunks
 * and destroys the chest. The trigger handler sets m_opened before it starts IPay, so a second
 * touch cannot pay again.
 */
#include "game/objects/breakables/ObjectChest.h"

#include "engine/physics/Collider.h"
#include "game/combat/HurtFlashEffect.h"
#include "game/core/GameConstant.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

REGISTER_COMPONENT(ObjectChest);

void ObjectChest::Describe(Schema<ObjectChest>& schema)
{
    FIELD(coins);
    FIELD(timeDelay);
    FIELD(m_center);
    REQUIRED(m_coinEffect);
    REQUIRED(m_skeleton);
    FIELD(m_audioOpen);
    FIELD(m_audioCollect);
}

void ObjectChest::OnTriggerEnter(Collider& other)
{
    constexpr float kHearingDistance = 10;
    if (m_opened || !other.Object().HasTag(GameTag::WEAPON))
        return;
    m_opened = true;
    SoundManager::PlaySound3D(m_audioOpen, kHearingDistance, false, Position());
    if (const auto flash = m_skeleton->Get<HurtFlashEffect>())
        flash->Flash();
    m_skeleton->Play("open");
    Run(IPay());
}

Routine ObjectChest::IPay()
{
    // Each pass pays at most kLevelCoinsPerText and the last pays the rest: with a limit of 30,
    // 100 coins go out as 30, 30, 30 and 10. With no coins the loop is skipped.
    for (int left = coins; left > 0; left -= kLevelCoinsPerText) {
        SoundManager::PlaySound(m_audioCollect);
        const Vec3 start = m_center ? m_center->Position() : m_coinEffect->Position();
        Instantiate(m_coinEffect, Parent())->Init(std::min(left, kLevelCoinsPerText), start, Parent());
        co_await Seconds(timeDelay);
    }
    Object().Destroy();
}

} // namespace kivra
