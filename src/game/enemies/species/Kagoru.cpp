/*
 * Implements hopping enemies, a parent and its young, on a shared base that tracks the hero and
 * moves the body along an arc. Step requests a hop animation, the start of that animation calls
 * Jump, and its end leads back to idle so that Step can ask again. The parent instantiates its
 * young, prepares them with SetUp and listens to their deadEvent, whose first call enrages it. A
 * young stays paused until the "ready" event of its animation starts its behaviour.
 */
#include "engine/physics/Physics.h"
#include "game/core/GameUtils.h"
#include "game/enemies/WalkingMonster.h"

namespace kivra {

/// What the kagoru and its young share: they move by hops, look one hop ahead, and watch the hero in two areas.
class Kagoru : public WalkingMonster {
public:
    static void Describe(Schema<Kagoru>& schema)
    {
        schema.Base<WalkingMonster>();
        FIELD(m_moveSpeed);
        FIELD(m_jumpDuration);
        FIELD(m_jumpDelay);
        FIELD(m_jumpHeight);
        FIELD(m_attackAreaSize);
        FIELD(m_followAreaSize);
        FIELD(m_attackCooldownTime);
        REQUIRED(m_attackRange);
        REQUIRED(m_followRange);
        MESSAGE(FollowPlayer);
        MESSAGE(UnFollowPlayer);
        MESSAGE(OnBounce);
    }

    void PauseBehaviour() override
    {
        Get<Body>()->SetSimulated(false);
        startBehaviour = false;
    }

    Event<> deadEvent;

protected:
    static constexpr float kWallMargin = 0.3f;

    void OnCreate() override
    {
        WalkingMonster::OnCreate();
        // The probes cover a whole hop, because its course is fixed at take-off. With a stride of
        // 5 a wall is looked for within 5.3 units and an abyss 5 units ahead, where the hop would
        // land.
        m_probes.wallReach = m_moveSpeed + kWallMargin;
        m_probes.abyssAhead = m_moveSpeed;
        m_attackRange->SetSize(m_attackAreaSize);
        m_followRange->SetSize(m_followAreaSize);
        ActivateAreas();
    }

    void ActivateAreas()
    {
        m_attackRange->Object().SetActive(true);
        m_followRange->Object().SetActive(true);
    }

    void UpdateDirection(int direction) override
    {
        // A paused kagoru does not turn; whoever sets it up has to choose its direction before
        // pausing it.
        if (IsSimulated())
            WalkingMonster::UpdateDirection(direction);
    }

    void PlayerInRange(Collider&) override { m_playerInAttackRange = true; }
    void PlayerOutRange(Collider&) override { m_playerInAttackRange = false; }
    // Needs the hero in the attack area and the cooldown over; callers test m_attackLock and the
    // ground separately.
    bool m_canAttack() const { return m_playerInAttackRange && !m_attackCooldown; }
    void FollowPlayer() { m_lookAtPlayer = true; }

    void UnFollowPlayer()
    {
        m_lookAtPlayer = false;
        if (!IsAttacking())
            UpdateDirection(m_direction);
    }

    /// The body travels the arc, so that what lies in its way stops it.
    void Jump(Callback landed = {})
    {
        // A request made in the air is dropped, and its landed callback with it.
        if (!CheckGrounded())
            return;
        // Start and stride are copied into the tween, so turning round during the hop does not
        // bend its course.
        const Vec2 from = Position();
        const Vec2 stride = Forward() * m_moveSpeed;
        // Ends an earlier hop, so that two tweens do not move the body at once.
        m_jumpSeq.Kill();
        m_jumpSeq = Tween::Value(*this, 0.0f, 1, m_jumpDuration, [=, this](float t) {
            // Clears the speed gathered since the last update, which would otherwise add to the
            // position set below.
            Halt();
            // The height term is a parabola that is 0 at both ends and reaches m_jumpHeight at t =
            // 0.5, since 4 * 0.5 * 0.5 = 1. With a stride of 5 and a height of 2 the middle of the
            // hop is 2.5 ahead and 2 up.
            myRigidbody->MovePosition(from + stride * t + kUp * (4 * m_jumpHeight * t * (1 - t)));
        });
        m_jumpSeq.Ease(Ease::Linear).Delay(m_jumpDelay);
        if (landed)
            m_jumpSeq.OnComplete(std::move(landed));
    }

