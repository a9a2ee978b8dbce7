/*
 * Makes a ground enemy attack by jumping. PlayerInRange or AttackComplete starts Attack, which
 * plays a wind-up clip; the clip's end calls Hop, which sets the velocity and starts
 * IEJumpToPlayer to follow the jump through rise, fall and landing. Step refreshes m_isGrounded,
 * and the waits of that routine depend on it. m_isAtkAvaliable is false from the landing until the
 * cooldown has passed, which holds back new attacks.
 */
#include "engine/physics/Physics.h"
#include "game/core/boot/LevelManager.h"
#include "game/core/hubs/GameController.h"
#include "game/enemies/WalkingMonster.h"
#include "game/enemies/projectiles/KVEnemyBullet.h"
#include "game/enemies/projectiles/Trajectory.h"

namespace kivra {

/// Hops at the hero, or now and then away from it, and lobs a fireball to each side where it lands.
class KVMonsterFlameGoby final : public WalkingMonster {
public:
    static void Describe(Schema<KVMonsterFlameGoby>& schema)
    {
        schema.Base<WalkingMonster>();
        FIELD(m_bulletDamage);
        FIELD(m_bulletHeight);
        FIELD(m_bulletDistance);
        FIELD(m_jumpDistance);
        FIELD(m_jumpForce);
        FIELD(m_attackCooldown);
        FIELD(m_activeRangeSize);
        FIELD(m_activeRangeOffset);
        FIELD(m_shakeCameraDistance);
        FIELD(m_animReadyAtk);
        FIELD(m_animUp);
        FIELD(m_animDown);
        FIELD(m_animAtkEnd);
        FIELD(m_animHit);
        FIELD(m_animIdle);
        REQUIRED(m_bulletDamageDealer);
        REQUIRED(m_activeRangeCollider);
        REQUIRED(m_bullet);
        REQUIRED(m_shotPoint);
        FIELD(m_audioRun);
        FIELD(m_audioHitWall);
        FIELD(m_audioLanding);
    }

private:
    /// One hop in this many goes away from the hero.
    static constexpr int kRetreatOdds = 3;

    void OnCreate() override
    {
        WalkingMonster::OnCreate();
        Fit(*m_activeRangeCollider, m_activeRangeSize, m_activeRangeOffset);
        m_bulletDamageDealer->UpdateDamage(m_bulletDamage);
    }

    std::vector<Ref<Collider>> Sensors() const override { return {m_activeRangeCollider}; }

    void Step() override
    {
        // Read on every step, even in mid-jump, because IEJumpToPlayer waits on this stored value
        // and does not probe the ground itself.
        m_isGrounded = CheckGrounded();
        if (m_isGrounded && IsBlocked())
            TurnAround();
    }

    void PlayerInRange(Collider&) override
    {
        if (isDead())
            return;
        m_playerInRange = true;
        if (!IsAttacking() && m_isAtkAvaliable)
            Attack();
    }

    void PlayerOutRange(Collider&) override { m_playerInRange = false; }

    void Attack() override
    {
        WalkingMonster::Attack();
        FacePlayer();
        skeleton->Play(m_animReadyAtk);
        Halt();
    }

    void AttackComplete() override
    {
        WalkingMonster::AttackComplete();
        if (m_playerInRange && m_isAtkAvaliable)
            Attack();
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is(m_animReadyAtk))
            Hop();
        else if (entry.Is(m_animHit))
            AttackComplete();
        else if (entry.Is(m_animAtkEnd) || entry.Is(m_animDown))
            skeleton->Loop(m_animIdle);
    }

    void Hop()
    {
        // The draw is 0, 1 or 2, and 2 means retreat. The goby still faces the hero then; only the
        // horizontal speed changes sign, by default from 3 to -3, with 30 upwards in both cases.
        const bool retreats = Random::Range(0, kRetreatOdds) == kRetreatOdds - 1;
        myRigidbody->SetVelocity(Forward() * (retreats ? -m_jumpDistance : m_jumpDistance) + kUp * m_jumpForce);
        // Outside an attack the hop is plain movement: no routine follows it, so it brings no
        // fireballs and no cooldown.
        if (!IsAttacking()) {
            RestartSoundMove(m_audioRun);
            return;
        }
        // After a wall hit, the end of the hit clip can start another attack while the earlier
        // sequence is still waiting. Left running, both sequences would land and lob.
        m_jumpSequence.Stop();
        m_jumpSequence = Run(IEJumpToPlayer());
    }

