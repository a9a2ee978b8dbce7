/*
 * Keeps riders on moving platforms by handing them a platform object as parent for as long as they
 * stand there. In each fixed step a catcher clears its marks, looks for bodies on top, marks those
 * it already carries, adopts new ones and releases whatever stayed unmarked. One kind looks with a
 * line cast just above its collider, the other at the contacts of its own body. A release hands
 * back the parent noted at adoption.
 */
#include "game/objects/platforms/PlatformCatchers.h"

#include "engine/physics/Physics.h"
#include "game/core/GameConstant.h"

namespace kivra {
namespace {

// A cosine: slopes up to about 25 degrees count as flat.
constexpr float kRiderFlatness = 0.9f;
constexpr float kCastHeight = 0.02f;
constexpr float kLargestEdgeTriangle = 500;

} // namespace

REGISTER_COMPONENT(PlatformCatcher);
REGISTER_COMPONENT(SpriteShapeCatcher);
REGISTER_COMPONENT(KVPlatformCatcher);

std::vector<Ref<Body>> BodiesRestingOn(const Body& platform, const ContactFilter& filter, float flatness)
{
    std::vector<Ref<Body>> bodies;
    for (const Collision& contact : platform.Contacts(filter)) {
        const Ref<Body> body = contact.other ? contact.other->AttachedBody() : nullptr;
        // The normal points from the rider down into the platform. A body that touches at several
        // points is listed once for each of them.
        if (body && !body->IsStatic() && body.Get() != &platform && Dot(contact.normal, kDown) > flatness)
            bodies.push_back(body);
    }
    return bodies;
}

std::vector<CastHit> CastAlongTop(const Collider& collider, float height, const ContactFilter& filter)
{
    const Rect bounds = collider.Bounds();
    const float y = bounds.max.y + height;
    return Physics::LinecastAll({bounds.min.x, y}, {bounds.max.x, y}, filter);
}

void RiderCarrier::RemovePlayer()
{
    ReleaseIf(
        [](const CatchObject& rider) { return rider.rigidbody && rider.rigidbody->Object().HasTag(GameTag::PLAYER); });
}

void RiderCarrier::OnDisable()
{
    // Riders whose own place is going too, as when the level is left, go with the platform.
    ReleaseIf([this](const CatchObject& rider) { return rider.parent ? !rider.parent->Dying() : !Object().Dying(); });
}

void RiderCarrier::ClearMarks()
{
    for (CatchObject& rider : m_objects)
        rider.marked = false;
}

bool RiderCarrier::Mark(Ref<Body> body)
{
    for (CatchObject& rider : m_objects) {
        if (rider.rigidbody == body)
            return rider.marked = true;
    }
    return false;
}

void RiderCarrier::Adopt(Ref<Body> body, Ref<SceneObject> holder)
{
    // The old parent is noted before it changes, and the new entry starts out marked, so the
    // release that ends this step spares it.
    m_objects.push_back({body, body->Parent()});
    Reparent(body->Object(), holder);
}

void RiderCarrier::ReleaseIf(const std::function<bool(const CatchObject&)>& leaves)
{
    for (size_t i = 0; i < m_objects.size();) {
        // A copy, because the erase below moves the next rider into this slot; for the same reason
        // i stays put after it.
        const CatchObject rider = m_objects[i];
        if (!leaves(rider)) {
            ++i;
            continue;
        }
        m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(i));
        if (rider.rigidbody)
            Reparent(rider.rigidbody->Object(), rider.parent);
    }
}

void RiderCarrier::ReleaseUnmarked()
{
    ReleaseIf([](const CatchObject& rider) { return !rider.marked; });
}

void LineCastCatcher::Describe(Schema<LineCastCatcher>& schema)
{
    REQUIRED(m_rootTransform);
    FIELD(m_layerMask);
}

void LineCastCatcher::OnFixedStep()
{
    if (!m_collider)
        return;
    ClearMarks();
    for (const CastHit& hit : CastAlongTop(*m_collider, kCastHeight, m_layerMask)) {
        const Ref<Body> body = hit.collider->AttachedBody();
        if (!body)
            continue;
        // A circle of radius 0.5 standing on the top is met 0.02 above its lowest point, where the
        // cosine is 0.48 / 0.5 = 0.96, so it counts. The upright side of a box gives 0 and does
        // not.
        if (Dot(hit.normal, kDown) <= kRiderFlatness)
            ReleaseIf([&](const CatchObject& rider) { return rider.rigidbody == body; });
        else if (!IsHeldByAnother(*body) && !Mark(body))
            Adopt(body, m_rootTransform);
    }
    ReleaseUnmarked();
}

bool LineCastCatcher::IsHeldByAnother(const Body& body) const
{
    const Ref<SceneObject> parent = body.Parent();
    return parent && parent.Get() != &Object() && parent->Get<PlatformCatcher>();
}

void LineCastCatcher::Reparent(SceneObject& rider, Ref<SceneObject> parent)
{
    if (rider.HasTag(GameTag::PLAYER))
        rider.Send("SetParent", parent);
    else
        rider.SetParent(parent);
}

// The point must be in the same space as the polygon's points. An edge counts only if it is longer
// than the way from the point to either end: for the edge (0, 0) to (4, 0), point (1, 1) qualifies
// with area 2, while (9, 0) has area 0 but is too far off.
int SpriteShapeCatcher::TempName(Vec3 c) const
{
    const auto* polygon = dynamic_cast<const PolygonCollider*>(m_collider.Get());
    if (!polygon)
        return -1;
    const std::vector<Vec2>& points = polygon->Points();
    float best = kLargestEdgeTriangle;
    int nearest = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[(i + 1) % points.size()];
        const float area = std::abs(Cross(from - c.XY(), to - c.XY())) / 2;
        if (area < best && Distance(from, to) > std::max(Distance(c, from), Distance(c, to))) {
            best = area;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void KVPlatformCatcher::Describe(Schema<KVPlatformCatcher>& schema)
{
    FIELD(m_contactFilter);
}

void KVPlatformCatcher::OnFixedStep()
{
    if (m_rigidbody)
        Catch(*m_rigidbody);
}

void KVPlatformCatcher::Catch(const Body& rb)
{
    ClearMarks();
    for (const Ref<Body>& body : BodiesRestingOn(rb, m_contactFilter, kRiderFlatness)) {
        // Mark comes first because a body carried here also has this catcher among its parents;
        // the second test leaves the riders of other catchers alone.
        if (!Mark(body) && !body->Object().GetInParents<KVPlatformCatcher>())
            Adopt(body, Object());
    }
    ReleaseUnmarked();
}

} // namespace kivra
