#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/physics/Body.h"
#include "engine/tween/Curve.h"

namespace kivra {

/// An enemy's projectile: it flies, may home in, spin and grow, and bursts on what it touches.
/// The KVObjectDealDamage beside it is what hurts.
class KVEnemyBullet : public Component {
public:
    static void Describe(Schema<KVEnemyBullet>& schema);

    /// Launches it from where it stands. At speed 0 it leaves its movement to its body.
    void Init(Vec2 direction, float speed, bool isClockWise = false);
    /// `homingRatio` is the turn's smoothing time.
    void SetHoming(Ref<SceneObject> target, float homingRatio);
    void SetDoScale() { m_canDoScale = true; }
    /// Counts for a later Init.
    void SetTimeDestroy(float timeDestroy) { m_timeDestroy = timeDestroy; }
    void ExplosionEffect();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Turn();
    void Home();
    bool Passes(const SceneObject& other) const;
    void SendGroundWave() const;

    Ref<SceneObject> m_fxExplosion;
    bool m_autoDestroy = false;
    float m_timeDestroy = 10;
    bool m_fromMonster = false;
    bool m_noNeedInit = false;
    bool m_canRotate = false;
    bool m_rotateClockwise = false;
    /// Degrees per frame; 0 points it along its body's velocity.
    float m_rotateSpeed = 0;
    Ref<SceneObject> m_bulletUI;
    /// Scale over the seconds since Init.
    Curve m_scaleCurve;
    bool m_canPassGround = false;
    bool m_continueAfterHitPlayer = false;
    Sound m_audioExplode;
    Ref<SceneObject> m_groundHitWave;
    ContactFilter m_groundHitFilter;

    Vec2 m_direction;
    float m_speed = 0;
    double m_startTime = 0;
    Vec2 m_startPos;
    Ref<Body> m_rigidbody;
    Ref<SceneObject> m_homingTarget;
    float m_homingRatio = 0;
    bool m_start = false;
    bool m_canDoScale = false;
};

/// On a projectile's picture: removes the projectile when it falls out of sight.
class KVObjectAutoDestroyBullet final : public Component {
public:
    static void Describe(Schema<KVObjectAutoDestroyBullet>& schema);

private:
    void OnCreate() override;
    void OnBecameInvisible() override;

    Ref<Body> m_parentRigidbody;
};

} // namespace kivra
