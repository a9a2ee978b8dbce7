/*
 * Replaces the chase step and speeds up the attack animation, leaving patrol steps to the base.
 * Losing the hero clears a flag without ending the chase, and a wall then turns the monster round
 * and sends it back to patrol.
 */
#include "game/enemies/RelentlessLunger.h"

namespace kivra {
namespace {

constexpr float kStrikeTimeScale = 1.5f;

} // namespace

void RelentlessLunger::Step()
{
    if (!m_follow) {
        LungingMonster::Step();
        return;
    }
    if (!m_moving || !CheckGrounded())
        return;
    TurnToPlayer();
    Walk(m_runSpeed);
    if (!CheckWall())
        return;
    TurnAround();
    if (!m_playerDetect)
        Patrol();
}

void RelentlessLunger::OnAnimationStart(const TrackEntry& entry)
{
    if (entry.Is(m_attackAnimation))
        skeleton->timeScale = kStrikeTimeScale;
}

void RelentlessLunger::OnAnimationComplete(const TrackEntry& entry)
{
    if (entry.Is(m_attackAnimation))
        skeleton->timeScale = 1;
    LungingMonster::OnAnimationComplete(entry);
}

void RelentlessLunger::Dead()
{
    LungingMonster::Dead();
    // OnAnimationComplete is not called once it is dead, so an attack cut short by death would
    // otherwise leave the skeleton running at 1.5 times its speed.
    skeleton->timeScale = 1;
}

} // namespace kivra
