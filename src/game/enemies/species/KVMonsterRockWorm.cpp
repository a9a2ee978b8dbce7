/*
 * Moves a ranged enemy to a preferred gap from the hero, fires an arcing bullet when its cooldown
 * allows, and backs off afterwards. The range callbacks maintain m_target, and Step chooses
 * between attacking, approaching and retreating. An event in the attack animation launches the
 * bullet, and the animation's end hands control back to Step after a short delay. ICooldown gates
 * the shots through m_canAttack, while m_canMoveAway permits one retreat after an attack.
 */
#include "engine/physics/Physics.h"
#include "game/enemies/RangedWalker.h"

namespace kivra {

/// Keeps the hero at a middle distance and lobs a rock onto the ground where it stood.
class KVMonsterRockWorm final : public RangedWalker {
public:
    static void Describe(Schema<KVMonsterRockWorm>& schema)
    {
        schema.Base<RangedWalker>();
        FIELD(m_attackCoolDown);
        FIELD(m_actionDelay);
        FIELD(m_minBulletHeight);
        FIELD(m_bulletMoveEase);
        FIELD(m_bulletSpeed);
        FIELD(m_staticAttackLocation);
        FIELD(m_maxAttackAreaSize);
        FIELD(m_minAttackAreaSize);
        FIELD(m_optimalAttackPadding);
        FIELD(m_attackAreaOffset);
        REQUIRED(m_maxAttackRange);
        REQUIRED(m_minAttackRange);
    }

private:
    static constexpr float kLandingRayLift = 0.1f;
    static constexpr float kLandingRayLength = 1000;

    void OnCreate() override
    {
        RangedWalker::OnCreate();
        Fit(*m_maxAttackRange, m_maxAttackAreaSize, m_attackAreaOffset);
        Fit(*m_minAttackRange, m_minAttackAreaSize, m_attackAreaOffset);
        ActivateAreas();
        if (m_staticAttackLocation) {
            Detach(m_maxAttackRange->Object());
            Detach(m_minAttackRange->Object());
        }
    }

    void ActivateAreas()
    {
        for (const auto& area : {m_maxAttackRange, m_minAttackRange, m_followRange})
            area->Object().SetActive(true);
    }

    void StartBehaviour() override
    {
        RangedWalker::StartBehaviour();
        // The worm starts on cooldown, so it does not open with a shot the moment it wakes.
        Run(ICooldown());
        ActivateAreas();
    }

    Routine ICooldown()
    {
        m_canAttack = false;
        co_await Seconds(m_attackCoolDown);
        m_canAttack = true;
    }

    void PlayerInRange(Collider& other) override { m_target = other.Object(); }
    void PlayerOutRange(Collider&) override { m_target = nullptr; }

    void Step() override
    {
        if (m_delay)
            return;
        // The attack is tried before the ground check, so the worm can fire while airborne,
        // whereas moving needs ground.
        if (m_canAttack && m_target)
            Attack();
        if (IsAttacking() || !CheckGrounded())
            return;
        if (!m_lookAtPlayer) {
            skeleton->KeepLooping("run");
            MoveDirectly();
        } else if (m_canAttack) {
            MoveAttack();
        } else if (m_canMoveAway) {
            MoveAway();
        }
    }

    float GapToPlayer() { return std::abs(PlayerPosition().x - Position().x); }

    void Crawl(int direction)
    {
        UpdateDirection(direction);
        skeleton->KeepLooping("run");
        Drive(m_moveSpeed);
    }

    // It minds neither walls nor ledges here.
    void MoveAttack()
    {
        // With a minimum area 5 wide and a padding of 1 the edge is (5 + 1) / 2 = 3: nearer than 3
        // it crawls away, otherwise it closes in.
        const float innerEdge = (m_minAttackRange->Bounds().Width() + m_optimalAttackPadding.x) / 2;
        Crawl(GapToPlayer() < innerEdge ? -SideOfPlayer() : SideOfPlayer());
    }

