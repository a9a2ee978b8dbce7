/*
 * Runs the hero's jumps, wall climbs, dashes and spring bounces. Handlers check whether the move
 * is allowed, then start routines held in timers. Stopping a timer skips the routine's closing
 * lines, so whoever stops one must put back the shared fields, such as m_extendVelocityX and
 * m_ignoreVelocity. The air jump counter links the moves: an air jump spends it, while a bounce or
 * a dash that runs its full time sets it to 1.
 */
#include "game/hero/KVPlayerController.h"

#include "game/hero/weapons/Weapon.h"

namespace kivra {
namespace {

constexpr float kFallingSpeed = -0.1f;
constexpr float kSurfaceJumpLock = 0.167f;

} // namespace

using enum KVPlayerState;

void KVPlayerController::OnJump()
{
    if (m_hurting() || m_propel())
        return;
    const Vec2 velocity = m_physicBody->Velocity();
    // This clears m_ignoreVelocity for a bounce, so a jump can break out of one; if the flag is
    // still set below, something else holds it and the jump is refused.
    CancelBounceIfNeeded();
    if (m_stop() || m_ignoreVelocity)
        return;

    const bool falling = velocity.y < kFallingSpeed;
    // With a window of 0.1 s, a press 0.08 s after leaving the ground still counts as a surface
    // jump, if the hero is already falling.
    const bool groundGrace = falling && Clock::Time() - m_firstTimeLeaveGround <= m_lastTimeJumpFromGround;
    const bool wallGrace = falling && Clock::Time() - m_firstTimeLeaveWall <= m_lastTimeJumpFromWall;
    const bool standing = m_stats->isGround() && (!m_groundHits || m_physicBody->IsTouching(*m_groundHits));
    const bool fromSurface = standing || m_stats->isWall() || groundGrace || wallGrace;
    // A locked surface jump is dropped, not turned into an air jump, so a quick double press
    // cannot spend both while the ground flag is still set.
    if (fromSurface ? m_groundJumped : m_airJumpCounter < 1)
        return;

    InterruptForJump();
    if (groundGrace)
        m_firstTimeLeaveGround = 0;
    if (wallGrace)
        m_firstTimeLeaveWall = 0;
    if (fromSurface) {
        m_groundJumped = true;
        After(kSurfaceJumpLock, [this] { m_groundJumped = false; });
    } else {
        --m_airJumpCounter;
    }
    const int jumpIndex = fromSurface ? 0 : 1;
    m_stats->Jump(jumpIndex);

    m_timerClimb.Stop();
    m_extendVelocityX = 0;
    if (m_stats->isWall() && !m_stats->isGround())
        m_timerClimb = Run(IClimb());
    m_physicBody->SetVerticalSpeed(m_jumpSpeed);
    Object().Send("OnJumpView", jumpIndex);
    UpdateFaceDirection();
}

void KVPlayerController::InterruptForJump()
{
    m_stats->End(Dash);
    if (m_fighting() && m_stats->weapon && m_stats->weapon->straining()) {
        CancelStrain();
        m_stats->End(Fight);
    }
}

Routine KVPlayerController::IClimb()
{
    const float wallSide = SideOf(m_lastWallDirection);
    const MoveDirection held = m_moveInput;
    const float pullBack = Steering() ? m_wallBackSpeed : 1;
    // Starts by pushing off the wall; each step then adds the height gained, scaled by pullBack,
    // towards the wall. With wallSide 1, strength 5 and pullBack 1, the sideways speed goes from
    // -5 to -4.8 after a rise of 0.2.
    m_extendVelocityX = -wallSide * (Steering() ? m_wallBackStrength : m_wallBreakStrength);

    bool left = false;
    bool rose = false;
    while (!m_stats->isGround() && !m_fighting() && !m_dashing() && !m_hurting() && m_moveInput == held) {
        const float rise = m_physicBody->Velocity().y;
        // At first the hero still touches the wall and may not be rising yet, so regaining the
        // wall or passing the top counts only once left or rose is set.
        left = left || !m_stats->isWall();
        rose = rose || rise > 0;
        if ((left && m_stats->isWall()) || (rose && rise <= 0))
            break;
        m_extendVelocityX += pullBack * Clock::kFixedDelta * rise * wallSide;
        co_await FixedStep();
    }
    m_extendVelocityX = 0;
    if (Steering())
        UpdateMove(true);
}

void KVPlayerController::OnDash()
{
    if (m_activeDash && !m_ignoreVelocity && (m_stats->isGround() ? m_canDash : m_airDashCounter >= 1))
        m_stats->Request(Dash);
}

void KVPlayerController::EnterDash()
{
    if (!m_stats->isGround())
        --m_airDashCounter;
    m_stats->Dash();
    m_timerDash = Run(IDash());
}

void KVPlayerController::ExitDash()
{
    m_timerDash.Stop();
    m_stats->SetDash(false);
    RestoreMovement();
    After(m_dashTimeIdle, [this] { m_canDash = true; });
}

Routine KVPlayerController::IDash()
{
    m_canDash = false;
    co_await IGlide(m_dashSpeed, m_dashTimeDuration, [this] { return m_dashing(); });
    m_airJumpCounter = 1;
    m_stats->End(Dash);
}

Routine KVPlayerController::IGlide(float speed, float duration, std::function<bool()> goesOn)
{
    m_baseVelocX = m_faceDirection() * speed;
    const float height = Position().y;
    for (float elapsed = 0; elapsed < duration && goesOn(); elapsed += Clock::kFixedDelta) {
        // Zeroing the speed each step cancels gravity, and the height check undoes any sinking
        // below the start; being lifted is allowed.
        m_physicBody->SetVerticalSpeed(0);
        if (Position().y < height)
            Object().SetPosition(Vec2(Position().x, height));
        co_await FixedStep();
    }
}

void KVPlayerController::RenewDash()
{
    m_canDash = true;
    m_airDashCounter = 1;
    // The old glide must stop before the state is entered again, or it would end the new dash
    // early.
    m_timerDash.Stop();
    if (m_dashing())
        m_fsm().Reenter();
}

void KVPlayerController::OnBounce(Vec2 velocity)
{
    m_airJumpCounter = 1;
    m_stats->Jump(0);
    m_physicBody->SetVelocity(velocity);
    CancelBounceIfNeeded();
    m_timerBounce = Run(IBounce());
}

Routine KVPlayerController::IBounce()
{
    m_ignoreVelocity = true;
    co_await FixedStep();
    // The animator picks the gravity by this speed, and would go on seeing the fall onto the spring.
    m_stats->SetSpeedY(m_physicBody->Velocity().y);
    while (!Steering() && !m_stop() && !m_hurting() && !m_dashing() && !m_fighting() && !m_stats->isGround()) {
        co_await NextFrame();
        m_stats->SetSpeedY(m_physicBody->Velocity().y);
    }
    m_ignoreVelocity = false;
}

void KVPlayerController::CancelBounceIfNeeded()
{
    if (!m_timerBounce)
        return;
    m_timerBounce.Stop();
    m_ignoreVelocity = false;
}

} // namespace kivra
