/*
 * Alternates between an attack and a defence stance on a timer that OnFixedStep advances.
 * UpdateStance switches on the range object that belongs to the stance, and the range callbacks
 * lead to a lunge or a backward dodge. BeginAction grants one action per stance and sets
 * m_inAction, which holds the timer and turns new range callbacks away until the animation's end
 * calls Idle. The two cooldowns run on after their actions and are tested separately.
 */
#include "game/enemies/WalkingMonster.h"

namespace kivra {

/// Takes turns at two stances, with one action in each: it stalks the hero and lunges, then stands guard and dodges.
class KVMonsterScorpion final : public WalkingMonster {
public:
    static void Describe(Schema<KVMonsterScorpion>& schema)
    {
        schema.Base<WalkingMonster>();
        FIELD(m_moveSpeed);
        FIELD(m_followRangeSize);
        FIELD(m_followRangeOffset);
        FIELD(m_stanceDuration);
        FIELD(m_attackDamage);
        FIELD(m_attackForwardMomentum);
        FIELD(m_attackColliderDuration);
        FIELD(m_attackCooldown);
        FIELD(m_dodgeCooldown);
        FIELD(m_dodgeForce);
        REQUIRED(m_attack);
        REQUIRED(m_followRangeCollider);
        REQUIRED(m_attackRangeCollider);
        REQUIRED(m_defenseRangeCollider);
        FIELD(m_audioAttack);
        FIELD(m_audioDodge);
        MESSAGE(PlayerDetect);
        MESSAGE(PlayerUndetect);
        MESSAGE(PlayerInDefenseRange);
    }

private:
    enum class Stance { Defense, Attack };

    void OnCreate() override
    {
        WalkingMonster::OnCreate();
        Fit(*m_followRangeCollider, m_followRangeSize, m_followRangeOffset);
        m_attack->Get<KVObjectDealDamage>()->UpdateDamage(m_attackDamage);
        // Brings the two range objects in line with the opening stance. No hero has been detected
        // yet, so it does not start walking.
        UpdateStance(Stance::Attack);
    }

    void OnStart() override
    {
        if (IsSimulated())
            Idle();
    }

    std::vector<Ref<Collider>> Sensors() const override { return {m_followRangeCollider}; }

    void Idle()
    {
        if (isDead())
            return;
        m_moving = false;
        m_inAction = false;
        skeleton->Loop("idle");
    }

    void Follow()
    {
        m_moving = true;
        skeleton->Loop("walk");
    }

    void UpdateStance(Stance stance)
    {
        // The new stance starts with its action unspent, whether or not the last one was used.
        m_didStanceAction = false;
        m_currentStance = stance;
        m_defenseRangeCollider->Object().SetActive(stance == Stance::Defense);
        m_attackRangeCollider->Object().SetActive(stance == Stance::Attack);
        if (stance == Stance::Defense)
            Idle();
        else if (m_playerDetect)
            Follow();
    }

    // Also while it is paused.
    void OnFixedStep() override
    {
        if (isDead())
            return;
        // An action holds the clock, so a stance change cannot put idle or walk over its
        // animation. With 3 seconds per stance, a lunge of 1 second makes that stance last 4.
        if (!m_inAction)
            CountStanceTime();
        if (!CheckGrounded())
            return;
        // BeginAction clears m_moving, so a lunge is neither steered nor driven as walking. In the
        // defence stance the scorpion keeps facing a detected hero even during its dodge.
        const bool stalking = m_playerDetect && m_currentStance == Stance::Attack && m_moving;
        if (stalking || (m_playerDetect && m_currentStance == Stance::Defense))
            TurnToPlayer();
        if (stalking)
            Walk(m_moveSpeed);
        // The probe follows the velocity, not the facing, because a dodge travels backwards and
        // its edge lies behind the scorpion. A velocity of zero counts as leftward.
        if (CheckAbyss(myRigidbody->Velocity().x > 0 ? 1 : -1))
            Halt();
    }

    void CountStanceTime()
    {
        m_stanceTimer += Clock::Delta();
        if (m_stanceTimer < m_stanceDuration)
            return;
        // Time beyond the limit is dropped and does not shorten the next stance.
        m_stanceTimer = 0;
        UpdateStance(m_currentStance == Stance::Attack ? Stance::Defense : Stance::Attack);
    }

