/*
 * Adds bullets and a separate facing to a walker. Face turns only the figure, while `m_direction`
 * goes on steering the movement, and UnFollowPlayer lines the two up again unless the monster is
 * busy or dead. A hit marks it busy, and death stops its routines.
 */
#include "game/enemies/RangedWalker.h"

#include "engine/render/Sprite.h"

namespace kivra {

void RangedWalker::Describe(Schema<RangedWalker>& schema)
{
    schema.Base<WalkingMonster>();
    FIELD(m_bulletDamage);
    FIELD(m_moveSpeed);
    FIELD(m_followAreaSize);
    REQUIRED(m_bulletDamageDealer);
    REQUIRED(m_bullet);
    REQUIRED(m_shotPoint);
    REQUIRED(m_followRange);
    FIELD(m_audioShoot);
    MESSAGE(FollowPlayer);
    MESSAGE(UnFollowPlayer);
}

void RangedWalker::OnCreate()
{
    WalkingMonster::OnCreate();
    // This has to follow the base's OnCreate, which calls UnmirrorHpBar. A plain scale of 1 lets
    // the bar be mirrored along with the monster.
    if (healthProgress)
        healthProgress->Parent()->SetLocalScale(1);
    m_followRange->SetSize(m_followAreaSize);
    m_bulletDamageDealer->UpdateDamage(m_bulletDamage);
}

void RangedWalker::UpdateDirection(int direction)
{
    if (!IsSimulated())
        return;
    m_direction = direction;
    Face(direction);
}

void RangedWalker::Face(int side)
{
    // The scale is built from the base scale and not from the current one, so repeated calls do
    // not add up: with a base of (2, 3), side -1 gives (-2, 3) each time.
    Object().SetLocalScale(Vec2(m_baseScale.x * float(side), m_baseScale.y));
}

void RangedWalker::UnFollowPlayer()
{
    m_lookAtPlayer = false;
    if (!IsBusy() && !isDead())
        UpdateDirection(m_direction);
}

void RangedWalker::MoveDirectly()
{
    // The turn comes before the drive, so the same step already moves away from the wall or ledge.
    // Pace does it the other way round.
    if (IsBlocked())
        TurnAround();
    Drive(m_moveSpeed);
}

Ref<KVEnemyBullet> RangedWalker::NewBullet() const
{
    const auto bullet = Instantiate(m_bullet, Spawn{Parent(), m_shotPoint->Position(), 0});
    bullet->Object().SetActive(true);
    bullet->Init({}, 0);
    return bullet;
}

void RangedWalker::OnHit(DamageDealerInfo& attackerInfor)
{
    // A hit that it is immune to brings no resumption.
    m_hitting |= !immunity;
    WalkingMonster::OnHit(attackerInfor);
}

void RangedWalker::Dead()
{
    WalkingMonster::Dead();
    StopRoutines();
}

} // namespace kivra
