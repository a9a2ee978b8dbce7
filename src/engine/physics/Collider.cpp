/*
 * Keeps a collider's place in the simulation in step with its component and answers questions
 * about its bounds, touches and overlaps. Enabling, disabling and reparenting lead to Refresh,
 * which decides whether the collider takes part and to which body it belongs. While it does,
 * m_proxy links the two, and changes of pose, shape or layer only leave marks for the simulation.
 * The concrete colliders add their own fields and a Trace that appends their form to an outline.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/backend/Simulation.h"

namespace kivra {
namespace {

// Searches the index by each piece's bounds, then compares the exact shapes. A collider is found
// once per overlapping pair of pieces, so `found` must cope with repeats.
template <class Found>
void FindOverlaps(const ColliderProxy* collider, const ContactFilter& filter, Found found)
{
    if (!collider)
        return;
    const SpatialIndex& index = Simulation::Current().Index();
    for (const Piece& piece : collider->pieces) {
        index.Search(piece.bounds, filter.layers, filter.TriggerLayers(), [&](const Piece& near) {
            const ColliderProxy& other = *near.collider;
            if (!collider->IsOneWith(other) && piece.shape.Overlaps(collider->pose, near.shape, other.pose))
                found(other.owner);
        });
    }
}

} // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(PolygonCollider);
REGISTER_COMPONENT(EdgeCollider);

void Collider::Describe(Schema<Collider>& schema)
{
    schema.Base<Component>();
    schema.Field("isTrigger", &Collider::m_isTrigger);
    schema.Field("offset", &Collider::m_offset);
    schema.Field("friction", &Collider::m_friction);
    schema.Field("bounciness", &Collider::m_bounciness);
    FIELD(usedByEffector);
}

Rect Collider::Bounds() const
{
    if (m_proxy) {
        // Moves only mark a collider as stale, so without this the bounds could be those from
        // before the last move.
        Simulation::Current().UpdateColliders();
        return m_proxy->bounds;
    }
    const ColliderFrame frame(Object(), m_offset, Object());
    Outline outline;
    Trace(outline);
    std::optional<Rect> bounds;
    for (const Shape& shape : BakePieces(outline, frame.stretch)) {
        const Reach reach = shape.ReachWith(frame.pose.q);
        const Rect part = reach.WithoutSkin(reach.At(frame.pose.p));
        // The first part is joined with itself; starting from an empty rect instead would stretch
        // the bounds to the world's origin.
        bounds = part.Union(bounds.value_or(part));
    }
    // For an outline without pieces, such as an edge with fewer than two points.
    return bounds.value_or(Rect::Around(Position(), {}));
}

Ref<Body> Collider::AttachedBody() const
{
    return Object().GetInParents<Body>();
}

bool Collider::IsTouching(const Collider& other) const
{
    // Triggers count here too, unlike in Contacts. If the other collider is off, its null proxy
    // matches no touch.
    return m_proxy && std::any_of(m_proxy->touches.begin(), m_proxy->touches.end(),
                                  [&](const Touch* touch) { return &touch->Other(*m_proxy) == other.m_proxy; });
}

std::vector<Collision> Collider::Contacts(const ContactFilter& filter) const
{
    std::vector<Collision> contacts;
    // Triggers are left out whatever `filter.triggers` says; only the filter's layers matter here.
    if (m_proxy)
        for (const Touch* touch : m_proxy->touches)
            if (!touch->trigger && filter.layers.Contains(touch->Other(*m_proxy).layer))
                contacts.push_back(touch->SeenBy(*m_proxy));
    return contacts;
}

std::vector<Ref<Collider>> Collider::Overlaps(const ContactFilter& filter) const
{
    std::set<Ref<Collider>> found;
    FindOverlaps(m_proxy, filter, [&](Collider& other) { found.insert(other); });
    return {found.begin(), found.end()};
}

Ref<Collider> Collider::FirstOverlap(const ContactFilter& filter) const
{
    Ref<Collider> first;
    FindOverlaps(m_proxy, filter, [&](Collider& other) {
        // The lowest id wins, so the answer does not depend on the order of the search: ids 7, 3,
        // 7 give 3.
        if (!first || other.Id() < first->Id())
            first = other;
    });
    return first;
}

void Collider::OnEnable()
{
    Refresh();
}

void Collider::OnDisable()
{
    Refresh();
}

void Collider::OnPoseChanged()
{
    if (m_proxy)
        Simulation::Current().MarkStale(*m_proxy);
}

void Collider::OnParentChanged()
{
    Refresh();
}

void Collider::OnLayerChanged()
{
    MarkReshaped();
}

void Collider::MarkReshaped()
{
    if (m_proxy)
        m_proxy->reshaped = true;
    OnPoseChanged();
}

// Works out the whole state afresh, so it may be called at any time and more than once.
void Collider::Refresh()
{
    const Ref<Body> body = Live() ? AttachedBody() : nullptr;
    if (!Live() || (body && !body->IsSimulated())) {
        if (m_proxy)
            Simulation::Current().Remove(*this);
        return;
    }
    if (!m_proxy)
        Simulation::Current().Add(*this);
    // Also done for a collider that was already in, because a new parent can mean another body, or
    // none.
    m_proxy->Attach(body ? body->m_proxy : nullptr);
    OnPoseChanged();
}

void BoxCollider::Describe(Schema<BoxCollider>& schema)
{
    schema.Base<Collider>();
    schema.Field("size", &BoxCollider::m_size);
}

void BoxCollider::Trace(Outline& outline) const
{
    outline.AddBox(-m_size / 2, m_size / 2);
}

void CircleCollider::Describe(Schema<CircleCollider>& schema)
{
    schema.Base<Collider>();
    schema.Field("radius", &CircleCollider::m_radius);
}

void CircleCollider::Trace(Outline& outline) const
{
    outline.circles.push_back(m_radius);
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema)
{
    schema.Base<Collider>();
    schema.Field("size", &CapsuleCollider::m_size);
}

void CapsuleCollider::Trace(Outline& outline) const
{
    outline.capsules.push_back(m_size);
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema)
{
    schema.Base<Collider>();
    schema.Field("points", &PolygonCollider::m_points);
}

void PolygonCollider::Trace(Outline& outline) const
{
    outline.polygons.push_back(m_points);
}

void EdgeCollider::Describe(Schema<EdgeCollider>& schema)
{
    schema.Base<Collider>();
    schema.Field("points", &EdgeCollider::m_points);
    schema.Field("edgeRadius", &EdgeCollider::m_edgeRadius);
}

void EdgeCollider::Trace(Outline& outline) const
{
    // Each point is joined to the one before it and the ends stay open: three points give two
    // segments, one point or none gives nothing.
    for (size_t i = 1; i < m_points.size(); ++i)
        outline.segments.push_back({m_points[i - 1], m_points[i], m_edgeRadius});
}

} // namespace kivra
