#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/physics/Body.h"

namespace kivra {

/// Removes its object when its animation has played once.
class EffectJump : public Component {
public:
    static void Describe(Schema<EffectJump>& schema);

protected:
    virtual void OnAnimationComplete() { Object().Destroy(); }

private:
    void OnCreate() override { Listen(m_skeleton->completed, &EffectJump::OnAnimationComplete); }

    Ref<Skeleton> m_skeleton;
};

/// The same, and tells whoever made it.
class EffectDead final : public EffectJump {
public:
    Callback onComplete;

private:
    void OnAnimationComplete() override;
};

/// A trigger that takes from the level's three-point health.
class MonsterDamgeable final : public Component {
public:
    static void Describe(Schema<MonsterDamgeable>& schema);

    int Damage() const { return m_damage; }
    void SetDamage(int damage) { m_damage = damage; }
    bool Damageable() const { return m_damageable; }
    void SetDamageable(bool damageable) { m_damageable = damageable; }

private:
    void OnTriggerEnter(Collider& other) override;

    int m_damage = 0;
    bool m_damageable = true;
};

/// Tells its monster "OnHurt" when anything enters its trigger.
class MonsterHead final : public Component {
public:
    static void Describe(Schema<MonsterHead>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> m_monster;
};

/// Throws its monster upward on the message "OnJump".
class MonsterJump final : public Component {
public:
    static void Describe(Schema<MonsterJump>& schema);

    void OnJump(float jumpValue);

private:
    Ref<Body> m_rigidbody;
};

/// What the hero can land on: it stays level, tells its parent "OnHit" and pushes the hero off.
class MonsterTop final : public Component {
private:
    void OnFrame() override { Object().SetRotation(0); }
    void OnCollisionEnter(const Collision& collision) override;
};

/// The argument of "OnVision".
struct MonsterVisionData {
    bool isTrigger = false;
    /// The hero's side: +1 or -1.
    int direction = 0;
};

/// Stays level, and tells its parent "OnVision" when the hero comes and, in the same words, when it goes.
class MonsterVision final : public Component {
private:
    void OnFrame() override { Object().SetRotation(0); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { OnTriggerEnter(other); }
};

/// Where hazards strike: it tells its parent "OnKilled" while the enemy lives.
class MonsterWeakPoint final : public Component {
public:
    void OnHit();
};

/// The keys that an enemy raises when it dies.
class TriggerController final : public Component {
public:
    using Keys = std::vector<std::string>;

    static void Describe(Schema<TriggerController>& schema);

    /// The list stays shared with the caller, and is emptied when another replaces it.
    void SetTriggerDead(std::shared_ptr<Keys> deadList);
    void TriggerDead();

private:
    Keys& HeldKeys() { return m_sharedKeys ? *m_sharedKeys : deadKeys; }

    Keys deadKeys;
    std::shared_ptr<Keys> m_sharedKeys;
};

} // namespace kivra
