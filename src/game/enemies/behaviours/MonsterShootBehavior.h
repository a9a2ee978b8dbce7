#pragma once

#include "game/enemies/projectiles/KVEnemyBullet.h"

namespace kivra {

/// Fires projectiles, which it places beside its own object. An empty `bullet` stands for its own; angles are degrees.
class MonsterShootBehavior final : public Component {
public:
    static void Describe(Schema<MonsterShootBehavior>& schema);

    /// Each shot strays up to half the `spread` from the one before.
    void ShootRadial(Vec2 direction, bool rotateTowardsDirection, Vec3 origin, int damage, float speed, float spread,
                     int bulletCount);
    /// An even fan with a shot on either edge, so a full circle fires its first one twice.
    void ShootArc(Vec2 direction, int bulletCount, Vec3 origin, int damage, float speed, float arcAngle,
                  Ref<SceneObject> bullet = {});
    /// The same, with a wait after each shot. The caller runs it.
    Routine IShootArcDelayed(Vec2 direction, int bulletCount, Vec3 origin, int damage, float speed, float arcAngle,
                             float delay, Ref<SceneObject> bullet = {});
    /// One shot, which keeps its own damage.
    void Shoot(Vec2 direction, float speed, Vec2 origin, bool faceMoveDirection, Ref<SceneObject> homingTarget,
               float homingRatio, bool doScale, Ref<SceneObject> bullet = {}, Ref<SceneObject> parent = {});

private:
    void Launch(const Ref<SceneObject>& bullet, Vec2 direction, bool turned, Vec3 origin, int damage, float speed);

    Ref<SceneObject> m_bullet;
};

} // namespace kivra
