/*
 * Step steers the bat towards m_destination, and Arrive decides what reaching it means. Noticing
 * the hero first plays "get up", and only the end of that allows flight. The bat then roams
 * between random points above the hero while CountToAttack runs. When the time is up, it makes for
 * a point from the second range at m_readyAttackSpeed, and from there Attack starts the stab. The
 * end of "attack" draws the needle in, clears m_readyAttack and returns to roaming, or to hovering
 * if the hero is gone.
 */
#include "game/enemies/FlyingMonster.h"

namespace kivra {

/// Sleeps until the hero comes, then flits about above it and now and then stabs down with a long needle.
class KVMonsterDarkBat final : public FlyingMonster {
public:
    static void Describe(Schema<KVMonsterDarkBat>& schema)
    {
        schema.Base<FlyingMonster>();
        FIELD(m_flySpeed);
        FIELD(m_readyAttackSpeed);
        FIELD(m_attackDuration);
        FIELD(m_needleDamage);
        FIELD(m_followRangeLower);
        FIELD(m_followRangeHigher);
        FIELD(m_readyAttackRangeLower);
        FIELD(m_readyAttackRangeHigher);
        REQUIRED(m_needleDamageDealer);
        REQUIRED(activeRangeCollider);
        REQUIRED(deactiveRangeCollider);
        FIELD(m_audioFly);
        FIELD(m_audioAttack);
        MESSAGE(UpdateActiveAreaSize);
        MESSAGE(UpdateActiveAreaOffset);
        MESSAGE(UpdateDeactiveSize);
    }

    void UpdateActiveAreaSize(float radius) { activeRangeCollider->SetRadius(radius); }
    void UpdateActiveAreaOffset(Vec2 offset) { activeRangeCollider->SetOffset(offset); }
    void UpdateDeactiveSize(float radius) { deactiveRangeCollider->SetRadius(radius); }

private:
    static constexpr float kArrivalDistance = 0.2f;
    /// From the hero, on the bat's side of it.
    static constexpr Vec2 kStabOffset{0.5f, 4};

    void OnCreate() override
    {
        FlyingMonster::OnCreate();
        m_needleDamageDealer->UpdateDamage(m_needleDamage);
        SetNeedleOut(false);
        m_currentSpeed = m_flySpeed;
    }

    void OnStart() override { SwitchSensors(true); }
    std::vector<Ref<Collider>> Sensors() const override { return {activeRangeCollider, deactiveRangeCollider}; }
    void SetNeedleOut(bool out) { m_needleDamageDealer->Object().SetActive(out); }

    void OnPlayerNoticed() override
    {
        // A stab under way goes on; Resume looks at m_playerInRange once it ends.
        if (IsAttacking())
            return;
        if (m_wakeUp)
            FollowPlayer();
        else
            WakeUp();
    }

    void WakeUp() { skeleton->Play("get up"); }

    void OnPlayerLost() override
    {
        // While the bat is still getting up there is no flight to stop, and Resume chooses when
        // that animation ends.
        if (m_wakeUp && !IsAttacking())
            Idle();
    }

    void FollowPlayer()
    {
        PickRoamingPoint();
        m_moving = true;
        m_currentSpeed = m_flySpeed;
        skeleton->Loop("fly");
    }

    void Idle()
    {
        m_moving = false;
        Halt();
        skeleton->Loop("fly");
    }

    void Resume() { m_playerInRange ? FollowPlayer() : Idle(); }
    void PickRoamingPoint() { m_destinationOffset = RandomOffsetAbove(m_followRangeLower, m_followRangeHigher); }