    Routine IEJumpToPlayer()
    {
        // The flag may still hold its value from before the jump, so the routine goes on only once
        // Step has seen the body leave the ground.
        co_await Until([this] { return !m_isGrounded; });
        if (myRigidbody->Velocity().y > 0)
            skeleton->Play(m_animUp);
        StopAtWall();
        co_await Until([this] { return !m_isGrounded && myRigidbody->Velocity().y < 0; });
        skeleton->Play(m_animDown);
        StopAtWall();
        co_await Until([this] { return m_isGrounded; });
        Land();
        // Cleared before AttackComplete, which would otherwise begin the next attack at once with
        // the hero in range. The second call, after the cooldown, is the one that may do so.
        m_isAtkAvaliable = false;
        AttackComplete();
        co_await Seconds(m_attackCooldown);
        m_isAtkAvaliable = true;
        AttackComplete();
    }

    // Looks for a wall only when called, which is once after take-off and once as the fall begins.
    // Each call follows the start of the up or down clip, so that the hit clip replaces it.
    void StopAtWall()
    {
        if (!CheckWall())
            return;
        Halt();
        skeleton->Play(m_animHit);
        SoundManager::PlaySound(m_audioHitWall);
        if (DistanceToPlayer() <= m_shakeCameraDistance)
            GameController::ShakeCamera();
    }

    void Land()
    {
        skeleton->Play(m_animAtkEnd);
        GameController::ShakeCameraWeak();
        SoundManager::PlaySound(m_audioLanding);
        // Landing at x 10 with the default distance, the two fireballs are aimed at x 7 and x 13
        // and spin in opposite directions.
        Lob(-m_bulletDistance, true);
        Lob(m_bulletDistance, false);
    }

    void Lob(float distance, bool clockwise)
    {
        const auto bullet = Instantiate(m_bullet, Spawn{LevelManager::TopOf(Object()), m_shotPoint->Position(), 0});
        bullet->Object().SetActive(true);
        const auto body = bullet->Get<Body>();
        // The target lies at the height the bullet starts from, so the ground level plays no part
        // in the throw.
        const Vec2 target{Position().x + distance, bullet->Position().y};
        // An impulse changes velocity by itself divided by mass, so multiplying by the mass gives
        // the same arc for a bullet of any weight.
        body->AddImpulse(LobVelocity(Position(), target, m_bulletHeight) * body->mass);
        bullet->Init({}, 0, clockwise);
    }

    void Dead() override
    {
        // Without this the jump sequence could still land, lob fireballs and complete an attack
        // after death. It comes before the base call so that it cannot cut off a routine started
        // there.
        StopRoutines();
        WalkingMonster::Dead();
    }

    int m_bulletDamage = 10;
    float m_bulletHeight = 10;
    float m_bulletDistance = 3;
    /// The horizontal and the vertical speed of a hop.
    float m_jumpDistance = 3;
    float m_jumpForce = 30;
    float m_attackCooldown = 5;
    Vec2 m_activeRangeSize{1, 1};
    Vec2 m_activeRangeOffset;
    float m_shakeCameraDistance = 10;
    std::string m_animReadyAtk;
    std::string m_animUp;
    std::string m_animDown;
    std::string m_animAtkEnd;
    std::string m_animHit;
    std::string m_animIdle;
    Ref<KVObjectDealDamage> m_bulletDamageDealer;
    Ref<BoxCollider> m_activeRangeCollider;
    Ref<KVEnemyBullet> m_bullet;
    Ref<SceneObject> m_shotPoint;
    Sound m_audioRun;
    Sound m_audioHitWall;
    Sound m_audioLanding;

    RoutineHandle m_jumpSequence;
    bool m_isGrounded = false;
    bool m_playerInRange = false;
    bool m_isAtkAvaliable = true;
};

REGISTER_COMPONENT(KVMonsterFlameGoby);

} // namespace kivra
