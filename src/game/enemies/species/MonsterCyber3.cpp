/*
 * Alternates two attacks, each with its own cooldown, and stands idle between them. PlayerIn is
 * where attacks start: it sets both cooldowns going on its first call and later picks whichever
 * attack is ready. The dash is a tween that stops at its target, at a wall or ledge, or at
 * PlayerInPath, and EndDash then plays the strike. The spin is a routine that walks for a set time
 * with its hit area on. Both finish in AttackComplete, which frees m_usingAttack for the next one.
 */
#include "game/combat/HurtFlashEffect.h"
#include "game/enemies/MonsterSpecies.h"
#include "game/enemies/behaviours/Attacks.h"
#include "game/enemies/behaviours/GroundMovement.h"

namespace kivra {

/// A clockwork fighter that moves only to attack: with a dash that ends in a strike, or spinning its blades.
class MonsterCyber3 final : public MonsterSpecies {
public:
    static void Describe(Schema<MonsterCyber3>& schema)
    {
        schema.Base<MonsterSpecies>();
        FIELD(m_attack1Speed);
        FIELD(m_attack1SlowRatio);
        FIELD(m_attack2Speed);
        FIELD(m_moveOffset);
        FIELD(m_attackForwardMomentum);
        FIELD(m_cooldown1);
        FIELD(m_cooldown2);
        FIELD(m_spinDuration);
        REQUIRED(m_flashEffect);
        REQUIRED(m_attack_detection);
        REQUIRED(m_meleeAttack1Script);
        REQUIRED(m_meleeAttack2Script);
        FIELD(m_audioAttack);
        FIELD(m_audioSpin);
        MESSAGE(PlayerIn);
        MESSAGE(PlayerOut);
        MESSAGE(PlayerInPath);
        schema.Check([](const MonsterCyber3& self) {
            return self.Get<MonsterWalkBehavior>() ? "" : "it needs a MonsterWalkBehavior";
        });
    }

    void PlayerIn()
    {
        if (isDead())
            return;
        // Neither attack is ready at the first meeting. With the default values the dash becomes
        // available after 2 seconds and the spin after 5.
        if (!std::exchange(m_cooldownInitiated, true)) {
            Attack1Cooldown();
            Attack2Cooldown();
        }
        // The spin is tested first, so it wins when both are ready.
        if (m_usingAttack == UsingAttack::NONE && m_canAttack2)
            Attack2();
        else if (m_usingAttack == UsingAttack::NONE && m_canAttack1)
            Attack1();
        // A dash keeps the direction it started with, while a spin goes on turning to the hero.
        if (m_usingAttack != UsingAttack::ATTACK1)
            m_walkScript->UpdateDirection(SideOfPlayer(), healthProgress);
    }

    void PlayerOut() {}

    void PlayerInPath()
    {
        // The tween doubles as the sign that a dash is running, so a message that comes after its
        // end does not play the strike again.
        if (!m_attack1Tween)
            return;
        EndDash();
        m_attack_detection->SetActive(false);
    }

private:
    // Anything but NONE keeps PlayerIn from starting another attack.
    enum class UsingAttack { NONE, ATTACK1, ATTACK2 };

    static constexpr auto kStrike = "attack1_2";
    static constexpr auto kSpinWindUp = "attack3_1";
    static constexpr auto kSpin = "attack3_2";
    static constexpr auto kSpinEnd = "attack3_3";
    static constexpr float kStrikeTime = 0.05f;

    void OnCreate() override
    {
        MonsterSpecies::OnCreate();
        m_walkScript = Get<MonsterWalkBehavior>();
        // The walking speed serves the spin alone, as the dash is moved by its tween.
        m_walkScript->SetSpeed(m_attack2Speed);
    }

    void OnFixedStep() override
    {
        if (isDead())
            return;
        m_walkScript->Walk(!m_moving, true, true, isDead(), startBehaviour, healthProgress);
        // The tween knows nothing of the level, so walls and ledges are checked on each step while
        // it runs.
        if (m_attack1Tween && (m_walkScript->CheckWall() || m_walkScript->CheckAbyss()))
            EndDash();
    }

    void Attack1Cooldown()
    {
        After(m_cooldown1, [this] { m_canAttack1 = true; });
    }

    void Attack2Cooldown()
    {
        After(m_cooldown2, [this] { m_canAttack2 = true; });
    }

    void Attack1()
    {
        m_canAttack1 = false;
        m_usingAttack = UsingAttack::ATTACK1;
        Attack();
        m_attackDirection = SideOfPlayer();
        // The offset is taken off on the near side. With the hero at x = 20 to the right and an
        // offset of 5 the target is 15; with the hero at 0 to the left, direction -1 makes it 5.
        m_target = PlayerPosition() - kRight * (m_moveOffset * float(m_attackDirection));
        m_walkScript->UpdateDirection(m_attackDirection, healthProgress);
        Dash(m_attack1Speed);
        skeleton->Loop("run");
        m_attack_detection->SetActive(true);
    }

