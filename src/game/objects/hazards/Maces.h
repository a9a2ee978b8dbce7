#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/core/sound/SoundManager.h"
#include "game/objects/hazards/HazardPart.h"

namespace kivra {

/// A head on a chain that slams down and rises again, when the hero enters its zone or its key is raised.
class MaceMechanism : public Component {
public:
    static void Describe(Schema<MaceMechanism>& schema);

    bool AlwaysShake() const { return m_alwaysShake; }

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnTrigger(const std::string& key, bool state, const Ref<SceneObject>& source);
    Routine IWindUp();
    void Fall();
    void StretchChain();
    void OnLanded();
    Routine IWaitAtBottom();
    void OnBackAtStart();
    void Rattle();

    float m_timeWaitStart = 2;
    float m_timeMove = 2;
    /// Negative: it stays down for good.
    float m_timeWaitEnd = 2;
    /// Empty: the zone starts it.
    std::string m_triggerKey;
    Ease m_ease = Ease::Linear;
    Ref<SceneObject> m_body;
    Ref<Sprite> m_line;
    LayerMask m_layer;
    Sound m_audioOpen;
    Sound m_audioActive;
    /// It wobbles before it falls, shakes the camera on every landing, and its head does not push.
    bool m_alwaysShake = false;

    Vec2 m_startPos;
    Vec2 m_endPos;
    Tween m_tween;
    /// The hero is in the zone, or a key has started it.
    bool m_shake = false;
    HeldSound m_sound;
    float m_range = 0;
    /// At rest, and free to start.
    bool m_stop = false;
    bool m_activeByTrigger = false;
};

/// The older mace, whose head costs level health.
class ObjectMace final : public MaceMechanism {
public:
    static void Describe(Schema<ObjectMace>& schema);

    int GetDamage() const { return m_healthReduce; }

private:
    int m_healthReduce = 20;
};

/// The head of an ObjectMace.
class ObjectMaceChild final : public Component {
public:
    static void Describe(Schema<ObjectMaceChild>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { StrikeLevelHealth(other, m_damage); }

    Ref<ObjectMace> m_parent;
    int m_damage = 1;
};

/// A mace.
class KVObjectMace final : public MaceMechanism, public HazardDamage {
public:
    static void Describe(Schema<KVObjectMace>& schema);
};

/// The head of a KVObjectMace. It hurts whether it moves or rests.
class KVObjectMaceChild final : public HazardPart {
public:
    static void Describe(Schema<KVObjectMaceChild>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { Strike(other, *m_parent); }

    Ref<KVObjectMace> m_parent;
};

} // namespace kivra
