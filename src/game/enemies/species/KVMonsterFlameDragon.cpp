/*
 * Flies an enemy between random points above the hero and breaks off to shoot. Notices from the
 * sensors go through Resume, which chooses between following and hovering unless an attack is
 * under way. While the hero is in range, Step advances two timers: one begins the attack clip, the
 * other replaces the flight routine with a flight to a new point. An event in the clip fires the
 * bullet, and the clip's end leads back through Resume.
 */
#include "game/enemies/FlyingMonster.h"
#include "game/enemies/projectiles/KVEnemyBullet.h"

namespace kivra {

/// Swoops from point to point above the hero, and stops every few seconds to spit at it.
class KVMonsterFlameDragon final : public FlyingMonster {
public:
    KVMonsterFlameDragon() { m_hitStunTime = 0; }

    static void Describe(Schema<KVMonsterFlameDragon>& schema)
    {
        schema.Base<FlyingMonster>();
        FIELD(m_flySpeed);
        FIELD(m_activeRange);
        FIELD(m_deactiveRange);
        FIELD(m_outerFollowRange);
        FIELD(m_heightFromPlayer);
        FIELD(m_bulletDamage);
        FIELD(m_shootDuration);
        FIELD(m_bulletSpeed);
        FIELD(m_changeFollowPositionDuration);
        REQUIRED(m_bullet);
        REQUIRED(m_shotPoint);
        REQUIRED(m_bulletDamageDealer);
        REQUIRED(activeRangeCollider);
        REQUIRED(deactiveRangeCollider);
        FIELD(m_audioFly);
        FIELD(m_audioShoot);
    }

private:
    /// A flight curves about a point this far below the middle of its way.
    static constexpr float kPivotDrop = 2;

    void OnCreate() override
    {
        FlyingMonster::OnCreate();
        m_bulletDamageDealer->UpdateDamage(m_bulletDamage);
    }

    void OnStart() override
    {
        if (isDead())
            return;
        SwitchSensors(true);
        activeRangeCollider->SetRadius(m_activeRange);
        deactiveRangeCollider->SetRadius(m_deactiveRange);
        m_soundFly = SoundManager::PlaySound3D(m_audioFly, kHearingDistance, true, Position());
        Idle();
    }

    std::vector<Ref<Collider>> Sensors() const override { return {activeRangeCollider, deactiveRangeCollider}; }
    void OnPlayerNoticed() override { Resume(); }
    void OnPlayerLost() override { Resume(); }

    // During an attack a notice changes nothing here. AttackComplete calls this again, and
    // m_playerInRange as it stands then decides what follows.
    void Resume()
    {
        if (!IsAttacking())
            m_playerInRange ? FollowPlayer() : Idle();
    }

    // Starts no flight itself: Step launches one when m_followTimer reaches
    // m_changeFollowPositionDuration.
    void FollowPlayer()
    {
        FindNewFollowPosition();
        skeleton->Loop("idle");
    }

    void Idle()
    {
        StopFlight();
        skeleton->Loop("idle");
    }

    void StopFlight()
    {
        Halt();
        m_moveRoutine.Stop();
    }

    void FindNewFollowPosition() { m_destinationOffset = RandomOffsetAbove(m_heightFromPlayer, m_outerFollowRange); }

    void Step() override
    {
        if (!m_playerInRange)
            return;
        TurnToPlayer();
        if (IsAttacking())
            return;
        m_attackTimer += Clock::Delta();
        if (m_attackTimer >= m_shootDuration)
            BeginShoot();
        m_followTimer += Clock::Delta();
        if (m_followTimer < m_changeFollowPositionDuration)
            return;
        m_followTimer = 0;
        FindNewFollowPosition();
        // The old flight has to end first, or two routines would set the velocity in the same
        // frame.
        m_moveRoutine.Stop();
        // The hero's position is read once per flight, so a hero who moves on is only followed by
        // the next flight.
        m_moveRoutine = Run(IFly(Position(), PlayerPosition() + m_destinationOffset));
    }

