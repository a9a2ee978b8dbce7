#pragma once

#include "game/combat/HurtFlashEffect.h"
#include "game/enemies/MonsterSpecies.h"
#include "game/enemies/behaviours/GroundMovement.h"

namespace kivra {

/// A wolf of either kind: it runs and leaps through the walk and pounce behaviours on its object.
class PouncingMonster : public MonsterSpecies {
public:
    static void Describe(Schema<PouncingMonster>& schema);

protected:
    static constexpr const char* ANIM_WALK = "run";
    static constexpr const char* ANIM_IDLE = "idle";

    /// The leap has run its whole course.
    virtual void EndPounce() = 0;

    void OnCreate() override;
    void Patrol() override;
    void Attack() override;
    void AttackComplete() override;
    void Dead() override;

    void Walk(bool checkAbyss);
    void LookAtPlayer();
    /// Chooses the ground below the hero, within `depth` from high above it; failing that, where it stands itself.
    void AimAtPlayer(float depth);
    void Leap();

    /// Seconds from the end of an attack until it is ready again.
    float m_attackDelay = 3;
    /// On during a leap; it sends "OnStayGround".
    Ref<SceneObject> m_groundDetector;
    Ref<HurtFlashEffect> m_flashEffect;
    Sound m_audioJump;

    Ref<MonsterWalkBehavior> m_walkScript;
    Ref<MonsterPounceBehavior> m_pounceScript;
    bool m_playerInRange = false;
    bool m_attacking = false;
    bool m_moving = false;
    bool m_canAttack = true;

private:
    float m_speed = 3;
    float m_jumpPower = 3;
    float m_jumpDuration = 3;
    Sound m_audioWalk;

    Vec2 targetPos;
};

} // namespace kivra
