/*
 * Runs the hero's propel, roll and kick. Each follows one path: the enter method sets the animator
 * and starts a routine that moves the hero, the routine asks the state to end, and the exit method
 * restores movement. The routines are not kept in timers; they watch the state and stop by
 * themselves when it is left. A contact comes in through OnTriggerObject, which strikes at once in
 * a roll and cuts a propel short.
 */
#include "game/hero/HeroMass.h"
#include "game/hero/KVPlayerController.h"

#include "engine/animation/Skeleton.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/hero/view/KVPlayerView.h"

namespace kivra {
namespace {

constexpr int kBodyDamage = 20;
constexpr float kPropelMass = 30;
constexpr float kExplosionTime = 0.5f;
constexpr float kRolledOverImmunity = 0.5f;

} // namespace

using enum KVPlayerState;

DamageDealerInfo KVPlayerController::attackData() const
{
    return {.damage = kBodyDamage, .attacker = Object()};
}

void KVPlayerController::BeginSkill(bool asTrigger)
{
    m_moveInput = m_moveDirection = MoveDirection::None;
    // Old flags are cleared before the check object is switched on, or a hit from an earlier skill
    // would set off an explosion in the next propel.
    hitObjectByCollider = hitObjectByTrigger = false;
    m_checkObject->SetTrigger(asTrigger);
    m_checkObject->Object().SetActive(true);
}

bool KVPlayerController::ReboundFromWall(const Collider& area)
{
    // The two messages go out once, however many ground or wall pieces overlap.
    const bool struck = std::ranges::any_of(area.Overlaps(wallContactFilter), [](const Ref<Collider>& collider) {
        return collider->Object().HasTag(GameTag::GROUND) || collider->Object().HasTag(GameTag::WALL);
    });
    if (struck) {
        Object().Send("OnBeatWall");
        Object().Send("WallKnockback");
    }
    return struck;
}

void KVPlayerController::OnTriggerObject()
{
    hitObjectByTrigger = true;
    if (m_rolling())
        RollingHit();
}

void KVPlayerController::OnPropel()
{
    if (m_activePropelSkill)
        m_stats->Request(Propel);
}

void KVPlayerController::EnterPropel()
{
    m_stats->Propel();
    BeginSkill(false);
    m_physicBody->mass = kPropelMass;
    KVGameModel::immunity = true;
    m_playerView->PlayPropelSound(true);
    Run(IPropel());
}

void KVPlayerController::ExitPropel()
{
    m_stats->SetPropel(false);
    m_physicBody->mass = kHeroMass;
    m_checkObject->Object().SetActive(false);
    KVGameModel::immunity = true;
    // Immunity outlasts the propel by this time, so the hero is not hurt the moment it stops
    // beside an enemy.
    After(m_timeImmunityWhenEndPropel, [] { KVGameModel::immunity = false; });
    GameController::EndPropel();
    m_playerView->PlayPropelSound(false);
    RestoreMovement();
}

Routine KVPlayerController::IPropel()
{
    // Only hitObjectByTrigger cuts the glide short; hitObjectByCollider lets it run its time and
    // then explode.
    co_await IGlide(m_propelSpeed, m_propelTimeDuration, [this] { return m_propel() && !hitObjectByTrigger; });
    if (hitObjectByCollider || hitObjectByTrigger)
        Explode();
    m_stats->End(Propel);
}

void KVPlayerController::Explode()
{
    const std::vector<Ref<Collider>> targets = m_skillArea->Overlaps(enemyContactFilter);
    // The effect needs a target, but the wall check at the end runs even when there is none.
    if (!targets.empty()) {
        m_effExplode->Object().SetActive(true);
        m_effExplode->Play("fx_hucbung");
        After(kExplosionTime, [this] { m_effExplode->Object().SetActive(false); });
    }
    DamageDealerInfo blast = attackData();
    blast.damage = m_propelDamage;
    for (const Ref<Collider>& target : targets)
        if (target->Get<KVObjectInteractive>())
            target->Object().Send("OnHit", blast);
    ReboundFromWall(*m_skillArea);
}

void KVPlayerController::OnRolling()
{
    if (m_activeRollingSkill)
        m_stats->Request(Rolling);
}

void KVPlayerController::EnterRolling()
{
    m_stats->Rolling();
    BeginSkill(true);
    GameController::Rolling(true);
    KVGameModel::rolling = true;
    Run(IRolling());
}

void KVPlayerController::ExitRolling()
{
    m_stats->SetRolling(false);
    m_checkObject->Object().SetActive(false);
    KVGameModel::rolling = false;
    GameController::Rolling(false);
    m_playerView->PlayRollingGroundSound(false);
    RestoreMovement();
}

Routine KVPlayerController::IRolling()
{
    m_baseVelocX = m_faceDirection() * m_rollingSpeed;
    continueRolling = true;
    // There is no time limit: the roll lasts until the state changes or continueRolling is
    // cleared.
    while (m_rolling() && continueRolling)
        co_await FixedStep();
    m_stats->End(Rolling);
}

void KVPlayerController::RollingHit()
{
    // Without an attacker, the hit knocks nothing back: the hero rolls through.
    DamageDealerInfo roll{.damage = m_rollingDamage};
    bool struck = false;
    for (const Ref<Collider>& collider : m_checkObject->Overlaps(enemyContactFilter)) {
        const Ref<KVObjectInteractive> target = collider->Get<KVObjectInteractive>();
        if (!target)
            continue;
        DamageDealerInfo knock = attackData();
        // A breakable door gets the body damage of 20 with the hero as attacker, while other
        // targets take m_rollingDamage.
        target->Object().Send("OnHit", target->isBreakableDoor ? knock : roll);
        // Given after the hit, so that it cannot block the hit it follows.
        target->Immunity(kRolledOverImmunity);
        struck = true;
    }
    // ReboundFromWall stands first because || would otherwise skip the rebound whenever a target
    // was struck.
    if (ReboundFromWall(*m_checkObject) || struck)
        m_playerView->PlayRollingHit();
}

void KVPlayerController::EnterKick()
{
    m_stats->Kick();
    Run(IKick());
}

void KVPlayerController::ExitKick()
{
    m_stats->SetKick(false);
    RestoreMovement();
}

Routine KVPlayerController::IKick()
{
    // If the kick is left early, the condition fails and the End below changes nothing, as Kick is
    // no longer current.
    co_await IGlide(m_kickSpeed, m_kickTimeDuration, [this] { return m_kick(); });
    m_stats->End(Kick);
}

} // namespace kivra
