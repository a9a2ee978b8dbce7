#pragma once

#include "game/hero/weapons/Weapon.h"

namespace kivra {

class Arrow;
class BattleAxeTrail;
class Wind;

/// Shoots arrows, which bend towards a monster ahead.
class Bow final : public Weapon {
public:
    static void Describe(Schema<Bow>& schema);

    void StartHit() override;
    void Freeze() override;

private:
    void Shot();
    Vec2 Aim() const;
    Routine IIgnoreFall(float duration);

    Ref<SceneObject> m_shotPoint;
    Ref<Arrow> m_arrow;
    float m_arrowSpeed = 5;
    Sound m_audioShot;
    float m_aimingAngle = 30; // degrees to either side
    LayerMask m_monsterLayer;
    Vec2 DETECT_MONSTER_OFFSET{0.5f, 1};
    Vec2 DETECT_MONSTER_SIZE{1, 10};
};

/// A sword that releases a gust of wind.
class WindWeapon : public Weapon {
public:
    static void Describe(Schema<WindWeapon>& schema);

protected:
    void Shot(float delayHitTime);

private:
    Ref<SceneObject> m_shotPoint;
    Ref<Wind> m_wind;
    int m_windDamage = 10;
    float m_windSpeed = 10;
    float m_windLifeTime = 3;
    Sound m_audioWind;
};

/// Releases its wind on the last step of the combo.
class DanteSword final : public WindWeapon {
public:
    void StartHit() override;
};

/// Releases a wind on every swing, which spares what the blade itself reaches.
class WindySword final : public WindWeapon {
public:
    static void Describe(Schema<WindySword>& schema);

    void StartHit() override;

private:
    float m_delayWindHit = 0.1f;
};

/// A charged weapon, whose full blow on the ground sends spikes ahead.
class BattleAxe final : public Weapon {
public:
    static void Describe(Schema<BattleAxe>& schema);

    void StartHit() override;

private:
    void OnCreate() override;
    void OnStrainFull();
    void SpawnTrail(const DamageDealerInfo& data);

    Ref<BattleAxeTrail> m_trail;
    int m_traiDamage = 10;
};

} // namespace kivra
