#include "game/enemies/WalkingMonster.h"

namespace kivra {

/// Walks to and fro and takes no notice of the hero.
class KVMonsterUndeadWanderer : public WalkingMonster {
public:
    static void Describe(Schema<KVMonsterUndeadWanderer>& schema)
    {
        schema.Base<WalkingMonster>();
        FIELD(m_moveSpeed);
        FIELD(m_audioWalk);
        MESSAGE(OnBounce);
    }

protected:
    void OnStart() override
    {
        if (!Approximately(m_moveSpeed, 0) && IsSimulated())
            PlaySoundMove(m_audioWalk);
    }

    void Step() override
    {
        if (!CheckGrounded())
            return;
        if (IsBlocked() && IsSimulated())
            TurnAround();
        Drive(m_moveSpeed);
    }

    void PauseBehaviour() override
    {
        WalkingMonster::PauseBehaviour();
        if (!(Created() && isDead()))
            skeleton->Loop("walk");
    }

    void Dead() override
    {
        WalkingMonster::Dead();
        StopRoutines();
    }

    float m_moveSpeed = 5;
    Sound m_audioWalk;
};

/// A wanderer that swells into a blast as it dies. Its death animation carries the events "explode" and "end".
class KVMonsterSporespike final : public KVMonsterUndeadWanderer {
public:
    // Springs do not throw it, so it leaves out the wanderer's description.
    static void Describe(Schema<KVMonsterSporespike>& schema)
    {
        schema.Base<WalkingMonster>();
        FIELD(m_moveSpeed);
        FIELD(m_explodeDamage);
        FIELD(m_explodeRadius);
        FIELD(m_explodeTime);
        REQUIRED(m_boxHitter);
        REQUIRED(m_explodeCollider);
        FIELD(m_audioExplode);
        FIELD(m_audioWalk);
    }

private:
    void OnCreate() override
    {
        KVMonsterUndeadWanderer::OnCreate();
        Listen(skeleton->signalled, &KVMonsterSporespike::OnDeathEvent);
    }

    // Unlike the other species, it goes on hurting.
    void Dead() override
    {
        KVObjectMonster::Dead();
        StopRoutines();
        Halt();
        if (m_audioDead)
            SoundManager::PlaySound(m_audioDead);
        StopSoundMove();
    }

    void OnDeathEvent(const TrackEntry& entry, const std::string& event)
    {
        if (entry.Is(deadAnimation) && event == "explode")
            Explode();
        else if (entry.Is(deadAnimation) && event == "end")
            m_explodeCollider->SetEnabled(false);
    }

    void Explode()
    {
        if (m_audioExplode)
            SoundManager::PlaySound(m_audioExplode);
        m_bodyDamageDealer->UpdateDamage(m_explodeDamage);
        m_explodeCollider->SetEnabled(true);
        Tween::Scale(Object(), Object().LocalScale() * m_explodeRadius, m_explodeTime).OnComplete([this] {
            m_boxHitter->SetEnabled(true);
        });
    }

    int m_explodeDamage = 30;
    /// The factor by which it grows.
    float m_explodeRadius = 3;
    float m_explodeTime = 0.5f;
    Ref<CircleCollider> m_boxHitter;
    Ref<CircleCollider> m_explodeCollider;
    Sound m_audioExplode;
};

REGISTER_COMPONENT(KVMonsterUndeadWanderer);
REGISTER_COMPONENT(KVMonsterSporespike);

} // namespace kivra