    void StopHop()
    {
        // The vertical speed is left alone, so a kagoru stopped in the air still falls.
        myRigidbody->SetHorizontalSpeed(0);
        m_jumpSeq.Kill();
    }

    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        // The hop ends first, because its tween would go on setting the position against any push
        // from the blow.
        m_jumpSeq.Kill();
        TakeHit(attackerInfor, m_attackLock || !startBehaviour);
    }

    void Dead() override
    {
        WalkingMonster::Dead();
        StopRoutines();
        // Raised after its own death handling; the parent's rage depends on this event.
        deadEvent();
    }

    /// The length of a hop.
    float m_moveSpeed = 5;
    float m_jumpDuration = 0;
    float m_jumpDelay = 0;
    float m_jumpHeight = 0;
    Vec2 m_attackAreaSize{5, 2};
    Vec2 m_followAreaSize{15, 2};
    float m_attackCooldownTime = 0;
    Ref<BoxCollider> m_attackRange;
    Ref<BoxCollider> m_followRange;

    Tween m_jumpSeq;
    bool m_attackLock = false;
    bool m_lookAtPlayer = false;
    bool m_playerInAttackRange = false;
    bool m_attackCooldown = false;
};

/// Leaps out of the pouch, then hops after the hero and punches. Its template starts the animation that carries the
/// events "spawn" and "ready".
class KVMonsterKagoruChild final : public Kagoru {
public:
    static void Describe(Schema<KVMonsterKagoruChild>& schema)
    {
        schema.Base<Kagoru>();
        FIELD(m_punchDamage);
        FIELD(m_attackForwardDistance);
        REQUIRED(m_hitCollider);
        REQUIRED(m_fistDamageDealer);
        FIELD(m_audioAttack);
    }

    /// `startPos` is where it will land.
    void SetUp(Vec3 startPos, int direction, int layerOrder)
    {
        m_startPos = startPos;
        skeleton->sortingOrder = layerOrder;
        // Has to come before PauseBehaviour, which ends the body's simulation and so makes
        // UpdateDirection do nothing.
        UpdateDirection(direction);
        PauseBehaviour();
    }

private:
    static constexpr float kLeapTime = 0.15f;
    static constexpr float kPunchTime = 0.05f;

    void OnCreate() override
    {
        Kagoru::OnCreate();
        // A fallback for a young that nobody sets up. SetUp must run after this, or its landing
        // point would be overwritten.
        m_startPos = Position();
        m_fistDamageDealer->UpdateDamage(m_punchDamage);
    }

    void Step() override
    {
        if (m_attackLock || !CheckGrounded())
            return;
        if (m_canAttack())
            StartPunch();
        else
            Move();
    }

    void Move()
    {
        // Turns to the hero before the probe, so that a wall or an abyss can still send it the
        // other way.
        if (m_lookAtPlayer)
            UpdateDirection(SideOfPlayer());
        if (IsBlocked()) {
            StopHop();
            TurnAround();
        }
        // This requests the animation, and OnAnimationStart makes the hop. When "jump_con"
        // completes, "idle_con" takes its place, and a later Step can request the hop anew.
        skeleton->KeepLooping("jump_con");
    }

    void StartPunch()
    {
        // A hop still running would compete with the tween that carries the punch forward.
        StopHop();
        // The lock lasts until the punch animation completes and keeps Step out; the cooldown
        // starts its count at that point and lasts longer.
        m_attackLock = true;
        m_attackCooldown = true;
        UpdateDirection(SideOfPlayer());
        skeleton->Play("con_attack");
    }

