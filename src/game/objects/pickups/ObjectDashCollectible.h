#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// An orb that renews the hero's dash and dashes at once; it comes back after a while.
class ObjectDashCollectible final : public Component {
public:
    static void Describe(Schema<ObjectDashCollectible>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void SetReady(bool ready);

    /// Seconds that it stays away.
    float m_duration = 5;
    Ref<SceneObject> m_ui;

    bool m_ready = false;
};

} // namespace kivra
