/*
 * Turns contacts into damage for the hero or for crates. KVObjectDealDamage prepares its record in
 * UpdateDamage, first run at creation, and hands it over at each contact. The over-time variant
 * builds a record per hit and spaces the hits by the game clock.
 */
#include "game/combat/KVObjectDealDamage.h"

#include "game/combat/KVObjectInteractive.h"
#include "game/core/HeroContact.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

int LevelBonus()
{
    // Outside a run, and in modes other than the normal one, there is no bonus.
    const auto& run = MainModel::gameInfo;
    if (!run || run->playMode != PlayMode::Normal)
        return 0;
    return RemoteConfig::monsterConfig.GetAtk(ConfigLoader::GetTotalLevel(run->world, run->level));
}

} // namespace

REGISTER_COMPONENT(KVObjectDealDamage);
REGISTER_COMPONENT(KVObjectDealDamageOverTime);
REGISTER_COMPONENT(KVObjectBoxHitter);

void KVObjectDealDamage::Describe(Schema<KVObjectDealDamage>& schema)
{
    FIELD(m_damage);
}

// The bonus stays out of m_damage, which copies inherit: they add it themselves.
void KVObjectDealDamage::UpdateDamage(int damage)
{
    m_damage = damage;
    // With damage 10 and a bonus of 5 the record holds 15 while m_damage stays 10, so a copy also
    // arrives at 15 and not at 20.
    m_infor.damage = damage + LevelBonus();
    m_infor.attacker = Object();
}

// The feet lie within the body: they would double every touch while the hero's third blow leaves it without immunity.
void KVObjectDealDamage::OnTriggerEnter(Collider& other)
{
    if (IsHeroBody(other))
        KVGameController::HitPlayer(m_infor);
}

void KVObjectDealDamage::OnCollisionEnter(const Collision& collision)
{
    if (IsHero(*collision.other))
        KVGameController::HitPlayer(m_infor);
}

void KVObjectDealDamageOverTime::Describe(Schema<KVObjectDealDamageOverTime>& schema)
{
    FIELD(m_damage);
    FIELD(m_duration);
}

void KVObjectDealDamageOverTime::UpdateDamage(int damage, float duration)
{
    m_damage = damage;
    m_duration = duration;
}

void KVObjectDealDamageOverTime::OnTriggerStay(Collider& other)
{
    if (!IsHero(other) || Clock::ExactTime() < m_timer)
        return;
    // One timer serves all of the hero's colliders, and leaving does not reset it: after a hit at
    // 3.0 with a duration of 0.5, the next can come from 3.5 on.
    m_timer = Clock::ExactTime() + m_duration;
    KVGameController::HitPlayer({.damage = m_damage, .attacker = Object()});
}

void KVObjectBoxHitter::OnTriggerEnter(Collider& other)
{
    // The damage comes from the crate's own maxHP, so it grows with the crate's strength.
    if (const auto crate = other.Get<KVObjectInteractive>(); crate && crate->IsCrate())
        other.Object().Send("OnHit", DamageDealerInfo{.damage = TruncateToInt(crate->maxHP), .attacker = Object()});
}

} // namespace kivra
