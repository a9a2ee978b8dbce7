/*
 * Cycles a flying enemy through hiding, appearing, chasing and fading. Clip endings move it from
 * one stage to the next, and two timed routines end the hiding and the chase. Both are held in
 * m_nextChange, so losing the hero can cancel whichever is pending.
 */
#include "game/enemies/ChasingFlyer.h"

namespace kivra {

/// A ghost that takes shape to chase the hero, and between chases fades out of reach.
class KVMonsterFlameSkull final : public ChasingFlyer {
public:
    static void Describe(Schema<KVMonsterFlameSkull>& schema)
    {
        schema.Base<ChasingFlyer>();
        FIELD(m_audioAppear);
        FIELD(m_audioDisappear);
    }

private:
    void OnCreate() override
    {
        ChasingFlyer::OnCreate();
        m_baseScale.y = std::abs(m_baseScale.y);
        m_direction = 0;
    }

    void OnStart() override
    {
        if (!isDead())
            Idle();
    }

    void OnPlayerNoticed() override { Appear(); }

    void OnPlayerLost() override
    {
        m_nextChange.Stop();
        EndHitStun();
        // When it is already hidden, cancelling the timer is enough; a second fade would play the
        // clip and its sound again.
        if (!m_idle)
            Disappear();
    }

    void Idle()
    {
        // With no hero in range nothing is scheduled, and it stays hidden until OnPlayerNoticed.
        if (m_playerInRange)
            m_nextChange = Run(IScheduleAppear());
        m_idle = true;
        skeleton->Loop("idle_visible");
        StopSoundMove();
    }

    Routine IScheduleAppear()
    {
        co_await Seconds(m_hideTime);
        Appear();
    }

    void Appear()
    {
        m_idle = false;
        skeleton->Play("appear");
        SoundManager::PlaySound(m_audioAppear);
    }

    void FollowPlayer()
    {
        m_nextChange = Run(IScheduleHide());
        m_flying = true;
        skeleton->Loop("fly");
        PlaySoundMove(m_audioFly);
    }

    Routine IScheduleHide()
    {
        co_await Seconds(m_flyTime);
        Disappear();
    }

    void Disappear()
    {
        m_flying = false;
        Halt();
        skeleton->Play("disappear");
        SoundManager::PlaySound(m_audioDisappear);
    }

    // The collider and the touch damage switch on when the appear clip has ended and off when the
    // disappear clip has ended, so both are still active while it fades out.
    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (entry.Is("appear")) {
            ToggleInteractable(true);
            FollowPlayer();
        } else if (entry.Is("disappear")) {
            ToggleInteractable(false);
            Idle();
        }
    }

    void ToggleInteractable(bool value)
    {
        m_bodyDamageDealer->Object().SetActive(value);
        Get<Collider>()->SetEnabled(value);
    }

    void Step() override
    {
        if (m_flying)
            Chase();
    }

    Sound m_audioAppear;
    Sound m_audioDisappear;

    RoutineHandle m_nextChange;
    bool m_idle = false;
};

REGISTER_COMPONENT(KVMonsterFlameSkull);

} // namespace kivra
