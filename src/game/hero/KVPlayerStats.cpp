/*
 * Turns what the hero does into animator flags and triggers, and passes state changes to the state
 * machine. The getters read the same flags back from the animator, so a flag left set makes that
 * action look as if it were still running. Flags and indexes are set before the trigger, so that
 * they are in place when it fires.
 */
#include "game/hero/KVPlayerStats.h"

#include "game/core/GameUtils.h"
#include "game/hero/weapons/Weapon.h"

namespace kivra {

REGISTER_COMPONENT(KVPlayerStats);

void KVPlayerStats::Describe(Schema<KVPlayerStats>& schema)
{
    REQUIRED(m_animator);
}

void KVPlayerStats::Request(KVPlayerState state)
{
    GameUtils::Transition(fsm, state);
}

void KVPlayerStats::End(KVPlayerState state)
{
    if (fsm.Is(state))
        Request(KVPlayerState::Other);
}

void KVPlayerStats::SetSupport(std::string_view flag, bool value)
{
    m_animator->SetBool(flag, value);
    // Only gaining support renews canFreezeFight; losing it leaves the value alone.
    if (value && weapon)
        weapon->canFreezeFight = true;
}

void KVPlayerStats::SetFinish(bool value)
{
    m_animator->SetBool("IsFinish", value);
    m_animator->SetTrigger("Finish");
}

void KVPlayerStats::Jump(int jumpIndex)
{
    m_animator->SetInt("JumpIndex", jumpIndex);
    m_animator->SetTrigger("Jump");
}

void KVPlayerStats::Fight()
{
    isMove = false;
    SetFight(true);
    m_animator->SetTrigger("Fight");
}

void KVPlayerStats::Hurt()
{
    isMove = false;
    SetHurt(true);
    m_animator->SetInt("HurtIndex", 0);
    m_animator->SetTrigger("Hurt");
}

void KVPlayerStats::BeginBurst(std::string_view flag, std::string_view trigger)
{
    SetSpeedX(0);
    m_animator->SetBool(flag, true);
    m_animator->SetTrigger(trigger);
}

void KVPlayerStats::Dead()
{
    Finish();
    SetDead(true);
    SetSpeedX(0);
    m_animator->SetTrigger("Dead");
}

void KVPlayerStats::Finish()
{
    isMove = false;
    // IsHurt, IsGround and IsWall are left as they are.
    for (const char* flag : {"IsDash", "IsFight", "IsBlink", "IsPropel", "IsRolling", "IsKick"})
        m_animator->SetBool(flag, false);
}

void KVPlayerStats::ResetFire()
{
    SetFight(false);
    ClearTriggerFire();
}

void KVPlayerStats::UpdateWeapon(SceneObject& weaponObject)
{
    // The old weapon goes first, so weaponObject must not be the one in hand, and it must carry a
    // Weapon.
    if (weapon)
        weapon->Object().Destroy();
    weapon = weaponObject.Get<Weapon>();
    weapon->Init(Object());
}

} // namespace kivra
