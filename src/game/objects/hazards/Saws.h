#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/objects/hazards/HazardPart.h"

namespace kivra {

/// Moves a blade to and fro along a path, without end.
class SawTrack : public Component {
public:
    static void Describe(Schema<SawTrack>& schema);

    const std::vector<Vec3>& GetPath() const { return m_path; }
    void UpdatePath(Vec3 point, int index) { m_path.at(index) = point; }

protected:
    void OnStart() override;

private:
    void StartMoving();

    /// In the world; with `m_relativePath`, in the object's own space.
    std::vector<Vec3> m_path;
    bool m_relativePath = false;
    /// Seconds from the first point to the last.
    float m_moveTime = 4;
    Ref<SceneObject> m_saw;
    float m_firstDelay = 0;
};

/// The older saw, whose blade costs level health.
class ObjectSaw final : public SawTrack {
public:
    static void Describe(Schema<ObjectSaw>& schema);

    int GetDamage() const { return m_healthReduce; }

private:
    int m_healthReduce = 20;
};

/// The blade of an ObjectSaw.
class ObjectSawChild final : public Component {
public:
    static void Describe(Schema<ObjectSawChild>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<ObjectSaw> m_object;
};

/// A saw.
class KVObjectSaw final : public SawTrack, public HazardDamage {
public:
    static void Describe(Schema<KVObjectSaw>& schema);
};

/// The blade of a KVObjectSaw.
class KVObjectSawChild final : public HazardPart {
public:
    static void Describe(Schema<KVObjectSawChild>& schema);

private:
    void OnTriggerEnter(Collider& other) override { Strike(other, *m_object); }

    Ref<KVObjectSaw> m_object;
};

/// A bar of fire that turns about one end and costs level health. A relay brings its contacts to "OnTrigger".
class ObjectFireKivra final : public Component {
public:
    static void Describe(Schema<ObjectFireKivra>& schema);

    void UpdateSize(float length);

private:
    void OnCreate() override { UpdateSize(m_kivra->Size().x); }
    void OnStart() override;
    void OnTrigger(Collider& other);

    bool m_clockwise = false;
    /// Seconds per turn.
    float m_duration = 5;
    Ref<Sprite> m_kivra;
    Ref<BoxCollider> m_collider;
};

} // namespace kivra
