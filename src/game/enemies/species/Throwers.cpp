/*
 * Drives monsters that walk, stop and throw, with each attack paced by its animation. Step decides
 * when to call Attack, which stops the walk and plays a clip; the events of that clip call Throw,
 * and its end calls AttackComplete, which sets the monster walking again. The strafing kind counts
 * the time between attacks and chooses a new move whenever a walk or idle clip ends.
 * IsAttackAnimation ties a clip to the attack, so a class that plays a clip of another name has to
 * override it.
 */
#include "engine/physics/Physics.h"
#include "game/enemies/RangedWalker.h"
#include "game/enemies/projectiles/Trajectory.h"

namespace kivra {

/// Patrols, turns to the hero when it comes, and stops to throw at every event of its attack animation.
class Thrower : public RangedWalker {
public:
    static void Describe(Schema<Thrower>& schema)
    {
        schema.Base<RangedWalker>();
        FIELD(m_attackDuration);
        FIELD(m_attackAreaSize);
        REQUIRED(m_activeRange);
        FIELD(m_audioWalk);
        MESSAGE(OnBounce);
    }

protected:
    virtual void Throw() = 0;
    virtual bool IsAttackAnimation(const TrackEntry& entry) const { return entry.Is("attack"); }

    void OnCreate() override
    {
        RangedWalker::OnCreate();
        m_activeRange->SetSize(m_attackAreaSize);
    }

    void OnStart() override
    {
        // The sensors go on before the speed is looked at, so a thrower with speed 0 still notices
        // the hero although it skips the base start.
        for (const auto& area : Sensors())
            area->Object().SetActive(true);
        if (m_moveSpeed != 0)
            RangedWalker::OnStart();
    }

    std::vector<Ref<Collider>> Sensors() const override { return {m_activeRange, m_followRange}; }

    void StartBehaviour() override
    {
        RangedWalker::StartBehaviour();
        if (m_lookAtPlayer && !isDead())
            ReadyAttack();
    }

    void PlaySoundWalk() { PlaySoundMove(m_audioWalk, true); }

    void StopMove()
    {
        myRigidbody->SetHorizontalSpeed(0);
        StopSoundMove();
    }

    void Patrol() override
    {
        PlaySoundWalk();
        skeleton->Loop(m_walkAnimation);
    }

    virtual void ReadyAttack()
    {
        // StopMove also ends the walking sound, which Patrol starts again once the thrower has
        // turned.
        StopMove();
        UpdateDirection(SideOfPlayer());
        Patrol();
    }

    void Resume()
    {
        // A busy thrower is left alone, since a walk clip started here would replace the one now
        // playing.
        if (IsBusy() || isDead())
            return;
        if (m_lookAtPlayer)
            ReadyAttack();
        else
            Patrol();
    }

    void FollowPlayer() override
    {
        RangedWalker::FollowPlayer();
        Resume();
    }

    void UnFollowPlayer() override
    {
        RangedWalker::UnFollowPlayer();
        Resume();
    }

    void OnResumeAfterHit() override
    {
        // A strafing step may be waiting in ReadyAttackMoveStepComplete for this flag to drop.
        m_hitting = false;
        Resume();
    }

    void AttackComplete() override
    {
        RangedWalker::AttackComplete();
        m_hitting = false;
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string&) override
    {
        // The event's name is not looked at, so any event added to the attack clip, even one meant
        // for a sound, makes another throw.
        if (IsAttackAnimation(entry))
            Throw();
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (IsAttackAnimation(entry))
            AttackComplete();
    }

    std::string m_walkAnimation = "walk";

    /// Seconds from the end of one attack to the next.
    float m_attackDuration = 3;
    Vec2 m_attackAreaSize{15, 20};
    Ref<BoxCollider> m_activeRange;
    Sound m_audioWalk;
};

/// A thrower that shuffles back and forth while it faces the hero, and throws in an arc.
class StrafingThrower : public Thrower {
public:
    static void Describe(Schema<StrafingThrower>& schema)
    {
        schema.Base<Thrower>();
        FIELD(m_maxBulletHeight);
    }

protected:
    static constexpr int kPauseChance = 20;
    static constexpr int kReverseAbove = 50;

    virtual void PlayAttack() = 0;
    virtual bool ReversesWhenBlocked() const { return true; }

    void PlayerInRange(Collider&) override { m_canAttack = true; }
    void PlayerOutRange(Collider&) override { m_canAttack = false; }

