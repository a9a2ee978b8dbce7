#pragma once

#include "game/hero/weapons/Weapon.h"

namespace kivra {

/// A weapon that hovers on each combo step, and whose third step a boost card makes critical.
class MartialWeapon : public Weapon {
public:
    static void Describe(Schema<MartialWeapon>& schema);

    void ComboUpdate() override;

    /// Seconds, for each combo step.
    std::vector<float> ignoreFallTime;
    Sound sound;

protected:
    static constexpr int kThirdStep = 2;

    /// Strikes and hovers, as the current combo step does.
    void ActiveSkill();

private:
    Routine IIgnoreFall(float duration);
};

/// Bare hands.
class Hand final : public MartialWeapon {
public:
    void StartHit() override;
};

/// A cane whose third, fourth and fifth swing in a row each set off an explosion.
class Bamboo final : public MartialWeapon {
public:
    static void Describe(Schema<Bamboo>& schema);

    void StartHit() override;
    void ResetCombo() override;

    std::vector<Ref<Collider>> explodeCollider;
    int explodeCount = 0;
    int hitCount = 0;

private:
    void IExplode(int explodeIndex);
};

/// Strikes through one area, whatever the combo step.
class NormalSword final : public Weapon {
public:
    void StartHit() override;
};

/// A heavy weapon whose critical hits on monsters stop the game for a moment.
class WeaponChaos final : public Weapon {
public:
    void StartHit() override;
};

} // namespace kivra
