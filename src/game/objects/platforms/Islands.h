#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class Animator;

/// A rope along which islands glide without end.
class ObjectInfinityIsland final : public Component {
public:
    static void Describe(Schema<ObjectInfinityIsland>& schema);

    const std::vector<Vec3>& worldNode() const { return m_worldNodes; }

    // Layout.
    /// Spaces the islands evenly along the path, and draws its ropes.
    void UpdateAllIslandPos();
    void UpdateRopes();
    void UpdateStartEndPos();
    /// These two fill and empty the last slot of `islands`.
    void AddIsland();
    void RemoveIsland();
    void RemoveAllIslands();
    int GetIslandAmount() const { return m_islandContainer->ChildCount(); }

    std::vector<Vec3> localNodes{Vec3{}};
    /// Units per second.
    float islandSpeed = 1;
    /// From the last node an island travels back to the first, instead of reappearing there.
    bool loop = false;
    std::vector<Ref<SceneObject>> islands{Ref<SceneObject>()};
    /// The node that each island has passed when the level starts.
    std::vector<int> childStartIndexs{0};

private:
    void OnCreate() override;
    void OnStart() override;
    void PlaceIsland(size_t slot, float distance);

    /// Above 0, that many copies of `m_child` take the place of `islands`.
    int m_islandCount = 0;
    Ref<SceneObject> m_child;
    Ref<SceneObject> m_islandContainer;
    Ref<SceneObject> m_rope;
    Ref<SceneObject> m_ropeContainer;
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;

    std::vector<Vec3> m_worldNodes;
};

/// One island of an endless chain.
class ObjectIslandInfinityChild final : public Component {
public:
    /// It stays where it is unless a node follows `startIndex`.
    void Init(const ObjectInfinityIsland& parent, int startIndex);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void UpdateMoveDirection(int startIndex, int targetIndex);
    void TargetNextPoint();
    Routine VibrateComplete();
    void SetOff();
    void TurnGear(bool turning);

    float m_speed = 3;
    std::vector<Vec3> m_path;
    bool m_loop = false;
    int m_passedIndex = 0;
    int m_targetIndex = 0;
    bool m_moving = false;
    Vec3 m_moveDirection;
    Ref<Animator> m_gearAnimation;
};

/// Draws the path of the platform on its object as a rope, with a pin at each node.
class PathDrawer : public Component {
public:
    static void Describe(Schema<PathDrawer>& schema);

    void UpdateLine();

private:
    void OnStart() override { UpdateLine(); }
    virtual std::vector<Vec3> Nodes() const = 0;

    Ref<SceneObject> m_line;
    Ref<SceneObject> m_point;
};

/// The rope of a MovingPlatform.
class ObjectIsland final : public PathDrawer {
    std::vector<Vec3> Nodes() const override;
};

/// The rope of a KVMovingPlatform.
class KVObjectIsland final : public PathDrawer {
    std::vector<Vec3> Nodes() const override;
};

} // namespace kivra
