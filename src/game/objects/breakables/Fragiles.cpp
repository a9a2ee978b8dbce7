/*
 * Breakable scenery in two families. A coin spiller goes from OnHit to Dead, where the subclass
 * picks the animation and Break does the rest: it turns the physics off, throws the coins and
 * plays the sound. SetWhole keeps the collider, the body and the broken flag in step, so the
 * wooden block undoes a break with one call. Decor keeps no such state and only swaps its picture.
 */
#include "game/objects/breakables/Fragiles.h"

#include "game/core/sound/SoundManager.h"
#include "game/objects/breakables/Crates.h"

namespace kivra {

REGISTER_COMPONENT(ObjectJars);
REGISTER_COMPONENT(ObjectBreakableWood);
REGISTER_COMPONENT(ObjectDecor);

void CoinSpiller::Describe(Schema<CoinSpiller>& schema)
{
    schema.Base<KVObjectInteractive>();
    FIELD(coins);
    FIELD(m_force);
    FIELD(m_coinObj);
    FIELD(brokenSound);
    FIELD(top);
    MESSAGE(OnTrigger);
    schema.Check([](const CoinSpiller& self) { return self.skeleton ? "" : "needs a skeleton"; });
}

void CoinSpiller::OnCreate()
{
    KVObjectInteractive::OnCreate();
    m_collider = Get<Collider>();
}

void CoinSpiller::OnHit(DamageDealerInfo&)
{
    // SetWhole(false) raises this flag, so further hits do nothing until the object is whole
    // again, and one break pays once.
    if (!isPlayerDead)
        Dead();
}

void CoinSpiller::OnTrigger(Collider& other)
{
    playerGo = other.Object();
    playerIn = true;
}

TrackEntry& CoinSpiller::Break(std::string_view animation)
{
    SetWhole(false);
    ThrowLoot(m_coinObj, coins, Position(), Parent(), m_force);
    SoundManager::PlaySound(brokenSound);
    return skeleton->Play(animation);
}

void CoinSpiller::SetWhole(bool whole)
{
    m_collider->SetEnabled(whole);
    if (myRigidbody)
        myRigidbody->SetSimulated(whole);
    isPlayerDead = !whole;
}

void ObjectBreakableWood::Describe(Schema<ObjectBreakableWood>& schema)
{
    schema.Base<CoinSpiller>();
    FIELD(m_recoverDuration);
}

void ObjectBreakableWood::Dead()
{
    // The recovery wait starts when the break animation has completed, so the block is gone for
    // that animation plus m_recoverDuration.
    Break(ANIM_BREAK).OnComplete(Guard(&ObjectBreakableWood::IRecover));
}

Routine ObjectBreakableWood::IRecover()
{
    co_await Seconds(m_recoverDuration);
    skeleton->Play(ANIM_APPEAR);
    // The block is solid and breakable again as soon as the appear animation starts, not when it
    // ends.
    SetWhole(true);
}

void ObjectDecor::Describe(Schema<ObjectDecor>& schema)
{
    schema.Base<KVObjectInteractive>();
    FIELD(m_spriteDeadBody);
    FIELD(m_decorType);
}

void ObjectDecor::OnCreate()
{
    KVObjectInteractive::OnCreate();
    m_decorRender = Object().GetInChildren<Sprite>();
    m_collider = Get<Collider>();
}

void ObjectDecor::Dead()
{
    m_decorRender->picture = m_spriteDeadBody;
    m_collider->SetEnabled(false);
    InitEffectDead();
}

} // namespace kivra
