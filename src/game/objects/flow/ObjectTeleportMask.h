#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace kivra {

/// A zone that moves the hero elsewhere behind the transition mask.
class ObjectTeleportMask final : public Component {
public:
    static void Describe(Schema<ObjectTeleportMask>& schema);

    void UpdateDestination(Vec3 destination) { m_destination = destination; }
    Vec3 GetDestination() const { return m_destination; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnMaskClosed();

    /// In the world.
    Vec3 m_destination;
    /// It goes after its first use.
    bool m_hasDestroy = true;

    Ref<BoxCollider> m_collider;
    RoutineHandle m_reactiveRoutine;
};

} // namespace kivra
