/*
 * Runs a cycle of walking, lunging and cooling down. The range messages record whether the hero is
 * detected, and SetOff starts either a patrol or a chase. An attack stops the walk, its animation
 * event opens the damage window, and the end of the animation starts the cooldown and picks the
 * next walk from the recorded detection.
 */
#include "game/enemies/LungingMonster.h"

namespace kivra {

void LungingMonster::Describe(Schema<LungingMonster>& schema)
{
    schema.Base<WalkingMonster>();
    FIELD(m_walkSpeed);
    FIELD(m_runSpeed);
    FIELD(m_followRangeSize);
    FIELD(m_followRangeOffset);
    FIELD(m_attackDamage);
    FIELD(m_attackForwardMomentum);
    FIELD(m_attackColliderDuration);
    FIELD(m_attackCooldown);
    REQUIRED(m_followRangeCollider);
    REQUIRED(m_attack);
    FIELD(m_audioWalk);
    FIELD(m_audioAttack);
    MESSAGE(PlayerDetect);
    MESSAGE(PlayerUndetect);
}

void LungingMonster::OnCreate()
{
    WalkingMonster::OnCreate();
    Fit(*m_followRangeCollider, m_followRangeSize, m_followRangeOffset);
    m_attack->Get<KVObjectDealDamage>()->UpdateDamage(m_attackDamage);
}

void LungingMonster::SetOff(bool follow)
{
    if (isDead())
        return;
    m_moving = true;
    m_follow = follow;
    bodyState = State::Normal;
    skeleton->Loop(m_walkAnimation);
    RestartSoundMove(m_audioWalk);
}

void LungingMonster::Step()
{
    // Attack clears `m_moving` until SetOff sets it again, so Pace cannot overwrite the lunge's
    // velocity. In the air the velocity is left alone too.
    if (!m_moving || !CheckGrounded())
        return;
    if (m_follow)
        TurnToPlayer();
    Pace(m_follow ? m_runSpeed : m_walkSpeed);
}

void LungingMonster::PlayerDetect()
{
    if (isDead() || !startBehaviour)
        return;
    // This is recorded even during an attack, when nothing else happens here, so that Resume can
    // choose the right walk once the animation ends.
    m_playerDetect = true;
    if (!IsAttacking())
        Follow();
}

void LungingMonster::PlayerUndetect()
{
    m_playerDetect = false;
    if (!IsAttacking())
        Patrol();
}

void LungingMonster::PlayerInRange(Collider&)
{
    if (!IsAttacking() && startBehaviour && !m_attackIsCooldown)
        Attack();
}

void LungingMonster::Attack()
{
    if (isDead())
        return;
    WalkingMonster::Attack();
    FacePlayer();
    skeleton->Play(m_attackAnimation);
    Halt();
    m_moving = false;
    m_attackIsCooldown = true;
}

void LungingMonster::OnAnimationEvent(const TrackEntry& entry, const std::string& event)
{
    if (entry.Is(m_attackAnimation) && event == "attack")
        Run(IAttack());
}

Routine LungingMonster::IAttack()
{
    if (m_audioAttack)
        SoundManager::PlaySound(m_audioAttack);
    // The impulse pushes the body out of the standstill that Attack left it in, and the damage
    // object stays on for `m_attackColliderDuration`, 0.1 seconds by default.
    m_attack->SetActive(true);
    myRigidbody->AddImpulse(Forward() * m_attackForwardMomentum);
    co_await Seconds(m_attackColliderDuration);
    m_attack->SetActive(false);
}

void LungingMonster::OnAnimationComplete(const TrackEntry& entry)
{
    if (!entry.Is(m_attackAnimation))
        return;
    // The cooldown runs alongside the walk that Resume starts, so it is moving again before it may
    // attack again.
    Run(IAttackCooldown());
    Resume();
}

void LungingMonster::Resume()
{
    if (m_playerDetect)
        Follow();
    else
        Patrol();
}

Routine LungingMonster::IAttackCooldown()
{
    co_await Seconds(m_attackCooldown);
    m_attackIsCooldown = false;
}

void LungingMonster::Dead()
{
    WalkingMonster::Dead();
    Halt();
}

} // namespace kivra
