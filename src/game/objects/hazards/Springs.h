#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

/// Sends "OnBounce" along its up direction. While a launched body touches one pad, all pads of that class rest.
class SpringPad : public Component {
public:
    static void Describe(Schema<SpringPad>& schema);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Tells every pad of the class whether to rest.
    virtual Event<bool>& TriggerEvent() const = 0;
    /// False if the pad rests or the collider's body cannot be launched now.
    bool Launch(const Collider& other);
    void Release(const Collider& other);

    Ref<Skeleton> m_animator;

private:
    void FreePads();

    float m_force = 4500;
    Sound m_audio;

    bool m_collid = false;
    /// The game time of each body's last launch.
    std::map<Ref<Body>, float> m_timer;
    /// Set while this pad's launch keeps the class at rest.
    std::optional<Ref<Body>> m_blocker;
};

/// A spring that launches whatever enters its trigger.
class KVObjectSprings final : public SpringPad {
private:
    Event<bool>& TriggerEvent() const override { return m_triggerEvent; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { Release(other); }

    inline static Event<bool> m_triggerEvent;
};

/// The older, solid spring: it launches what lands on its top face.
class ObjectSpringsEffect final : public SpringPad {
public:
    static void Describe(Schema<ObjectSpringsEffect>& schema);

    void UpdateSize() { m_boxCollider->SetSize({m_size, m_boxCollider->Size().y}); }

private:
    Event<bool>& TriggerEvent() const override { return m_triggerEvent; }
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    inline static Event<bool> m_triggerEvent;

    Ref<BoxCollider> m_boxCollider;
    float m_size = 3;
};

/// A pad that comes and goes on a fixed rhythm, and throws the hero upward.
class ObjectHiddenJump final : public KVObjectInteractive {
public:
    static void Describe(Schema<ObjectHiddenJump>& schema);

    float timerDuration = 5;
    /// A quarter of the launch velocity.
    float forcePush = 10;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    float timer = 0;
    bool isActive = false;
    Ref<Collider> m_collider;
};

} // namespace kivra
