/*
 * Moves the hero sideways, senses ground and walls, and turns him to face his way. Input events
 * record the held direction in `m_moveInput` and, when the state allows it, the applied one in
 * `m_moveDirection`. UpdateMove makes a base speed of the latter, and DriveVelocity hands it to
 * the body in the fixed step. The probes run after that, so driving uses the wall and ground
 * results of the step before. Knockbacks set the velocity themselves and hold off DriveVelocity
 * for a while.
 */
#include "game/hero/KVPlayerController.h"

#include "engine/animation/Skeleton.h"
#include "engine/physics/Physics.h"
#include "engine/saves/Preferences.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/InputController.h"
#include "game/hero/view/KVPlayerView.h"
#include "game/hero/weapons/Weapon.h"

namespace kivra {
namespace {

constexpr float kWallProbeReach = 0.1f;
constexpr float kKnockbackRise = 0.5f;

} // namespace

REGISTER_COMPONENT(KVPlayerController);

void KVPlayerController::Describe(Schema<KVPlayerController>& schema)
{
    FIELD(m_timeSaveCombo);
    FIELD(m_moveSpeed);
    FIELD(m_jumpSpeed);
    FIELD(m_baseKnockbackStrength);
    FIELD(m_baseKnockbackTime);
    FIELD(m_fightMoveRatio);
    FIELD(m_lastTimeJumpFromGround);
    FIELD(m_lastTimeJumpFromWall);
    FIELD(m_activeWall);
    FIELD(m_wallKnockbackStrength);
    FIELD(m_wallKnockbackTime);
    FIELD(m_wallCling);
    FIELD(m_wallBreakStrength);
    FIELD(m_wallBackStrength);
    FIELD(m_wallBackSpeed);
    FIELD(m_dashSpeed);
    FIELD(m_dashTimeDuration);
    FIELD(m_dashTimeIdle);
    FIELD(m_activePropelSkill);
    FIELD(m_propelSpeed);
    FIELD(m_propelTimeDuration);
    FIELD(m_timeImmunityWhenEndPropel);
    FIELD(m_propelDamage);
    FIELD(m_activeRollingSkill);
    FIELD(m_rollingSpeed);
    FIELD(m_rollingDamage);
    FIELD(m_kickSpeed);
    FIELD(m_kickTimeDuration);
    FIELD(m_groundLayer);
    FIELD(m_wallLayer);
    FIELD(enemyContactFilter);
    FIELD(wallContactFilter);
    REQUIRED(m_physicBody);
    REQUIRED(m_botBox);
    REQUIRED(m_checkObject);
    REQUIRED(m_skillArea);
    REQUIRED(m_effExplode);

    MESSAGE(OnBounce);
    MESSAGE(OnActivateDash);
    MESSAGE(RenewDash);
    MESSAGE(WallKnockback);
    MESSAGE(OnFlip);
    MESSAGE(OnSlideStart);
    MESSAGE(OnWeaponHit);
    MESSAGE(OnWeaponRepeat);
    MESSAGE(OnHitStart);
    MESSAGE(OnColliderObject);
    MESSAGE(OnTriggerObject);
}

void KVPlayerController::OnCreate()
{
    // This is a global physics setting, so OnDestroy turns it off again.
    Physics::SetStepsPerFrame(true);
    Physics::SetCastsHitFromInside(false);
    // The dash is unlocked by saved progress; OnActivateDash can change it during play.
    m_activeDash = Preferences::GetInt("first-boss-killed") != 0;
    m_stats = Get<KVPlayerStats>();
    m_playerView = Get<KVPlayerView>();

    Listen(InputController::leftAction, &KVPlayerController::OnMoveLeft);
    Listen(InputController::rightAction, &KVPlayerController::OnMoveRight);
    Listen(InputController::releaseMove, &KVPlayerController::OnMoveStop);
    Listen(InputController::jumpAction, &KVPlayerController::OnJump);
    Listen(InputController::dashAction, &KVPlayerController::OnDash);
    Listen(InputController::fightAction, &KVPlayerController::OnFight);
    Listen(InputController::fightExitAction, &KVPlayerController::OnFightExit);
    Listen(InputController::propelSkillAction, &KVPlayerController::OnPropel);
    Listen(InputController::rollingSkillAction, &KVPlayerController::OnRolling);
    Listen(InputController::cancelRollingSkillAction, &KVPlayerController::OnCancelRolling);
    Listen(InputController::kickAction, &KVPlayerController::OnKick);
    Listen(KVGameController::hitPlayerEvent, &KVPlayerController::OnHurt);
    Listen(KVGameController::updatePlayerImmunityEvent, &KVPlayerController::OnImmunity);
    Listen(GameController::loadSavePointEvent, &KVPlayerController::OnRevive);
    Listen(GameController::finishEvent, &KVPlayerController::OnFinish);
    Listen(GameController::teleportEvent, &KVPlayerController::OnTeleport);
    Listen(GameController::maskTeleClosedEvent, &KVPlayerController::OnMaskTeleClosed);
    Listen(GameController::activeInputEvent, &KVPlayerController::OnActiveInput);
    Listen(MainController::equipWeaponEvent, &KVPlayerController::OnEquipWeapon);

    // Face multiplies this scale by 1 or -1 on each turn, so it has to be taken before the first
    // turn.
    m_baseScale = Object().LocalScale();
    KVGameController::UpdatePlayerHp(KVGameModel::max_hp);
}

// The state machine comes first, because the state checks and requests depend on its states. The
// listeners are in place since OnCreate, so equipping here reaches OnEquipWeapon. If no config
// matches the saved skin, nothing is equipped.
void KVPlayerController::OnStart()
{
    BuildStateMachine();
    if (const WeaponConfig* weapon = ConfigLoader::config->GetWeaponBySkinName(MainModel::CurrentWeapon()))
        MainController::EquipWeapon(weapon->weaponName);
}

void KVPlayerController::OnDestroy()
{
    Physics::SetStepsPerFrame(false);
    // These flags are static and outlive the hero. One destroyed in the middle of a roll or a hurt
    // would otherwise leave them set for the next.
    KVGameModel::rolling = false;
    KVGameModel::isHurting = false;
}

void KVPlayerController::OnFixedStep()
{
    if (!m_ignoreVelocity && !m_stop() && WeaponAllowsMoving())
        DriveVelocity();

    // Kept before SetWall overwrites it; NoteSupport needs it to tell a new contact from a lasting
    // one.
    const bool wasOnWall = m_stats->isWall();
    m_groundHits = m_botBox->FirstOverlap(m_groundLayer);
    // Must come before ProbeWall, which reads the new ground result and finds no wall for a
    // standing hero.
    m_stats->SetGround(static_cast<bool>(m_groundHits));
    m_stats->SetWall(ProbeWall());
    NoteSupport(wasOnWall);

    // UpdateFaceDirection does nothing on a wall, so a hero who has just left one with a direction
    // held is turned here.
    if (wasOnWall && Steering())
        UpdateMove(true);
    // The camera height follows only a standing hero, so jumps do not move its target.
    if (m_stats->isGround())
        GameController::UpdateTargetYCamera(Position().y);
    if (m_rolling())
        m_playerView->PlayRollingGroundSound(m_stats->isGround());
}

bool KVPlayerController::WeaponAllowsMoving() const
{
    return !m_stats->weapon || m_stats->weapon->canMove();
}

// On a wall a fall is slowed by a divisor that shrinks with time but never goes below 1. With a
// cling of 3, half a second after contact the divisor is 2.5 and a fall of -5 becomes -2; after
// two seconds nothing is slowed. Rising is left alone.
void KVPlayerController::DriveVelocity()
{
    const bool onWall = m_stats->isWall();
    const float rise = m_physicBody->Velocity().y;
    if (onWall && !m_stats->isGround() && rise < 0)
        m_physicBody->SetVerticalSpeed(rise / std::max(m_wallCling - (Clock::Time() - m_firstTimeWall), 1.0f));
    // On a wall the sideways speed is 0. Elsewhere the multiplier scales the whole sum: a run of
    // 10 at the fight ratio of 0.2 gives 2.
    m_physicBody->Drive(onWall ? 0 : (m_baseVelocX + m_extendVelocityX) * m_velocityXMultiplier);
    m_stats->SetSpeedY(m_physicBody->Velocity().y);
}

// Catching a wall takes a held direction, but staying on it does not: without input the probe goes
// to the side of the last wall. Holding away from the wall probes the other side, so the hero lets
// go.
bool KVPlayerController::ProbeWall() const
{
    if (!m_activeWall || m_physicBody->Velocity().y > 0 || m_stats->isGround() || m_fighting() || m_hurting() ||
        m_dashing())
        return false;
    if (!Steering() && !m_stats->isWall())
        return false;
    const float side = (Steering() ? m_moveInput : m_lastWallDirection) == MoveDirection::Right ? 1 : -1;
    // Only x is mirrored: on the left the offset (0.35, 0.5) becomes (-0.35, 0.5).
    const Vec2 start = Position().XY() + M_FACE_BOX_OFFSET * Vec2(side, 1);
    const CastHit wall = Physics::BoxCast(start, M_FACE_BOX, {side, 0}, kWallProbeReach, m_wallLayer);
    // The cast reaches a little beyond the box, so it can find a wall that the body does not touch
    // yet.
    return wall && m_physicBody->IsTouching(*wall.collider);
}

void KVPlayerController::NoteSupport(bool wasOnWall)
{
    if (m_stats->isGround()) {
        // Written in every grounded step, so after takeoff it holds the time of the last contact.
        m_firstTimeLeaveGround = Clock::Time();
    } else if (m_stats->isWall()) {
        m_firstTimeLeaveWall = Clock::Time();
        // Set only in the first step on a wall; renewing it would keep the cling from wearing off.
        if (!wasOnWall)
            m_firstTimeWall = Clock::Time();
        if (Steering())
            m_lastWallDirection = m_moveInput;
    } else {
        return;
    }
    // Any support, ground or wall, gives back one air jump and one air dash. In the air the return
    // above leaves the counters as they are.
    m_airJumpCounter = 1;
    m_airDashCounter = 1;
}

// During a roll a direction only matters if it points against the facing, which ends the roll; it
// is not recorded as input.
void KVPlayerController::OnMove(MoveDirection direction)
{
    if (m_rolling()) {
        if (m_faceDirection() != SideOf(direction))
            continueRolling = false;
        return;
    }
    // Recorded before the checks, so a direction pressed during a dash or a lock is known when
    // RestoreMovement runs.
    m_moveInput = direction;
    if (m_stop() || m_dashing() || m_propel() || m_ignoreVelocity || m_moveDirection == direction ||
        !WeaponAllowsMoving())
        return;
    // A running hero turns only when the turn animation ends.
    const bool isFlip = !m_stats->isMove || m_moveDirection == MoveDirection::None;
    m_moveDirection = direction;
    UpdateMove(isFlip);
    m_stats->Flip();
}

void KVPlayerController::OnMoveStop()
{
    // The release is recorded even when the state forbids stopping now.
    m_moveInput = MoveDirection::None;
    if (m_stop() || m_dashing() || m_moveDirection == MoveDirection::None)
        return;
    m_moveDirection = MoveDirection::None;
    Halt();
}

// Clears only the running part of the speed. `m_extendVelocityX` stays, and the body itself
// changes with the next DriveVelocity.
void KVPlayerController::Halt()
{
    m_baseVelocX = 0;
    m_stats->SetSpeedX(0);
}

void KVPlayerController::RestoreMovement()
{
    if (!Steering())
        return Halt();
    // The held direction may have changed while OnMove was not allowed to apply it.
    m_moveDirection = m_moveInput;
    UpdateMove(true);
}

void KVPlayerController::UpdateMove(bool isFlip)
{
    if (m_hurting())
        return;
    // The sign comes from the direction: Left at a speed of 10 gives -10, while the stats receive
    // the absolute value 1.
    m_baseVelocX = m_moveSpeed * SideOf(m_moveDirection);
    m_stats->SetSpeedX(std::abs(SideOf(m_moveDirection)));
    if (isFlip)
        UpdateFaceDirection();
}

void KVPlayerController::UpdateFaceDirection()
{
    // On a wall the facing belongs to OnSlideStart, and between a weapon's hit and its repeat it
    // stays locked.
    if (m_stats->isWall() || m_moveDirection == MoveDirection::None || m_lockChangeFaceDirection)
        return;
    Face(SideOf(m_moveDirection));
}

// `side` must be 1 or -1, as 0 would flatten the hero's scale.
void KVPlayerController::Face(float side)
{
    Object().SetLocalScale(m_baseScale * Vec3(side, 1, 1));
    m_playerView->ChangeDirHealthBar(static_cast<int>(side));
}

void KVPlayerController::OnFlip()
{
    if (!m_dashing() && !m_hurting())
        UpdateFaceDirection();
}

// The last wall direction points at the wall, so the negated side makes the hero face away from
// it.
void KVPlayerController::OnSlideStart()
{
    if (m_lastWallDirection != MoveDirection::None)
        Face(-SideOf(m_lastWallDirection));
}

void KVPlayerController::OnActiveInput(bool active)
{
    // Switching input off acts like letting go of the direction. Switching it on needs nothing,
    // since a held direction is raised again in every frame.
    if (!active)
        OnMoveStop();
}

void KVPlayerController::Knockback(Vec2 sourcePosition, float strength, float time)
{
    // A source at exactly the same x pushes to the left.
    const float side = sourcePosition.x < Position().x ? 1 : -1;
    // Normalizing keeps the total speed equal to `strength`: at 20 the push is about 17.9 sideways
    // and 8.9 upwards.
    m_physicBody->SetVelocity(Vec2(side, kKnockbackRise).Normalized() * strength);
    // Without this the next fixed step would overwrite the sideways push.
    IgnoreVelocity(time);
}

void KVPlayerController::WallKnockback()
{
    // The source is placed one unit in front of the hero, so the push goes backwards.
    Knockback(Position() + Vec2(m_faceDirection(), 0), m_wallKnockbackStrength, m_wallKnockbackTime);
}

void KVPlayerController::IgnoreVelocity(float time)
{
    // An older timer would otherwise end the new period too early. A time of 0 starts no timer and
    // gives control back at once.
    m_timerIgnoreVelocity.Stop();
    m_ignoreVelocity = !Approximately(time, 0);
    if (m_ignoreVelocity)
        m_timerIgnoreVelocity = After(time, [this] { m_ignoreVelocity = false; });
}

void KVPlayerController::OnMaskTeleClosed(Vec3 destination)
{
    // OnTeleport froze the body. It is moved before it is released, so it cannot fall at the old
    // place.
    Object().SetPosition(destination);
    m_physicBody->freezePosition = false;
}

} // namespace kivra