    void Step() override
    {
        if (m_playerInRange)
            TurnToPlayer();
        if (!m_moving)
            return;
        if (m_soundFly)
            m_soundFly.Player()->SetPosition(Position());
        // Hovering doesn't count, as Step has returned by now, but the time gathered so far is
        // kept.
        if (!m_readyAttack)
            CountToAttack();
        // The offset is tied to the hero, so a roaming point moves along with it. During a stab
        // the point stays where Arrive fixed it, and the hero can move out from under it.
        if (!IsAttacking())
            m_destination = PlayerPosition() + m_destinationOffset;
        // A unit direction times the speed of each axis: (0.6, 0.8) at {3, 3} gives (1.8, 2.4),
        // which is 3 in length.
        myRigidbody->SetVelocity((m_destination - Position().XY()).Normalized() * m_currentSpeed);
        if (Distance(Position(), m_destination) <= kArrivalDistance)
            Arrive();
    }

    void CountToAttack()
    {
        m_attackTimer += Clock::Delta();
        if (m_attackTimer < m_attackDuration)
            return;
        // Stops the count until AttackComplete clears it, and makes the next arrival start a stab.
        m_readyAttack = true;
        m_destinationOffset = RandomOffsetAbove(m_readyAttackRangeLower, m_readyAttackRangeHigher);
        m_currentSpeed = m_readyAttackSpeed;
    }

    void Arrive()
    {
        if (!m_readyAttack) {
            PickRoamingPoint();
        } else if (IsAttacking()) {
            // m_moving stays on during the stab and Step has just set a velocity, so the bat must
            // be halted anew each time.
            Halt();
        } else {
            // With the hero at (10, 0) and SideOfPlayer giving 1, the offset is (-0.5, 4) and the
            // point (9.5, 4).
            m_destinationOffset = {-kStabOffset.x * float(SideOfPlayer()), kStabOffset.y};
            // Set before Attack, as Step no longer works it out once IsAttacking is true.
            m_destination = PlayerPosition() + m_destinationOffset;
            m_currentSpeed = m_readyAttackSpeed;
            Attack();
        }
    }

    void Attack() override
    {
        FlyingMonster::Attack();
        m_attackTimer = 0;
        UpdateDirection(SideOfPlayer());
        skeleton->Play("attack");
    }

    void AttackComplete() override
    {
        FlyingMonster::AttackComplete();
        m_attackTimer = 0;
        m_readyAttack = false;
        Resume();
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string&) override
    {
        if (!entry.Is("attack"))
            return;
        // The needle stays out from the first event of "attack" until that animation completes.
        SetNeedleOut(true);
        SoundManager::PlaySound(m_audioAttack);
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is("attack")) {
            SetNeedleOut(false);
            AttackComplete();
        } else if (entry.Is("get up")) {
            m_wakeUp = true;
            m_soundFly = SoundManager::PlaySound3D(m_audioFly, kHearingDistance, true, Position());
            Resume();
        }
    }

    void Dead() override
    {
        FlyingMonster::Dead();
        // Death may cut "attack" off before its end, which would otherwise draw the needle in.
        SetNeedleOut(false);
    }

    Vec2 m_flySpeed{3, 3};
    Vec2 m_readyAttackSpeed{6, 6};
    /// Seconds of roaming between two attacks.
    float m_attackDuration = 5;
    int m_needleDamage = 10;
    /// Of each pair, the lower is a point's least height above the hero and the higher its distance from it.
    float m_followRangeLower = 7;
    float m_followRangeHigher = 10;
    float m_readyAttackRangeLower = 4;
    float m_readyAttackRangeHigher = 6;
    Ref<KVObjectDealDamage> m_needleDamageDealer;
    Ref<CircleCollider> activeRangeCollider;
    Ref<CircleCollider> deactiveRangeCollider;
    Sound m_audioFly;
    Sound m_audioAttack;

    /// Unlike the common loop, it goes on through the death animation.
    HeldSound m_soundFly;
    Vec2 m_destination;
    Vec2 m_destinationOffset;
    Vec2 m_currentSpeed;
    float m_attackTimer = 0;
    bool m_wakeUp = false;
    bool m_moving = false;
    bool m_readyAttack = false;
};

REGISTER_COMPONENT(KVMonsterDarkBat);

} // namespace kivra
