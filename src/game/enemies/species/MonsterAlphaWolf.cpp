/*
 * Runs a wolf's fight from zone messages and from the animations it plays. PlayerInOuter turns it
 * to the hero and starts an attack when one is allowed; m_playerInRange, kept by the inner zone's
 * messages, then picks strikes or a pounce. From there the animations drive it: their events open
 * the hit area, and the end of the last one leads to AttackComplete and Patrol. A hit in
 * mid-pounce breaks this chain and leaves m_stunned set until OnStayGround clears it.
 */
#include "game/enemies/PouncingMonster.h"
#include "game/enemies/behaviours/Attacks.h"

namespace kivra {

/// Follows a hero in its outer zone, off ledges too. It pounces from afar and strikes three times from close by.
class MonsterAlphaWolf final : public PouncingMonster {
public:
    MonsterAlphaWolf() { m_attackDelay = 0.75f; }

    static void Describe(Schema<MonsterAlphaWolf>& schema)
    {
        schema.Base<PouncingMonster>();
        FIELD(m_chaseDelay);
        FIELD(m_attackForwardMomentum);
        FIELD(m_audioJumpAttack);
        FIELD(m_audioAttackWindUp);
        FIELD(m_audioAttack);
        MESSAGE(PlayerInOuter);
        MESSAGE(PlayerOutOuter);
        MESSAGE(PlayerInInner);
        MESSAGE(PlayerOutInner);
        MESSAGE(OnStayGround);
    }

private:
    static constexpr const char* ANIM_START_JUMP = "jump_attack_1";
    static constexpr const char* ANIM_JUMP = "jump_attack_2";
    static constexpr const char* ANIM_END_JUMP = "jump_attack_3";
    static constexpr const char* ANIM_START_ATTACK = "attack_1";
    static constexpr const char* ANIM_ATTACK = "attack_2";
    static constexpr const char* ANIM_END_ATTACK = "attack_3";
    static constexpr float kAimDepth = 50;
    static constexpr float kLeapDelay = 0.25f;
    /// How long a strike's hit area stays on, in seconds.
    static constexpr float kUntilEnded = -1;
    static constexpr float kLastStrikeTime = 0.2f;
    static constexpr float kLandingStrikeTime = 0.1f;

    void OnCreate() override
    {
        PouncingMonster::OnCreate();
        m_meleeScript = Get<MonsterMeleeAttackBehavior>();
    }

    void OnFixedStep() override { Walk(!m_followingPlayer); }

    void PlayerInOuter()
    {
        if (isDead())
            return;
        // During an attack this method leaves the facing and m_followingPlayer as they were.
        if (!m_attacking) {
            m_followingPlayer = true;
            LookAtPlayer();
        }
        if (m_canAttack && !IsAttacking())
            Attack();
    }

    void PlayerOutOuter()
    {
        if (!isDead())
            m_followingPlayer = false;
    }

    void PlayerInInner()
    {
        if (isDead())
            return;
        // Idle starts on the change from moving to standing, so a repeated message does not
        // restart it.
        if (std::exchange(m_moving, false))
            skeleton->Loop(ANIM_IDLE);
        m_playerInRange = true;
    }

    void PlayerOutInner()
    {
        if (isDead())
            return;
        // A stunned or attacking wolf gets no timer, because OnStayGround or the end of the attack
        // sets it going again. Testing m_chaseWait keeps a second message from starting a second
        // wait.
        if (!m_moving && !m_stunned && !m_attacking && !m_chaseWait)
            m_chaseWait = After(m_chaseDelay, [this] { Patrol(); });
        m_playerInRange = false;
    }

    void Attack() override
    {
        if (isDead())
            return;
        PouncingMonster::Attack();
        // Its Patrol would replace the animation that the attack waits for.
        m_chaseWait.Stop();
        // The choice is made once: a hero who crosses the inner zone's edge later does not change
        // an attack under way.
        if (m_playerInRange) {
            SoundManager::PlaySound(m_audioAttackWindUp);
            skeleton->Play(ANIM_START_ATTACK);
        } else {
            StartPounce();
        }
    }

