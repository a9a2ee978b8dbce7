/*
 * Adds a second, angry form to a lunger and moves between the two through animations. A hit or a
 * touch plays the change, and its completion runs the routine that sets the new speed, skin and
 * run animation. Patrol starts the way back: with the hero out of sight a countdown runs, then the
 * opposite change plays and its routine restores the calm form. isAlreadyHit marks the angry form
 * for both directions.
 */
#include "game/enemies/RelentlessLunger.h"

namespace kivra {

/// A placid lunger that turns angry when it is hit or touched, and calms down once it has been left alone.
class MonsterFrog final : public RelentlessLunger {
public:
    MonsterFrog()
    {
        m_walkSpeed = 1.5f;
        m_walkAnimation = ANIM_NORMAL_RUN;
        m_attackAnimation = ANIM_ATTACK;
    }

    static void Describe(Schema<MonsterFrog>& schema)
    {
        schema.Base<RelentlessLunger>();
        FIELD(m_angryRunSpeed);
        FIELD(timeDuration);
        MESSAGE(OnTriggerEnter);
    }

private:
    static constexpr auto ANIM_NORMAL_RUN = "run_1_1";
    static constexpr auto ANIM_ANGRY_RUN = "run_2_2";
    static constexpr auto ANIM_ATTACK = "attack";
    static constexpr auto ANIM_ANGRY_FORM = "bienhinh";
    static constexpr auto ANIM_NORMAL_FORM = "bienhinh2";
    // A calmed frog does not return to the 1.5 it started with; it walks at 3 from then on.
    static constexpr float kCalmedWalkSpeed = 3;

    void Patrol() override
    {
        RelentlessLunger::Patrol();
        if (isAlreadyHit && !m_playerDetect)
            Run(StartHitCountdown());
    }

    void Attack() override
    {
        if (!isDead())
            Log::Debug("Callled from attacking");
        RelentlessLunger::Attack();
    }

    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        RelentlessLunger::OnHit(attackerInfor);
        Provoke();
    }

    void OnTriggerEnter(Collider& other) override
    {
        if (IsHero(other))
            Provoke();
    }

    void Provoke()
    {
        // The flag is set when the change has finished playing, not when it starts.
        if (!isAlreadyHit)
            ChangeForm(ANIM_ANGRY_FORM);
    }

    // As the walk animation, a change that an attack cuts short starts over when the frog sets off again.
    void ChangeForm(const char* animation)
    {
        // Covers a hit that kills as well as a countdown that runs out after death.
        if (isDead())
            return;
        // The frog is held still until the routine that follows the animation sets it going again.
        m_moving = false;
        m_walkAnimation = animation;
        skeleton->Play(animation);
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string& event) override
    {
        RelentlessLunger::OnAnimationEvent(entry, event);
        if (entry.Is(ANIM_ATTACK) && event == "attack")
            After(m_attackColliderDuration, [this] { m_attackIsCooldown = false; });
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        // The two form changes are kept from the base class, which handles the other animations.
        if (entry.Is(ANIM_ANGRY_FORM))
            Run(IBehaveAngryForm());
        else if (entry.Is(ANIM_NORMAL_FORM))
            Run(IResetNormalForm());
        else
            RelentlessLunger::OnAnimationComplete(entry);
    }

    Routine IBehaveAngryForm()
    {
        isAlreadyHit = true;
        m_walkAnimation = ANIM_ANGRY_RUN;
        Resume();
        co_await NextFrame();
        skeleton->SetSkins({"2"});
        m_walkSpeed = m_angryRunSpeed;
    }

    Routine StartHitCountdown()
    {
        countDownTimer = timeDuration;
        while (countDownTimer > 0) {
            // Sight of the hero puts the full time back, so with the default value it takes 5
            // seconds in a row without him.
            if (m_playerDetect)
                countDownTimer = timeDuration;
            countDownTimer -= Clock::Delta();
            co_await NextFrame();
        }
        ChangeForm(ANIM_NORMAL_FORM);
        countDownTimer = 0;
        m_attackIsCooldown = false;
    }

    Routine IResetNormalForm()
    {
        co_await NextFrame();
        skeleton->SetSkins({"1"});
        co_await NextFrame();
        // The frog may have died during the two frames of waiting, and must not be set walking
        // again.
        if (isDead())
            co_return;
        m_moving = true;
        m_walkSpeed = kCalmedWalkSpeed;
        m_walkAnimation = ANIM_NORMAL_RUN;
        skeleton->Loop(m_walkAnimation);
        // Cleared last, so hits during the change back do not provoke the frog until it is calm.
        isAlreadyHit = false;
    }

    float m_angryRunSpeed = 5;
    /// Seconds without sight of the hero until it calms down.
    float timeDuration = 5;

    /// Shared by every countdown that is running.
    float countDownTimer = 0;
    /// It is in its angry form.
    bool isAlreadyHit = false;
};

REGISTER_COMPONENT(MonsterFrog);

} // namespace kivra
