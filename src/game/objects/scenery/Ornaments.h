#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/Component.h"

namespace kivra {

/// A lamp that lights up for good when the hero passes.
class ObjectLamp final : public Component {
public:
    static void Describe(Schema<ObjectLamp>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Skeleton> m_skeleton;

    bool isActive = false;
};

/// Closes the cone of the light beside it when that is nearly a full circle.
class ObjectLampDummy final : public Component {
private:
    void OnCreate() override;
};

/// Makes a figure jump whenever its object is switched on.
class ObjectAppearEffect final : public Component {
public:
    static void Describe(Schema<ObjectAppearEffect>& schema);

private:
    void OnEnable() override { m_skeleton->Play("jump"); }

    Ref<Skeleton> m_skeleton;
};

/// A beam stretched between two moving points. It goes when either does.
class ObjectMagicTrail final : public Component {
public:
    static void Describe(Schema<ObjectMagicTrail>& schema);

private:
    void OnCreate() override { m_baseScaleY = Object().LocalScale().y; }
    void OnStart() override;
    void OnFrame() override;

    Ref<SceneObject> m_start;
    Ref<SceneObject> m_end;

    float m_baseScaleY = 1;
};

/// Tells whoever asks when its object comes into view.
class VisibleBubbleUp final : public Component {
public:
    std::function<void(VisibleBubbleUp&)> objectBecameVisible;

private:
    void OnBecameVisible() override;
};

} // namespace kivra
