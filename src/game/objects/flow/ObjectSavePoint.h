#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundClip.h"

namespace kivra {

class ObjectHeal;

/// A checkpoint. The one taken last is where the hero revives, and then puts its listed objects back.
class ObjectSavePoint final : public Component {
public:
    static void Describe(Schema<ObjectSavePoint>& schema);

private:
    /// The local pose that a listed object had when the level started.
    struct ObjectCache {
        Ref<SceneObject> object;
        Vec3 position;
        Vec3 rotation;
        Vec3 scale;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void Prepare();
    void Conceal();
    Routine IRaiseFlag();
    void OnChecked() { m_active = false; }
    void OnLoadCheckPoint();

    std::vector<Ref<SceneObject>> m_resetObjects;
    Ref<Skeleton> m_skeleton;
    Ref<SceneObject> m_effect;
    Ref<SceneObject> m_text;
    Sound m_audio;
    int m_healValue = 0;
    Ref<ObjectHeal> m_objectHeal;
    bool m_invisible = false;

    bool m_saved = false;
    bool m_active = false;
    std::vector<ObjectCache> m_cache;
};

} // namespace kivra
