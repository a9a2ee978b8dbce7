/*
 * Deals the contact damage of hazards, either as level health or as hit points. Both ways test for
 * the hero first and look for a monster's component only after that.
 */
#include "game/objects/hazards/HazardPart.h"

#include "game/combat/KVObjectMonster.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/enemies/older/MonsterParts.h"

namespace kivra {

void StrikeLevelHealth(Collider& other, int health)
{
    if (IsHero(other))
        GameController::UpdateHealth(-health);
    else if (const auto weakPoint = other.Get<MonsterWeakPoint>())
        weakPoint->OnHit();
}

bool HazardPart::Strike(Collider& other, const HazardDamage& hazard)
{
    const bool toPlayer = IsHero(other);
    if (!Armed() || !(toPlayer || other.Get<KVObjectMonster>()))
        return false;
    // One info serves each blow of this part, so the damage is written anew for the side being
    // hit.
    m_damageDealerInfor->damage = hazard.GetDamage(toPlayer);
    if (toPlayer)
        KVGameController::HitPlayer(*m_damageDealerInfor);
    else
        other.Object().Send("OnHit", *m_damageDealerInfor);
    return true;
}

} // namespace kivra
