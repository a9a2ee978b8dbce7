#pragma once

#include "engine/physics/Effectors.h"
#include "engine/render/Sprite.h"

namespace kivra {

/// A belt that moves what lies on it, with a scrolling pattern and a gear at each end.
class ObjectConveyor final : public Component {
public:
    static void Describe(Schema<ObjectConveyor>& schema);

    /// Lays the belt and its collider between the two end points.
    void UpdateLine();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float m_speed = 10;
    /// In the world; while the two are the same, the markers say where the belt lies.
    Vec3 m_startPoint;
    Vec3 m_endPoint;
    Ref<SceneObject> m_startPointObj;
    Ref<SceneObject> m_endPointObj;
    Ref<SceneObject> m_gearStart;
    Ref<SceneObject> m_gearEnd;
    Ref<Sprite> m_line;
    Ref<BoxCollider> m_collider;
    Ref<SurfaceEffector> m_effector;
    /// The pattern that scrolls; at 24 units long it keeps pace with the belt. Without one nothing turns, and the
    /// effector keeps its own speed.
    PictureRef m_shader;

    float m_offsetX = 0;
};

} // namespace kivra
