#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Collider;

/// A framing that the real camera can take: the enabled one of highest priority, the newest among equals, is live.
class VirtualCamera final : public Component {
public:
    static constexpr bool kWakesFirst = true;
    static void Describe(Schema<VirtualCamera>& schema);

    /// The one that should be live; null when none is enabled.
    static VirtualCamera* Best();

    /// The centre of its view: its follow target plus the offset, else its own position; kept inside its confiner.
    Vec2 Aim() const;

    /// Half the height of the view, in world units.
    float size = 7;
    int priority = 10;
    Ref<SceneObject> follow;
    Vec2 followOffset;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// While enabled, keeps the view of the virtual camera on its object inside a collider's bounds.
class CameraConfiner final : public Component {
public:
    static void Describe(Schema<CameraConfiner>& schema);

    /// The centre nearest to `centre` whose view fits; where the shape is too small, the view is centred on it.
    Vec2 Confine(Vec2 centre, Vec2 halfSize) const;

    Ref<Collider> shape;
};

/// The pace of a blend between two virtual cameras.
enum class BlendStyle { EaseInOut, Linear };

/// Moves the camera on its object to the live virtual camera, blending when that changes, and adds the shakes.
class CameraBrain final : public Component {
public:
    static void Describe(Schema<CameraBrain>& schema);

    Ref<VirtualCamera> Live() const { return m_live; }
    bool IsBlending() const { return m_blendElapsed < m_blendDuration; }
    /// Of the running blend, in seconds.
    float BlendDuration() const { return m_blendDuration; }

    /// A virtual camera became live: (incoming, outgoing). Its blend has begun.
    Event<Ref<VirtualCamera>, Ref<VirtualCamera>> cameraActivated;
    /// Of the blends that start from now on, in seconds.
    float blendTime = 1;
    BlendStyle blendStyle = BlendStyle::EaseInOut;

private:
    friend class CameraRig;

    /// A view's centre and half height.
    struct Framing {
        Vec2 centre;
        float size = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void SwitchTo(VirtualCamera& camera);

    Ref<VirtualCamera> m_live;
    std::optional<Framing> m_shown;
    Framing m_blendFrom;
    float m_blendElapsed = 0;
    float m_blendDuration = 0;
};

} // namespace kivra
