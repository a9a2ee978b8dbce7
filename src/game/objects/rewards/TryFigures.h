#pragma once

#include "game/core/GameConstant.h"
#include "game/core/Kinds.h"
#include "game/objects/rewards/VideoReward.h"

namespace kivra {

/// How a figure shows one weapon.
struct WeaponAndAnim {
    static void Describe(Schema<WeaponAndAnim>& schema);

    WeaponName weapon = WeaponName::Sword;
    std::string weaponSkin;
    std::string animation;
};

/// A winged frame around a figure that wears what the hero may try for the rest of the level.
class TryFigure : public RewardObject {
public:
    static void Describe(Schema<TryFigure>& schema);

    virtual void UpdateSkin() = 0;

protected:
    void OnStart() override;

    Ref<Skeleton> m_skeleton;
};

/// Offers a skin.
class ObjectAdsSkinKivra final : public TryFigure {
public:
    static void Describe(Schema<ObjectAdsSkinKivra>& schema);

    void UpdateSkin() override;

private:
    std::string Placement() const override { return AdsRewardPlacement::INGAME_TRY_SKIN; }
    void OnWatched() override;
    void CollectReward() override { TrySkin(); }
    void TrySkin();

    int m_skinID = 1;
};

/// A figure whose offer includes a weapon.
class ArmedTryFigure : public TryFigure {
public:
    static void Describe(Schema<ArmedTryFigure>& schema);

protected:
    /// The last entry for the weapon, else the first of all.
    const WeaponAndAnim& Look() const;

    WeaponName m_weapon = WeaponName::Sword;

private:
    std::vector<WeaponAndAnim> m_weaponAndAnims;
};

/// Offers a weapon, in the open or from a jar.
class ObjectAdsWeaponKivra final : public ArmedTryFigure {
public:
    static constexpr const char* kOpenPlacement = AdsRewardPlacement::INGAME_TRY_WEAPON;
    static constexpr const char* kJarPlacement = AdsRewardPlacement::JARS;

    static void Describe(Schema<ObjectAdsWeaponKivra>& schema);

    void UpdateSkin() override;
    void ChangeAdsPlacement(std::string value) { placement = std::move(value); }

private:
    void OnCreate() override { ObjectRewardAdType::Gate(Object()); }
    std::string Placement() const override { return placement; }
    void OnWatched() override { Tracking(); }
    void CollectReward() override { TryWeapon(); }
    void Tracking() const;
    void TryWeapon();

    std::string placement = kOpenPlacement;
};

/// Offers the first skin with the sword, whatever it was given. It stays hidden without an ObjectRewardAdType.
class ObjectAdsComboKivra final : public ArmedTryFigure {
public:
    static void Describe(Schema<ObjectAdsComboKivra>& schema);

    void UpdateSkin() override;

private:
    void OnCreate() override;
    void OnStart() override;
    std::string Placement() const override { return AdsRewardPlacement::INGAME_TRY_COMBO; }
    void OnWatched() override;
    void CollectReward() override { TryCombo(); }
    void TryCombo();
    Routine IShowcase();

    int m_skinID = 1;
    /// The level's result then offers to keep the two.
    bool m_canKeepSkin = false;
};

} // namespace kivra
