#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace kivra {

class BodyBoundingBox;

/// One of the golem's flying fists. It cannot be hit, and hurts while its collider is on.
class KVBossGiantGolemHand final : public Component {
public:
    static void Describe(Schema<KVBossGiantGolemHand>& schema);

    void SetColor(Color targetColor) { m_skeleton->color = targetColor; }
    void SetAnimation(std::string_view animationName, bool loop) { m_skeleton->Set(animationName, loop); }
    void ActivateCollider(bool toActive) { m_collider->SetEnabled(toActive); }
    /// Replaces the running move, whose callback is then never called.
    void MoveTo(Vec3 destination, float duration, Callback cb = {}, Callback updateCallback = {});
    void Dead(std::string_view animation);

private:
    void OnStart() override;

    Ref<Skeleton> m_skeleton;
    Ref<SceneObject> m_hitBox;
    Ref<BodyBoundingBox> m_boundingBox;

    Ref<Collider> m_collider;
    Tween m_moveTween;
};

} // namespace kivra