    void PlayerDetect()
    {
        if (isDead() || !startBehaviour || m_inAction)
            return;
        // Recorded in the defence stance as well, where it does not start a walk; UpdateStance
        // then calls Follow when the attack stance begins.
        m_playerDetect = true;
        if (m_currentStance == Stance::Attack && !m_moving)
            Follow();
    }

    void PlayerUndetect()
    {
        m_playerDetect = false;
        // During an action the return to idle is left to the animation's end, so the lunge or
        // dodge plays out.
        if (!m_inAction)
            Idle();
    }

    /// False if this stance has had its action.
    bool BeginAction(std::string_view animation)
    {
        // The exchange spends the stance's action. Both callers' range callbacks test the cooldown
        // first, so an attempt refused by a cooldown leaves the action available. Death is tested
        // before the exchange and spends nothing.
        if (isDead() || std::exchange(m_didStanceAction, true))
            return false;
        m_inAction = true;
        m_moving = false;
        skeleton->Play(animation);
        return true;
    }

    void PlayerInRange(Collider&) override
    {
        if (!m_inAction && startBehaviour && !m_attackIsCooldown)
            Attack();
    }

    void Attack() override
    {
        if (!BeginAction("attack"))
            return;
        WalkingMonster::Attack();
        Halt();
        m_attackIsCooldown = true;
        FacePlayer();
    }

    void PlayerInDefenseRange()
    {
        if (!m_inAction && !m_dodgeIsCooldown)
            Dodge();
    }

    void Dodge()
    {
        if (!BeginAction("dodge"))
            return;
        m_dodgeIsCooldown = true;
        // Pushes it backwards. OnFixedStep keeps it turned to a detected hero in this stance, so
        // backwards is away from the hero.
        myRigidbody->AddImpulse(-Forward() * m_dodgeForce);
        if (m_audioDodge)
            SoundManager::PlaySound(m_audioDodge);
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string& event) override
    {
        if (!entry.Is("attack") || event != "attack")
            return;
        if (m_audioAttack)
            SoundManager::PlaySound(m_audioAttack);
        // The damage object is active for a short window from the animation's event, 0.1 seconds
        // by default, and not for the whole animation.
        m_attack->SetActive(true);
        myRigidbody->AddImpulse(Forward() * m_attackForwardMomentum);
        After(m_attackColliderDuration, [this] { m_attack->SetActive(false); });
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is("attack")) {
            // The cooldown counts from the end of the lunge, not from its start.
            After(m_attackCooldown, [this] { m_attackIsCooldown = false; });
            // Idle clears m_inAction, so the stance clock runs again. The scorpion then stands
            // until a new PlayerDetect message or the next attack stance makes it follow.
            Idle();
        } else if (entry.Is("dodge")) {
            // The dodge has two animations, and m_inAction stays set across both; its cooldown
            // starts after the second.
            skeleton->Play("dodge_2");
        } else if (entry.Is("dodge_2")) {
            After(m_dodgeCooldown, [this] { m_dodgeIsCooldown = false; });
            Idle();
        }
    }

    void OnHit(DamageDealerInfo& attackerInfor) override { TakeHit(attackerInfor, m_inAction); }

    void Dead() override
    {
        WalkingMonster::Dead();
        Halt();
    }

    float m_moveSpeed = 3;
    Vec2 m_followRangeSize{1, 1};
    Vec2 m_followRangeOffset;
    /// Seconds in each stance, not counting its action.
    float m_stanceDuration = 3;
    int m_attackDamage = 15;
    float m_attackForwardMomentum = 30;
    float m_attackColliderDuration = 0.1f;
    float m_attackCooldown = 1;
    float m_dodgeCooldown = 0.5f;
    float m_dodgeForce = 30;
    Ref<SceneObject> m_attack;
    Ref<BoxCollider> m_followRangeCollider;
    Ref<BoxCollider> m_attackRangeCollider;
    Ref<BoxCollider> m_defenseRangeCollider;
    Sound m_audioAttack;
    Sound m_audioDodge;

    Stance m_currentStance = Stance::Attack;
    float m_stanceTimer = 0;
    bool m_playerDetect = false;
    bool m_attackIsCooldown = false;
    bool m_dodgeIsCooldown = false;
    bool m_inAction = false;
    bool m_didStanceAction = false;
};

REGISTER_COMPONENT(KVMonsterScorpion);

} // namespace kivra
