#pragma once

#include "game/enemies/WalkingMonster.h"
#include "game/enemies/projectiles/KVEnemyBullet.h"

namespace kivra {

/// A walker that throws things, and minds the hero inside its follow area. Its HP bar turns with it.
class RangedWalker : public WalkingMonster {
public:
    RangedWalker() { m_probes.abyssDepth = 1; }
    static void Describe(Schema<RangedWalker>& schema);

    void OnHit(DamageDealerInfo& attackerInfor) override;
    /// Does nothing while its body is not simulated.
    void UpdateDirection(int direction) override;
    virtual void FollowPlayer() { m_lookAtPlayer = true; }
    virtual void UnFollowPlayer();

protected:
    void OnCreate() override;
    void Dead() override;

    bool IsBusy() const { return IsAttacking() || m_hitting; }
    /// Turns the figure, and leaves the way it moves alone.
    void Face(int side);
    /// One step of its patrol.
    void MoveDirectly();
    /// A projectile at the shot point, for its body or a tween to carry.
    Ref<KVEnemyBullet> NewBullet() const;

    int m_bulletDamage = 10;
    float m_moveSpeed = 3;
    Vec2 m_followAreaSize{20, 20};
    Ref<KVObjectDealDamage> m_bulletDamageDealer;
    Ref<KVEnemyBullet> m_bullet;
    Ref<SceneObject> m_shotPoint;
    Ref<BoxCollider> m_followRange;
    Sound m_audioShoot;

    bool m_lookAtPlayer = false;
    /// From a hit until it resumes.
    bool m_hitting = false;
};

} // namespace kivra
