/*
 * Small decorations that work independently of each other and react to engine callbacks: contact
 * with the hero, creation, each frame, or coming into view. The beam has the most to do, as it
 * follows two objects and refits its position, length and angle in OnFrame.
 */
#include "game/objects/scenery/Ornaments.h"

#include "engine/render/Glow.h"
#include "game/core/HeroContact.h"

namespace kivra {

REGISTER_COMPONENT(ObjectLamp);
REGISTER_COMPONENT(ObjectLampDummy);
REGISTER_COMPONENT(ObjectAppearEffect);
REGISTER_COMPONENT(ObjectMagicTrail);
REGISTER_COMPONENT(VisibleBubbleUp);

void ObjectLamp::Describe(Schema<ObjectLamp>& schema)
{
    REQUIRED(m_skeleton);
}

void ObjectLamp::OnTriggerEnter(Collider& other)
{
    // Tested first, so a lit lamp neither logs nor restarts its animation on later contacts.
    if (isActive)
        return;
    Log::Debug("{}", other.Object().Tag());
    if (!IsHero(other))
        return;
    m_skeleton->Loop("on");
    isActive = true;
}

void ObjectLampDummy::OnCreate()
{
    constexpr float kNearlyFull = 350;
    // An outer angle of 355 makes both angles 360, while exactly 350 is left alone.
    if (const Ref<Glow> light = Get<Glow>(); light && light->outerAngle > kNearlyFull)
        light->innerAngle = light->outerAngle = 360;
}

void ObjectAppearEffect::Describe(Schema<ObjectAppearEffect>& schema)
{
    REQUIRED(m_skeleton);
}

void ObjectMagicTrail::Describe(Schema<ObjectMagicTrail>& schema)
{
    FIELD(m_start);
    FIELD(m_end);
}

void ObjectMagicTrail::OnStart()
{
    if (m_start)
        Object().SetPosition(m_start->Position());
}

void ObjectMagicTrail::OnFrame()
{
    constexpr float kDegreesPerSecond = 700;
    if (!m_start || !m_end) {
        Object().Destroy();
        return;
    }
    const Vec3 span = m_end->Position() - m_start->Position();
    Object().SetPosition(m_start->Position());
    // A span of 3 gives a length scale of 5. The height comes from m_baseScaleY, read at creation.
    Object().SetLocalScale(Vec3{2 * span.Length() - 1, m_baseScaleY, 1});

    const Vec3 direction = span.Normalized();
    // atan2 with x first measures clockwise from up, and 90 minus that gives the angle
    // counter-clockwise from the right: (1, 0) gives 0 and (0, 1) gives 90.
    const float turn = DeltaAngle(Object().Rotation(), 90 - std::atan2(direction.x, direction.y) * kRadToDeg);
    // The beam turns by a limited step, about 12 degrees a frame at 60 frames a second, so it may
    // lag behind a fast end point.
    Object().SetRotation(Object().Rotation() + MoveTowards(0.0f, turn, kDegreesPerSecond * Clock::Delta()));
}

void VisibleBubbleUp::OnBecameVisible()
{
    // Calling an empty std::function would throw.
    if (objectBecameVisible)
        objectBecameVisible(*this);
}

} // namespace kivra
