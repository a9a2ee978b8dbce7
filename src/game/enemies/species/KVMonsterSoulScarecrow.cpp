/*
 * Runs a cycle of two dashes with a scythe swing after each, followed by a rest. IFirstSkill
 * resets the swing counter and starts the dash, OnFrame steers it, and ReachPlayer turns it into a
 * swing whose animation event deals the damage. The end of the swing leads to the next dash or to
 * IRest, which waits and runs IFirstSkill again. m_currentState separates the phases: the body is
 * driven in Move, and ReachPlayer is ignored in Attack.
 */
#include "game/core/hubs/KVGameController.h"
#include "game/enemies/MonsterSpecies.h"

namespace kivra {

/// A reaper that dashes at the hero and swings its scythe, does so again, and rests. It is always shown at scale 1.
class KVMonsterSoulScarecrow final : public MonsterSpecies {
public:
    static void Describe(Schema<KVMonsterSoulScarecrow>& schema)
    {
        schema.Base<MonsterSpecies>();
        FIELD(m_moveSpeed);
        FIELD(m_scytheDamage);
        FIELD(m_idleTime);
        REQUIRED(m_detectArea);
        REQUIRED(m_attackArea);
        FIELD(m_playerLayer);
        REQUIRED(m_afterImages);
        FIELD(m_activeObject);
        FIELD(m_audioCut);
        MESSAGE(ReachPlayer);
    }

private:
    enum class BodyState { Idle, Move, Attack };

    static constexpr int kSwingsPerRound = 2;
    static constexpr float kDashImageInterval = 0.1f;
    static constexpr float kSwingImageInterval = 0.001f;

    void OnCreate() override
    {
        m_body = Object().Find("body");
        m_bodyDamageDealer = m_body->Get<KVObjectDealDamage>();
        MonsterSpecies::OnCreate();
        // Assigned after the base OnCreate, so these values replace any that it set.
        m_baseScale = {1, 1};
        m_direction = 1;
        m_afterImages->SetEnabled(false);
    }

    void StartBehaviour() override
    {
        MonsterSpecies::StartBehaviour();
        FacePlayer();
        m_currentState = BodyState::Idle;
        Run(IFirstSkill());
        if (m_activeObject)
            m_activeObject->Destroy();
    }

    Routine IFirstSkill()
    {
        m_firstSkillCounter = 0;
        co_await NextFrame();
        Move("dash");
    }

    void Move(std::string_view animation)
    {
        // A second dash passes this test because the state is still Attack after a swing; a dash
        // already under way is not restarted.
        if (m_currentState == BodyState::Move || isDead())
            return;
        m_currentState = BodyState::Move;
        skeleton->Loop(animation);
        m_detectArea->Object().SetActive(true);
        m_afterImages->SetEnabled(true);
        m_afterImages->interval = kDashImageInterval;
    }

    void OnFrame() override
    {
        if (isDead() || m_currentState != BodyState::Move)
            return;
        TurnToPlayer();
        // Cleared on each frame of the dash, so that neither gravity nor a push bends it up or
        // down.
        myRigidbody->SetVerticalSpeed(0);
        myRigidbody->Drive(Forward().x * m_moveSpeed);
    }

    void ReachPlayer()
    {
        // The Attack state lasts through the swing and the rest, so repeated messages cannot count
        // one swing twice.
        if (m_currentState != BodyState::Attack && !isDead())
            FirstSkill();
    }

    void FirstSkill()
    {
        Halt();
        m_currentState = BodyState::Attack;
        ++m_firstSkillCounter;
        skeleton->Play("attack");
        m_afterImages->interval = kSwingImageInterval;
    }

    void OnAnimationEvent(const TrackEntry& entry, const std::string&) override
    {
        if (!entry.Is("attack"))
            return;
        // Move has normally switched the images on already; this matters when ReachPlayer arrived
        // in Idle and the swing had no dash before it.
        m_afterImages->SetEnabled(true);
        SoundManager::PlaySound(m_audioCut);
        HitPlayer();
    }

    void HitPlayer()
    {
        // The overlap is read at the moment of the event, so a hero who set off the swing but has
        // since left the attack area is missed.
        for (const Ref<Collider>& target : m_attackArea->Overlaps(m_playerLayer))
            if (IsHero(*target))
                KVGameController::HitPlayer({.damage = m_scytheDamage, .attacker = Object()});
    }

    void OnAnimationComplete(const TrackEntry& entry) override
    {
        if (!entry.Is("attack"))
            return;
        // Move switches this on again, at once before the second dash or after the rest.
        m_detectArea->Object().SetActive(false);
        m_afterImages->SetEnabled(false);
        // The counter goes from 0 to 1 at the first swing, which leads to another dash, and to 2
        // at the second, which leads to the rest. IFirstSkill then sets it back to 0.
        if (m_firstSkillCounter == kSwingsPerRound)
            Run(IRest());
        else
            Move("dash");
    }

    // It stays in the attack state, in which it does not reach for the hero.
    Routine IRest()
    {
        Halt();
        FacePlayer();
        skeleton->Loop("idle");
        co_await Seconds(m_idleTime);
        co_await IFirstSkill();
    }

    void OnHit(DamageDealerInfo& attackerInfor) override { TakeHit(attackerInfor, skeleton->Animation() == "attack"); }

    void Dead() override
    {
        // Cancels a rest or an opening that is still waiting, so that neither resumes after death.
        StopRoutines();
        MonsterSpecies::Dead();
        Halt();
    }

    float m_moveSpeed = 0;
    int m_scytheDamage = 20;
    float m_idleTime = 2;
    Ref<Collider> m_detectArea;
    Ref<Collider> m_attackArea;
    ContactFilter m_playerLayer;
    Ref<AfterImages> m_afterImages;
    /// Removed when it is started.
    Ref<SceneObject> m_activeObject;
    Sound m_audioCut;

    BodyState m_currentState = BodyState::Idle;
    int m_firstSkillCounter = 0;
};

REGISTER_COMPONENT(KVMonsterSoulScarecrow);

} // namespace kivra
