#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"
#include "game/core/model/DamageDealerInfo.h"

namespace kivra {

class Sprite;

/// Something that a weapon has sent off with a hit of its own, which is never marked critical.
class WeaponProjectile : public Component {
protected:
    void Arm(int damage);
    /// Hits the collider's object, if that can be hit.
    void Strike(Collider& other);

    DamageDealerInfo m_damageDealerInfo;
    bool m_ready = false;
};

/// Flies straight for a while, then drops; ends at whatever it touches.
class Arrow final : public WeaponProjectile {
public:
    static void Describe(Schema<Arrow>& schema);

    void Init(int damage, Vec2 direction, float speed);

private:
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;

    float m_straightFlyTime = 3;
    float m_fallGravity = 3;
    Ref<SceneObject> m_fxMonsterBeingHit;
    Ref<SceneObject> m_effPoint;
    Sound m_hitAudio;

    float m_straightTimer = 0;
};

/// A gust that strikes all it passes, also once it has faded. Its artwork faces left.
class Wind final : public WeaponProjectile {
public:
    static void Describe(Schema<Wind>& schema);

    /// `direction` is +1 or -1.
    void Init(int damage, float direction, float speed, float lifeTime, float delayHitTime);
    void Explode() { Object().Destroy(); }

private:
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Sprite> m_renderer;

    Vec2 m_velocity;
    float m_lifeTime = 0;
    float m_lifeTimer = 0;
    float m_delayHitTime = 0;
};

/// One spike of the axe's trail.
class BattleAxeTrailChild final : public WeaponProjectile {
public:
    void Init(int damage) { Arm(damage); }

private:
    void OnTriggerEnter(Collider& other) override { Strike(other); }
};

/// A row of spikes that break out of the ground one after another.
class BattleAxeTrail final : public Component {
public:
    static void Describe(Schema<BattleAxeTrail>& schema);

    /// `direction` is +1 or -1.
    void Init(const DamageDealerInfo& damageDealerInfor, float direction);

private:
    Routine ISpreadOut();

    Ref<SceneObject> m_right; // holds the spikes
    Ref<BattleAxeTrailChild> m_effect;
    float m_effectDistance = 1;
    Sound m_audioExplode;
};

} // namespace kivra
