/*
 * Chains a ground enemy's clips into a cycle that the animation callbacks drive. The first
 * accepted contact in the range sensor sets m_active and calls Rise; the end of the rising clip
 * starts the run, a blocked run calls Shrink, and the end of the sinking clip calls Idle, which
 * schedules the next rise. Step moves the body only while m_moving is set, the state is attacking
 * and there is ground below.
 */
#include "game/enemies/WalkingMonster.h"

namespace kivra {

/// Lies in the ground until the hero comes, then shuttles between two obstacles and sinks out of reach at each.
class KVMonsterDirtSlime final : public WalkingMonster {
public:
    KVMonsterDirtSlime() { m_sensorsFollowComponent = true; }

    static void Describe(Schema<KVMonsterDirtSlime>& schema)
    {
        schema.Base<WalkingMonster>();
        FIELD(m_riseDelay);
        FIELD(m_acceleration);
        FIELD(m_maxMoveSpeed);
        FIELD(m_followPlayerOnActive);
        REQUIRED(m_rangeCollider);
        FIELD(m_audioRun);
        FIELD(m_audioRise);
        FIELD(m_audioShrink);
    }

    void Rise()
    {
        if (isDead())
            return;
        Stand(State::Attacking);
        SoundManager::PlaySound(m_audioRise);
        skeleton->Play(kRising);
    }

    void Shrink()
    {
        if (isDead())
            return;
        StopSoundMove();
        Stand(State::Normal);
        SoundManager::PlaySound(m_audioShrink);
        skeleton->Play(kSinking);
    }

private:
    static constexpr auto kHidden = "idle_vung_sinh";
    static constexpr auto kRising = "troi_day";
    static constexpr auto kSinking = "chui_xuong";

    void OnCreate() override
    {
        WalkingMonster::OnCreate();
        Detach(m_rangeCollider->Object());
        SetInteractable(false);
    }

    void OnStart() override
    {
        if (IsSimulated())
            Idle();
    }

    void PauseBehaviour() override
    {
        WalkingMonster::PauseBehaviour();
        if (Created())
            Idle();
    }

    std::vector<Ref<Collider>> Sensors() const override { return {m_rangeCollider}; }

    // A kinematic body is not pulled by gravity, so the monster keeps its place while it cannot be
    // touched.
    void SetInteractable(bool interactable)
    {
        SetExposed(*m_collider, interactable);
        myRigidbody->type = interactable ? BodyType::Dynamic : BodyType::Kinematic;
    }

    // Rise passes Attacking here before the run begins, so the cleared m_moving is what keeps Step
    // from walking during the rising clip.
    void Stand(State state)
    {
        bodyState = state;
        Halt();
        m_moving = false;
    }

    void Idle()
    {
        if (isDead())
            return;
        Stand(State::Normal);
        m_currentSpeed = 0;
        skeleton->Loop(kHidden);
        if (m_active)
            Run(IDelayRise());
    }

    Routine IDelayRise()
    {
        co_await Seconds(m_riseDelay);
        // The last run ended against an obstacle, so it turns while still hidden and the next run
        // leads back the other way.
        TurnAround();
        Rise();
    }

    void PlayerInRange(Collider&) override
    {
        // m_active is not cleared again, so later contacts do nothing and further rises come from
        // Idle alone.
        if (isDead() || !startBehaviour || m_active)
            return;
        if (m_followPlayerOnActive)
            FacePlayer();
        m_active = true;
        Rise();
    }

    void Attack() override
    {
        if (isDead())
            return;
        WalkingMonster::Attack();
        Halt();
        m_moving = true;
        skeleton->Loop("move");
    }

    void AttackComplete() override { Idle(); }

    void Step() override
    {
        if (!m_moving || !CheckGrounded() || !IsAttacking())
            return;
        // Speed builds from the zero set in Idle: with an acceleration of 4 and a maximum of 6,
        // the cap is reached after 1.5 seconds of grounded steps.
        m_currentSpeed = std::min(m_maxMoveSpeed, m_currentSpeed + m_acceleration * Clock::kFixedDelta);
        Walk(m_currentSpeed);
        if (IsBlocked())
            Shrink();
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string& event) override
    {
        // Exposure changes where the clip places its "ready" event, not at the clip's start or
        // end. Rising passes true, sinking false.
        if (event == "ready" && (entry.Is(kRising) || entry.Is(kSinking)))
            SetInteractable(entry.Is(kRising));
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is(kRising)) {
            Attack();
            PlaySoundMove(m_audioRun, true);
        } else if (entry.Is(kSinking)) {
            Idle();
        }
    }

    void Dead() override
    {
        WalkingMonster::Dead();
        m_rangeCollider->Object().Destroy();
    }

    float m_riseDelay = 0;
    float m_acceleration = 0;
    float m_maxMoveSpeed = 0;
    bool m_followPlayerOnActive = false;
    Ref<BoxCollider> m_rangeCollider;
    Sound m_audioRun;
    Sound m_audioRise;
    Sound m_audioShrink;

    float m_currentSpeed = 0;
    /// The hero has woken it.
    bool m_active = false;
};

REGISTER_COMPONENT(KVMonsterDirtSlime);

} // namespace kivra
