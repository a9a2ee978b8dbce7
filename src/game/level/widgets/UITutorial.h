#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kivra {

/// A hint in a level: its first child, the sign, grows and bobs while the hero is in its area.
class UITutorial final : public Component {
public:
    static void Describe(Schema<UITutorial>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Bob();

    Vec3 m_originalScale;
    float offsetDistanceY = 0.3f;

    Ref<SceneObject> m_tutorialBanner;
    bool m_canCollided = true;
    bool isMovingUp = true;
    Tween currentTween;
};

} // namespace kivra
