#pragma once

#include "game/core/Kinds.h"

namespace kivra {

class Skeleton;

/// What the bag needs to know of a skin or a weapon. One that the configuration lacks has no id and adds nothing.
struct Gear {
    static Gear OfSkin(const std::string& skin);
    static Gear OfWeapon(const std::string& weaponSkinName);
    static Gear OfWeapon(WeaponName weaponName);
    /// Shows the outfit on a hero's skeleton.
    static void Dress(Skeleton& hero, const std::string& skin, const std::string& weaponSkinName);

    /// Tells the stat bars the difference.
    void AnnounceChangeFrom(const Gear& old) const;

    std::string id;
    std::string name;
    int shardsToUnlock = 0;
    int atk = 0;
    int hp = 0;
    bool owned = false;
};

} // namespace kivra
