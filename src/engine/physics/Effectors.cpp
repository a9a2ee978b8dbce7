/*
 * Turns a contact into a force, drag or shift on the body that was met. Each Affect sees the
 * contact from the effector's side, so `own` is the effector's collider and `other` the body's.
 * OneWayEffector only carries its setting and affects nothing here.
 */
#include "engine/physics/Effectors.h"

#include "engine/physics/Physics.h"

namespace kivra {
namespace {

// Grows `bounds` by the body's live solid colliders, so that the body is treated as one whole
// whichever of its colliders made the contact.
Rect SolidBounds(const Body& body, Rect bounds)
{
    for (const Ref<Collider>& collider : body.Object().GetAll<Collider>())
        if (collider->Live() && !collider->IsTrigger())
            bounds = bounds.Union(collider->Bounds());
    return bounds;
}

} // namespace

REGISTER_COMPONENT(OneWayEffector);
REGISTER_COMPONENT(AreaEffector);
REGISTER_COMPONENT(PointEffector);
REGISTER_COMPONENT(BuoyancyEffector);
REGISTER_COMPONENT(SurfaceEffector);

void Effector::Describe(Schema<Effector>& schema)
{
    FIELD(colliderMask);
}

void OneWayEffector::Describe(Schema<OneWayEffector>& schema)
{
    FIELD(surfaceArc);
}

void AreaEffector::Describe(Schema<AreaEffector>& schema)
{
    schema.Base<Effector>();
    FIELD(forceMagnitude);
    FIELD(forceAngle);
}

void AreaEffector::Affect(const Collision&, Body& body, float) const
{
    body.AddForce(Right().Rotated(forceAngle) * forceMagnitude);
}

void PointEffector::Describe(Schema<PointEffector>& schema)
{
    schema.Base<Effector>();
    FIELD(forceMagnitude);
}

void PointEffector::Affect(const Collision& contact, Body& body, float) const
{
    // Normalised below, so the push is equally strong at any distance from the centre.
    const Vec2 away = SolidBounds(body, contact.other->Bounds()).Center() - contact.own->Bounds().Center();
    body.AddForce(away.Normalized() * forceMagnitude);
}

void BuoyancyEffector::Describe(Schema<BuoyancyEffector>& schema)
{
    schema.Base<Effector>();
    FIELD(surfaceLevel);
    FIELD(density);
    FIELD(linearDrag);
    FIELD(flow);
}

void BuoyancyEffector::Affect(const Collision& contact, Body& body, float seconds) const
{
    const Rect bounds = SolidBounds(body, contact.other->Bounds());
    // The share of the body's height below the surface: bounds from y 0 to 2 with the surface at
    // 0.5 give 0.25.
    const float under = InverseLerp(bounds.min.y, bounds.max.y, Object().Pose().Point({0, surfaceLevel}).y);
    const Vec2 lift = -Physics::kGravity * body.gravityScale * density * bounds.Width() * bounds.Height();
    body.AddForce((lift + flow) * under);
    // Dividing slows the body without ever turning it round, however long the step: drag 5, wholly
    // under, for 0.02 seconds divides by 1.1.
    body.SetVelocity(body.Velocity() / (1 + linearDrag * under * seconds));
}

void SurfaceEffector::Describe(Schema<SurfaceEffector>& schema)
{
    schema.Base<Effector>();
    FIELD(speed);
}

// The normal points from the body to the belt, so down for a body on top; turned by 90 degrees it
// points right.
void SurfaceEffector::Affect(const Collision& contact, Body& body, float seconds) const
{
    // Not by friction: walkers set their own velocity in every step, which would undo it.
    body.Object().Translate(contact.normal.Rotated(90) * speed * seconds);
}

} // namespace kivra
