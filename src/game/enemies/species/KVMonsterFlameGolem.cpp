/*
 * Moves a floating enemy along a looping tween and interrupts it for throws. Patrol plays the
 * tween; Attack pauses it and plays the throwing clip, whose event releases the boulder and whose
 * end starts the delay before another throw. Attack clears m_canAttack and IEDelayAttack sets it
 * again. Death takes two stages: Dead stops the routines and the tween, then IDead waits for the
 * ground before it calls the base Dead.
 */
#include "game/core/boot/LevelManager.h"
#include "game/enemies/WalkingMonster.h"
#include "game/enemies/projectiles/KVEnemyPhysicBoulder.h"

namespace kivra {

/// Floats to and fro along a path and bowls a burning boulder at the hero. It falls to the ground before it dies.
class KVMonsterFlameGolem final : public WalkingMonster {
public:
    KVMonsterFlameGolem() { m_probes.groundDepth = 0.3f; }

    static void Describe(Schema<KVMonsterFlameGolem>& schema)
    {
        schema.Base<WalkingMonster>();
        FIELD(m_patrolTimescale);
        FIELD(m_moveTime);
        FIELD(m_atkDelayTime);
        FIELD(m_activeRangeSize);
        FIELD(m_activeRangeOffset);
        FIELD(m_path);
        FIELD(m_animIdle);
        FIELD(m_animAtk2);
        REQUIRED(m_activeRangeCollider);
        REQUIRED(m_bullet);
        REQUIRED(m_shotPoint);
        FIELD(m_audioWalk);
        FIELD(m_audioAttack);
    }

    const std::vector<Vec3>& GetPath() const { return m_path; }
    // An index outside the path throws std::out_of_range. LayPath gave the tween a copy of the
    // points, so a change made after OnCreate does not alter a patrol already laid.
    void UpdatePath(Vec3 value, int index) { m_path.at(index) = value; }

private:
    static constexpr float kAttackHearingDistance = 15;
    static constexpr float kBoulderSpeed = 5;
    /// Seconds after which a golem that finds no ground dies in the air.
    static constexpr float kLongestFall = 2;

    void OnCreate() override
    {
        WalkingMonster::OnCreate();
        m_lastPosX = Position().x;
        Fit(*m_activeRangeCollider, m_activeRangeSize, m_activeRangeOffset);
        if (!m_path.empty())
            LayPath();
    }

    void LayPath()
    {
        // Offsets become world points before the golem is moved, since each is added to its
        // present position. Placed at (10, 2) with offsets (0, 0) and (4, 0), it patrols between
        // (10, 2) and (14, 2).
        std::vector<Vec3> points = m_path;
        for (Vec3& point : points)
            point += Position();
        Object().SetPosition(points.front());
        m_moveTweener = Tween::Path(Object(), points, m_moveTime);
        m_moveTweener.Loops(Tween::kForever, LoopType::Yoyo).Ease(Ease::Linear).Pause();
        // The points are captured by value because the callback outlives this function and its
        // local vector.
        m_moveTweener.OnWaypoint([this, points](int index) {
            // Compares the waypoint with the one before. With m_lastPosX at 10, a waypoint at x 14
            // gives -1, and one at x 10 after it gives 1; an equal x also gives 1.
            UpdateDirection(points[index].x > m_lastPosX ? -1 : 1);
            m_lastPosX = points[index].x;
        });
    }

    std::vector<Ref<Collider>> Sensors() const override { return {m_activeRangeCollider}; }

    void Patrol() override
    {
        m_moveTweener.TimeScale(m_patrolTimescale).Play();
        skeleton->KeepLooping(m_animIdle);
        RestartSoundMove(m_audioWalk);
    }

    // IEDelayAttack only sets m_canAttack again. It starts no throw, so the next one waits for
    // another call to this method.
    void PlayerInRange(Collider&) override
    {
        m_playerInRange = true;
        if (m_canAttack)
            Attack();
    }

    void PlayerOutRange(Collider&) override
    {
        m_playerInRange = false;
        // A throw in hand finishes first, and its end takes up the patrol.
        if (!isDead() && !IsAttacking())
            Patrol();
    }

    void Attack() override
    {
        if (isDead())
            return;
        WalkingMonster::Attack();
        m_canAttack = false;
        FacePlayer();
        m_moveTweener.Pause();
        skeleton->Play(m_animAtk2);
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string&) override
    {
        if (!entry.Is(m_animAtk2))
            return;
        SoundManager::PlaySound3D(m_audioAttack, kAttackHearingDistance, false, Position());
        DropFireBoulder();
    }

    void DropFireBoulder()
    {
        const auto boulder = Instantiate(m_bullet, Spawn{LevelManager::TopOf(Object()), m_shotPoint->Position(), 0});
        boulder->Object().SetActive(true);
        const auto body = boulder->Get<Body>();
        // Scaled by the mass, the impulse adds a velocity equal to Forward() however heavy the
        // boulder is.
        body->AddImpulse(Forward() * body->mass);
        boulder->Init(Forward(), kBoulderSpeed);
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is(m_animAtk2))
            AttackComplete();
    }

    void AttackComplete() override
    {
        if (isDead())
            return;
        WalkingMonster::AttackComplete();
        // The delay routine pauses the tween, so Patrol has to come after it to set the golem
        // moving. With the hero in range Patrol is skipped and the golem hovers where it threw.
        Run(IEDelayAttack());
        if (!m_playerInRange)
            Patrol();
    }

    Routine IEDelayAttack()
    {
        skeleton->Loop(m_animIdle);
        m_moveTweener.Pause();
        co_await Seconds(m_atkDelayTime);
        m_canAttack = true;
    }

    void Dead() override
    {
        // Further calls during the fall are ignored, or each would restart the fall and its time
        // limit.
        if (m_deadCoroutine)
            return;
        // Has to come before IDead is started, or it would stop that routine too. The tween is
        // killed as well, since it would go on moving the body along the path during the fall.
        StopRoutines();
        m_moveTweener.Kill();
        m_deadCoroutine = Run(IDead());
    }

    Routine IDead()
    {
        skeleton->Loop("idle");
        myRigidbody->type = BodyType::Dynamic;
        ShowBody(false);
        StopSoundMove();
        // The ground is tested before the first wait, so a golem already standing on it does not
        // wait at all.
        for (float fallen = 0; fallen < kLongestFall && !CheckGrounded(); fallen += Clock::Delta())
            co_await NextFrame();
        // Names the base version, because a plain Dead() would come back to the override and
        // return at its m_deadCoroutine check.
        WalkingMonster::Dead();
    }

    float m_patrolTimescale = 1;
    /// Seconds for one pass.
    float m_moveTime = 4;
    float m_atkDelayTime = 1;
    Vec2 m_activeRangeSize{1, 1};
    Vec2 m_activeRangeOffset;
    /// Measured from where it is placed.
    std::vector<Vec3> m_path;
    std::string m_animIdle;
    std::string m_animAtk2;
    Ref<BoxCollider> m_activeRangeCollider;
    Ref<KVEnemyPhysicBoulder> m_bullet;
    Ref<SceneObject> m_shotPoint;
    Sound m_audioWalk;
    Sound m_audioAttack;

    Tween m_moveTweener;
    RoutineHandle m_deadCoroutine;
    float m_lastPosX = 0;
    bool m_playerInRange = false;
    bool m_canAttack = true;
};

REGISTER_COMPONENT(KVMonsterFlameGolem);

} // namespace kivra
