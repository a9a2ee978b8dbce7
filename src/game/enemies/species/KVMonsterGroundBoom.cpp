/*
 * Turns the first hit into a timed explosion. OnHit takes the damage out of blows from others and
 * starts IActive once. When the fuse has run out, IActive sends the monster a hit of its own
 * through the same OnHit, and OnDeadFinish then releases the bomb.
 */
#include "engine/physics/Physics.h"
#include "game/enemies/MonsterSpecies.h"
#include "game/enemies/projectiles/AreaDamage.h"
#include "game/hero/KVPlayerStats.h"

namespace kivra {

/// A living mine. Blows do not hurt it, but the first one lights its fuse.
class KVMonsterGroundBoom final : public MonsterSpecies {
public:
    static void Describe(Schema<KVMonsterGroundBoom>& schema)
    {
        schema.Base<MonsterSpecies>();
        FIELD(m_explosionTime);
        FIELD(m_bombDamage);
        REQUIRED(m_collider);
        REQUIRED(bomb);
        FIELD(m_audioTiktok);
        FIELD(m_audioExplode);
        MESSAGE(OnBounce);
    }

private:
    static constexpr auto ANIM_DANGER = "danger";

    void OnStart() override { Run(ILetPlayerPass()); }

    Routine ILetPlayerPass()
    {
        // The hero may not exist yet when the mine starts, so it looks again each frame and only
        // then turns off collisions between the two.
        while (!FindPlayer())
            co_await NextFrame();
        Physics::Ignore(*m_collider, player->Object());
    }

    void OnHit(DamageDealerInfo& attackerInfor) override
    {
        if (isDead())
            return;
        // A blow of 30 from the hero is passed on with damage 0, while the mine's own hit keeps
        // its full amount.
        const bool fromItself = attackerInfor.attacker == &Object();
        DamageDealerInfo hit{.damage = fromItself ? attackerInfor.damage : 0, .attacker = attackerInfor.attacker};
        MonsterSpecies::OnHit(hit);
        // std::exchange returns the old value, so only the first hit sees false and lights the
        // fuse. Later hits, the mine's own included, start no second one.
        if (!std::exchange(m_hitted, true) && !isDead())
            Run(IActive());
    }

    Routine IActive()
    {
        m_soundTiktok = SoundManager::PlaySound(m_audioTiktok, true);
        skeleton->Loop(ANIM_DANGER);
        co_await Seconds(m_explosionTime);
        m_soundTiktok.Stop();
        m_soundExplode = SoundManager::PlaySound(m_audioExplode);
        immunity = false;
        // Rounded up so that the hit covers the full health: 49.5 becomes 50, where cutting off
        // the fraction would leave 0.5.
        DamageDealerInfo selfHit{.damage = CeilToInt(maxHP), .attacker = Object()};
        OnHit(selfHit);
    }

    // It keeps hurting by touch until it has burst.
    void Dead() override { KVObjectMonster::Dead(); }

    void OnDeadFinish() override
    {
        MonsterSpecies::OnDeadFinish();
        bomb->Object().SetActive(true);
        // The bomb moves up to the mine's own parent, so it no longer hangs on the mine's object
        // while it goes off.
        bomb->Object().SetParent(Parent());
        bomb->Init(m_bombDamage, 1);
        m_soundExplode.Stop();
    }

    void StartBehaviour() override
    {
        MonsterSpecies::StartBehaviour();
        ShowBody(true);
    }

    void PauseBehaviour() override
    {
        MonsterSpecies::PauseBehaviour();
        ShowBody(false);
    }

    /// Seconds from the first hit.
    float m_explosionTime = 5;
    int m_bombDamage = 40;
    Ref<Collider> m_collider;
    Ref<KVObjectBomb> bomb;
    Sound m_audioTiktok;
    Sound m_audioExplode;

    HeldSound m_soundTiktok;
    HeldSound m_soundExplode;
    bool m_hitted = false;
};

REGISTER_COMPONENT(KVMonsterGroundBoom);

} // namespace kivra
