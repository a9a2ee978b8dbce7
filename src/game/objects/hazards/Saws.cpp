/*
 * Moves saws along a path and spins a bar of fire, both by endless tweens, so no code here runs
 * per frame. SawTrack starts its tween after a first delay, and the separate blade components
 * handle contact, ObjectSawChild with the damage of the saw it refers to.
 */
#include "game/objects/hazards/Saws.h"

#include "engine/tween/Tween.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"

namespace kivra {

REGISTER_COMPONENT(ObjectSaw);
REGISTER_COMPONENT(ObjectSawChild);
REGISTER_COMPONENT(KVObjectSaw);
REGISTER_COMPONENT(KVObjectSawChild);
REGISTER_COMPONENT(ObjectFireKivra);

void SawTrack::Describe(Schema<SawTrack>& schema)
{
    FIELD(m_path);
    FIELD(m_relativePath);
    FIELD(m_moveTime);
    REQUIRED(m_saw);
    FIELD(m_firstDelay);
}

void SawTrack::OnStart()
{
    After(m_firstDelay, [this] { StartMoving(); });
}

void SawTrack::StartMoving()
{
    if (m_path.empty())
        return;
    std::vector<Vec3> points;
    // Relative points become world points once, so moving the track later does not move the path.
    for (const Vec3 point : m_path)
        points.push_back(m_relativePath ? Object().ToWorld(point) : point);
    m_saw->SetPosition(points.front());
    // With a time of 2 the saw goes out in 2 seconds and comes back in 2 more.
    Tween::Path(m_saw, points, m_moveTime).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
}

void ObjectSaw::Describe(Schema<ObjectSaw>& schema)
{
    schema.Base<SawTrack>();
    FIELD(m_healthReduce);
}

void ObjectSawChild::Describe(Schema<ObjectSawChild>& schema)
{
    REQUIRED(m_object);
}

void ObjectSawChild::OnTriggerEnter(Collider& other)
{
    // A collider that is not the hero's own but hangs under an object tagged PLAYER costs 1,
    // whatever the saw's damage.
    if (!IsHero(other) && other.Parent() && other.Parent()->HasTag(GameTag::PLAYER))
        GameController::UpdateHealth(-1);
    else
        StrikeLevelHealth(other, m_object->GetDamage());
}

void KVObjectSaw::Describe(Schema<KVObjectSaw>& schema)
{
    schema.Base<SawTrack>();
    DescribeDamage(schema);
}

void KVObjectSawChild::Describe(Schema<KVObjectSawChild>& schema)
{
    REQUIRED(m_object);
}

void ObjectFireKivra::Describe(Schema<ObjectFireKivra>& schema)
{
    FIELD(m_clockwise);
    FIELD(m_duration);
    REQUIRED(m_kivra);
    REQUIRED(m_collider);
    MESSAGE(OnTrigger);
}

void ObjectFireKivra::UpdateSize(float length)
{
    m_kivra->SetWidth(length);
    m_collider->SetSize(m_kivra->Size());
    // Half the length as offset keeps one end of the box at the pivot: a length of 4 covers 0 to
    // 4.
    m_collider->SetOffset({length / 2, 0});
}

void ObjectFireKivra::OnStart()
{
    // From 30 the target is 390, or -330 clockwise, so each loop ends where it began and restarts
    // without a jump.
    const float fullTurn = Object().LocalRotation() + (m_clockwise ? -360.0f : 360.0f);
    Tween::Spin(Object(), fullTurn, m_duration).Ease(Ease::Linear).Loops(Tween::kForever);
}

void ObjectFireKivra::OnTrigger(Collider& other)
{
    if (IsHero(other))
        GameController::UpdateHealth(-1);
}

} // namespace kivra
