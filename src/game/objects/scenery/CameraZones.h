#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"

namespace kivra {

class CinemachineBlendController;

/// A zone that has its own view of the hero.
class ObjectCameraPath final : public Component {
public:
    static void Describe(Schema<ObjectCameraPath>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { Switch(other, true); }
    void OnTriggerExit(Collider& other) override { Switch(other, false); }
    void Switch(const Collider& other, bool on);

    Ref<VirtualCamera> m_virtualCamera;
};

/// A zone in which the level camera shows more, or less.
class ObjectZoomCamera final : public Component {
public:
    static void Describe(Schema<ObjectZoomCamera>& schema);

private:
    void OnTriggerEnter(Collider& other) override { Zoom(other, m_ratio); }
    void OnTriggerExit(Collider& other) override { Zoom(other, 1); }
    void Zoom(const Collider& other, float ratio) const;

    float m_ratio = 1.5f;
    float m_time = 2;
};

/// Takes the input away once, to show the player another place.
class KVObjectTriggerVirtualCamera final : public Component {
public:
    static void Describe(Schema<KVObjectTriggerVirtualCamera>& schema);

    void UpdateCamPos(Vec3 des);
    Vec3 GetCamPos() const { return m_virtualCameraPosition; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTrigger(const std::string& key, bool state, Ref<SceneObject> triggerSource);
    Routine IShow();

    /// Empty: the hero starts the show by entering.
    std::string m_key;
    float m_blendTime = 3;
    float m_showTime = 3;
    Ref<CinemachineBlendController> m_blendController;
    Ref<SceneObject> m_virtualCamera;

    Vec3 m_virtualCameraPosition;
    bool m_actived = false;
};

} // namespace kivra
