#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/Body.h"

namespace kivra {

class BuoyancyEffector;
class Sprite;

/// A cloud that holds a rider for a while, dissolves, and forms again.
class KVObjectCloud final : public Component {
public:
    enum class State { Idle, Awake, Show, Hide };

    static void Describe(Schema<KVObjectCloud>& schema);

private:
    void OnCreate() override { m_rigidbody = Get<Body>(); }
    void OnStart() override;
    void OnFixedStep() override;
    void OnAnimComplete(const TrackEntry& entry);
    Routine Fade();
    Routine Show();

    ContactFilter m_contactFilter;
    /// Seconds that it holds, and seconds that it stays away.
    float m_timeShow = 5;
    float m_timeHide = 2;
    Sound m_audioIn;
    Sound m_audioOut;
    bool m_invisible = false;

    Ref<Body> m_rigidbody;
    Ref<Collider> m_collider;
    Ref<Skeleton> m_animation;
    State m_state = State::Idle;
    /// Something stood on it in the last step.
    bool m_loop = false;
};

/// A sleeping cloud on a column of wind, which grows when the hero enters and floats bodies up.
class ObjectCloudFan final : public Component {
public:
    static void Describe(Schema<ObjectCloudFan>& schema);

private:
    void OnStart() override { cloud->Loop("sleep"); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float m_height = 0;
    float m_timeMove = 2;
    Ref<BoxCollider> boxColidder;
    Ref<BuoyancyEffector> m_effector;
    /// Drawn at twice its height.
    Ref<Sprite> m_wind;
    Ref<Skeleton> cloud;
    /// Copies of the wind's picture per second.
    Vec2 m_uvAnimationRate{0, 2};

    Vec2 m_uvOffset;
    bool m_active = false;
};

} // namespace kivra