    void Step() override
    {
        if (IsAttacking())
            return;
        // Time runs on while the hero is out of range but not during an attack. With a duration of
        // 3, a hero who comes into range after 10 seconds is attacked in that same step.
        m_attackTimer += Clock::Delta();
        if (m_attackTimer >= m_attackDuration && m_canAttack)
            Attack();
        else if (m_lookAtPlayer && CheckGrounded())
            MoveLookAtPlayer();
        else if (!m_lookAtPlayer && m_moveSpeed != 0 && CheckGrounded())
            MoveDirectly();
    }

    void MoveLookAtPlayer()
    {
        if (IsBlocked()) {
            Reverse();
            UpdateMoveAnimation();
        }
        // The idle clip is the pause between two moves. It must not be driven, or the monster
        // would slide while it stands; the end of the clip picks the next move.
        if (skeleton->Animation() != "idle")
            Drive(m_moveSpeed);
    }

    void Reverse()
    {
        // This turns the movement alone. Which way the body looks is settled by
        // UpdateMoveAnimation, so a reversed monster can back away from the hero while still
        // facing it.
        if (IsSimulated())
            m_direction = -m_direction;
    }

    void UpdateMoveAnimation()
    {
        const int side = SideOfPlayer();
        Face(side);
        // With the hero on side 1 and m_direction 1 it walks forward; with m_direction -1 it faces
        // the same way and steps backwards.
        skeleton->Loop(side == m_direction ? "walk" : "walk_back");
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        // The end of a walk or idle clip is the moment to choose again. The base call below still
        // runs, because it is what notices the end of an attack clip.
        if (m_lookAtPlayer && (entry.Is("walk") || entry.Is("walk_back") || entry.Is("idle")))
            Run(ReadyAttackMoveStepComplete());
        Thrower::OnAnimationComplete(entry);
    }

    Routine ReadyAttackMoveStepComplete()
    {
        // The choice is put off until the monster stands on the ground and has got over a hit.
        while (!CheckGrounded() || m_hitting)
            co_await NextFrame();
        // An attack may have begun during the wait above. Going on would put a walk clip in place
        // of the attack clip, whose events and end the attack depends on.
        if (IsAttacking())
            co_return;
        if (Random::Range(0, 100) < kPauseChance) {
            StopMove();
            skeleton->Loop("idle");
            UpdateDirection(SideOfPlayer());
            co_return;
        }
        PlaySoundWalk();
        // Both reasons to turn share one condition, so a monster that draws above 50 and is also
        // blocked reverses once rather than twice, which would cancel out.
        if (Random::Range(0, 100) > kReverseAbove || (ReversesWhenBlocked() && IsBlocked()))
            Reverse();
        UpdateMoveAnimation();
    }

    void Attack() override
    {
        Thrower::Attack();
        StopMove();
        UpdateDirection(SideOfPlayer());
        PlayAttack();
        // Step adds nothing while the attack lasts, so the full wait is counted from its end
        // although the timer is cleared at its start.
        m_attackTimer = 0;
    }

    void AttackComplete() override
    {
        Thrower::AttackComplete();
        Resume();
    }

    /// The projectile's gravity scale must be 1.
    void ThrowAt(Vec2 target) const
    {
        const auto body = NewBullet()->Get<Body>();
        // An impulse is divided by the mass, so multiplying by it first gives the wanted velocity
        // whatever the bullet weighs. For a mass of 2 and a velocity of (3, 8) the impulse is (6,
        // 16), and the body leaves at (3, 8).
        body->AddImpulse(LobVelocity(body->Position(), target, m_maxBulletHeight) * body->mass);
    }

private:
    /// The top of the arc, above the point aimed at.
    float m_maxBulletHeight = 5;

    float m_attackTimer = 0;
    bool m_canAttack = false;
};

/// Throws a bone at the hero, and over it when it stands too near.
class KVMonsterSkeleton final : public StrafingThrower {
public:
    static void Describe(Schema<KVMonsterSkeleton>& schema)
    {
        schema.Base<StrafingThrower>();
        FIELD(m_minAttackRange);
    }

private:
    void PlayAttack() override
    {
        skeleton->Play("attack");
        SoundManager::PlaySound(m_audioShoot);
    }

    void Throw() override { ThrowBone(); }

