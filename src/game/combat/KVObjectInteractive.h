#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/model/DamageDealerInfo.h"

namespace kivra {

class FloatingNumber;
class KVPlayerStats;
class Sprite;

/// A key to raise on the trigger bus, and its state.
struct TriggerInfo {
    static void Describe(Schema<TriggerInfo>& schema);

    std::string key;
    bool value = true;
};

/// Anything the hero can hit: it has hit points, reacts to "OnHit" and dies when its HP bar runs empty.
class KVObjectInteractive : public Component {
public:
    enum class State { Normal, Attacking };

    /// The width of a full HP bar.
    static constexpr float MAX_WIDTH_PROGRESS = 0.78125f;

    static void Describe(Schema<KVObjectInteractive>& schema);

    virtual void OnHit(DamageDealerInfo& attackerInfor);
    /// Ignores hits, and stands still, for that many seconds.
    void Immunity(float time);

    bool isDead() const { return m_currentHP <= 0; }
    float currentHP() const { return m_currentHP; }
    bool IsAttacking() const { return bodyState == State::Attacking; }
    Vec3 GetCenterPos() const { return center->Position(); }
    /// The last hit that was accepted.
    const DamageDealerInfo& AttackerCache() const { return m_attackerCache; }
    virtual bool IsBoss() const { return false; }
    /// Whether a KVObjectBoxHitter breaks it.
    virtual bool IsCrate() const { return false; }

    std::string deadKeyTrigger;
    float maxHP = 100;
    float knockbackStrength = 500;
    bool hitStopAttack = false;
    bool canBeKilled = true;
    bool canBeKnockback = true;
    Ref<Body> myRigidbody;
    Ref<KVPlayerStats> player;
    State bodyState = State::Normal;

protected:
    // A step reads it with bodyState.
    float m_currentHP = 0;

public:
    bool onlyKnockbackUp = true;
    Vec2 knockbackDirectionOffset;
    Ref<SceneObject> center;
    Ref<FloatingNumber> numberPrefab;
    Ref<FloatingNumber> critNumberPrefab;
    Ref<SceneObject> effectBlood;
    Ref<SceneObject> effDead;
    /// The HP bar's fill; its parent is the bar's root.
    Ref<Sprite> healthProgress;
    std::vector<Sound> audiosHit;
    Ref<Skeleton> skeleton;
    std::string hitAnimation;
    std::string deadAnimation;
    std::vector<TriggerInfo> deadTriggerInfos;

    bool immunity = false;
    bool isBreakableDoor = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnChangeState(bool /*state*/, bool /*isUsed*/) {}
    virtual void OnResumeAfterHit();
    virtual void Dead();
    /// The death animation has ended. It does not destroy the object.
    virtual void OnDeadFinish();

    /// Looks the hero up again if `player` is empty; false when there is none.
    bool FindPlayer();
    /// Where the hero's feet are; its own position when there is no hero.
    Vec2 PlayerPosition();

    /// The steps of a hit, for subclasses that put them together differently.
    void PlayHitSound();
    void TakeDamage(const DamageDealerInfo& hit);
    void Knockback(const DamageDealerInfo& hit);
    void UpdateHpBar();
    void InitEffectBlood();
    void InitEffectDead();
    Routine IHideHp();
    Routine DelayHitComplete();

    DamageDealerInfo m_attackerCache;
    RoutineHandle m_hpTimer;
    RoutineHandle m_hurtTimer;

private:
    void Flinch();
    void ReportKill() const;
    Routine IImmunity(float time);

    Ref<Sprite> m_healthBlack;
    Tween m_hpTweener;
};

} // namespace kivra
