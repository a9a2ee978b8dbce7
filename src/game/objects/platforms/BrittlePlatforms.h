#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

/// A platform that knows what stands on it, and can vanish and come back.
class BrittlePlatform : public Component {
public:
    static void Describe(Schema<BrittlePlatform>& schema);

protected:
    void OnCreate() override { m_rigidbody = Get<Body>(); }
    void OnStart() override;

    /// Brings the riders up to date. They keep their parents: these platforms do not move.
    void Catch(const Body& own);
    /// With their sounds.
    void Vanish();
    void AnnounceReturn();

    Ref<Skeleton> m_animation;
    /// The riders, once for each contact.
    std::vector<Ref<Body>> m_objects;
    Ref<Body> m_rigidbody;
    Ref<BoxCollider> m_collider;

private:
    ContactFilter m_contactFilter;
    Sound m_audioIn;
    Sound m_audioOut;
    bool m_invisible = false;
};

/// Holds for a while once something stands on it, vanishes, and comes back.
class CollapsingPlatform : public BrittlePlatform {
public:
    enum class State { Idle, Awake, Show, Hide };

    static void Describe(Schema<CollapsingPlatform>& schema);

private:
    void OnStart() override;
    void OnFixedStep() override;
    void TriggerStay();
    void OnAnimComplete(const TrackEntry& entry);
    Routine Fade();
    Routine Show();

    /// Seconds of holding, and of being gone.
    float m_timeShow = 5;
    float m_timeHide = 2;

    State m_state = State::Idle;
    /// It had riders at the last step.
    bool m_loop = false;
};

/// A ledge that crumbles and grows back.
class ObjectPlatformCollapsible final : public CollapsingPlatform {};

/// A cloud that dissolves and forms again.
class KVObjectCloud final : public CollapsingPlatform {};

/// Holds for as long as it is stood on, and breaks when its last rider leaves.
class ObjectPlatformJumpDeactive final : public BrittlePlatform {
public:
    static void Describe(Schema<ObjectPlatformJumpDeactive>& schema);

    /// Breaks it at once.
    void TriggerExit() { Fade(); }

private:
    void OnStart() override;
    void OnFixedStep() override;
    void Fade();
    Routine Show();

    /// Seconds of being broken.
    float m_duration = 5;
    std::string m_animIdle;
    std::string m_animCollision;
    std::string m_animBroken;
    std::string m_animDisappear;
    std::string m_animRevive;
};

} // namespace kivra
