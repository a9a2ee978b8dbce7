#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/physics/Body.h"

namespace kivra {

class KVEnemyPhysicBoulder;
class Particles;
class Trail;

/// The dust and fire below a boulder, shown while it rolls.
class KVMonsterBoulderTrail final : public Component {
public:
    static void Describe(Schema<KVMonsterBoulderTrail>& schema);

    void Init(Ref<KVEnemyPhysicBoulder> bullet) { m_boulder = bullet; }

private:
    void OnCreate() override;
    void OnFrame() override;

    float m_offsetY = -0.5f;

    Ref<KVEnemyPhysicBoulder> m_boulder;
    Ref<Particles> m_particle;
    Ref<Trail> m_trailRenderer;
};

/// Falls, then rolls until it meets a wall or the hero. In the air it bursts on whatever it strikes.
/// The KVObjectDealDamage beside it is what hurts.
class KVEnemyPhysicBoulder final : public Component {
public:
    static void Describe(Schema<KVEnemyPhysicBoulder>& schema);

    void Init(Vec2 direction, float speed);
    void ExplosionEffect();
    /// From one unit above the ground.
    bool isGrounded() const { return m_isGrounded; }
    Ref<SceneObject> bottomPos() const { return m_bottomPos; }

private:
    void OnCreate() override { m_rigidbody = Get<Body>(); }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    void Turn();
    bool CheckGrounded() const;
    bool CheckWall() const;

    Ref<SceneObject> m_fxExplosion;
    bool m_autoDestroy = false;
    float m_timeDestroy = 10;
    bool m_fromMonster = false;
    bool m_noNeedInit = false;
    bool m_canRotate = false;
    /// Degrees per frame; 0 points it along its velocity.
    float m_rotateSpeed = 0;
    Ref<SceneObject> m_bulletUI;
    Ref<SceneObject> m_bottomPos;
    Ref<Collider> m_collider;
    Ref<KVMonsterBoulderTrail> m_trailFX;
    LayerMask m_wallLayer;
    LayerMask m_groundLayer;
    Sound m_audioExplode;
    Sound m_audioHitGround;

    Vec2 m_direction;
    float m_speed = 0;
    Ref<Body> m_rigidbody;
    bool m_isGrounded = false;
    bool m_landed = false;
    bool m_start = false;
    bool m_burst = false;
};

} // namespace kivra
