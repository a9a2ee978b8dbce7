/*
 * Spawns a boss's projectiles from a template and sets them going. Every way of shooting ends in
 * Fire; Lob and Drop launch at speed zero and leave the motion to the body.
 */
#include "game/bosses/BossShots.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/enemies/projectiles/KVEnemyBullet.h"

namespace kivra {

Ref<SceneObject> BossShot::Fire(Vec2 direction, float speed) const
{
    const Ref<SceneObject> shot = Instantiate(bullet, Spawn{parent, Vec3(origin), rotation});
    shot->SetActive(true);
    shot->Get<KVObjectDealDamage>()->UpdateDamage(damage);
    shot->Get<KVEnemyBullet>()->Init(direction, speed);
    return shot;
}

Ref<SceneObject> BossShot::FireAt(Vec2 target, float speed) const
{
    return Facing(target).Fire((target - origin).Normalized(), speed);
}

BossShot BossShot::Facing(Vec2 target) const
{
    return {bullet, parent, origin, damage, SignedAngle(kRight, target - origin)};
}

Ref<SceneObject> BossShot::Lob(Vec2 target, float apex) const
{
    const float gravity = -Physics::kGravity.y;
    // Never below the origin, so that a target far down does not lead to the root of a negative
    // number.
    const float top = std::max(target.y + apex, origin.y);
    const float rise = std::sqrt(2 * (top - origin.y) / gravity);
    const float flight = rise + std::sqrt(2 * std::max(top - target.y, 0.0f) / gravity);

    const Ref<SceneObject> shot = Drop(1);
    const Ref<Body> body = shot->Get<Body>();
    // Mass times the wanted velocity, for a body at rest. With a gravity of 10, a target 6 to the
    // right at the same height and an apex of 5, it rises 1 s, falls 1 s and gets the velocity (3,
    // 10).
    body->AddImpulse(Vec2(flight > 0 ? (target.x - origin.x) / flight : 0, gravity * rise) * body->mass);
    return shot;
}

Ref<SceneObject> BossShot::Drop(float gravityScale) const
{
    const Ref<SceneObject> shot = Fire({}, 0);
    shot->Get<Body>()->gravityScale = gravityScale;
    return shot;
}

} // namespace kivra
