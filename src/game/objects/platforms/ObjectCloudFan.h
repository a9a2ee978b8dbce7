#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"

namespace kivra {

class BuoyancyEffector;
class Sprite;

/// A sleeping cloud on a column of wind, which grows when the hero enters and floats bodies up.
class ObjectCloudFan final : public Component {
public:
    static void Describe(Schema<ObjectCloudFan>& schema);

private:
    void OnStart() override { cloud->Loop("sleep"); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float m_height = 0;
    float m_timeMove = 2;
    Ref<BoxCollider> boxColidder;
    Ref<BuoyancyEffector> m_effector;
    /// Drawn at twice its height.
    Ref<Sprite> m_wind;
    Ref<Skeleton> cloud;
    /// Copies of the wind's picture per second.
    Vec2 m_uvAnimationRate{0, 2};

    Vec2 m_uvOffset;
    bool m_active = false;
};

} // namespace kivra
