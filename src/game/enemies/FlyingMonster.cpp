/*
 * Tracks whether the hero is in range, stuns the flyer after a hit and lets it fall at death. The
 * range callbacks flip one flag and tell the subclass only when it changes, while a hit sets the
 * time before which physics steps are skipped.
 */
#include "game/enemies/FlyingMonster.h"

namespace kivra {
namespace {

constexpr float kFallingGravity = 5;
constexpr int kMostDraws = 100;

} // namespace

void FlyingMonster::OnHit(DamageDealerInfo& attackerInfor)
{
    if (isDead())
        return;
    Halt();
    MonsterSpecies::OnHit(attackerInfor);
    // A new hit restarts the stun and does not add to it: with 0.5 seconds, hits at 10.0 and 10.3
    // end it at 10.8.
    m_hitStunEnd = Clock::ExactTime() + m_hitStunTime;
}

void FlyingMonster::PlayerInRange(Collider& other)
{
    if (IsHeroBody(other) && !isDead() && !std::exchange(m_playerInRange, true))
        OnPlayerNoticed();
}

void FlyingMonster::PlayerOutRange(Collider& other)
{
    if (IsHeroBody(other) && !isDead() && std::exchange(m_playerInRange, false))
        OnPlayerLost();
}

void FlyingMonster::OnFixedStep()
{
    if (Clock::ExactTime() >= m_hitStunEnd)
        MonsterSpecies::OnFixedStep();
}

void FlyingMonster::Dead()
{
    MonsterSpecies::Dead();
    StopRoutines();
    myRigidbody->gravityScale = kFallingGravity;
}

void FlyingMonster::FlyAtPlayer(Vec2 speed)
{
    myRigidbody->SetVelocity((PlayerPosition() + kUp - Position().XY()).Normalized() * speed);
    TurnToPlayer();
}

Vec2 FlyingMonster::RandomOffsetAbove(float minHeight, float radius)
{
    // A draw is at most `radius` high, so a greater `minHeight` fails all 100 draws and ends in
    // the fallback.
    for (int draw = 0; draw < kMostDraws; ++draw)
        if (const Vec2 offset = Random::InsideUnitCircle().Normalized() * radius; offset.y >= minHeight)
            return offset;
    return kUp * radius;
}

} // namespace kivra
