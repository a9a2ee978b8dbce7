#pragma once

#include "engine/physics/Effectors.h"
#include "engine/physics/backend/Shapes.h"

namespace kivra {

struct BodyProxy;
struct Touch;
class SpatialIndex;

/// One convex part of a collider, as the spatial index holds it. A move reads what comes before the shape, which it
/// reads only if the collider has turned.
struct Piece {
    Piece(ColliderProxy& collider, const Shape& shape, b2Rot turn)
        : collider(&collider), reach(shape.ReachWith(turn)), shape(shape)
    {
    }

    ColliderProxy* collider;
    int leaf = b2_nullNode;
    b2AABB bounds{};
    /// The bounds of its leaf in the spatial index, which are wider.
    b2AABB fat{};
    Reach reach;
    Shape shape;
};

/// The pose with which a collider's shapes move, and the rest of its pose, which is baked into them.
struct ColliderFrame {
    /// Of a collider with that offset on `object`.
    ColliderFrame(const SceneObject& object, Vec2 offset, const SceneObject& mover);

    b2Transform pose;
    Stretch stretch;
};

/// A collider that is on: its pieces in the spatial index and, if it is solid, its fixtures in Box2D.
struct ColliderProxy {
    ColliderProxy(Collider& owner, b2World& world, SpatialIndex& index);
    ColliderProxy(const ColliderProxy&) = delete;
    ~ColliderProxy();

    static ColliderProxy& Of(b2Fixture& fixture);

    void Attach(BodyProxy* newBody);
    /// Catches up with the collider's shape and pose.
    void Update();
    /// Whether the two are parts of one thing, which never meet.
    bool IsOneWith(const ColliderProxy& other) const;

    // What a move reads comes first.
    Collider& owner;
    /// The owner's object, which contacts and moves reach without reading the collider.
    SceneObject& object;
    const uint64_t id;
    BodyProxy* body = nullptr;

    b2Transform pose{{0, 0}, b2Rot(0)};
    std::vector<Piece, PoolAllocator<Piece>> pieces;
    Rect bounds;
    int layer = 0;
    bool trigger = false;
    /// Tile ground: a cast that starts inside always hits.
    bool filled = false;
    bool reshaped = true;
    /// Waits for Update.
    bool stale = false;
    /// Waits for the trigger pass.
    bool moved = false;
    /// Among the simulation's effector fields.
    bool counted = false;

private:
    SpatialIndex& m_index;
    Stretch m_stretch;
    /// Holds the fixtures of a solid collider without a body.
    b2Body* m_standIn = nullptr;

public:
    // What only contacts, effectors and rebuilds read comes last.
    std::vector<Touch*> touches;
    Ref<Effector> effector;
    Ref<OneWayEffector> oneWay;

private:
    void Rebuild();
    void CreateFixtures(const std::vector<Shape>& shapes);
    void DropFixtures();
    void DropPieces();

    b2World& m_world;
    std::vector<b2Fixture*> m_fixtures;
};

} // namespace kivra
