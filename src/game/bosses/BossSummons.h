#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kivra {

/// Random places in a box, for one skill to pick from.
class SpawnPoints {
public:
    /// Draws from `least` up to but not including `most` candidates.
    SpawnPoints(const BoxCollider& area, int least, int most, LayerMask obstacles);

    static Vec2 RandomPointInside(const BoxCollider& area);
    /// One that is unused and clear of obstacles; after as many failed draws as there are candidates, any.
    Vec2 PickFree();

private:
    std::vector<Vec2> m_points;
    std::vector<bool> m_used;
    LayerMask m_obstacles;
};

/// The portal through which a boss enters its arena.
class ArrivalPortal {
public:
    /// Remembers its size and shrinks it to nothing.
    void Hide(const Ref<SceneObject>& portal);
    /// Grows it after a second, and ends a second later.
    Routine IOpen() const;
    void Close() const;

private:
    Ref<SceneObject> m_portal;
    Vec2 m_portalScale;
};

/// The monsters that a boss has called, and their portals. All are made beside the boss.
class BossSummons {
public:
    /// Seconds from a summon until its portals are closed.
    static constexpr float kPortalLifetime = 2.2f;

    /// A portal grows for a second; then the monster grows for another, and starts. Returns the waiting monster.
    Ref<SceneObject> ThroughPortal(const Component& boss, const Ref<SceneObject>& monster,
                                   const Ref<SceneObject>& portal, Vec2 point, Vec2 portalOffset = {});
    /// A monster with its behaviour paused, and switched off.
    Ref<SceneObject> Add(const Component& boss, const Ref<SceneObject>& monster, Vec2 point);
    /// The portal's growth, which never completes if the portal is closed first.
    Tween OpenPortal(const Component& boss, const Ref<SceneObject>& portal, Vec2 point);
    /// Switches it on and grows it from nothing.
    static Tween Grow(const Ref<SceneObject>& monster);
    /// Grows it and then starts its behaviour.
    static void Release(const Ref<SceneObject>& monster);

    /// False if it was none of these.
    bool Remove(const Ref<SceneObject>& monster) { return std::erase(m_currentMonsters, monster) > 0; }
    /// Those that still live stay in the level, also after the boss's death.
    void Forget() { m_currentMonsters.clear(); }
    const std::vector<Ref<SceneObject>>& Monsters() const { return m_currentMonsters; }
    void ClosePortals();
    void DestroyAll();

private:
    std::vector<Ref<SceneObject>> m_currentMonsters;
    std::vector<Ref<SceneObject>> m_portals;
};

} // namespace kivra
