/*
 * Wakes a cloud the first time the hero enters and grows the column of wind below it. One tween
 * drives the effector's surface, the collider, the cloud and the wind picture from the same
 * height, which keeps them together. From then on each frame scrolls the wind.
 */
#include "game/objects/platforms/ObjectCloudFan.h"

#include "engine/physics/Effectors.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/core/HeroContact.h"

namespace kivra {
namespace {

/// Leaves the top of the column to the cloud.
constexpr float kWindShortfall = 0.5f;

} // namespace

REGISTER_COMPONENT(ObjectCloudFan);

void ObjectCloudFan::Describe(Schema<ObjectCloudFan>& schema)
{
    FIELD(m_height);
    FIELD(m_timeMove);
    REQUIRED(boxColidder);
    REQUIRED(m_effector);
    REQUIRED(m_wind);
    REQUIRED(cloud);
    FIELD(m_uvAnimationRate);
}

void ObjectCloudFan::OnTriggerEnter(Collider& other)
{
    // The hero test comes first, so other colliders don't use up the single wake-up; the flag is
    // not cleared again.
    if (!IsHero(other) || std::exchange(m_active, true))
        return;
    cloud->Loop("wake_up");
    const float startHeight = boxColidder->Size().y;
    // Taking off the starting height keeps the cloud from jumping on the tween's first value.
    const Vec3 cloudBase = cloud->Position() - kUp * startHeight;
    Tween::Value(*this, startHeight, m_height, m_timeMove, [this, cloudBase](float height) {
        m_effector->surfaceLevel = height;
        boxColidder->SetSize({boxColidder->Size().x, height});
        // Half the height as offset keeps the bottom of the box in place while it grows.
        boxColidder->SetOffset({boxColidder->Offset().x, height / 2});
        cloud->Object().SetPosition(cloudBase + kUp * height);
        // At height 6 the size is 2.5, drawn as 5, so the wind ends one unit below the top.
        m_wind->SetSize({m_wind->Size().x, height / 2 - kWindShortfall});
    }).Ease(Ease::Linear);
}

void ObjectCloudFan::OnFrame()
{
    if (!m_active)
        return;
    if (m_uvOffset.y >= 1)
        m_uvOffset.y = 0;
    m_uvOffset -= m_uvAnimationRate * Clock::Delta();
    m_wind->scroll = m_uvOffset;
}

} // namespace kivra
