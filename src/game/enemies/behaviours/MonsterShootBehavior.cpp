/*
 * Creates projectiles from a template and sends them off singly, as a straying burst or as a fan.
 * The bursts and fans only work out directions and leave the rest to Launch, which also sets the
 * damage. Shoot goes its own way, since it offers homing, scaling and another parent. Shots are
 * placed under the monster's parent by default, so they do not move along with it.
 */
#include "game/enemies/behaviours/MonsterShootBehavior.h"

#include "game/combat/KVObjectDealDamage.h"

namespace kivra {
namespace {

/// The pictures of fanned shots point left.
constexpr float kHalfTurn = 180;

Vec2 ArcDirection(Vec2 direction, float arcAngle, int index, int count)
{
    // An arc of 90 with 3 shots turns them by -45, 0 and 45. A single shot goes straight, which
    // also avoids a division by zero.
    const float turn = count > 1 ? arcAngle * (float(index) / float(count - 1) - 0.5f) : 0;
    return direction.Normalized().Rotated(turn);
}

} // namespace

REGISTER_COMPONENT(MonsterShootBehavior);

void MonsterShootBehavior::Describe(Schema<MonsterShootBehavior>& schema)
{
    FIELD(m_bullet);
}

void MonsterShootBehavior::Launch(const Ref<SceneObject>& bullet, Vec2 direction, bool turned, Vec3 origin, int damage,
                                  float speed)
{
    // A shot to the left has an angle of 180; 180 more make a full circle, so its picture stays as
    // drawn.
    const float rotation = turned ? direction.Angle() + kHalfTurn : 0;
    const auto shot = Instantiate(bullet ? bullet : m_bullet, Spawn{Parent(), origin, rotation});
    shot->SetActive(true);
    // The projectile must carry both components, whereas Shoot needs only the first.
    shot->Get<KVEnemyBullet>()->Init(direction, speed);
    shot->Get<KVObjectDealDamage>()->UpdateDamage(damage);
}

void MonsterShootBehavior::ShootRadial(Vec2 direction, bool rotateTowardsDirection, Vec3 origin, int damage,
                                       float speed, float spread, int bulletCount)
{
    for (int i = 0; i < bulletCount; ++i) {
        // The change is kept for the next shot, so the strays add up: with a spread of 20 the
        // third can be 30 degrees off.
        if (spread > 0)
            direction = direction.Rotated(Random::Range(-spread / 2, spread / 2));
        Launch(m_bullet, direction, rotateTowardsDirection, origin, damage, speed);
    }
}

void MonsterShootBehavior::ShootArc(Vec2 direction, int bulletCount, Vec3 origin, int damage, float speed,
                                    float arcAngle, Ref<SceneObject> bullet)
{
    for (int i = 0; i < bulletCount; ++i)
        Launch(bullet, ArcDirection(direction, arcAngle, i, bulletCount), true, origin, damage, speed);
}

Routine MonsterShootBehavior::IShootArcDelayed(Vec2 direction, int bulletCount, Vec3 origin, int damage, float speed,
                                               float arcAngle, float delay, Ref<SceneObject> bullet)
{
    // The origin is fixed at the call, even if the monster moves on during the waits.
    for (int i = 0; i < bulletCount; ++i) {
        Launch(bullet, ArcDirection(direction, arcAngle, i, bulletCount), true, origin, damage, speed);
        co_await Seconds(delay);
    }
}

void MonsterShootBehavior::Shoot(Vec2 direction, float speed, Vec2 origin, bool faceMoveDirection,
                                 Ref<SceneObject> homingTarget, float homingRatio, bool doScale,
                                 Ref<SceneObject> bullet, Ref<SceneObject> parent)
{
    // Here the picture is taken to point up, unlike in Launch.
    const float rotation = faceMoveDirection ? SignedAngle(kUp, direction) : 0;
    const auto shot = Instantiate(bullet ? bullet : m_bullet, Spawn{parent ? parent : Parent(), origin, rotation});
    const auto flight = shot->Get<KVEnemyBullet>();
    flight->Init(direction, speed);
    flight->SetHoming(homingTarget, homingRatio);
    if (doScale)
        flight->SetDoScale();
    shot->SetActive(true);
}

} // namespace kivra