    void Dash(float speed)
    {
        canBeKnockback = false;
        // OnHit calls this again in mid-dash, so the old tween has to go before a new one heads
        // for the same m_target.
        m_attack1Tween.Kill();
        m_attack1Tween = Tween::MoveX(Object(), m_target.x, speed).SpeedBased().Ease(Ease::Linear);
        m_attack1Tween.OnComplete([this] { EndDash(); });
    }

    void EndDash()
    {
        // PlayerInPath, OnFixedStep and OnHit all test this tween, and killing it tells them that
        // the dash is over.
        m_attack1Tween.Kill();
        canBeKnockback = true;
        skeleton->Play(kStrike);
    }

    void Attack2()
    {
        m_canAttack2 = false;
        m_usingAttack = UsingAttack::ATTACK2;
        Attack();
        skeleton->Play(kSpinWindUp);
    }

    Routine Spin()
    {
        skeleton->Loop(kSpin);
        m_meleeAttack2Script->Attack(m_direction, 0, 0, 0);
        // The handle is kept because the sound has to be stopped by hand, at the spin's end or on
        // death.
        m_soundSpin = SoundManager::PlaySound(m_audioSpin, true);
        m_moving = true;
        // m_moving lets OnFixedStep walk during this wait. The hit area stays on past it, until
        // the event in kSpinEnd.
        co_await Seconds(m_spinDuration);
        m_moving = false;
        skeleton->Play(kSpinEnd);
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string& event) override
    {
        if (event != "attack")
            return;
        if (entry.Is(kStrike)) {
            m_meleeAttack1Script->Attack(m_attackDirection, m_attackForwardMomentum, 0, kStrikeTime);
            SoundManager::PlaySound(m_audioAttack);
        } else if (entry.Is(kSpinEnd)) {
            m_meleeAttack2Script->EndAttack();
            m_soundSpin.Stop();
            // The spin finishes on the event, so idle replaces the rest of kSpinEnd; the dash
            // finishes when its strike animation completes.
            AttackComplete();
            Attack2Cooldown();
        }
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is(kStrike)) {
            AttackComplete();
            Attack1Cooldown();
        } else if (entry.Is(kSpinWindUp)) {
            Run(Spin());
        }
    }

    void AttackComplete() override
    {
        if (isDead())
            return;
        MonsterSpecies::AttackComplete();
        m_usingAttack = UsingAttack::NONE;
        skeleton->Loop("idle");
        // A dash that reached its target or a wall still has the detector on at this point.
        m_attack_detection->SetActive(false);
    }

    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        if (isDead())
            return;
        MonsterSpecies::OnHit(attackerInfor);
        m_flashEffect->Flash();
        // The tween is tested after the base call, so if that call led to Dead, which kills the
        // tween, no new dash starts. The ratio applies to the full speed: 6 * 0.5 = 3, and a
        // second hit gives 3 again.
        if (m_attack1Tween)
            Dash(m_attack1Speed * m_attack1SlowRatio);
    }

    void Dead() override
    {
        MonsterSpecies::Dead();
        // This can cut Spin short in its wait, so the steps below close its hit area and stop its
        // sound in its place.
        StopRoutines();
        m_meleeAttack1Script->DisableAttack();
        m_meleeAttack2Script->DisableAttack();
        m_attack1Tween.Kill();
        Halt();
        m_soundSpin.Stop();
    }

    float m_attack1Speed = 6;
    /// What a hit leaves of the dash's speed.
    float m_attack1SlowRatio = 0.5f;
    float m_attack2Speed = 3;
    /// The dash ends this far short of the hero.
    float m_moveOffset = 5;
    float m_attackForwardMomentum = 10;
    float m_cooldown1 = 2;
    float m_cooldown2 = 5;
    float m_spinDuration = 3;
    Ref<HurtFlashEffect> m_flashEffect;
    /// On during a dash; it reports "PlayerInPath".
    Ref<SceneObject> m_attack_detection;
    Ref<MonsterMeleeAttackBehavior> m_meleeAttack1Script;
    Ref<MonsterMeleeAttackBehavior> m_meleeAttack2Script;
    Sound m_audioAttack;
    Sound m_audioSpin;

    Ref<MonsterWalkBehavior> m_walkScript;
    HeldSound m_soundSpin;
    Tween m_attack1Tween;
    UsingAttack m_usingAttack = UsingAttack::NONE;
    Vec2 m_target;
    // Set when a dash starts and used again for its strike, so both go the same way.
    int m_attackDirection = 1;
    bool m_canAttack1 = false;
    bool m_canAttack2 = false;
    bool m_cooldownInitiated = false;
    bool m_moving = false;
};

REGISTER_COMPONENT(MonsterCyber3);

} // namespace kivra
