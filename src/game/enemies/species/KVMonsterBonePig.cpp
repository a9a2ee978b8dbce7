/*
 * A walk, a wind-up, a charge and a stun follow one another, linked by the ends of animations.
 * Attack halts the pig and plays "attack"; when that ends, it runs until Step finds a wall, and
 * when "hit" ends, AttackComplete picks a new attack or the walk. m_moving is off in the wind-up
 * and the stun, so Step does nothing then, and IsAttacking tells the charge from the walk.
 */
#include "game/core/hubs/GameController.h"
#include "game/enemies/WalkingMonster.h"

namespace kivra {

/// Paws the ground when it sees the hero, then charges until it stuns itself on a wall.
class KVMonsterBonePig final : public WalkingMonster {
public:
    static void Describe(Schema<KVMonsterBonePig>& schema)
    {
        schema.Base<WalkingMonster>();
        FIELD(m_walkSpeed);
        FIELD(m_runSpeed);
        FIELD(m_activeRangeSize);
        FIELD(m_activeRangeOffset);
        FIELD(m_shakeCameraDistance);
        REQUIRED(m_activeRangeCollider);
        FIELD(m_audioWalk);
        FIELD(m_audioRun);
        FIELD(m_audioHitWall);
        schema.Shown("m_playerInRange", &KVMonsterBonePig::m_playerInRange);
    }

private:
    void OnCreate() override
    {
        WalkingMonster::OnCreate();
        Fit(*m_activeRangeCollider, m_activeRangeSize, m_activeRangeOffset);
    }

    std::vector<Ref<Collider>> Sensors() const override { return {m_activeRangeCollider}; }
    void Patrol() override { SetOff("walk", m_audioWalk); }

    void SetOff(std::string_view animation, const Sound& loop)
    {
        m_moving = true;
        skeleton->Loop(animation);
        RestartSoundMove(loop);
    }

    void Stop(std::string_view animation)
    {
        m_moving = false;
        skeleton->Play(animation);
        Halt();
    }

    void Step() override
    {
        // Off the ground the wall isn't looked for either, so a charge doesn't end in mid-air.
        if (!m_moving || !CheckGrounded())
            return;
        if (!IsAttacking())
            Pace(m_walkSpeed);
        else if (CheckWall())
            HitWall();
        else
            Walk(m_runSpeed);
    }

    void HitWall()
    {
        Stop("hit");
        SoundManager::PlaySound(m_audioHitWall);
        // With the default 10, a crash 8 away from the hero shakes the camera and one 12 away
        // doesn't.
        if (DistanceToPlayer() <= m_shakeCameraDistance)
            GameController::ShakeCamera();
    }

    void PlayerInRange(Collider&) override
    {
        if (isDead())
            return;
        // Recorded even during an attack, since AttackComplete reads it to choose what comes next.
        m_playerInRange = true;
        if (!IsAttacking())
            Attack();
    }

    void PlayerOutRange(Collider&) override
    {
        if (!isDead())
            m_playerInRange = false;
    }

    void Attack() override
    {
        if (isDead())
            return;
        WalkingMonster::Attack();
        // The pig turns to the hero before the wind-up, and this class doesn't aim it again during
        // the charge.
        FacePlayer();
        Stop("attack");
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is("attack"))
            SetOff("run", m_audioRun);
        else if (entry.Is("hit"))
            AttackComplete();
    }

    void AttackComplete() override
    {
        if (isDead())
            return;
        WalkingMonster::AttackComplete();
        if (m_playerInRange)
            Attack();
        else
            Patrol();
    }

    float m_walkSpeed = 3;
    float m_runSpeed = 3;
    Vec2 m_activeRangeSize{1, 1};
    Vec2 m_activeRangeOffset;
    float m_shakeCameraDistance = 10;
    Ref<BoxCollider> m_activeRangeCollider;
    Sound m_audioWalk;
    Sound m_audioRun;
    Sound m_audioHitWall;

    bool m_playerInRange = false;
};

REGISTER_COMPONENT(KVMonsterBonePig);

} // namespace kivra
