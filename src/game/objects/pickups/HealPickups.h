#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace kivra {

/// The orb that a checkpoint releases: it rises, flies to the hero and restores level health.
class ObjectHeal final : public Component {
public:
    void Init(int value, Ref<SceneObject> target);

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    int m_healValue = 0;
    /// Empty while it rises.
    Ref<SceneObject> m_target;
};

/// A potion that restores hit points.
class KVObjectHealPotion final : public Component {
public:
    static void Describe(Schema<KVObjectHealPotion>& schema);

    void OnTrigger(Collider& other);

private:
    void OnStart() override { m_stop = false; }

    int m_healthPoints = 20;
    Sound m_audioCollect;

    bool m_stop = true;
};

} // namespace kivra
