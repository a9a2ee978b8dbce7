/*
 * Takes a mole through burrowing, tracking and erupting, with the end of one stage starting the
 * next. PlayerInRange plays the burrow animation, its completion runs ITrack, and ITrack calls
 * Attack after two waits. Step steers the body while m_moving is set, and the "ready" events of
 * the two animations hide and restore the body and its hitbox. When the eruption completes,
 * IDetectAgain reopens detection; m_canDetect is false until then, which keeps cycles from
 * overlapping.
 */
#include "engine/physics/Physics.h"
#include "game/enemies/WalkingMonster.h"

namespace kivra {

/// Burrows when the hero enters its patch, tracks it from below, where no blow reaches, and erupts.
class KVMonsterStonewardenMole final : public WalkingMonster {
public:
    KVMonsterStonewardenMole() { m_sensorsFollowComponent = true; }

    static void Describe(Schema<KVMonsterStonewardenMole>& schema)
    {
        schema.Base<WalkingMonster>();
        FIELD(m_activeRangeSize);
        FIELD(m_activeRangeOffset);
        FIELD(m_detectDelay);
        FIELD(m_trackTime);
        FIELD(m_attackDelay);
        FIELD(m_maxTrackSpeed);
        FIELD(m_trackAccel);
        FIELD(m_attackJumpForce);
        REQUIRED(m_boxHitter);
        REQUIRED(m_objectEarth);
        FIELD(m_earthSkeleton);
        REQUIRED(m_activeRangeCollider);
        FIELD(m_audioBurrow);
        FIELD(m_audioAttack);
    }

private:
    static constexpr std::string_view kBurrow = "skill_chuidat";
    static constexpr std::string_view kErupt = "skill_2_2";
    static constexpr float kBrakingDistance = 0.5f;
    static constexpr float kBraking = 0.85f;
    static constexpr float kEarthReach = 10;

    void OnCreate() override
    {
        WalkingMonster::OnCreate();
        Fit(*m_activeRangeCollider, m_activeRangeSize, m_activeRangeOffset);
        // Once detached, the range marks a fixed patch of ground instead of travelling with the
        // mole. Dead therefore has to destroy it separately.
        Detach(m_activeRangeCollider->Object());
        if (m_earthSkeleton)
            Listen(m_earthSkeleton->completed, &KVMonsterStonewardenMole::RemoveEarthEffect);
    }

    void OnStart() override
    {
        if (IsSimulated() && !isDead())
            Idle();
    }

    std::vector<Ref<Collider>> Sensors() const override { return {m_activeRangeCollider}; }

    void Idle()
    {
        m_moving = false;
        skeleton->Loop("idle");
    }

    void PlayerInRange(Collider&) override
    {
        // The order matters: the exchange comes after the death and start tests, so an entry they
        // refuse does not use up the detection. Once used up, it comes back through IDetectAgain.
        if (!isDead() && startBehaviour && std::exchange(m_canDetect, false) && !IsAttacking())
            Move();
    }

    void Move()
    {
        // Knockback is off while the mole digs itself in; ITrack allows it again.
        canBeKnockback = false;
        FacePlayer();
        skeleton->Play(kBurrow);
        m_currentSpeed = 0;
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string& event) override
    {
        if (event != "ready" || !(entry.Is(kBurrow) || entry.Is(kErupt)))
            return;
        // The same event name serves both directions. In the burrow it hides body and hitbox, in
        // the eruption it brings them back, and between the two OnHit ignores blows.
        m_isUnderground = entry.Is(kBurrow);
        m_body->SetActive(!m_isUnderground);
        m_boxHitter->SetActive(!m_isUnderground);
        // The eruption needs nothing here, since Attack has already started its sound and its
        // earth effect.
        if (m_isUnderground) {
            SoundManager::PlaySound(m_audioBurrow);
            SpawnEarthEffect(kBurrow);
        }
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is(kBurrow)) {
            Run(ITrack());
        } else if (entry.Is(kErupt)) {
            AttackComplete();
            Run(IDetectAgain());
        }
    }

    Routine ITrack()
    {
        m_moving = true;
        skeleton->Loop("move");
        // Counts the tracking as part of the attack already, although Attack itself comes after
        // both waits.
        bodyState = State::Attacking;
        canBeKnockback = true;
        co_await Seconds(m_trackTime);
        m_moving = false;
        // The steering has ended, so the hero can use this delay to get away from the spot.
        co_await Seconds(m_attackDelay);
        Attack();
    }

