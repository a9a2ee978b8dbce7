#pragma once

#include "engine/physics/Body.h"
#include "game/core/model/DamageDealerInfo.h"
#include "game/hero/KVPlayerStats.h"

namespace kivra {

class KVPlayerView;
class Skeleton;

enum class MoveDirection { Left = -1, None = 0, Right = 1 };

/// Turns the player's input into the hero's moves. Running and sensing are in KVPlayerController.cpp; jumps, the action
/// states and the skills each have a file beside it.
class KVPlayerController final : public Component {
public:
    static void Describe(Schema<KVPlayerController>& schema);

    /// Leaves the body's velocity to whoever has just set it, for `time` seconds.
    void IgnoreVelocity(float time);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    Fsm<KVPlayerState>& m_fsm() const { return m_stats->fsm; }
    bool m_stop() const { return m_fsm().Is(KVPlayerState::Lock); }
    bool m_hurting() const { return m_fsm().Is(KVPlayerState::Hurt); }
    bool m_dashing() const { return m_fsm().Is(KVPlayerState::Dash); }
    bool m_fighting() const { return m_fsm().Is(KVPlayerState::Fight); }
    bool m_propel() const { return m_fsm().Is(KVPlayerState::Propel); }
    bool m_kick() const { return m_fsm().Is(KVPlayerState::Kick); }
    bool m_rolling() const { return m_fsm().Is(KVPlayerState::Rolling); }
    static bool m_isDead();
    bool Steering() const { return m_moveInput != MoveDirection::None; }
    float m_faceDirection() const { return Sign(Object().LocalScale().x); }
    static float SideOf(MoveDirection direction) { return static_cast<float>(direction); }
    bool WeaponAllowsMoving() const;

    // Running and sensing
    void DriveVelocity();
    bool ProbeWall() const;
    void NoteSupport(bool wasOnWall);
    void OnMoveLeft() { OnMove(MoveDirection::Left); }
    void OnMoveRight() { OnMove(MoveDirection::Right); }
    void OnMove(MoveDirection direction);
    void OnMoveStop();
    void Halt();
    void RestoreMovement();
    void UpdateMove(bool isFlip);
    void UpdateFaceDirection();
    void Face(float side);
    void OnFlip();
    void OnSlideStart();
    void OnActiveInput(bool active);
    void Knockback(Vec2 sourcePosition, float strength, float time);
    void WallKnockback();
    void OnTeleport() { m_physicBody->freezePosition = true; }
    void OnMaskTeleClosed(Vec3 destination);

    // Jumps, dash and springs
    void OnJump();
    void InterruptForJump();
    Routine IClimb();
    void OnDash();
    void EnterDash();
    void ExitDash();
    Routine IDash();
    /// Keeps the hero at its height, at `speed`, until the time is up or `goesOn` says no.
    Routine IGlide(float speed, float duration, std::function<bool()> goesOn);
    void OnActivateDash(bool toActive) { m_activeDash = toActive; }
    void RenewDash();
    void OnBounce(Vec2 velocity);
    Routine IBounce();
    void CancelBounceIfNeeded();

    // Fighting, hurt, death and the finish
    void BuildStateMachine();
    void OnFight();
    void OnFightExit();
    void EnterFight();
    void ExitFight();
    void OnWeaponHit();
    void OnWeaponRepeat();
    void OnEquipWeapon() { m_bonusFight = false; }
    void CancelStrain();
    void DropCombo();
    void OnHurt(const DamageDealerInfo& damage);
    void EnterHurt();
    void ExitHurt();
    void OnHitStart();
    void OnDead();
    void EnterLock();
    void OnImmunity(bool active, bool fromHit, bool blink);
    Routine IImmunity(bool fromHit, bool blink);
    Routine IAwaitGround(Callback landed);
    void OnRevive();
    void OnFinish();

