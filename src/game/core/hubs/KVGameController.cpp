/*
 * Keeps the hero's hit points and decides what a hit costs. `HitPlayer` lets the shield, a roll or
 * immunity stop a hit, then sends the reduced damage through `UpdatePlayerHp`. That calls the
 * model, which clamps the value and applies the survival boost, then announces the old and new
 * values and reports a death to `GameController`. The maximum is rebuilt from remote, evolution,
 * outfit and boost values, so `UpdateMaxHp` must be called after one of them changes.
 */
#include "game/core/hubs/KVGameController.h"

#include "game/core/GameLayers.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/weapons/Weapon.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

namespace {

/// What a skin and a weapon add together; one without configuration adds nothing.
Stats OutfitStats(const std::string& skinName, const std::string& weaponSkinName)
{
    const auto& config = ConfigLoader::config;
    if (!config)
        return {};
    const SkinConfig* skin = config->GetSkin(skinName);
    // A copy, so that adding the weapon's values leaves the shared configuration unchanged.
    Stats stats = skin ? skin->stats : Stats{};
    if (const WeaponConfig* entry = config->GetWeapon(weaponSkinName); entry && entry->weapon) {
        stats.hp += entry->weapon->baseHp;
        stats.def += entry->weapon->baseDef;
    }
    return stats;
}

// Defence counts only against monsters and enemy bullets; damage from other layers, or without an
// attacker, lands in full. With 12 defence, 30 damage becomes 18 and 10 becomes 0, not a heal.
int DamageTaken(const DamageDealerInfo& damage)
{
    const auto& attacker = damage.attacker;
    if (!attacker || (attacker->Layer() != layers::kMonster && attacker->Layer() != layers::kEnemyBullet))
        return damage.damage;
    // An outfit on trial lends its hit points but not its defence.
    const int defence = MainModel::evolveDef + OutfitStats(MainModel::currentSkin, MainModel::currentWeapon).def;
    return std::max(damage.damage - defence, 0);
}

} // namespace

void KVGameModel::Init()
{
    UpdateMaxHp();
    m_hp = max_hp;
    immunity = false;
}

void KVGameModel::UpdateHp(int value)
{
    // With a maximum of 100, 90 + 25 stops at 100 and 10 - 50 stops at -1.
    m_hp = std::max(-1, std::min(m_hp + value, max_hp));
    if (m_hp > 0)
        return;
    // Each flag is used up when read. The first lethal change leaves 1 hit point and adds the
    // critical bonus; the next lethal one finds only the second flag and takes the same bonus away
    // again.
    if (std::exchange(BuffManager::isSurvivalWith1Hp, false)) {
        m_hp = 1;
        BuffManager::isAfterSurvivalWith1Hp = true;
        BuffManager::bonusCriticalRate += BuffManager::bonusCriticalRateInSurvival;
        GameController::DisplaySurvivalEffect(true);
    } else if (std::exchange(BuffManager::isAfterSurvivalWith1Hp, false)) {
        BuffManager::bonusCriticalRate -= BuffManager::bonusCriticalRateInSurvival;
        GameController::DisplaySurvivalEffect(false);
        GameController::DeleteIconInGameScene(ItemType::SurvivalWith1Hp);
    }
}

void KVGameModel::UpdateMaxHp()
{
    max_hp = GetMaxHp();
}

int KVGameModel::GetMaxHp()
{
    return RemoteConfig::defaultHP + MainModel::evolveHp +
           OutfitStats(MainModel::CurrentSkin(), MainModel::CurrentWeapon()).hp + BuffManager::bonusHealth;
}

void KVGameController::HitPlayer(const DamageDealerInfo& damage)
{
    // Tested before the other defences, so a hit during a roll or immunity still pops the shield.
    if (KVGameModel::shield) {
        ShieldOff();
        return;
    }
    // Rolling avoids body contact only; other hits still land.
    if ((KVGameModel::rolling && damage.fromBody) || KVGameModel::hp() <= 0 || KVGameModel::immunity)
        return;
    // Set before the damage, so that a further hit set off by a listener below is already turned
    // away.
    UpdatePlayerImmunity(true, true, true);
    UpdatePlayerHp(-DamageTaken(damage));
    hitPlayerEvent.Raise(damage);
}

void KVGameController::UpdatePlayerHp(int value)
{
    const int old = KVGameModel::hp();
    // A dead hero takes no more damage, so `HeroDown` is not repeated for the same death. A
    // positive change still gets through, which revival relies on.
    if (value <= 0 && old <= 0)
        return;
    KVGameModel::UpdateHp(value);
    updatePlayerHpEvent.Raise(old, KVGameModel::hp());
    if (KVGameModel::hp() <= 0)
        GameController::HeroDown();
}

void KVGameController::UpdateMaxHp()
{
    const int old = KVGameModel::max_hp;
    KVGameModel::UpdateMaxHp();
    const int change = KVGameModel::max_hp - old;
    // Losing maximum must not kill. When it drops from 120 to 100, 60 points become 40, but 15
    // would become -5, so a change of 0 is sent instead. That 0 still matters, because `UpdateHp`
    // clamps to the new maximum.
    const bool wouldKill = change < 0 && KVGameModel::hp() + change <= 0;
    UpdatePlayerHp(wouldKill ? 0 : change);
}

void KVGameController::UpdatePlayerImmunity(bool active, bool fromHit, bool blink)
{
    KVGameModel::immunity = active;
    updatePlayerImmunityEvent.Raise(active, fromHit, blink);
}

// The popped shield costs no hit points but grants immunity, flagged as neither from a hit nor
// blinking.
void KVGameController::ShieldOff()
{
    KVGameModel::shield = false;
    GameController::BubbleShield(false);
    UpdatePlayerImmunity(true, false, false);
}

} // namespace kivra
