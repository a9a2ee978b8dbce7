/*
 * Passes the damage a decoy takes on to its boss, and removes the decoy with a sound once its
 * death has finished.
 */
#include "game/enemies/species/KVMonsterScarecrow.h"

#include "game/core/sound/SoundManager.h"

namespace kivra {

REGISTER_COMPONENT(KVMonsterScarecrow);

void KVMonsterScarecrow::Describe(Schema<KVMonsterScarecrow>& schema)
{
    schema.Base<KVObjectMonster>();
    FIELD(m_audioDead);
    REQUIRED(m_collider);
}

void KVMonsterScarecrow::OnHit(DamageDealerInfo& attackerInfor)
{
    if (Boss && !isDead()) {
        // Capped at the health left before the base call handles the blow: 50 damage against 12.7
        // health sends 12.
        const int damage = std::min(attackerInfor.damage, TruncateToInt(currentHP()));
        Boss->Object().Send("OnHit", DamageDealerInfo{.damage = damage, .attacker = Object()});
    }
    KVObjectMonster::OnHit(attackerInfor);
}

void KVMonsterScarecrow::Dead()
{
    KVObjectMonster::Dead();
    m_collider->SetEnabled(false);
}

void KVMonsterScarecrow::OnDeadFinish()
{
    KVObjectMonster::OnDeadFinish();
    SoundManager::PlaySound(m_audioDead);
    Object().Destroy();
}

} // namespace kivra
