/*
 * Answers casts and overlap queries about the current simulation. The spatial index first picks
 * pieces by area or ray and by the filter's layers, then exact shape tests decide. Because a
 * collider can consist of several pieces, each query folds its finds into one result per collider
 * or into the nearest hit. Vectors are converted to Box2D's types on the way in and back again for
 * the hits.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/backend/Simulation.h"

namespace kivra {
namespace {

/// Stands in for an unlimited length: farther than any level reaches.
constexpr float kLongestCast = 10'000;

/// The straight way of a cast.
struct Path {
    // The cap keeps End() finite: an infinite length times a zero component of the direction would
    // be NaN.
    Path(Vec2 origin, Vec2 toward, float wanted)
        : origin(ToBox(origin)), direction(ToBox(toward.Normalized())), length(std::min(wanted, kLongestCast))
    {
    }
    b2Vec2 End() const { return origin + length * direction; }
    // The length is checked on its own because a negative one would still put the end away from
    // the origin.
    bool IsValid() const { return End().IsValid() && b2DistanceSquared(origin, End()) > b2_epsilon && length > 0; }

    b2Vec2 origin;
    b2Vec2 direction;
    float length;
};

// Without rotation, so the boxes of casts and overlap queries stay aligned with the axes.
b2Transform At(b2Vec2 position)
{
    return {position, b2Rot(0)};
}

/// Whether a cast from `origin` passes over the collider, because it starts inside it.
bool IsSkipped(const ColliderProxy& collider, b2Vec2 origin)
{
    // Filled colliders are never passed over, whatever the setting. The bounds are a cheap test
    // before the exact one on each piece.
    return !Simulation::Current().castsHitFromInside && !collider.filled && collider.bounds.Contains(FromBox(origin)) &&
           std::any_of(collider.pieces.begin(), collider.pieces.end(),
                       [&](const Piece& piece) { return piece.shape.Get().TestPoint(collider.pose, origin); });
}

CastHit HitOn(const Piece& piece, const ShapeHit& hit)
{
    return {piece.collider->owner, FromBox(hit.point), FromBox(hit.normal), hit.distance};
}

/// Calls `found(hit)`, which returns how far the ray still needs to look.
template <class Found>
void TraceRay(const Path& path, const ContactFilter& filter, Found found)
{
    if (!path.IsValid())
        return;
    b2RayCastInput ray{path.origin, path.End(), 1};
    Simulation::Current().Index().Trace(ray, filter.layers, filter.TriggerLayers(), [&](const Piece& piece) {
        const b2Shape& shape = piece.shape.Get();
        // Prepared for a start inside the shape, where RayCast is not run: a hit at distance 0
        // whose normal faces back along the ray.
        b2RayCastOutput met{-path.direction, 0};
        const b2Transform& pose = piece.collider->pose;
        if ((!shape.TestPoint(pose, path.origin) && !shape.RayCast(&met, ray, pose, 0)) ||
            IsSkipped(*piece.collider, path.origin))
            return;
        const float distance = met.fraction * path.length;
        // Shortens the ray for the pieces still to come: with a length of 10, an answer of 4
        // leaves a fraction of 0.4. The length cannot be zero here, since such a path was turned
        // away above.
        ray.maxFraction =
            found(HitOn(piece, {path.origin + distance * path.direction, met.normal, distance})) / path.length;
    });
}

CastHit CastShape(const Shape& shape, const Path& path, const ContactFilter& filter)
{
    CastHit nearest;
    b2AABB area;
    // The way is straight, so the box around the shape's start and end also covers everything
    // between them.
    area.Combine(shape.Bounds(At(path.origin)), shape.Bounds(At(path.End())));
    Simulation::Current().Index().Search(area, filter.layers, filter.TriggerLayers(), [&](const Piece& piece) {
        // Later pieces are swept only as far as the nearest hit so far, which is why a new hit
        // replaces it without comparing distances.
        const float reach = nearest ? nearest.distance : path.length;
        const auto hit = Sweep(shape, At(path.origin), path.direction, reach, piece.shape, piece.collider->pose);
        // Only the centre of the cast shape decides whether it starts inside, not the whole of its
        // area.
        if (hit && !IsSkipped(*piece.collider, path.origin))
            nearest = HitOn(piece, *hit);
    });
    return nearest;
}

std::vector<Ref<Collider>> OverlapShape(const Shape& shape, Vec2 center, const ContactFilter& filter)
{
    // A set, because a collider is met once for each of its overlapping pieces.
    std::set<Ref<Collider>> found;
    const b2Transform pose = At(ToBox(center));
    const SpatialIndex& index = Simulation::Current().Index();
    index.Search(shape.Bounds(pose), filter.layers, filter.TriggerLayers(), [&](const Piece& piece) {
        if (shape.Overlaps(pose, piece.shape, piece.collider->pose))
            found.insert(piece.collider->owner);
    });
    return {found.begin(), found.end()};
}

} // namespace

void Physics::SetStepsPerFrame(bool perFrame)
{
    Simulation::Current().stepsPerFrame = perFrame;
}

void Physics::SetCastsHitFromInside(bool hit)
{
    Simulation::Current().castsHitFromInside = hit;
}

void Physics::Ignore(Collider& first, Collider& second)
{
    Simulation::Current().rules.Ignore(first, second);
    // Marking one of the two is all that happens here beyond the rule itself; if `first` is off,
    // only the rule is recorded.
    first.MarkReshaped();
}

void Physics::Ignore(Collider& collider, const SceneObject& object)
{
    for (const Ref<Collider>& other : object.GetAll<Collider>())
        Ignore(collider, *other);
}

CastHit Physics::Raycast(Vec2 origin, Vec2 direction, float length, const ContactFilter& filter)
{
    CastHit nearest;
    TraceRay({origin, direction, length}, filter, [&](const CastHit& hit) {
        if (!nearest || hit.distance < nearest.distance)
            nearest = hit;
        // Nothing beyond this hit can matter any more, so the ray ends here from now on.
        return nearest.distance;
    });
    return nearest;
}

CastHit Physics::Linecast(Vec2 from, Vec2 to, const ContactFilter& filter)
{
    // The difference only gives the direction, as the path normalises it; the length goes
    // separately. Two equal points make no valid path and so hit nothing.
    return Raycast(from, to - from, Distance(from, to), filter);
}

std::vector<CastHit> Physics::LinecastAll(Vec2 from, Vec2 to, const ContactFilter& filter)
{
    const Path path(from, to - from, Distance(from, to));
    std::vector<CastHit> hits;
    TraceRay(path, filter, [&](const CastHit& hit) {
        // Keeps the nearest hit of each collider: pieces of one at 5 and 3 and another collider at
        // 4 end up as 3, then 4.
        const auto same =
            std::find_if(hits.begin(), hits.end(), [&](const CastHit& h) { return h.collider == hit.collider; });
        if (same == hits.end())
            hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
        // The full length keeps the ray whole, since farther colliders are wanted too.
        return path.length;
    });
    // Pieces do not arrive in order of distance, and a nearer one may have replaced an earlier
    // hit, so sorting waits until the end. Equal distances keep the order in which they were
    // found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const CastHit& a, const CastHit& b) { return a.distance < b.distance; });
    return hits;
}

CastHit Physics::BoxCast(Vec2 center, Vec2 size, Vec2 direction, float length, const ContactFilter& filter)
{
    return CastShape(Shape::Box(ToBox(size)), {center, direction, length}, filter);
}

CastHit Physics::CircleCast(Vec2 center, float radius, Vec2 direction, float length, const ContactFilter& filter)
{
    return CastShape(Shape::Circle(radius), {center, direction, length}, filter);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec2 center, Vec2 size, const ContactFilter& filter)
{
    return OverlapShape(Shape::Box(ToBox(size)), center, filter);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, const ContactFilter& filter)
{
    return OverlapShape(Shape::Circle(radius), center, filter);
}

} // namespace kivra
