/*
 * Gathers the configuration of a skin or weapon and its ownership from MainModel into one value
 * that the bag's frames and popups share. Each result is a snapshot: after a purchase it has to be
 * fetched again to show the new ownership.
 */
#include "game/home/bag/Gear.h"

#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/weapons/Weapon.h"

namespace kivra {

Gear Gear::OfSkin(const std::string& skin)
{
    const SkinConfig* config = ConfigLoader::config->GetSkin(skin);
    if (!config)
        return {};
    const bool owned = std::ranges::count(MainModel::unlockedSkins, skin) > 0;
    return {skin, config->nameDisplay, config->shardsToUnlock, config->stats.atk, config->stats.hp, owned};
}

Gear Gear::OfWeapon(const std::string& weaponSkinName)
{
    const WeaponConfig* config = ConfigLoader::config->GetWeapon(weaponSkinName);
    if (!config)
        return {};
    const Weapon& weapon = *config->weapon;
    const bool owned = std::ranges::count(MainModel::unlockedWeapons, weaponSkinName) > 0;
    return {weaponSkinName, config->nameDisplay, config->shardsToUnlock, weapon.baseDamage, weapon.baseHp, owned};
}

// Goes from the enum to the weapon's skin name, which is the key for ownership and the resulting
// id.
Gear Gear::OfWeapon(WeaponName weaponName)
{
    const WeaponConfig* config = ConfigLoader::config->GetWeapon(weaponName);
    return config ? OfWeapon(config->weaponSkinName) : Gear();
}

void Gear::Dress(Skeleton& hero, const std::string& skin, const std::string& weaponSkinName)
{
    if (weaponSkinName == GameConstant::DEFAULT_WEAPON)
        GameExtension::SetSkin(hero, skin);
    else
        GameExtension::SetMixSkin(hero, skin, weaponSkinName);
}

// Sends signed differences: going from 20 atk to 25 sends 5, and going back sends -5.
void Gear::AnnounceChangeFrom(const Gear& old) const
{
    GameController::UpdateEvolveDisplay(EvolveType::ATK, atk - old.atk);
    GameController::UpdateEvolveDisplay(EvolveType::HP, hp - old.hp);
}

} // namespace kivra
