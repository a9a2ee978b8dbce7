#pragma once

#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"

namespace kivra {

/// Turns its object between two angles or in full turns: from the start or, with a key, switched by each trigger.
class ObjectRotate final : public Component {
public:
    static void Describe(Schema<ObjectRotate>& schema);

    void Play();
    void Stop();

    Vec2 localMinAngle() const { return Object().ToLocal(m_minAngle); }
    Vec2 localMaxAngle() const { return Object().ToLocal(m_maxAngle); }
    void UpdateLocalPosition(Vec2 localMin, Vec2 localMax);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTrigger(const std::string& key, bool state, const Ref<SceneObject>& source);
    void Invert();
    Tween Sweep();
    Tween FullTurn();
    Tween Turn(float from, float to);

    std::string m_key;
    float m_timeRotate = 1;
    bool m_useLimits = true;
    /// World points: the sweep goes from the direction of the first to that of the second.
    Vec2 m_minAngle;
    Vec2 m_maxAngle;
    /// The same two relative to the object, for a template that may stand anywhere.
    std::optional<std::array<Vec2, 2>> m_localLimits;
    bool m_clockwise = false;
    bool m_loop = false;
    LoopType m_loopType = LoopType::Yoyo;
    /// A trigger reverses the turn instead of freezing it.
    bool m_canInvert = false;

    Ref<Body> m_rig;
    bool m_state = false;
    /// Stays set after the tween has ended.
    std::optional<Tween> m_tweener;
    float m_minAngleValue = 0;
    float m_maxAngleValue = 0;
};

/// Hides its object until released, then flies it along an arc to where it was placed.
class ObjectCircularMove final : public Component {
public:
    static void Describe(Schema<ObjectCircularMove>& schema);

    void StartMove() { m_actived = true; }
    void UpdateParams(Vec3 start, float speed, float offset, bool clockwise);

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Flights per second.
    float m_speed = 0;
    bool m_clockwise = false;
    /// Of the arc's centre from the middle of its chord, in x and y alike.
    float m_centerOffset = 3;
    Vec3 localStartPos{1, 1, 1};

    bool m_actived = false;
    Vec3 startPosition;
    Vec3 m_endPosition;
    float m_slerpTime = 0;
};

/// A zone that releases its circular movers when the hero first enters.
class ObjectCircularMoveTrigger final : public Component {
public:
    static void Describe(Schema<ObjectCircularMoveTrigger>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<ObjectCircularMove>> m_childs;
    bool m_childUseMyParams = false;
    bool m_clockwise = false;
    float m_speed = 3;
    float m_centerOffset = 3;
    /// In the world.
    Vec3 startPos;

    bool m_actived = false;
};

/// Spins its body at a constant rate.
class ObjectGear final : public Component {
public:
    static void Describe(Schema<ObjectGear>& schema);

private:
    void OnCreate() override;
    void OnFixedStep() override;

    /// Seconds per turn.
    float m_time = 0;
    bool m_clockwise = false;

    Ref<Body> m_rigid;
    float m_angle = 0;
};

} // namespace kivra