    void Punch()
    {
        m_hitCollider->Object().SetActive(true);
        // While the sound object of an earlier punch still exists, no second one is started.
        if (!m_soundAttack)
            m_soundAttack = SoundManager::PlaySound3D(m_audioAttack, kHearingDistance, false, Position());
        // The target is in local coordinates. From x = 4, facing left with a distance of 2, the
        // young moves to x = 2, and the hit collider is active during that short move alone.
        const float reach = Object().LocalPosition().x + Forward().x * m_attackForwardDistance;
        Tween::LocalMoveX(Object(), reach, kPunchTime).OnComplete([this] { m_hitCollider->Object().SetActive(false); });
    }

    void AttackComplete() override
    {
        Kagoru::AttackComplete();
        m_attackLock = false;
        skeleton->Loop("idle_con");
        After(m_attackCooldownTime, [this] { m_attackCooldown = false; });
    }

    void OnAnimationStart(const TrackEntry& entry) override
    {
        if (entry.Is("jump_con"))
            Jump();
    }

    void OnAnimationEvent(const TrackEntry&, const std::string& event) override
    {
        // SetUp has switched off the body's simulation, so the leap moves the object itself, along
        // x. The later "ready" event hands over to the normal behaviour.
        if (event == "spawn")
            Tween::MoveX(Object(), m_startPos.x, kLeapTime);
        else if (event == "ready")
            StartBehaviour();
        else if (event == "attack")
            Punch();
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is("jump_con"))
            skeleton->Loop("idle_con");
        else if (entry.Is("con_attack"))
            AttackComplete();
    }

    int m_punchDamage = 10;
    float m_attackForwardDistance = 2;
    Ref<Collider> m_hitCollider;
    Ref<KVObjectDealDamage> m_fistDamageDealer;
    Sound m_audioAttack;

    Vec3 m_startPos;
    Ref<SceneObject> m_soundAttack;
};

/// Lets its young out one by one while the hero is near, and flies into a rage when one of them dies.
class KVMonsterKagoruParent final : public Kagoru {
public:
    KVMonsterKagoruParent() { m_attackCooldownTime = 2; }

    static void Describe(Schema<KVMonsterKagoruParent>& schema)
    {
        schema.Base<Kagoru>();
        FIELD(m_maxChildCount);
        REQUIRED(m_childPrefab);
        REQUIRED(m_childStartPos);
        FIELD(m_audioWalk);
    }

private:
    static constexpr float kEnragedHopTime = 0.48866665f;

    void OnCreate() override
    {
        Kagoru::OnCreate();
        GameExtension::SetMixSkin(*skeleton, m_currentSkin(), m_childSkin);
    }

    void StartBehaviour() override
    {
        Kagoru::StartBehaviour();
        Run(IAttackCooldown());
        ActivateAreas();
    }

    std::string m_currentSkin() const { return m_enrage ? "2" : "1"; }
    bool HasYoungLeft() const { return m_childCount < m_maxChildCount; }
    static bool IsHop(const TrackEntry& entry) { return entry.Is("jump") || entry.Is("jump_fast"); }

    void Step() override
    {
        if (m_attackLock || !CheckGrounded())
            return;
        // With the hero in the attack area but no young to release yet, or none left, the step
        // goes on to the movement below.
        if (m_canAttack() && HasYoungLeft()) {
            ReleaseYoung();
            return;
        }
        if (m_lookAtPlayer)
            UpdateDirection(SideOfPlayer());
        // While calm the parent stands still once the hero is in the attack area; enraged, it
        // keeps hopping.
        if (!m_playerInAttackRange || m_enrage)
            Move();
        else
            StopMove();
    }

