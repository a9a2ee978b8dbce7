#pragma once

#include "game/combat/KVObjectInteractive.h"

namespace kivra {

/// A row of harmful segments that spreads to both sides, pair by pair, from where a bullet struck.
class KVObjectBulletWave final : public Component {
public:
    static void Describe(Schema<KVObjectBulletWave>& schema);

    /// `maxChild` counts the segments of both sides.
    void Init(int maxChild);

private:
    Routine ISpreadOut();

    Ref<SceneObject> m_left;
    Ref<SceneObject> m_right;
    Ref<Collider> m_effect;
    float m_effectDistance = 1;
    Sound m_audioExplode;
};

/// A shot that the hero can strike, to send it back or to slow it down. It has no hit points.
class KVEnemyBulletAttackable final : public KVObjectInteractive {
public:
    static void Describe(Schema<KVEnemyBulletAttackable>& schema);

    /// `damageDealerInfo` is what it deals to whatever it meets.
    void Init(Vec2 direction, float speed, DamageDealerInfo damageDealerInfo);
    void ExplosionEffect();
    void OnHit(DamageDealerInfo& attackerInfor) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void Reflect();
    void SlowDown();
    /// False when it passes through.
    bool Strike(SceneObject& other);

    Ref<SceneObject> m_fxExplosion;
    float m_slowSpeedRatio = 0.5f;
    float m_slowTime = 1;
    int m_waveSpreadOutRange = 10;
    bool m_canInvertMovement = false;
    bool m_autoDestroy = false;
    float m_timeDestroy = 10;
    bool m_fromMonster = false;
    bool m_noNeedInit = false;
    bool m_canRotate = false;
    /// Degrees per frame; 0 points it along its body's velocity.
    float m_rotateSpeed = 0;
    Ref<SceneObject> m_bulletUI;
    Ref<KVObjectBulletWave> m_wave;
    Sound m_audioExplode;

    Vec2 m_direction;
    float m_speed = 0;
    float m_baseSpeed = 0;
    Ref<Body> m_rigidbody;
    Ref<CircleCollider> m_collider;
    DamageDealerInfo m_damageDealerInfor;
    RoutineHandle m_slowdownRoutine;
    bool m_inverted = false;
    bool m_start = false;
    bool m_burst = false;
};

} // namespace kivra