    void StartPounce()
    {
        // While this is set, OnStayGround does nothing and a hit breaks the pounce off.
        m_pouncing = true;
        AimAtPlayer(kAimDepth);
        SoundManager::PlaySound(m_audioJump);
        skeleton->Play(ANIM_START_JUMP);
        After(kLeapDelay, [this] { Leap(); });
    }

    void EndPounce() override
    {
        // The landing animation also carries the attack to its end, since its completion calls
        // AttackComplete.
        if (m_attacking && !isDead())
            skeleton->Play(ANIM_END_JUMP);
        m_groundDetector->SetActive(false);
        m_pouncing = false;
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        // ANIM_JUMP has no branch here, as the time in the air ends through EndPounce and not with
        // its animation.
        if (entry.Is(ANIM_START_JUMP)) {
            skeleton->Play(ANIM_JUMP);
        } else if (entry.Is(ANIM_START_ATTACK)) {
            skeleton->Play(ANIM_ATTACK);
        } else if (entry.Is(ANIM_ATTACK)) {
            skeleton->Play(ANIM_END_ATTACK);
            // The second strike was opened with kUntilEnded, so its hit area has to be closed
            // before the third animation opens its own.
            m_meleeScript->EndAttack();
        } else if (entry.Is(ANIM_END_ATTACK) || entry.Is(ANIM_END_JUMP)) {
            AttackComplete();
            Patrol();
        }
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string& event) override
    {
        // This closes the first strike, which has no duration either.
        if (event == "cut" && entry.Is(ANIM_START_ATTACK))
            m_meleeScript->EndAttack();
        if (event != "attack")
            return;
        if (entry.Is(ANIM_START_ATTACK))
            Strike(kUntilEnded, m_audioAttack);
        else if (entry.Is(ANIM_ATTACK))
            Strike(kUntilEnded);
        else if (entry.Is(ANIM_END_ATTACK))
            Strike(kLastStrikeTime);
        else if (entry.Is(ANIM_END_JUMP))
            Strike(kLandingStrikeTime, m_audioJumpAttack);
    }

    void Strike(float duration, const Sound& sound = {})
    {
        if (sound)
            SoundManager::PlaySound(sound);
        m_meleeScript->Attack(m_walkScript->Direction(), m_attackForwardMomentum, 0, duration);
    }

    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        m_flashEffect->Flash();
        // Clearing the flag in the test makes the break-off happen once per pounce; a further hit
        // while falling goes straight to the base class.
        if (std::exchange(m_pouncing, false)) {
            m_stunned = true;
            m_pounceScript->EndPounce();
            if (!isDead()) {
                AttackComplete();
                skeleton->Loop(ANIM_IDLE);
            }
        }
        PouncingMonster::OnHit(attackerInfor);
    }

    void OnStayGround()
    {
        // The exchange comes last so that a dead or pouncing wolf leaves before m_stunned is
        // cleared.
        if (isDead() || m_pouncing || !std::exchange(m_stunned, false))
            return;
        m_groundDetector->SetActive(false);
        if (m_attacking) {
            skeleton->Play(ANIM_END_JUMP);
        } else if (!m_followingPlayer) {
            Patrol();
        } else {
            m_moving = true;
            skeleton->Loop(ANIM_WALK);
        }
    }

    void AttackComplete() override
    {
        if (isDead())
            return;
        PouncingMonster::AttackComplete();
        // The delay counts from the end of the attack: 0.75 seconds with the constructor's value.
        After(m_attackDelay, [this] { m_canAttack = true; });
    }

    void Dead() override
    {
        PouncingMonster::Dead();
        StopRoutines();
        // A strike opened with kUntilEnded has no time limit, so death between its start and its
        // close must end it here.
        m_meleeScript->DisableAttack();
    }

    float m_chaseDelay = 0.3f;
    float m_attackForwardMomentum = 10;
    Sound m_audioJumpAttack;
    Sound m_audioAttackWindUp;
    Sound m_audioAttack;

    Ref<MonsterMeleeAttackBehavior> m_meleeScript;
    RoutineHandle m_chaseWait;
    bool m_pouncing = false;
    bool m_stunned = false;
    bool m_followingPlayer = false;
};

REGISTER_COMPONENT(MonsterAlphaWolf);

} // namespace kivra
