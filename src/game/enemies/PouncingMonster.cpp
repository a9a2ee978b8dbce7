/*
 * Drives a monster through two behaviour components on its object, one that walks and turns it and
 * one that carries its leap. An attack stops the walk and sets the flags that subclasses share.
 * AimAtPlayer has to run before Leap, which jumps to whatever target was stored last.
 */
#include "game/enemies/PouncingMonster.h"

#include "engine/physics/Physics.h"
#include "game/core/GameLayers.h"

namespace kivra {
namespace {

constexpr float kAimHeight = 10;

} // namespace

void PouncingMonster::Describe(Schema<PouncingMonster>& schema)
{
    schema.Base<MonsterSpecies>();
    FIELD(m_speed);
    FIELD(m_jumpPower);
    FIELD(m_jumpDuration);
    FIELD(m_attackDelay);
    REQUIRED(m_groundDetector);
    REQUIRED(m_flashEffect);
    FIELD(m_audioWalk);
    FIELD(m_audioJump);
    schema.Check([](const Component& self) {
        return self.Get<MonsterWalkBehavior>() && self.Get<MonsterPounceBehavior>()
                   ? ""
                   : "it needs a MonsterWalkBehavior and a MonsterPounceBehavior";
    });
}

void PouncingMonster::OnCreate()
{
    MonsterSpecies::OnCreate();
    m_walkScript = Get<MonsterWalkBehavior>();
    m_walkScript->SetSpeed(m_speed);
    m_pounceScript = Get<MonsterPounceBehavior>();
}

void PouncingMonster::Patrol()
{
    if (isDead())
        return;
    bodyState = State::Normal;
    skeleton->Loop(ANIM_WALK);
    m_moving = true;
    RestartSoundMove(m_audioWalk);
}

void PouncingMonster::Attack()
{
    MonsterSpecies::Attack();
    // AttackComplete clears `m_attacking` but does not set this again, so the end of an attack
    // does not by itself make the next one ready.
    m_canAttack = false;
    m_attacking = true;
    m_moving = false;
    Halt();
}

void PouncingMonster::AttackComplete()
{
    MonsterSpecies::AttackComplete();
    m_attacking = false;
}

void PouncingMonster::Dead()
{
    MonsterSpecies::Dead();
    Halt();
}

void PouncingMonster::Walk(bool checkAbyss)
{
    m_walkScript->Walk(!m_moving, true, checkAbyss, isDead(), startBehaviour, healthProgress);
    // The walk behaviour may turn the monster by itself, so its direction is copied back to keep
    // Forward and TurnAround in step with it.
    m_direction = m_walkScript->Direction();
}

void PouncingMonster::LookAtPlayer()
{
    m_walkScript->UpdateDirection(SideOfPlayer(), healthProgress);
    m_direction = m_walkScript->Direction();
}

void PouncingMonster::AimAtPlayer(float depth)
{
    // The ray starts 10 units above the hero, so `depth` has to be more than 10 to reach below the
    // hero's position: 15 reaches 5 units below it. Ground or a one-way platform inside those
    // first 10 units is hit first and becomes the target.
    const CastHit ground = Physics::Raycast(PlayerPosition() + kUp * kAimHeight, kDown, depth,
                                            LayerMask::Of(layers::kGround, layers::kGroundOneWay));
    targetPos = ground ? ground.point : Position().XY();
}

void PouncingMonster::Leap()
{
    m_pounceScript->Pounce(targetPos, m_jumpPower, m_jumpDuration, Guard(&PouncingMonster::EndPounce));
    m_groundDetector->SetActive(true);
}

} // namespace kivra
