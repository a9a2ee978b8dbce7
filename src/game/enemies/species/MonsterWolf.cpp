/*
 * Runs the wolf's attack as a chain of animation clips. PlayerIn starts the first clip, the end of
 * that clip launches the leap, and Fall swaps to the falling loop and sets m_falling. The fixed
 * step waits for ground under that flag and plays the landing clip, whose end closes the attack
 * and starts the rest.
 */
#include "game/enemies/PouncingMonster.h"

namespace kivra {

/// Leaps at a hero who comes near, then rests. A hit, or ground in its way, drops it out of the air.
class MonsterWolf final : public PouncingMonster {
public:
    static void Describe(Schema<MonsterWolf>& schema)
    {
        schema.Base<PouncingMonster>();
        MESSAGE(PlayerIn);
        MESSAGE(PlayerOut);
        MESSAGE(OnStayGround);
    }

private:
    static constexpr const char* ANIM_START_JUMP = "jump1";
    static constexpr const char* ANIM_JUMP = "jump2";
    static constexpr const char* ANIM_JUMP_FALL = "jump3";
    static constexpr const char* ANIM_END_JUMP = "jump4";
    static constexpr float kAimDepth = 1000;

    void OnFixedStep() override
    {
        Walk(true);
        // The exchange stands last so that m_falling is used up only by a live wolf on the ground.
        // The landing clip then starts once for a fall, not on every grounded step.
        if (m_walkScript->CheckGrounded() && !isDead() && std::exchange(m_falling, false))
            skeleton->Play(ANIM_END_JUMP);
    }

    void PlayerIn()
    {
        if (isDead())
            return;
        m_playerInRange = true;
        if (!m_attacking)
            LookAtPlayer();
        if (m_canAttack && !IsAttacking())
            Attack();
    }

    void PlayerOut()
    {
        if (!isDead())
            m_playerInRange = false;
    }

    void Attack() override
    {
        if (isDead())
            return;
        PouncingMonster::Attack();
        AimAtPlayer(kAimDepth);
        skeleton->Play(ANIM_START_JUMP);
        SoundManager::PlaySound(m_audioJump);
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is(ANIM_START_JUMP)) {
            skeleton->Play(ANIM_JUMP);
            Leap();
        } else if (entry.Is(ANIM_END_JUMP)) {
            AttackComplete();
        }
    }

    void EndPounce() override { Fall(); }
    void OnStayGround() { Fall(); }

    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        PouncingMonster::OnHit(attackerInfor);
        m_flashEffect->Flash();
        Fall();
    }

    void Fall()
    {
        // The leap and the ground detector are ended for a dead wolf too; the check below keeps
        // just the falling clip and the flag from it.
        m_pounceScript->EndPounce();
        m_groundDetector->SetActive(false);
        if (isDead())
            return;
        skeleton->Loop(ANIM_JUMP_FALL);
        m_falling = true;
    }

    void AttackComplete() override
    {
        if (isDead())
            return;
        PouncingMonster::AttackComplete();
        Run(AttackDelay());
        skeleton->Loop(ANIM_IDLE);
    }

    Routine AttackDelay()
    {
        co_await Seconds(m_attackDelay);
        m_canAttack = true;
        // A hero still in range keeps the wolf from walking off; the next PlayerIn finds
        // m_canAttack set and may attack.
        if (!m_playerInRange)
            Patrol();
    }

    bool m_falling = false;
};

REGISTER_COMPONENT(MonsterWolf);

} // namespace kivra