    void Move()
    {
        // The ray starts at the centre, so half the body's width is added. A body 2 wide with a
        // reach of 5.3 looks 1 + 5.3 = 6.3 units ahead.
        const float wallReach = m_bounds.Width() / 2 + m_probes.wallReach;
        if (Physics::Raycast(GetCenterPos(), Forward(), wallReach, m_wallLayer) || CheckAbyss())
            TurnAround();
        const char* hop = m_enrage ? "jump_fast" : "jump";
        // Step comes here repeatedly while the queued hop waits for its turn; the flag keeps it
        // from being queued again. The name is tested first, so the flag stays untouched while a
        // hop is playing.
        if (skeleton->Animation() != hop && !std::exchange(m_hopQueued, true))
            skeleton->Queue(hop);
    }

    void StopMove()
    {
        skeleton->KeepLooping("idle");
        StopHop();
    }

    void ReleaseYoung()
    {
        StopMove();
        m_attackLock = true;
        UpdateDirection(SideOfPlayer());
        // Raised before use, so the first young gets sorting order 1 and each later one a higher
        // number than those before it.
        ++m_childCount;
        // The young appears at the parent's own position; m_childStartPos is where its leap will
        // end.
        const auto young = Instantiate(m_childPrefab, Spawn{Parent(), Position(), 0});
        young->SetUp(m_childStartPos->Position(), m_direction, m_childCount);
        skeleton->Play("tha_con");
        Listen(young->deadEvent, &KVMonsterKagoruParent::OnChildDied);
        Run(IAttackCooldown());
    }

    Routine IAttackCooldown()
    {
        m_attackCooldown = true;
        // Shows the pouch empty for the length of the cooldown.
        GameExtension::SetSkin(*skeleton, m_currentSkin());
        co_await Seconds(m_attackCooldownTime);
        m_attackCooldown = false;
        // The skin is looked up again after the wait, because the parent may have become enraged
        // meanwhile. The pouch stays empty once the last young is out.
        if (HasYoungLeft())
            GameExtension::SetMixSkin(*skeleton, m_currentSkin(), m_childSkin);
    }

    void AttackComplete() override
    {
        Kagoru::AttackComplete();
        m_attackLock = false;
        skeleton->Loop("idle");
    }

    void OnChildDied()
    {
        // The exchange lets the first death through and no later one, so the hop times below are
        // shortened a single time.
        if (isDead() || std::exchange(m_enrage, true))
            return;
        // While a young is being released, Play would cut "tha_con" short, and with it the
        // completion that clears m_attackLock.
        if (m_attackLock)
            skeleton->Queue("angry");
        else
            skeleton->Play("angry");
        // A hop of 0.6 seconds now takes about 0.29. The stride stays the same, so the parent
        // covers ground about twice as fast, starting with its next hop.
        m_jumpDuration *= kEnragedHopTime;
        m_jumpDelay *= kEnragedHopTime;
        GameExtension::SetSkin(*skeleton, m_currentSkin());
    }

    // Whatever starts has either come off the queue or emptied it.
    void OnAnimationStart(const TrackEntry& entry) override
    {
        m_hopQueued = false;
        if (IsHop(entry))
            Jump([this] { SoundManager::PlaySound3D(m_audioWalk, kHearingDistance, false, Position()); });
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        // Once idle is playing, Move no longer finds a hop under way and can queue the next one.
        if (IsHop(entry))
            skeleton->Queue("idle", true);
        else if (entry.Is("tha_con"))
            AttackComplete();
    }

    /// Over its whole life.
    int m_maxChildCount = 3;
    Ref<KVMonsterKagoruChild> m_childPrefab;
    Ref<SceneObject> m_childStartPos;
    Sound m_audioWalk;

    /// Shows a young in the pouch.
    std::string m_childSkin = "3";
    int m_childCount = 0;
    bool m_enrage = false;
    bool m_hopQueued = false;
};

REGISTER_COMPONENT(KVMonsterKagoruChild);
REGISTER_COMPONENT(KVMonsterKagoruParent);

} // namespace kivra