    Routine IDetectAgain()
    {
        // The eruption throws the mole upwards and its animation may end in the air, so the
        // detection delay starts from the landing.
        while (!CheckGrounded())
            co_await NextFrame();
        co_await Seconds(m_detectDelay);
        m_canDetect = true;
    }

    // It is pulled as by a spring, so it overshoots and swings about the hero.
    void Step() override
    {
        if (!m_moving || !CheckGrounded())
            return;
        m_direction = SideOfPlayer();
        const float gap = PlayerPosition().x - Position().x;
        // The signed gap gives both the pull's direction and its strength. With an acceleration of
        // 4, a gap of 2 and a step of 0.02 seconds the speed changes by 0.16; a gap of -2 changes
        // it by -0.16.
        m_currentSpeed = Clamp(m_currentSpeed + Clock::Delta() * m_trackAccel * gap, -m_maxTrackSpeed, m_maxTrackSpeed);
        // Damps the swing close to the hero. The factor applies per step, not per second: a speed
        // of 3 falls to 2.55 and then to about 2.17, before the pull is added again.
        if (std::abs(gap) < kBrakingDistance)
            m_currentSpeed *= kBraking;
        myRigidbody->SetVerticalSpeed(0);
        myRigidbody->Drive(m_currentSpeed);
        if (CheckWall()) {
            Halt();
            // Tracking does not resume in this cycle. ITrack's waits still run their full time,
            // and the mole erupts where it stopped.
            m_moving = false;
        }
    }

    void Attack() override
    {
        // ITrack calls this after its waits, during which the mole may have died.
        if (isDead())
            return;
        WalkingMonster::Attack();
        FacePlayer();
        skeleton->Play(kErupt);
        SoundManager::PlaySound(m_audioAttack);
        // Clears the tracking speed before the impulse, so that the jump goes straight up.
        Halt();
        m_moving = false;
        myRigidbody->AddImpulse(kUp * m_attackJumpForce);
        SpawnEarthEffect(kErupt);
    }

    void AttackComplete() override
    {
        if (isDead())
            return;
        WalkingMonster::AttackComplete();
        Idle();
    }

    void SpawnEarthEffect(std::string_view animation)
    {
        // Removing the old effect first keeps at most one alive. It goes even when no ground is
        // found below and no new one is made.
        RemoveEarthEffect();
        const CastHit ground = Physics::Raycast(m_collider->Bounds().Center(), kDown, kEarthReach, m_groundLayer);
        if (!ground)
            return;
        m_effect = Instantiate(m_objectEarth, Spawn{Parent(), ground.point, 0});
        m_effect->Object().SetActive(true);
        // The callback holds its own reference, because m_effect may point to a newer effect by
        // the time this animation ends.
        m_effect->Play(animation).OnComplete([effect = m_effect] { effect->Object().Destroy(); });
    }

    void RemoveEarthEffect()
    {
        if (m_effect)
            m_effect->Object().Destroy();
    }

    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        if (!m_isUnderground)
            TakeHit(attackerInfor, skeleton->Animation() == kBurrow);
    }

    void Dead() override
    {
        WalkingMonster::Dead();
        RemoveEarthEffect();
        m_activeRangeCollider->Object().Destroy();
    }

    Vec2 m_activeRangeSize{1, 1};
    Vec2 m_activeRangeOffset;
    /// Seconds on the ground after an eruption before it looks for the hero again.
    float m_detectDelay = 0;
    float m_trackTime = 0;
    float m_attackDelay = 0;
    float m_maxTrackSpeed = 0;
    /// For each unit of distance to the hero.
    float m_trackAccel = 0;
    float m_attackJumpForce = 0;
    Ref<SceneObject> m_boxHitter;
    Ref<Skeleton> m_objectEarth;
    /// The end of any of its animations removes the earth effect.
    Ref<Skeleton> m_earthSkeleton;
    Ref<BoxCollider> m_activeRangeCollider;
    Sound m_audioBurrow;
    Sound m_audioAttack;

    Ref<Skeleton> m_effect;
    float m_currentSpeed = 0;
    bool m_canDetect = true;
    bool m_isUnderground = false;
};

REGISTER_COMPONENT(KVMonsterStonewardenMole);

} // namespace kivra