    // Steers along an arc around a pivot below the midpoint. From (0, 0) to (6, 0) the length is 6
    // and the pivot (3, -2); halfway the target is about (3, 1.6), so the path bows upward. With
    // m_flySpeed.x at 3, slerpTime grows by 0.5 a second and the arc takes 2 seconds.
    Routine IFly(Vec2 start, Vec2 destination)
    {
        const float length = Distance(start, destination);
        // The loop divides by the length, so a flight to the spot it is already at ends here.
        if (length == 0)
            co_return;
        const Vec2 pivot = (start + destination) / 2 + kDown * kPivotDrop;
        for (float slerpTime = 0; slerpTime < 1;) {
            slerpTime = std::min(1.0f, slerpTime + Clock::Delta() * m_flySpeed.x / length);
            const Vec2 target = pivot + Slerp(start - pivot, destination - pivot, slerpTime);
            // The arc gives only the direction. The body is steered towards the moving target by
            // velocity and is not placed on the curve.
            myRigidbody->SetVelocity((target - Position().XY()).Normalized() * m_flySpeed);
            co_await NextFrame();
        }
    }

    // Turns the direction and blends the length separately, so the two ends may lie at different
    // distances from the pivot. Lengths 2 and 4 at a right angle give, at t 0.5, a vector of
    // length 3 turned by 45 degrees.
    static Vec2 Slerp(Vec2 from, Vec2 to, float t)
    {
        return from.Normalized().Rotated(SignedAngle(from, to) * t) * Lerp(from.Length(), to.Length(), t);
    }

    void BeginShoot()
    {
        StopFlight();
        bodyState = State::Attacking;
        m_attackTimer = 0;
        skeleton->Play("attack");
    }

    void Shoot()
    {
        const Vec3 muzzle = m_shotPoint->Position();
        const auto bullet = Instantiate(m_bullet, Spawn{Parent(), muzzle, 0});
        bullet->Object().SetActive(true);
        // The aim is taken when the clip's event fires, not when the attack begins, and runs from
        // the muzzle to the hero.
        bullet->Init(PlayerPosition() - muzzle.XY(), m_bulletSpeed);
        SoundManager::PlaySound(m_audioShoot);
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string&) override
    {
        // The event's name is not checked, so each event placed in the attack clip fires one
        // bullet.
        if (entry.Is("attack"))
            Shoot();
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is("attack"))
            AttackComplete();
    }

    void AttackComplete() override
    {
        if (isDead())
            return;
        FlyingMonster::AttackComplete();
        // Step does not advance this timer during an attack or while the hero is out of range, so
        // the next attack comes after m_shootDuration seconds spent in range from here.
        m_attackTimer = 0;
        Resume();
    }

    /// x also sets how long a flight takes.
    Vec2 m_flySpeed{3, 3};
    float m_activeRange = 10;
    float m_deactiveRange = 15;
    /// A hover point's distance from the hero, and its least height above it.
    float m_outerFollowRange = 5;
    float m_heightFromPlayer = 3;
    int m_bulletDamage = 10;
    /// Seconds between two shots.
    float m_shootDuration = 3;
    float m_bulletSpeed = 10;
    float m_changeFollowPositionDuration = 1;
    Ref<KVEnemyBullet> m_bullet;
    Ref<SceneObject> m_shotPoint;
    Ref<KVObjectDealDamage> m_bulletDamageDealer;
    Ref<CircleCollider> activeRangeCollider;
    Ref<CircleCollider> deactiveRangeCollider;
    Sound m_audioFly;
    Sound m_audioShoot;

    /// Unlike the common loop, it goes on through the death animation.
    HeldSound m_soundFly;
    RoutineHandle m_moveRoutine;
    Vec2 m_destinationOffset;
    float m_attackTimer = 0;
    float m_followTimer = 0;
};

REGISTER_COMPONENT(KVMonsterFlameDragon);

} // namespace kivra