    // Skills
    DamageDealerInfo attackData() const;
    void OnPropel();
    void EnterPropel();
    void ExitPropel();
    Routine IPropel();
    void Explode();
    void OnRolling();
    void OnCancelRolling() { continueRolling = false; }
    void EnterRolling();
    void ExitRolling();
    Routine IRolling();
    void RollingHit();
    void BeginSkill(bool asTrigger);
    bool ReboundFromWall(const Collider& area);
    void OnColliderObject() { hitObjectByCollider = true; }
    void OnTriggerObject();
    void OnKick() { m_stats->Request(KVPlayerState::Kick); }
    void EnterKick();
    void ExitKick();
    Routine IKick();

    /// The wall probe; the offset is mirrored to the probed side.
    static constexpr Vec2 M_FACE_BOX{0.1f, 0.6f};
    static constexpr Vec2 M_FACE_BOX_OFFSET{0.35f, 0.5f};

    float m_timeSaveCombo = 1;
    float m_moveSpeed = 10;
    float m_jumpSpeed = 10;
    float m_baseKnockbackStrength = 20;
    float m_baseKnockbackTime = 0.25f;
    float m_fightMoveRatio = 0.2f;
    /// How long after leaving the ground or a wall a jump still counts as one from there.
    float m_lastTimeJumpFromGround = 0.05f;
    float m_lastTimeJumpFromWall = 0.05f;
    bool m_activeWall = false;
    float m_wallKnockbackStrength = 10;
    float m_wallKnockbackTime = 0.1f;
    /// Divides the sliding speed in every step, and wears off by 1 each second.
    float m_wallCling = 1;
    /// The push of a wall jump without and with a held direction.
    float m_wallBreakStrength = 10;
    float m_wallBackStrength = 20;
    float m_wallBackSpeed = 2;
    float m_dashSpeed = 20;
    float m_dashTimeDuration = 0.5f;
    float m_dashTimeIdle = 1;
    bool m_activePropelSkill = false;
    float m_propelSpeed = 5;
    float m_propelTimeDuration = 0.5f;
    float m_timeImmunityWhenEndPropel = 0.4f;
    int m_propelDamage = 100;
    bool m_activeRollingSkill = false;
    float m_rollingSpeed = 5;
    int m_rollingDamage = 100;
    float m_kickSpeed = 5;
    float m_kickTimeDuration = 0.5f;
    ContactFilter m_groundLayer;
    LayerMask m_wallLayer;
    Ref<Body> m_physicBody;
    Ref<BoxCollider> m_botBox;
    /// The hit box of a propel or a roll; inactive otherwise.
    Ref<Collider> m_checkObject;
    Ref<Collider> m_skillArea;
    Ref<Skeleton> m_effExplode;
    ContactFilter enemyContactFilter;
    ContactFilter wallContactFilter;

    Ref<KVPlayerStats> m_stats;
    Ref<KVPlayerView> m_playerView;
    Vec3 m_baseScale;
    MoveDirection m_moveDirection = MoveDirection::None;
    MoveDirection m_moveInput = MoveDirection::None;
    MoveDirection m_lastWallDirection = MoveDirection::None;
    float m_baseVelocX = 0;
    float m_extendVelocityX = 0;
    float m_velocityXMultiplier = 1;
    bool m_ignoreVelocity = false;
    /// What the feet last found.
    Ref<Collider> m_groundHits;
    float m_firstTimeLeaveGround = 0;
    float m_firstTimeLeaveWall = 0;
    float m_firstTimeWall = 0;
    int m_airJumpCounter = 0;
    int m_airDashCounter = 0;
    bool m_groundJumped = false;
    bool m_activeDash = false;
    bool m_canDash = true;
    bool m_lockChangeFaceDirection = false;
    bool m_bonusFight = false;
    bool m_activeFightInput = false;
    bool m_canRepeatFight = false;
    bool is3rdAttack = false;
    DamageDealerInfo m_hitCache;
    bool hitObjectByCollider = false;
    bool hitObjectByTrigger = false;
    bool continueRolling = true;
    RoutineHandle m_timerIgnoreVelocity;
    RoutineHandle m_timerClimb;
    RoutineHandle m_timerBounce;
    RoutineHandle m_timerImmunity;
    RoutineHandle m_timerCombo;
    RoutineHandle m_timerDash;
};

} // namespace kivra
