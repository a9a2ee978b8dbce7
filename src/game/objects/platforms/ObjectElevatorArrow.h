#pragma once

#include "engine/render/Sprite.h"
#include "game/objects/platforms/KVMovingPlatform.h"

namespace kivra {

class ObjectSwitchPress;

/// A lift that travels while its own plate is pressed, and creeps back when it is released.
class ObjectElevatorArrow final : public Component {
public:
    static void Describe(Schema<ObjectElevatorArrow>& schema);

    void MoveForward();
    void MoveBackward();
    /// Points the arrow along the first stretch of the path, or against it.
    void UpdateArrow(bool isForward);
    /// Fits the colliders and the picture to `m_sizeX`.
    void UpdateBox();

private:
    /// Idle, then active.
    using Looks = std::array<PictureRef, 2>;

    void OnCreate() override;
    void OnStart() override { UpdateArrow(true); }
    void OnFrame() override;
    void OnTrigger(const std::string& key, bool state, const Ref<SceneObject>& source);
    void ShowLook(bool active);

    std::string m_key;
    Ref<ObjectSwitchPress> m_press;
    float m_slowSpeedRatio = 0.2f;
    Ref<Sprite> m_platformRenderer;
    Ref<Sprite> m_circleRenderer;
    Ref<Sprite> m_arrowRenderer;
    Looks m_platformSprites;
    Looks m_circleSprites;
    float m_sizeX = 5.515625f;
    Ref<BoxCollider> m_pressCollider;

    bool m_state = false;
    bool m_checkStop = false;
    Ref<KVMovingPlatform> m_movingPlatform;
    Ref<BoxCollider> m_boxCollider;
};

} // namespace kivra
