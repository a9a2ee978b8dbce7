/*
 * Two flags steer the fly: m_flying lets Step chase, and m_shield decides what a hit does. Step
 * counts the flight time and, once it is used up, starts IHide, which hovers in the shell, pauses
 * and calls FollowPlayer to begin the round again. Losing the hero cuts the round short. The soul
 * creep keeps this fight and adds two looks, swapped by ShowGrown, while m_transform tells at its
 * death whether it had grown up.
 */
#include "game/enemies/ChasingFlyer.h"

namespace kivra {

/// Chases the hero through the air, and between chases shuts itself in a shell that no blow gets through.
class KVMonsterBoneFly : public ChasingFlyer {
public:
    static void Describe(Schema<KVMonsterBoneFly>& schema)
    {
        schema.Base<ChasingFlyer>();
        FIELD(m_shieldKnockbackStrenght);
        FIELD(m_fxHitWall);
        FIELD(m_audioHitShiled);
    }

protected:
    static constexpr float kPauseAfterHiding = 0.5f;
    static constexpr float kShellEffectLifetime = 3;

    void OnCreate() override
    {
        ChasingFlyer::OnCreate();
        m_baseScale = Object().LocalScale();
        m_direction = 1;
        // Kept because OnHit overwrites knockbackStrength with one of two values at every hit.
        m_baseKnockbackStrenght = knockbackStrength;
    }

    void OnPlayerNoticed() override { FollowPlayer(); }

    void OnPlayerLost() override
    {
        // Otherwise a hiding under way would end in FollowPlayer and take up the chase again.
        m_hiding.Stop();
        EndHitStun();
        Hover("idle", false);
    }

    void FollowPlayer()
    {
        m_flying = true;
        m_shield = false;
        skeleton->Loop("fly");
        PlaySoundMove(m_audioFly);
    }

    void Hover(std::string_view animation, bool inShell)
    {
        m_flying = false;
        m_shield = inShell;
        // The timer is reset here and not in FollowPlayer, so a chase that follows a hover gets
        // the full m_flyTime.
        m_flyTimer = 0;
        StopSoundMove();
        Halt();
        skeleton->Loop(animation);
    }

    void Step() override
    {
        if (!m_flying)
            return;
        m_flyTimer += Clock::Delta();
        if (m_flyTimer >= m_flyTime)
            m_hiding = Run(IHide());
        else
            Chase();
    }

    Routine IHide()
    {
        Hover("hide", true);
        // The shield holds through both waits: with m_hideTime at 2, blows do no damage for 2.5
        // seconds.
        co_await Seconds(m_hideTime);
        skeleton->Loop("idle");
        co_await Seconds(kPauseAfterHiding);
        FollowPlayer();
    }

    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        if (isDead())
            return;
        // A copy, so the caller's hit keeps its damage when the shell sets it to 0 here. The base
        // still handles the blow.
        DamageDealerInfo hit = attackerInfor;
        SoundManager::PlaySound(m_audioHitShiled);
        knockbackStrength = m_shield ? m_shieldKnockbackStrenght : m_baseKnockbackStrenght;
        if (m_shield) {
            hit.damage = 0;
            if (m_fxHitWall)
                Instantiate(m_fxHitWall, Position(), Parent())->Destroy(kShellEffectLifetime);
        }
        ChasingFlyer::OnHit(hit);
    }

    float m_shieldKnockbackStrenght = 50;
    Ref<SceneObject> m_fxHitWall;
    Sound m_audioHitShiled;

    RoutineHandle m_hiding;
    float m_flyTimer = 0;
    float m_baseKnockbackStrenght = 0;
    bool m_shield = false;
};

/// Fights as the bone fly does. Released by a spawner or a boss, it is a mere soul until it is told "OnGrowUp".
class KVMonsterSoulCreep final : public KVMonsterBoneFly {
public:
    static void Describe(Schema<KVMonsterSoulCreep>& schema)
    {
        schema.Base<KVMonsterBoneFly>();
        REQUIRED(m_soulChild);
        MESSAGE(OnGrowUp);
    }

private:
    void StartBehaviour() override
    {
        ShowGrown(false);
        KVMonsterBoneFly::StartBehaviour();
    }

    void OnGrowUp()
    {
        m_transform = true;
        ShowGrown(true);
    }

    void ShowGrown(bool shown)
    {
        m_followArea->Object().SetActive(shown);
        skeleton->Object().SetActive(shown);
        m_soulChild->SetActive(!shown);
    }

    // No blow on it counts as critical.
    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        // Only damage and attacker are carried over; the other fields take their defaults.
        DamageDealerInfo plain{.damage = attackerInfor.damage, .attacker = attackerInfor.attacker};
        KVMonsterBoneFly::OnHit(plain);
    }

    void Dead() override
    {
        KVMonsterBoneFly::Dead();
        // A soul is removed at once, while a grown one is left to the common death.
        if (!m_transform)
            Object().Destroy();
    }

    Ref<SceneObject> m_soulChild;

    /// It has grown up.
    bool m_transform = false;
};

REGISTER_COMPONENT(KVMonsterBoneFly);
REGISTER_COMPONENT(KVMonsterSoulCreep);

} // namespace kivra
