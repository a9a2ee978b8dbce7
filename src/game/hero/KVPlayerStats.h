#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"

namespace kivra {

class Weapon;

/// What the hero is doing. `Other` is free: standing, running, in the air or on a wall. `Lock` is dead or finished.
enum class KVPlayerState { Other, Hurt, Fight, Dash, Lock, Propel, Rolling, Kick };

/// The hero as the rest of the game finds it: the animator's flags, the action state and the weapon.
class KVPlayerStats final : public Component {
public:
    static void Describe(Schema<KVPlayerStats>& schema);

    /// Ignored unless the current state leads there.
    void Request(KVPlayerState state);
    /// Frees the hero if `state` is still current: a late ending must not undo a death or a finish.
    void End(KVPlayerState state);

    bool isGround() const { return m_animator->GetBool("IsGround"); }
    bool isWall() const { return m_animator->GetBool("IsWall"); }
    bool isHurt() const { return m_animator->GetBool("IsHurt"); }
    bool isDash() const { return m_animator->GetBool("IsDash"); }
    bool isPropel() const { return m_animator->GetBool("IsPropel"); }
    bool isRolling() const { return m_animator->GetBool("IsRolling"); }
    bool isKick() const { return m_animator->GetBool("IsKick"); }
    bool isFight() const { return m_animator->GetBool("IsFight"); }

    void SetGround(bool value) { SetSupport("IsGround", value); }
    void SetWall(bool value) { SetSupport("IsWall", value); }
    void SetHurt(bool value) { m_animator->SetBool("IsHurt", value); }
    void SetDash(bool value) { m_animator->SetBool("IsDash", value); }
    void SetPropel(bool value) { m_animator->SetBool("IsPropel", value); }
    void SetRolling(bool value) { m_animator->SetBool("IsRolling", value); }
    void SetKick(bool value) { m_animator->SetBool("IsKick", value); }
    void SetFight(bool value) { m_animator->SetBool("IsFight", value); }
    void SetDead(bool value) { m_animator->SetBool("IsDead", value); }
    void SetBlink(bool value) { m_animator->SetBool("IsBlink", value); }
    void SetFinish(bool value);
    void SetSpeedX(float speedX) { m_animator->SetFloat("SpeedX", speedX); }
    void SetSpeedY(float speedY) { m_animator->SetFloat("SpeedY", speedY); }

    /// 0 from a surface or a spring, 1 in the air.
    void Jump(int jumpIndex);
    void Fight();
    void Hurt();
    void Dash() { BeginBurst("IsDash", "Dash"); }
    void Propel() { BeginBurst("IsPropel", "Propel"); }
    void Rolling() { BeginBurst("IsRolling", "Rolling"); }
    void Kick() { BeginBurst("IsKick", "Kick"); }
    void Dead();
    /// Ends every action; the pose follows with SetFinish.
    void Finish();
    void Flip() { m_animator->SetTrigger("Flip"); }
    void ResetFire();
    void ClearTriggerFire() { m_animator->ResetTrigger("Fight"); }
    /// Destroys the weapon in hand and takes the one on `weaponObject`.
    void UpdateWeapon(SceneObject& weaponObject);

    /// Where the hero was created; weapons put their effects and projectiles here.
    Ref<SceneObject> parent;
    Fsm<KVPlayerState> fsm;
    Ref<Weapon> weapon;
    /// The run animation is playing.
    bool isMove = false;

private:
    void OnCreate() override { parent = Parent(); }
    void SetSupport(std::string_view flag, bool value);
    void BeginBurst(std::string_view flag, std::string_view trigger);

    Ref<Animator> m_animator;
};

} // namespace kivra
