/*
 * Carries a Body's state into a Box2D body before a step and the result back after it. Both
 * directions climb to the carrier first, since a rider's velocity is built on the carrier's, and
 * step numbers keep a carrier with several riders from being handled twice. The carrier's share is
 * added to the velocity before the step and subtracted afterwards, so the component holds just its
 * own motion. The remembered pose tells a move by the game from one by the simulation.
 */
#include "engine/physics/backend/BodyProxy.h"

#include "engine/physics/Hinge.h"

namespace kivra {
namespace {

// Box2D turns a mass of 0 into 1, so the lightest bodies are held just above 0.
constexpr float kLeastMass = 1e-4f;

b2BodyType ToBox(BodyType type)
{
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// The body starts out static, Box2D's default; the first PushSettings gives it the owner's type.
b2Body& CreateSolid(b2World& world, const SceneObject& object)
{
    b2BodyDef definition;
    definition.position = ToBox(Vec2(object.Position()));
    definition.angle = object.Rotation() * kDegToRad;
    return *world.CreateBody(&definition);
}

// One bad component discards the whole vector, since Box2D asserts on values that are not finite.
Vec2 Finite(Vec2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) ? v : Vec2();
}

} // namespace

// Members are initialized in the order of their declaration: `object` has to stand before `solid`,
// which is created from it, and the world comes from the parameter because `m_anchor` is not set
// yet.
BodyProxy::BodyProxy(Body& owner, b2Body& anchor)
    : owner(owner),
      object(owner.Object()),
      solid(CreateSolid(*anchor.GetWorld(), object)),
      m_anchor(anchor),
      m_position(object.Position()),
      m_rotation(object.Rotation())
{
}

BodyProxy::~BodyProxy()
{
    // Box2D destroys the body's joints and fixtures with it, so the hinge needs no step of its
    // own. Colliders must have detached before, because DropFixtures goes through this body.
    solid.GetWorld()->DestroyBody(&solid);
}

void BodyProxy::BeforeStep(int step, int fixedStep, float seconds)
{
    // The step is noted before the climb to the carrier, so a second visit in the same step
    // returns at once.
    if (std::exchange(m_pushedStep, step) == step)
        return;
    if (std::exchange(carrierStale, false))
        FindCarrier();
    if (BodyProxy* carrier = Carrier())
        carrier->BeforeStep(step, fixedStep, seconds);
    PushSettings();
    PushPose();
    // For a body that is not dynamic the flag is left standing until it becomes dynamic. The
    // comparison uses the same lower bound as PushMass, or a mass of 0 would be pushed again in
    // every step.
    if (owner.IsDynamic() && (std::exchange(massStale, false) || solid.GetMass() != std::max(owner.mass, kLeastMass)))
        PushMass();
    if (std::exchange(hingeStale, false))
        PushHinge();
    PushMotion(fixedStep, seconds);
}

void BodyProxy::FindCarrier()
{
    // The search begins at the parent, so that a body does not find itself.
    const Ref<SceneObject> parent = object.Parent();
    const Ref<Body> carrier = parent ? parent->GetInParents<Body>() : nullptr;
    if (carrier == m_carrier)
        return;
    m_carrier = carrier;
    // What has landed on a lift already shares its rise or fall, and would get it twice.
    if (const BodyProxy* lift = Carrier(); lift && owner.IsDynamic() && lift->owner.type == BodyType::Kinematic) {
        // With a lift rising at 2, a rider's 5 becomes 3, its 2 becomes 0, and -1 stays, as it
        // shares nothing with the rise.
        const float shared = lift->m_lastVelocity.y;
        owner.m_velocity.y -= Clamp(owner.m_velocity.y, std::min(shared, 0.0f), std::max(shared, 0.0f));
    }
}

void BodyProxy::PushSettings()
{
    if (solid.GetType() != ToBox(owner.type) || solid.IsFixedRotation() != owner.freezeRotation) {
        solid.SetType(ToBox(owner.type));
        solid.SetFixedRotation(owner.freezeRotation);
        // Both setters make Box2D work out the mass anew from the fixtures, which overwrites the
        // owner's.
        massStale = true;
    }
    // Gravity and drag would push a held or targeted body off the place it is meant to reach. Its
    // turning is still damped.
    const bool steered = owner.freezePosition || owner.m_targetPosition;
    solid.SetGravityScale(steered ? 0 : owner.gravityScale);
    solid.SetLinearDamping(steered ? 0 : owner.linearDrag);
    solid.SetAngularDamping(owner.angularDrag);
}

void BodyProxy::PushPose()
{
    const Vec2 position = object.Position();
    const float rotation = object.Rotation();
    if (position != m_position || rotation != m_rotation) {
        // By the shortest turn, since a hinge's limits count whole turns.
        const float turn = DeltaAngle(solid.GetAngle() * kRadToDeg, rotation);
        solid.SetTransform(ToBox(Finite(position)), solid.GetAngle() + turn * kDegToRad);
        m_position = position;
        m_rotation = rotation;
    }
    // Read after any jump above, so that AfterStep counts just what the step itself turned.
    m_angleBefore = solid.GetAngle();
}

void BodyProxy::PushMass()
{
    // With its rotation frozen, a body keeps its center at its origin and an inertia of 0.
    b2MassData data{std::max(owner.mass, kLeastMass), {0, 0}, 0};
    if (!owner.freezeRotation) {
        // It turns like a plate that fills its shapes' bounds.
        std::optional<b2AABB> bounds;
        for (const b2Fixture* fixture = solid.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2AABB part;
            fixture->GetShape()->ComputeAABB(&part, b2Transform({0, 0}, b2Rot(0)), 0);
            part.Combine(bounds.value_or(part));
            bounds = part;
        }
        // A body without fixtures counts as a plate of one by one unit around its origin.
        const b2AABB plate = bounds.value_or(b2AABB{{-0.5f, -0.5f}, {0.5f, 0.5f}});
        data.center = plate.GetCenter();
        // Extents are half sizes, and Box2D wants the inertia about the body's origin, hence the
        // second term. A plate of 2 by 1 with mass 3, centered 1 away, gets 3 * (1.25 / 3 + 1) =
        // 4.25.
        data.I = data.mass * (plate.GetExtents().LengthSquared() / 3 + data.center.LengthSquared());
    }
    solid.SetMassData(&data);
}

void BodyProxy::PushHinge()
{
    if (m_hinge)
        solid.GetWorld()->DestroyJoint(std::exchange(m_hinge, nullptr));
    const Ref<Hinge> hinge = owner.Get<Hinge>();
    if (!hinge || !hinge->Live())
        return;
    b2RevoluteJointDef joint;
    // Box2D takes the angle at this moment as the joint's zero, so the pose has to be pushed
    // before the hinge.
    joint.Initialize(&m_anchor, &solid, ToBox(object.Pose().Point(hinge->m_anchor)));
    joint.enableLimit = hinge->m_useLimits;
    // The signs flip, so the ends swap to keep lower below upper: limits of -30 and 90 become -90
    // and 30.
    joint.lowerAngle = -std::max(hinge->m_limits.x, hinge->m_limits.y) * kDegToRad;
    joint.upperAngle = -std::min(hinge->m_limits.x, hinge->m_limits.y) * kDegToRad;
    m_hinge = solid.GetWorld()->CreateJoint(&joint);
}

void BodyProxy::PushMotion(int fixedStep, float seconds)
{
    // Only a dynamic body that moves by its velocity walks.
    PushPace(fixedStep, owner.IsDynamic() && !owner.freezePosition && !owner.m_targetPosition);
    // Taken even when it goes unused, so that forces do not pile up while the body is frozen or
    // steered.
    const Vec2 force = std::exchange(owner.m_force, {});
    m_carry = {};
    if (owner.freezePosition) {
        solid.SetLinearVelocity({0, 0});
    } else if (owner.m_targetPosition) {
        // The speed that arrives in exactly one step: 0.5 units in 0.02 seconds makes 25 units per
        // second.
        solid.SetLinearVelocity(ToBox(Finite((*owner.m_targetPosition - m_position) / seconds)));
    } else {
        if (const BodyProxy* carrier = Carrier())
            m_carry = carrier->CarryAt(m_position, seconds);
        solid.SetLinearVelocity(ToBox(Finite(owner.m_velocity + m_carry)));
        solid.ApplyForceToCenter(ToBox(Finite(force)), true);
    }

    float spin = owner.freezeRotation && owner.IsDynamic() ? 0 : owner.angularVelocity;
    if (owner.m_targetRotation)
        spin = DeltaAngle(m_rotation, *owner.m_targetRotation) / seconds;
    solid.SetAngularVelocity(spin * kDegToRad);
}

void BodyProxy::PushPace(int fixedStep, bool walks)
{
    if (owner.m_paceLastStep < fixedStep)
        owner.m_pace.reset();
    const bool walked = walkingSpeed.has_value();
    walkingSpeed = walks ? owner.m_pace : std::nullopt;
    // Box2D keeps a contact's surface speed from step to step, and only a walker's contacts have one.
    if (walked && !walkingSpeed)
        for (b2ContactEdge* edge = solid.GetContactList(); edge; edge = edge->next)
            edge->contact->SetTangentSpeed(0);
}

Vec2 BodyProxy::CarryAt(Vec2 point, float seconds) const
{
    if (owner.type != BodyType::Kinematic)
        return {};
    const Vec2 arm = point - m_position;
    // The chord of the whole step's turn, not the tangent, along which a rider would drift
    // outward. A quarter turn takes an arm of (1, 0) to (0, 1), a swing of (-1, 1).
    const Vec2 swing = arm.Rotated(solid.GetAngularVelocity() * seconds * kRadToDeg) - arm;
    return FromBox(solid.GetLinearVelocity()) + swing / seconds;
}

void BodyProxy::AfterStep(int step)
{
    if (std::exchange(m_pulledStep, step) == step)
        return;
    // Moving the carrier's object takes its children along, so this body's own result has to be
    // written after it.
    if (BodyProxy* carrier = Carrier())
        carrier->AfterStep(step);
    // Targets last for one step and are cleared on static bodies too, before the return below.
    const std::optional<Vec2> targetPosition = std::exchange(owner.m_targetPosition, std::nullopt);
    const bool turnedToTarget = std::exchange(owner.m_targetRotation, std::nullopt).has_value();
    if (owner.IsStatic())
        return;

    m_lastVelocity = FromBox(solid.GetLinearVelocity());
    if (owner.freezePosition) {
        owner.m_velocity = {};
        // Contacts may have pushed it during the step, so it goes back to where it was.
        solid.SetTransform(ToBox(m_position), solid.GetAngle());
    } else if (!targetPosition) {
        owner.m_velocity = m_lastVelocity - m_carry;
    } else if (!owner.IsDynamic() && Distance(*targetPosition, FromBox(solid.GetPosition())) > b2_linearSlop) {
        // Box2D limits how far a body travels in one step.
        solid.SetTransform(ToBox(*targetPosition), solid.GetAngle());
    }
    if (!turnedToTarget)
        owner.angularVelocity = solid.GetAngularVelocity() * kRadToDeg;

    if (const Vec2 position = FromBox(solid.GetPosition()); position != Vec2(object.Position()))
        object.SetPosition(position);
    // Read back instead of copied: a rounding difference in the object would look like a move by
    // the game to the next PushPose.
    m_position = object.Position();
    m_rotation += (solid.GetAngle() - m_angleBefore) * kRadToDeg;
    // A dynamic rider stays upright on a carrier that turns; any other turns with it.
    if (m_rotation != object.Rotation() && (owner.IsDynamic() || solid.GetAngle() != m_angleBefore)) {
        object.SetRotation(m_rotation);
        m_rotation = object.Rotation();
    }
}

} // namespace kivra
