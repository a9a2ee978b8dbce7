#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// One projectile of a boss. Its template has a KVEnemyBullet and a KVObjectDealDamage.
struct BossShot {
    /// In a straight line.
    Ref<SceneObject> Fire(Vec2 direction, float speed) const;
    /// In a straight line through the target, pointing at it.
    Ref<SceneObject> FireAt(Vec2 target, float speed) const;
    /// The same shot, turned towards the target.
    BossShot Facing(Vec2 target) const;
    /// In an arc that peaks `apex` above the target, carried by its dynamic body.
    Ref<SceneObject> Lob(Vec2 target, float apex) const;
    Ref<SceneObject> Drop(float gravityScale) const;

    Ref<SceneObject> bullet;
    Ref<SceneObject> parent;
    Vec2 origin;
    int damage = 0;
    float rotation = 0;
};

} // namespace kivra
