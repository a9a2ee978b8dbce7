#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// A zone that sends a trigger key when the hero walks in.
class ObjectTrigger final : public Component {
public:
    static void Describe(Schema<ObjectTrigger>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    std::string m_key;
    bool m_value = true;
    /// It switches itself off instead of going, and fires again once something switches it on.
    bool m_persistent = false;

    bool m_stop = false;
};

/// Sends a trigger key when the last of a group of objects, usually coins, has reported itself gone.
class ObjectTriggerByChild final : public Component {
public:
    static void Describe(Schema<ObjectTriggerByChild>& schema);

private:
    void OnCreate() override;
    void OnObjectDestroyed(Ref<SceneObject> object);

    std::string m_key;
    std::vector<Ref<SceneObject>> m_childs;
};

/// A zone that reports an analytics action for the first body to enter.
class ObjectTrackingIngame final : public Component {
public:
    static void Describe(Schema<ObjectTrackingIngame>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    std::string m_keyTracking;

    bool m_reported = false;
};

/// Leaves a fresh object in its place when it is destroyed during play.
class ObjectDummy final : public Component {
public:
    static void Describe(Schema<ObjectDummy>& schema);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { OnQuit(); }
    void OnQuit() { m_isQuitting = true; }

    Ref<SceneObject> dummyObject;

    bool m_isQuitting = false;
};

} // namespace kivra