    void ThrowBone()
    {
        // The clip plays on without a bone when there is no hero to aim at.
        if (!FindPlayer())
            return;
        const float heroX = PlayerPosition().x;
        const bool tooNear = std::abs(heroX - Position().x) < m_minAttackRange;
        // With a range of 3, a skeleton at x 10 facing right and a hero at 11, the distance of 1
        // is too near, so the aim moves to 14. A hero at 15 is aimed at directly. The height is
        // the skeleton's own, not the hero's.
        ThrowAt({tooNear ? heroX + m_minAttackRange * Forward().x : heroX, Position().y});
    }

    float m_minAttackRange = 3;
};

/// Lobs its shots at a point a fixed distance ahead, wherever the hero stands.
class KVMonsterStaffens final : public StrafingThrower {
public:
    static void Describe(Schema<KVMonsterStaffens>& schema)
    {
        schema.Base<StrafingThrower>();
        FIELD(m_attackRange);
    }

private:
    void PlayAttack() override { skeleton->Play("attack2"); }
    bool IsAttackAnimation(const TrackEntry& entry) const override { return entry.Is("attack2") || entry.Is("attack"); }
    bool ReversesWhenBlocked() const override { return false; }

    void ReadyAttack() override
    {
        // The same turn as in the base, but without Patrol, so the walking sound stays off until
        // the next move starts it.
        StopMove();
        UpdateDirection(SideOfPlayer());
        skeleton->Loop(m_walkAnimation);
    }

    void Throw() override
    {
        // The point is fixed at the first throw and kept for later events of the same attack, so
        // the shots share one target even if the monster shifts. From x 20 with a range of 10 and
        // a negative scale, it is 10.
        if (!m_targetPos)
            m_targetPos = Position().XY() + kRight * (m_attackRange * Sign(Object().LocalScale().x));
        ThrowAt(*m_targetPos);
    }

    void AttackComplete() override
    {
        StrafingThrower::AttackComplete();
        // Without this the next attack would still aim at the old point.
        m_targetPos.reset();
    }

    float m_attackRange = 10;

    std::optional<Vec2> m_targetPos;
};

/// Runs about and, hero or no hero, stops at intervals to spout a fountain of shots.
class KVMonsterPipo final : public Thrower {
public:
    KVMonsterPipo() { m_walkAnimation = "run"; }

    static void Describe(Schema<KVMonsterPipo>& schema)
    {
        schema.Base<Thrower>();
        FIELD(m_numberOfBullet);
        FIELD(m_bulletSpeed);
        FIELD(m_shootAngle);
    }

private:
    static constexpr float kShotHearingDistance = 15;

    void Step() override
    {
        if (IsAttacking())
            return;
        // m_attackCD starts out false, so the first step that finds no attack under way begins
        // one.
        if (!m_attackCD)
            Attack();
        else if (m_moveSpeed != 0 && CheckGrounded())
            MoveDirectly();
    }

    void Attack() override
    {
        Thrower::Attack();
        // Set at the start and cleared by the timer in AttackComplete, so the wait of
        // m_attackDuration begins when the clip has ended.
        m_attackCD = true;
        StopMove();
        skeleton->Play("attack");
    }

    void Throw() override { ShootBullet(); }

    void ShootBullet()
    {
        if (m_audioShoot)
            SoundManager::PlaySound3D(m_audioShoot, kShotHearingDistance, false, Position());
        for (int i = 0; i < m_numberOfBullet; ++i) {
            // Every shot draws its own angle. With 45 degrees it lies between -22.5 and 22.5 from
            // straight up, and two shots may fall close together.
            const Vec2 direction = kUp.Rotated(Random::Range(-m_shootAngle / 2, m_shootAngle / 2));
            // The mass is not multiplied in here, so it counts: an impulse of 15 gives a body of
            // mass 1 a speed of 15, and one of mass 3 a speed of 5.
            NewBullet()->Get<Body>()->AddImpulse(direction * m_bulletSpeed);
        }
    }

    void AttackComplete() override
    {
        Thrower::AttackComplete();
        After(m_attackDuration, [this] { m_attackCD = false; });
        Patrol();
    }

    int m_numberOfBullet = 3;
    /// An impulse.
    float m_bulletSpeed = 15;
    /// The whole width of the fountain, in degrees.
    float m_shootAngle = 45;

    bool m_attackCD = false;
};

REGISTER_COMPONENT(KVMonsterSkeleton);
REGISTER_COMPONENT(KVMonsterStaffens);
REGISTER_COMPONENT(KVMonsterPipo);

} // namespace kivra
