#pragma once

#include "game/combat/KVObjectInteractive.h"

namespace kivra {

class ObjectAds;
class ObjectAdsWeaponKivra;

/// A jar that breaks at the first hit and lets out the reward figure inside it. Its shards stay.
class ObjectJarsAds final : public KVObjectInteractive {
public:
    enum class ItemDropType { None, Weapon, Shard };

    static void Describe(Schema<ObjectJarsAds>& schema);

    void OnHit(DamageDealerInfo&) override { Dead(); }

private:
    void OnStart() override;
    void Dead() override;
    void DropItem();

    ItemDropType itemDropType = ItemDropType::Weapon;
    /// Both are placed inactive.
    Ref<ObjectAdsWeaponKivra> adsWeapon;
    Ref<ObjectAds> objectAds;
    Sound brokenSound;

    bool m_broken = false;
};

} // namespace kivra
