/*
 * Lets an enemy wait in idle, roll at the hero and bounce back from the first wall it meets.
 * PlayerInRange starts Attack, whose "attack1" animation leads into the looping "attack2" roll,
 * and Step then drives the body while it is on the ground. A wall or a stopping hit ends the roll
 * and leaves a flag, which the next grounded Step turns into "attack3". When that animation
 * completes, the monster attacks again if the hero is still in range and idles otherwise.
 */
#include "game/combat/HurtFlashEffect.h"
#include "game/core/hubs/GameController.h"
#include "game/enemies/WalkingMonster.h"

namespace kivra {

/// Curls up when the hero comes and rolls at it, over any ledge, until it bounces off a wall.
class KVMonsterRockBaldur final : public WalkingMonster {
public:
    static void Describe(Schema<KVMonsterRockBaldur>& schema)
    {
        schema.Base<WalkingMonster>();
        FIELD(m_runSpeed);
        FIELD(m_activeRangeSize);
        FIELD(m_activeRangeOffset);
        FIELD(m_shakeCameraDistance);
        FIELD(m_delayDetect);
        FIELD(m_hitWallKnockbackStrength);
        REQUIRED(m_flashEffect);
        REQUIRED(m_activeRangeCollider);
        FIELD(m_audioRun);
        FIELD(m_audioHitWall);
    }

private:
    /// From the vertical.
    static constexpr float kReboundAngle = 30;

    void OnCreate() override
    {
        WalkingMonster::OnCreate();
        Fit(*m_activeRangeCollider, m_activeRangeSize, m_activeRangeOffset);
    }

    std::vector<Ref<Collider>> Sensors() const override { return {m_activeRangeCollider}; }
    void Patrol() override { Idle(); }

    void Idle()
    {
        m_moving = false;
        skeleton->Loop("idle");
    }

    void PlayerInRange(Collider&) override
    {
        // While detection is off the hero's entry is not recorded either, so m_playerInRange keeps
        // its former value.
        if (isDead() || !m_canDetect)
            return;
        m_playerInRange = true;
        // Detection can be open during an attack: the delay begun at the end of one roll may run
        // out while a chained roll is under way.
        if (!IsAttacking())
            Attack();
    }

    void PlayerOutRange(Collider&) override { m_playerInRange = false; }

    void Attack() override
    {
        if (isDead())
            return;
        WalkingMonster::Attack();
        FacePlayer();
        skeleton->Play("attack1");
        Halt();
        m_moving = false;
        m_canDetect = false;
    }

    void AttackComplete() override
    {
        if (isDead())
            return;
        WalkingMonster::AttackComplete();
        if (m_playerInRange)
            Attack();
        else
            Idle();
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is("attack1")) {
            m_moving = true;
            skeleton->Loop("attack2");
            // StopRolling ends this sound, after a wall or a stopping hit.
            PlaySoundMove(m_audioRun, true);
        } else if (entry.Is("attack3")) {
            AttackComplete();
            After(m_delayDetect, [this] { m_canDetect = true; });
        }
    }

    void Step() override
    {
        if (!CheckGrounded())
            return;
        // The exchange clears the flag as it reads it, so "attack3" starts once, after the rebound
        // has landed. If a weapon hit is flagged too, it waits for a later grounded step.
        if (std::exchange(m_hitWall, false)) {
            skeleton->Play("attack3");
        } else if (std::exchange(m_hitByWeapon, false)) {
            StopRolling();
            skeleton->Loop("attack3");
        } else if (m_moving && IsAttacking()) {
            Walk(m_runSpeed);
            if (CheckWall())
                Rebound();
        }
    }

    void StopRolling()
    {
        m_moving = false;
        StopSoundMove();
    }

    void Rebound()
    {
        // Stops the roll before the impulse is added, so that the rebound does not depend on the
        // rolling speed.
        Halt();
        StopRolling();
        if (knockbackStrength > 0)
            myRigidbody->AddImpulse(kUp.Rotated(kReboundAngle * Forward().x) * m_hitWallKnockbackStrength);
        m_hitWall = true;
        // Turns after the impulse, because its lean is taken from Forward(). Facing right, the 30
        // degrees tilt the push up and to the left, away from the wall; turning first would tilt
        // it into the wall.
        TurnAround();
        SoundManager::PlaySound(m_audioHitWall);
        if (DistanceToPlayer() <= m_shakeCameraDistance)
            GameController::ShakeCamera();
    }

    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        WalkingMonster::OnHit(attackerInfor);
        m_flashEffect->Flash();
        // Without hitStopAttack a blow still has its base effect and the flash, but the roll goes
        // on.
        if (!hitStopAttack)
            return;
        StopRolling();
        m_hitByWeapon = true;
    }

    float m_runSpeed = 3;
    Vec2 m_activeRangeSize{1, 1};
    Vec2 m_activeRangeOffset;
    float m_shakeCameraDistance = 10;
    /// Seconds after a roll in which it overlooks the hero.
    float m_delayDetect = 0;
    float m_hitWallKnockbackStrength = 0;
    Ref<HurtFlashEffect> m_flashEffect;
    Ref<BoxCollider> m_activeRangeCollider;
    Sound m_audioRun;
    Sound m_audioHitWall;

    bool m_playerInRange = false;
    bool m_hitWall = false;
    bool m_hitByWeapon = false;
    bool m_canDetect = true;
};

REGISTER_COMPONENT(KVMonsterRockBaldur);

} // namespace kivra
