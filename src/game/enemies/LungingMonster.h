#pragma once

#include "game/enemies/WalkingMonster.h"

namespace kivra {

/// A walker that patrols, follows the hero inside one range and lunges when it steps into a smaller one.
class LungingMonster : public WalkingMonster {
public:
    LungingMonster() { m_sensorsFollowComponent = true; }
    static void Describe(Schema<LungingMonster>& schema);

    void Attack() override;
    void PlayerInRange(Collider& other) override;
    virtual void PlayerDetect();
    virtual void PlayerUndetect();
    void Follow() { SetOff(true); }

protected:
    void OnCreate() override;
    void Patrol() override { SetOff(false); }
    void Step() override;
    void OnAnimationEvent(const TrackEntry& entry, const std::string& event) override;
    void OnAnimationComplete(const TrackEntry& entry) override;
    std::vector<Ref<Collider>> Sensors() const override { return {m_followRangeCollider}; }
    void Dead() override;

    /// Follows the hero if it is detected, and patrols otherwise.
    void Resume();

    std::string m_walkAnimation = "walk";
    std::string m_attackAnimation = "attack";

    float m_walkSpeed = 3;
    float m_runSpeed = 3;
    Vec2 m_followRangeSize{1, 1};
    Vec2 m_followRangeOffset;
    int m_attackDamage = 15;
    float m_attackForwardMomentum = 10;
    float m_attackColliderDuration = 0.1f;
    /// Seconds from the end of one attack until the next may start.
    float m_attackCooldown = 1;
    Ref<BoxCollider> m_followRangeCollider;
    Ref<SceneObject> m_attack;
    Sound m_audioWalk;
    Sound m_audioAttack;

    bool m_follow = false;
    bool m_playerDetect = false;
    bool m_attackIsCooldown = false;

private:
    void SetOff(bool follow);
    Routine IAttack();
    Routine IAttackCooldown();
};

} // namespace kivra
