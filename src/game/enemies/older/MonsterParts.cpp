/*
 * Turns contacts with the parts of an enemy into messages for the object that owns them, or into
 * calls on the level's controller. The parts know their owner only as a parent or a set reference,
 * and SendRequired logs an error when nobody takes the message. Death effects and trigger keys
 * work the other way round: they are told of an event and pass it on.
 */
#include "game/enemies/older/MonsterParts.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/enemies/older/ObjectBase.h"
#include "game/enemies/older/RequiredMessage.h"

namespace kivra {
namespace {

constexpr float kTopPushForce = 3000;

} // namespace

REGISTER_COMPONENT(EffectJump);
REGISTER_COMPONENT(EffectDead);
REGISTER_COMPONENT(MonsterDamgeable);
REGISTER_COMPONENT(MonsterHead);
REGISTER_COMPONENT(MonsterJump);
REGISTER_COMPONENT(MonsterTop);
REGISTER_COMPONENT(MonsterVision);
REGISTER_COMPONENT(MonsterWeakPoint);
REGISTER_COMPONENT(TriggerController);

void EffectJump::Describe(Schema<EffectJump>& schema)
{
    REQUIRED(m_skeleton);
}

void EffectDead::OnAnimationComplete()
{
    // The callback has to come first, because the base method destroys the object.
    if (onComplete)
        onComplete();
    EffectJump::OnAnimationComplete();
}

void MonsterDamgeable::Describe(Schema<MonsterDamgeable>& schema)
{
    FIELD(m_damage);
    FIELD(m_damageable);
}

void MonsterDamgeable::OnTriggerEnter(Collider& other)
{
    // UpdateHealth takes a change, not a new value, so a damage of 1 is passed as -1.
    if (IsHero(other) && m_damageable)
        GameController::UpdateHealth(-m_damage);
}

void MonsterHead::Describe(Schema<MonsterHead>& schema)
{
    REQUIRED(m_monster);
}

void MonsterHead::OnTriggerEnter(Collider& /*other*/)
{
    SendRequired(*m_monster, "OnHurt");
}

void MonsterJump::Describe(Schema<MonsterJump>& schema)
{
    FIELD(m_rigidbody);
    MESSAGE(OnJump);
}

void MonsterJump::OnJump(float jumpValue)
{
    if (m_rigidbody)
        m_rigidbody->SetVerticalSpeed(jumpValue);
}

void MonsterTop::OnCollisionEnter(const Collision& collision)
{
    if (!IsHero(*collision.other))
        return;
    SendRequired(*Parent(), "OnHit");
    // Normalizing makes the push equally strong at any distance: an offset of (3, 4) becomes (0.6,
    // 0.8) and gives a force of (1800, 2400).
    if (const auto hero = collision.other->AttachedBody())
        hero->AddForce((collision.other->Position() - Position()).XY().Normalized() * kTopPushForce);
}

void MonsterVision::OnTriggerEnter(Collider& other)
{
    // A hero exactly level in x counts as being on the right, +1. On leaving, the side is measured
    // afresh.
    if (IsHero(other) && other.AttachedBody())
        SendRequired(*Parent(), "OnVision", MonsterVisionData{true, other.Position().x >= Position().x ? 1 : -1});
}

void MonsterWeakPoint::OnHit()
{
    // The search climbs to the ObjectBase for its hit points, but the message goes to the direct
    // parent.
    if (const auto enemy = Object().GetInParents<ObjectBase>(); enemy && !enemy->isDead())
        Parent()->Send("OnKilled");
}

void TriggerController::Describe(Schema<TriggerController>& schema)
{
    FIELD(deadKeys);
    MESSAGE(TriggerDead);
}

// Handed the list that it already holds, it keeps it: emptying its own list first would lose every key.
void TriggerController::SetTriggerDead(std::shared_ptr<Keys> deadList)
{
    if (deadList.get() != &HeldKeys())
        HeldKeys().clear();
    // After a null list HeldKeys falls back to deadKeys, which has been emptied by then, so
    // TriggerDead raises nothing.
    m_sharedKeys = std::move(deadList);
}

void TriggerController::TriggerDead()
{
    // A copy, since a listener may replace the list.
    for (const std::string& key : Keys(HeldKeys()))
        GameController::DoTrigger(key, true, nullptr);
}

} // namespace kivra
