#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace kivra {

class KVPlayerController;

/// Something that trails behind the hero once it is collected.
class ObjectFollowable : public Component {
public:
    inline static int& followableObjectsCollectedCount = PerWorld(0);
    inline static Event<Ref<SceneObject>> followableObjectCollectEvent;

protected:
    /// Its place behind the hero, from 1.
    int index = 0;
    bool collected = false;
};

/// The key of a locked door. It follows the hero until the door calls for it.
class KVObjectKey final : public ObjectFollowable {
public:
    static void Describe(Schema<KVObjectKey>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void ReleaseEffect();
    void OnFollowableObjectCollected(Ref<SceneObject> object);
    void OnActive(const std::string& key, Vec2 position);

    std::string m_key;
    /// The run holds the key only when this effect's animation has ended.
    Ref<SceneObject> m_effect;
    Sound m_audio;
    /// Seconds, for each place behind the hero.
    float m_smoothTime = 3;
    Ref<SceneObject> m_lightEff;

    bool m_stop = false;
    /// It is flying to a lock.
    bool m_active = false;
    Vec3 m_baseScale;
    Ref<KVPlayerController> m_target;
    Vec2 velocity;
};

} // namespace kivra
