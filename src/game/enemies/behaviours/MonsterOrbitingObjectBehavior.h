#pragma once

#include "engine/physics/Collider.h"

namespace kivra {

/// A ring of objects that spins clockwise around its own, and can be scattered over a zone.
class MonsterOrbitingObjectBehavior final : public Component {
public:
    static void Describe(Schema<MonsterOrbitingObjectBehavior>& schema);

    /// Fills the ring anew, one object after the other.
    void StartBehavior();
    void PauseBehavior() { SetPaused(true); }
    void ResumeBehavior() { SetPaused(false); }
    /// Returns the ring's objects, which then leave it one by one; nothing if it has no zone.
    std::vector<Ref<SceneObject>> ScatterObjects();
    void OnDead();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { OnDead(); }
    void SetPaused(bool paused);
    Routine ISpawn();
    Routine IScatter(std::vector<Ref<SceneObject>> objects);

    Ref<SceneObject> m_objectTemplate;
    Ref<SceneObject> m_container;
    Ref<BoxCollider> m_scatterZone;
    bool m_startOnAwake = false;
    float m_radius = 0;
    /// Degrees per second.
    float m_speed = 0;
    float m_spawnDelay = 0;
    int m_objectCount = 0;
    bool m_objectFaceOutward = false;
    float m_scatterDelay = 0;

    bool m_pause = false;
    Vec3 m_posOffset;
    bool m_start = false;
    std::vector<Ref<SceneObject>> m_objectList;
    RoutineHandle m_spawning;
};

} // namespace kivra
