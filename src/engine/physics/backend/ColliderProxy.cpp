#include "engine/physics/backend/ColliderProxy.h"

#include "engine/physics/backend/BodyProxy.h"
#include "engine/physics/backend/SpatialIndex.h"

namespace kivra {

// Scale, skew and offset are expressed in the mover's turned frame. With the mover at (10, 0),
// turned by 90 degrees, and the object at (10, 2), the stretch's origin is (2, 0), and it stays so
// while the two move together.
ColliderFrame::ColliderFrame(const SceneObject& object, Vec2 offset, const SceneObject& mover)
    : pose(ToBox(mover.Pose().origin), b2Rot(mover.Rotation() * kDegToRad))
{
    const Affine& world = object.Pose();
    const Vec2 origin = world.origin - mover.Pose().origin + world.Direction(offset);
    stretch = {b2MulT(pose.q, ToBox(world.xAxis)), b2MulT(pose.q, ToBox(world.yAxis)), b2MulT(pose.q, ToBox(origin))};
}

ColliderProxy::ColliderProxy(Collider& owner, b2World& world, SpatialIndex& index)
    : owner(owner), object(owner.Object()), id(owner.Id()), m_index(index), m_world(world)
{
}

ColliderProxy::~ColliderProxy()
{
    DropFixtures();
    DropPieces();
}

// Valid for fixtures made by CreateFixtures, which stores the proxy in their user data.
ColliderProxy& ColliderProxy::Of(b2Fixture& fixture)
{
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

void ColliderProxy::Attach(BodyProxy* newBody)
{
    if (newBody == body)
        return;
    // Has to come before the change of `body`, since the fixtures are destroyed through the old
    // one.
    DropFixtures();
    body = newBody;
    reshaped = true;
}

bool ColliderProxy::IsOneWith(const ColliderProxy& other) const
{
    return body ? body == other.body : &object == &other.object;
}

void ColliderProxy::Update()
{
    const ColliderFrame frame(object, owner.Offset(), body ? body->object : object);
    // The sum of the lengths is invalid as soon as one axis is. Returning here leaves the last
    // good pose in place and `reshaped` set for the next Update.
    if (!frame.pose.p.IsValid() || !b2IsValid(frame.stretch.x.Length() + frame.stretch.y.Length())) {
        Faults::Report(owner.Path() + ": its pose is not a number");
        return;
    }
    // Taken before the old pose is overwritten.
    const b2Vec2 travel = frame.pose.p - pose.p;
    pose = frame.pose;
    if (std::exchange(reshaped, false) || !frame.stretch.IsNear(m_stretch)) {
        m_stretch = frame.stretch;
        Rebuild();
    } else if (m_standIn) {
        m_standIn->SetTransform(pose.p, pose.q.GetAngle());
    }

    bounds = {FromBox(pose.p), FromBox(pose.p)};
    for (Piece& piece : pieces) {
        // The reach depends on the turn alone, so a mere shift reuses it.
        if (!piece.reach.Holds(pose.q))
            piece.reach = piece.shape.ReachWith(pose.q);
        piece.bounds = piece.reach.At(pose.p);
        m_index.Place(piece, travel);
        const Rect bare = piece.reach.WithoutSkin(piece.bounds);
        // The first piece replaces the starting point, which need not lie within the shape.
        bounds = &piece == &pieces.front() ? bare : bounds.Union(bare);
    }
}

void ColliderProxy::Rebuild()
{
    DropFixtures();
    DropPieces();
    layer = object.Layer();
    trigger = owner.IsTrigger();
    effector = owner.usedByEffector ? owner.Get<Effector>() : nullptr;
    oneWay = owner.usedByEffector ? owner.Get<OneWayEffector>() : nullptr;

    Outline outline;
    owner.Trace(outline);
    filled = !outline.borders.empty();
    const std::vector<Shape> shapes = BakePieces(outline, m_stretch);
    // The pieces enter the index in Update, once the vector has stopped growing.
    for (const Shape& shape : shapes)
        pieces.emplace_back(*this, shape, pose.q);
    // A trigger gets no fixtures, so Box2D never meets it.
    if (!trigger)
        CreateFixtures(filled ? BakeBorders(outline, m_stretch) : shapes);
}

void ColliderProxy::CreateFixtures(const std::vector<Shape>& shapes)
{
    if (body) {
        // PushMass derives center and inertia from the fixtures' bounds, which are about to
        // change.
        body->massStale = true;
    } else {
        b2BodyDef definition;
        definition.position = pose.p;
        definition.angle = pose.q.GetAngle();
        m_standIn = m_world.CreateBody(&definition);
    }
    b2FixtureDef fixture;
    fixture.friction = owner.m_friction;
    fixture.restitution = owner.m_bounciness;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const Shape& shape : shapes) {
        fixture.shape = &shape.Get();
        m_fixtures.push_back((body ? body->solid : *m_standIn).CreateFixture(&fixture));
    }
}

void ColliderProxy::DropFixtures()
{
    if (m_standIn) {
        m_world.DestroyBody(std::exchange(m_standIn, nullptr));
    } else {
        for (b2Fixture* fixture : m_fixtures) {
            body->solid.DestroyFixture(fixture);
            body->massStale = true;
        }
    }
    m_fixtures.clear();
}

void ColliderProxy::DropPieces()
{
    for (Piece& piece : pieces)
        m_index.Remove(piece);
    pieces.clear();
}

} // namespace kivra
