#pragma once

#include "game/combat/KVObjectDealDamage.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

/// What every species does alike: it faces the way it was placed, hurts by touch, holds one looping sound, switches its
/// sensors with pause and start, shrugs hits off, and is removed when its death animation ends.
class MonsterSpecies : public KVObjectMonster {
public:
    static void Describe(Schema<MonsterSpecies>& schema);

    void StartBehaviour() override;
    void PauseBehaviour() override;

protected:
    static constexpr float kHearingDistance = 10;

    /// Starts its round: on the first frame unless it is paused, and when it is released.
    virtual void Patrol() {}
    /// A physics step in which it is alive and started, and there is a hero.
    virtual void Step() {}
    /// These three are not called once it is dead.
    virtual void OnAnimationStart(const TrackEntry& /*entry*/) {}
    virtual void OnAnimationComplete(const TrackEntry& /*entry*/) {}
    virtual void OnAnimationEvent(const TrackEntry& /*entry*/, const std::string& /*event*/) {}
    /// The ranges that are off while it is paused, and while it is disabled where `m_sensorsFollowComponent` says so.
    /// Empty ones are skipped.
    virtual std::vector<Ref<Collider>> Sensors() const { return {}; }

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnResumeAfterHit() override {}
    void Dead() override;
    void OnDeadFinish() override;

    bool IsSimulated() const { return myRigidbody && myRigidbody->IsSimulated(); }
    /// Unlike TurnToPlayer, however near the hero is.
    void FacePlayer();
    void TurnAround() { UpdateDirection(-m_direction); }
    /// +1 when the hero is to its right, else -1.
    int SideOfPlayer() { return PlayerPosition().x > Position().x ? 1 : -1; }
    Vec2 Forward() const { return {float(m_direction), 0}; }
    void Halt() { myRigidbody->SetVelocity({}); }
    float DistanceToPlayer() { return Distance(Position(), PlayerPosition()); }
    /// For the species that springs throw: say MESSAGE(OnBounce).
    void OnBounce(Vec2 velocity) { myRigidbody->SetVelocity(velocity); }

    /// Does nothing while a loop is held or once it is dead. The sound stays where it began unless it is `carried`.
    void PlaySoundMove(const Sound& clip, bool carried = false);
    void RestartSoundMove(const Sound& clip);
    void StopSoundMove() { m_soundMove.Stop(); }

    void SwitchSensors(bool on);
    void ShowBody(bool shown);
    /// A monster that is not exposed neither hurts nor can be struck, killed or pushed.
    void SetExposed(Collider& own, bool exposed);

    /// Leaves a child where it is, beside the monster. It is still destroyed with it.
    void Detach(SceneObject& child);
    /// The usual hit; while it is `busy`, without the hit animation, which would replace the one it waits for.
    void TakeHit(DamageDealerInfo& hit, bool busy);
    static void Fit(BoxCollider& range, Vec2 size, Vec2 offset);

    int m_bodyDamage = 10;
    Ref<KVObjectDealDamage> m_bodyDamageDealer;
    /// Switched off at death, as the dealer's object is.
    Ref<SceneObject> m_body;
    Sound m_audioDead;
    HeldSound m_soundMove;
    /// Its sensors go off while the component is disabled too: for a species whose sensor lies apart from it or must
    /// keep to its state. It says so in its constructor.
    bool m_sensorsFollowComponent = false;

private:
    std::vector<Ref<SceneObject>> m_detached;
    std::vector<Ref<SceneObject>> m_sensorsOffWhileDisabled;
};

} // namespace kivra
