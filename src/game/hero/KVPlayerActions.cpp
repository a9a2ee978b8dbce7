/*
 * Builds the hero's state machine and holds the code for fighting, being hurt, dying, reviving and
 * finishing. Input and game events ask for a state through `m_stats->Request`, and the Enter and
 * Exit handlers do the work of that state. Weapon messages then decide when a blow may be repeated
 * and when the hero may turn. Lock serves both death and the finish, and many handlers return
 * early while it holds. Combo and immunity run on timers that outlast single states, so they are
 * stopped before they are started again.
 */
#include "game/hero/KVPlayerController.h"

#include "game/core/GameUtils.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/hero/weapons/Weapon.h"

namespace kivra {
namespace {

// Combo indexes count from 0, so 2 is the third blow.
constexpr int kThirdAttack = 2;
constexpr float kThirdAttackWindow = 1;
constexpr float kBlinkingImmunity = 1;
constexpr float kQuietImmunity = 0.2f;

} // namespace

using enum KVPlayerState;

// Death is read from the hit points and is not a state of its own: a dead hero may still be in
// Hurt before Lock is entered.
bool KVPlayerController::m_isDead()
{
    return KVGameModel::hp() <= 0;
}

// Each line names a state and the states it may lead to. Dash, Propel, Rolling and Kick lead only
// to Other, Hurt and Lock, so none of them can cut into another, while Fight may be cut short by
// Propel or Rolling. Lock leads only to Other, so no hit or skill can break it.
void KVPlayerController::BuildStateMachine()
{
    using Self = KVPlayerController;
    // The `auto&` return type matters: the handlers chained below must land on the stored state,
    // not on a copy.
    const auto declare = [this](KVPlayerState id, std::initializer_list<KVPlayerState> targets) -> auto& {
        auto& state = m_fsm().Add(id);
        for (const KVPlayerState target : targets)
            GameUtils::SetTransition(state, target);
        return state;
    };
    // A fight that is interrupted before OnWeaponRepeat leaves `m_canRepeatFight` false. Without
    // this reset OnFight would then never request another one.
    declare(Other, {Fight, Hurt, Dash, Lock, Propel, Rolling, Kick}).OnEnter([this] { m_canRepeatFight = true; });
    declare(Hurt, {Other, Lock}).OnEnter(Guard(&Self::EnterHurt)).OnExit(Guard(&Self::ExitHurt));
    declare(Fight, {Other, Hurt, Lock, Propel, Rolling})
        .OnEnter(Guard(&Self::EnterFight))
        .OnExit(Guard(&Self::ExitFight));
    declare(Dash, {Other, Hurt, Lock}).OnEnter(Guard(&Self::EnterDash)).OnExit(Guard(&Self::ExitDash));
    declare(Lock, {Other}).OnEnter(Guard(&Self::EnterLock));
    declare(Propel, {Other, Hurt, Lock}).OnEnter(Guard(&Self::EnterPropel)).OnExit(Guard(&Self::ExitPropel));
    declare(Rolling, {Other, Hurt, Lock}).OnEnter(Guard(&Self::EnterRolling)).OnExit(Guard(&Self::ExitRolling));
    declare(Kick, {Other, Hurt, Lock}).OnEnter(Guard(&Self::EnterKick)).OnExit(Guard(&Self::ExitKick));
    m_fsm().Start(Other);
}

// A press outside Fight requests it, a press after the repeat point starts the next blow, and an
// earlier press is stored in `m_bonusFight`. During the last blow of a combo nothing is stored:
// with three combos a press at index 1 is kept, at index 2 it is dropped.
void KVPlayerController::OnFight()
{
    const Ref<Weapon> weapon = m_stats->weapon;
    if (m_stop() || m_rolling() || m_propel() || !weapon)
        return;
    // Set before the request because EnterFight reads it to choose between straining and striking.
    m_activeFightInput = true;
    if (!m_fighting()) {
        if (m_canRepeatFight)
            m_stats->Request(Fight);
    } else if (m_canRepeatFight) {
        m_fsm().Reenter();
    } else if (!weapon->hasCombo() || weapon->comboIndex() != std::ssize(weapon->weaponCombos) - 1) {
        m_bonusFight = true;
    }
}

void KVPlayerController::OnFightExit()
{
    // Cleared even under Lock, so that a later fight does not strain for a control that is no
    // longer held.
    m_activeFightInput = false;
    if (const Ref<Weapon> weapon = m_stats->weapon; !m_stop() && weapon && weapon->hasStrain && weapon->straining())
        weapon->Fight();
}

// Needs an equipped weapon, which OnFight checks before it requests Fight. The stored press is
// used up first, so it pays for one blow only.
void KVPlayerController::EnterFight()
{
    m_bonusFight = false;
    m_canRepeatFight = false;
    m_velocityXMultiplier = m_fightMoveRatio;
    m_stats->Fight();
    if (Steering())
        UpdateMove(true);

    Weapon& weapon = *m_stats->weapon;
    weapon.ResetDefault();
    // A weapon with strain waits while the control is held. If the control is already released, as
    // with a quick stored press, it strikes at once.
    if (weapon.hasStrain && m_activeFightInput) {
        weapon.Strain();
    } else if (weapon.hasStrain || !weapon.hasCombo()) {
        weapon.Fight();
    } else {
        // Otherwise DropCombo could reset the combo in the middle of this blow.
        m_timerCombo.Stop();
        weapon.ComboUpdate();
        if (weapon.comboIndex() == kThirdAttack) {
            is3rdAttack = true;
            // The flag ends by time, not with the Fight state. While it is set, OnHurt does not
            // make an unshielded hero flinch.
            After(kThirdAttackWindow, [this] { is3rdAttack = false; });
        }
    }
}

void KVPlayerController::ExitFight()
{
    m_velocityXMultiplier = 1;
    m_stats->SetFight(false);
    // The lock must go first, since UpdateFaceDirection returns early while it is set.
    m_lockChangeFaceDirection = false;
    UpdateFaceDirection();
    CancelStrain();
    m_timerCombo.Stop();
    // The next blow has `m_timeSaveCombo` seconds to continue the combo before it falls back to
    // its start.
    m_timerCombo = After(m_timeSaveCombo, [this] { DropCombo(); });
}

void KVPlayerController::OnWeaponHit()
{
    // A late message from a fight that has ended must not lock the facing.
    if (m_fighting())
        m_lockChangeFaceDirection = true;
}

void KVPlayerController::OnWeaponRepeat()
{
    m_canRepeatFight = true;
    if (!m_fighting())
        return;
    m_lockChangeFaceDirection = false;
    UpdateFaceDirection();
    if (m_bonusFight && !m_isDead())
        m_fsm().Reenter();
}

void KVPlayerController::CancelStrain()
{
    if (m_stats->weapon)
        m_stats->weapon->CancelStrainIfNeeded();
}

void KVPlayerController::DropCombo()
{
    m_bonusFight = false;
    if (m_stats->weapon)
        m_stats->weapon->ResetCombo();
}

// A hero who flinches goes through Hurt, and EnterHurt then handles death. During the third attack
// without a shield he keeps fighting, so a deadly hit has to call OnDead directly.
void KVPlayerController::OnHurt(const DamageDealerInfo& damage)
{
    if (m_stop())
        return;
    const bool flinches = !is3rdAttack || KVGameModel::shield;
    // Hurt does not lead to itself, yet water and lava kill through the immunity of a hurt.
    if (m_isDead() && (!flinches || m_hurting()))
        return OnDead();

    // OnHitStart later takes the attacker from here, so it is stored before Hurt is requested.
    m_hitCache = damage;
    if (flinches)
        return m_stats->Request(Hurt);
    // The stopped routine can no longer end the blinking and the immunity, so both are ended by
    // hand.
    m_timerImmunity.Stop();
    m_stats->SetBlink(false);
    KVGameModel::immunity = false;
}

void KVPlayerController::EnterHurt()
{
    KVGameModel::isHurting = true;
    CancelStrain();
    DropCombo();
    if (m_isDead())
        OnDead();
    else
        m_stats->Hurt();
}

void KVPlayerController::ExitHurt()
{
    m_stats->SetHurt(false);
    KVGameModel::isHurting = false;
    // Without a direction nothing would stop the old run; a held one starts it again in the next frame.
    m_moveDirection = MoveDirection::None;
    Halt();
}

void KVPlayerController::OnHitStart()
{
    // Zero strength stops the body instead of pushing it. With a strength but no attacker the
    // velocity stays as it is.
    if (Approximately(m_baseKnockbackStrength, 0))
        m_physicBody->SetVelocity({});
    else if (m_hitCache.attacker)
        Knockback(m_hitCache.attacker->Position(), m_baseKnockbackStrength, m_baseKnockbackTime);
}

void KVPlayerController::OnDead()
{
    m_stats->Dead();
    m_extendVelocityX = m_baseVelocX = 0;
    CancelStrain();
    m_stats->Request(Lock);
}

// OnFixedStep does not drive the body under Lock, so the old speed has to be removed here. The
// vertical speed stays, and a locked hero in the air still falls.
void KVPlayerController::EnterLock()
{
    m_baseVelocX = 0;
    m_physicBody->SetHorizontalSpeed(0);
}

void KVPlayerController::OnImmunity(bool active, bool fromHit, bool blink)
{
    if (m_stop())
        return;
    m_timerImmunity.Stop();
    if (active)
        m_timerImmunity = Run(IImmunity(fromHit, blink));
}

// With `fromHit` set, the loop waits for Hurt to begin, clears the flag on seeing it, then waits
// for Hurt to end. Lock breaks the wait and returns without the closing update. Then 1 second
// passes with blinking or 0.2 without. During the third attack all waiting is skipped and the
// immunity ends at once.
Routine KVPlayerController::IImmunity(bool fromHit, bool blink)
{
    if (!is3rdAttack) {
        // The immunity of a hit is announced before its hurt begins, and lasts through it.
        for (; m_hurting() || (fromHit && !m_stop()); co_await NextFrame())
            fromHit = fromHit && !m_hurting();
        if (m_stop())
            co_return;
        if (blink)
            m_stats->SetBlink(true);
        co_await Seconds(blink ? kBlinkingImmunity : kQuietImmunity);
        m_stats->SetBlink(false);
    }
    KVGameController::UpdatePlayerImmunity(false, false, true);
}

Routine KVPlayerController::IAwaitGround(Callback landed)
{
    // Waits for at least one end of frame, even if the hero already stands on the ground.
    do
        co_await EndOfFrame();
    while (!m_stats->isGround());
    landed();
}

void KVPlayerController::OnRevive()
{
    m_canDash = true;
    m_extendVelocityX = m_baseVelocX = 0;
    // OnMove ignores a direction that equals this one, so a leftover value would keep a held
    // direction from starting the run.
    m_moveDirection = MoveDirection::None;
    m_stats->SetDead(false);
    Run(IAwaitGround(GameController::ResumePlayer));
    m_stats->Request(Other);
}

void KVPlayerController::OnFinish()
{
    m_stats->Request(Lock);
    m_stats->Finish();
    m_physicBody->SetHorizontalSpeed(0);
    // The finish has two parts: Finish is called at once, the finish flag is set only after
    // landing.
    Run(IAwaitGround([this] { m_stats->SetFinish(true); }));
}

} // namespace kivra