    void MoveAway()
    {
        // With a maximum area 15 wide and a padding of 1 the retreat ends at (15 - 1) / 2 = 7,
        // half a unit inside the area's edge at 7.5, so the hero stays within range for the next
        // shot.
        const float outerEdge = (m_maxAttackRange->Bounds().Width() - m_optimalAttackPadding.x) / 2;
        if (GapToPlayer() < outerEdge && !IsBlocked()) {
            Crawl(-SideOfPlayer());
            return;
        }
        // Holds until the next AttackComplete sets it again, so the worm stands still instead of
        // retreating anew whenever the hero steps closer.
        m_canMoveAway = false;
        UpdateDirection(SideOfPlayer());
        skeleton->KeepLooping("idle");
        Drive(0);
    }

    void Attack() override
    {
        RangedWalker::Attack();
        Drive(0);
        // Copied now, because the hero may leave the range and clear m_target before the animation
        // event fires the shot.
        m_targetPos = m_target->Position();
        UpdateDirection(m_targetPos.x > Position().x ? 1 : -1);
        skeleton->Play("attack");
        Run(ICooldown());
    }

    // The event's name is ignored, so an "attack" animation with two events would fire two
    // bullets.
    void OnAnimationEvent(const TrackEntry& entry, const std::string&) override
    {
        if (entry.Is("attack"))
            Shoot();
    }

    void Shoot()
    {
        // The ray starts slightly above the aim, so a position lying right on the ground's surface
        // still meets the ground from above. If nothing is hit, the bullet goes to the copied
        // position itself.
        const CastHit ground =
            Physics::Raycast(m_targetPos + kUp * kLandingRayLift, kDown, kLandingRayLength, m_groundLayer);
        const Vec2 landing = ground ? ground.point : m_targetPos;
        const Vec2 span = landing - m_shotPoint->Position().XY();
        float height = m_minBulletHeight;
        // A steep shot gets a higher arc. With a minimum of 5 and a landing point 10 below, the
        // height becomes 5 + 10 / 5 = 7. The test for a positive height also prevents a division
        // by zero.
        if (height > 0 && std::abs(span.y) > height)
            height += std::abs(span.y) / height;
        // A rough path length that sets the flight time. For that shot, with 6 units sideways, it
        // is 0 + 7 + 6 = 13, which takes 2.6 seconds at speed 5. A speed of zero or less gives a
        // duration of 0.
        const float length = std::max(span.y, 0.0f) + height + std::abs(span.x);

        SoundManager::PlaySound(m_audioShoot);
        const Ref<KVEnemyBullet> bullet = NewBullet();
        Tween::Jump(bullet->Object(), landing, height, m_bulletSpeed > 0 ? length / m_bulletSpeed : 0)
            .Ease(m_bulletMoveEase)
            .OnComplete([bullet] { bullet->ExplosionEffect(); });
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is("attack"))
            AttackComplete();
    }

    void AttackComplete() override
    {
        RangedWalker::AttackComplete();
        skeleton->Loop("idle");
        m_canMoveAway = true;
        // Step does nothing until the delay is over, so the worm stays in idle before it retreats.
        m_delay = true;
        After(m_actionDelay, [this] { m_delay = false; });
    }

    void OnResumeAfterHit() override
    {
        m_hitting = false;
        // Names KVObjectMonster directly, so an override in a class between the two would be
        // skipped.
        KVObjectMonster::OnResumeAfterHit();
    }

    /// Seconds from the start of one attack to the next.
    float m_attackCoolDown = 3;
    float m_actionDelay = 0.3f;
    float m_minBulletHeight = 5;
    Ease m_bulletMoveEase = Ease::OutQuad;
    float m_bulletSpeed = 5;
    /// Its attack areas stay where it was placed.
    bool m_staticAttackLocation = false;
    Vec2 m_maxAttackAreaSize{15, 20};
    Vec2 m_minAttackAreaSize{5, 20};
    Vec2 m_optimalAttackPadding{1, 0};
    Vec2 m_attackAreaOffset;
    Ref<BoxCollider> m_maxAttackRange;
    Ref<BoxCollider> m_minAttackRange;

    Ref<SceneObject> m_target;
    Vec2 m_targetPos;
    bool m_canAttack = true;
    bool m_delay = false;
    bool m_canMoveAway = true;
};

REGISTER_COMPONENT(KVMonsterRockWorm);

} // namespace kivra
