#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace kivra {

/// Keeps its objects hidden until its key is sent, and then brings them in.
class ObjectActivation final : public Component {
public:
    enum class ActivationType { Immediate, Continuous };
    enum class ChildAppearance { ScaleUp, MoveUp };

    static void Describe(Schema<ObjectActivation>& schema);

    void ActiveChildImmediate();

private:
    void OnCreate() override;
    void OnTrigger(const std::string& key, bool state, Ref<SceneObject> source);
    Routine IRevealOneByOne(float pause);
    void Reveal(Ref<SceneObject> object) const;

    std::string m_key;
    ActivationType m_activationType = ActivationType::Immediate;
    ChildAppearance m_childAppearance = ChildAppearance::ScaleUp;
    std::vector<Ref<SceneObject>> m_objects;
    Ease m_ease = Ease::OutQuad;
    float m_delaySpawnTime = 0.05f;
    float m_childAppearanceTime = 0.25f;
    float m_childJumpHeight = 2;

    bool m_actived = false;
};

/// Switches its objects off, once, when its key is sent or a body enters its zone.
class ObjectDeactivation final : public Component {
public:
    static void Describe(Schema<ObjectDeactivation>& schema);

    void DeActiveChildImmediate();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider&) override { Fire(); }
    void OnTriggerEvent(const std::string& key, bool state, Ref<SceneObject> source);
    void Fire();

    std::vector<Ref<SceneObject>> m_objects;
    std::string m_key;
    // Accepted from content, without effect: the objects go at once.
    float m_delayDespawnTime = 0.05f;
    float m_childDisappearanceTime = 0.25f;

    bool m_isActive = false;
};

/// Switches those of the objects that still exist.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

} // namespace kivra
