/*
 * Builds the tweens that move, scale, turn and shake scene objects. Each one gives Tween a
 * function that runs when the tween starts, reads the object's value at that moment and returns a
 * Motion, whose `apply` then sets the object for a given share. Paths and shakes also work out
 * their whole course at that point, as a Route or as Swings, and afterwards just look up places on
 * it. The target must exist when the tween is made.
 */
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace kivra {
namespace {

constexpr int kSamplesPerCurve = 10;
constexpr float kSamePoint = 1e-4f;
// In degrees, to either side of a straight reversal.
constexpr float kShakeScatter = 90;

/// One of an object's three vectors.
struct Property {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};
constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

Tween TweenAxis(Ref<SceneObject> target, Property property, float Vec3::*axis, float to, float seconds)
{
    // The setter reads the vector afresh and replaces one number in it, so that tweens on x and y
    // of the same object can run together without undoing each other.
    const auto get = [=](SceneObject& object) { return (object.*property.get)().*axis; };
    const auto set = [=](SceneObject& object, float value) {
        Vec3 vector = (object.*property.get)();
        vector.*axis = value;
        (object.*property.set)(vector);
    };
    return Tween::To(target, get, set, to, seconds);
}

Tween TweenPlane(Ref<SceneObject> target, Property property, Vec2 to, float seconds)
{
    const auto get = [=](SceneObject& object) { return (object.*property.get)().XY(); };
    // Takes z from the object at each step, so a change made to z meanwhile is kept.
    const auto set = [=](SceneObject& object, Vec2 value) {
        (object.*property.set)({value, (object.*property.get)().z});
    };
    return Tween::To(target, get, set, to, seconds);
}

/// A line through points, measured so that it can be walked at an even pace.
class Route {
public:
    Route(Vec3 start, std::vector<Vec3> points, PathShape shape)
    {
        // The start becomes the first point unless the first given point already lies there. In
        // that case this point is reached at once and gets the stop 0. Either way there is one
        // stop for each given point, so their indices match.
        const bool leadsIn = points.empty() || (points.front() - start).Length() > kSamePoint;
        if (leadsIn)
            points.insert(points.begin(), start);
        else
            m_stops.push_back(0);
        m_samples.push_back(points.front());
        m_distances.push_back(0);
        // A straight leg is one piece, and the inner loop below then adds nothing.
        const int samples = shape == PathShape::Straight ? 1 : kSamplesPerCurve;
        for (size_t leg = 0; leg + 1 < points.size(); ++leg) {
            for (int i = 1; i < samples; ++i)
                Add(OnCurve(points, leg, static_cast<float>(i) / samples));
            // Adds the given point itself instead of a computed one, so the route passes exactly
            // through it.
            Add(points[leg + 1]);
            m_stops.push_back(Length());
        }
        // Turns lengths into shares: legs of 3 and 1 give stops at 0.75 and 1. A route without
        // length has its stops at 1, which also avoids dividing by zero.
        for (float& stop : m_stops)
            stop = Length() > 0 ? stop / Length() : 1;
    }

    float Length() const { return m_distances.back(); }
    /// The shares of the way at which the given points lie.
    const std::vector<float>& Stops() const { return m_stops; }

    Vec3 At(float share) const
    {
        const float distance = Clamp01(share) * Length();
        // Finds the first sample beyond the distance. The first distance is 0, so there is a
        // sample before it, and the piece between them has a length above zero. With distances 0,
        // 3, 4 and a share of 0.5, distance 2 lies two thirds along the first piece.
        const size_t next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
        // Nothing lies beyond the full length, so this catches the end of the way and a route
        // without length.
        if (next == m_samples.size())
            return m_samples.back();
        return Lerp(m_samples[next - 1], m_samples[next],
                    InverseLerp(m_distances[next - 1], m_distances[next], distance));
    }

private:
    static Vec3 OnCurve(const std::vector<Vec3>& points, size_t leg, float t)
    {
        // The curve needs a neighbour on both sides of the leg. At the ends of the path the end
        // point stands in for the missing one.
        const auto point = [&](size_t index) {
            const Vec3 p = points[std::min(index, points.size() - 1)];
            return glm::vec3(p.x, p.y, p.z);
        };
        const glm::vec3 p =
            glm::catmullRom(point(leg > 0 ? leg - 1 : 0), point(leg), point(leg + 1), point(leg + 2), t);
        return {p.x, p.y, p.z};
    }

    void Add(Vec3 sample)
    {
        // The distance must be added before the sample, while the last sample is still the
        // previous one. Both lists keep the same length. On a curve this adds up straight pieces,
        // so the length is a close approximation.
        m_distances.push_back(Length() + (sample - m_samples.back()).Length());
        m_samples.push_back(sample);
    }

    std::vector<Vec3> m_samples;
    std::vector<float> m_distances;
    std::vector<float> m_stops;
};

/// Offsets within the unit circle that swing roughly to and fro, shrinking, from nothing to nothing.
class Swings {
public:
    Swings(float seconds, int vibrato)
    {
        // At least 2, so that even a very short shake has one swing between its two zero offsets.
        const int count = std::max(2, TruncateToInt(seconds * vibrato));
        float angle = 0;
        m_offsets.emplace_back();
        for (int i = 1; i < count; ++i) {
            // The first swing has full size. With 0.5 seconds and a vibrato of 10, count is 5 and
            // the four swings have sizes 1, 0.8, 0.6 and 0.4.
            m_offsets.push_back(Vec2::FromAngle(angle) * (1 - static_cast<float>(i - 1) / count));
            // Half a turn back, scattered so that the shake does not run along a single line.
            angle += 180 + Random::Range(-kShakeScatter, kShakeScatter);
        }
        m_offsets.emplace_back();
    }

    Vec2 At(float share) const
    {
        const float place = Clamp01(share) * (m_offsets.size() - 1);
        // At share 1 the place is the last offset, which has none after it. Staying one lower
        // makes the Lerp end exactly on it.
        const size_t index = std::min(static_cast<size_t>(place), m_offsets.size() - 2);
        return Lerp(m_offsets[index], m_offsets[index + 1], place - index);
    }

private:
    std::vector<Vec2> m_offsets;
};

Tween Turn(Ref<SceneObject> target, float (SceneObject::*get)() const, void (SceneObject::*set)(float), float degrees,
           float seconds)
{
    return Tween::Make(*target, seconds, [=] {
        const float from = (*target.*get)();
        // The turn is settled once at the start: from 350 to 10 degrees it is 20, so the angle
        // runs on to 370 instead of back. Its size is the distance for speed-based tweens.
        const float turn = DeltaAngle(from, degrees);
        return Tween::Motion{[=](float t) { (*target.*set)(from + turn * t); }, std::abs(turn)};
    });
}

} // namespace

// clang-format off
Tween Tween::Move(Ref<SceneObject> target, Vec3 to, float seconds) { return To(target, kPosition.get, kPosition.set, to, seconds); }
Tween Tween::Move(Ref<SceneObject> target, Vec2 to, float seconds) { return TweenPlane(target, kPosition, to, seconds); }
Tween Tween::MoveX(Ref<SceneObject> target, float to, float seconds) { return TweenAxis(target, kPosition, &Vec3::x, to, seconds); }
Tween Tween::MoveY(Ref<SceneObject> target, float to, float seconds) { return TweenAxis(target, kPosition, &Vec3::y, to, seconds); }
Tween Tween::LocalMove(Ref<SceneObject> target, Vec3 to, float seconds) { return To(target, kLocalPosition.get, kLocalPosition.set, to, seconds); }
Tween Tween::LocalMove(Ref<SceneObject> target, Vec2 to, float seconds) { return TweenPlane(target, kLocalPosition, to, seconds); }
Tween Tween::LocalMoveX(Ref<SceneObject> target, float to, float seconds) { return TweenAxis(target, kLocalPosition, &Vec3::x, to, seconds); }
Tween Tween::LocalMoveY(Ref<SceneObject> target, float to, float seconds) { return TweenAxis(target, kLocalPosition, &Vec3::y, to, seconds); }
Tween Tween::Scale(Ref<SceneObject> target, Vec3 to, float seconds) { return To(target, kScale.get, kScale.set, to, seconds); }
Tween Tween::Scale(Ref<SceneObject> target, float to, float seconds) { return Scale(target, Vec3::All(to), seconds); }
Tween Tween::ScaleX(Ref<SceneObject> target, float to, float seconds) { return TweenAxis(target, kScale, &Vec3::x, to, seconds); }
Tween Tween::ScaleY(Ref<SceneObject> target, float to, float seconds) { return TweenAxis(target, kScale, &Vec3::y, to, seconds); }
// clang-format on

Tween Tween::Rotate(Ref<SceneObject> target, float degrees, float seconds)
{
    return Turn(target, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, seconds);
}

Tween Tween::LocalRotate(Ref<SceneObject> target, float degrees, float seconds)
{
    return Turn(target, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

Tween Tween::Spin(Ref<SceneObject> target, float degrees, float seconds)
{
    // Uses the plain difference between the angles, so going from 350 to 10 turns back by 340
    // degrees.
    return To(target, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

Tween Tween::Jump(Ref<SceneObject> target, Vec2 to, float height, float seconds)
{
    const auto begin = [=] {
        const Vec2 from = target->Position();
        const auto apply = [=](float t) {
            // The term 4t(1 - t) is 0 at both ends and 1 at t = 0.5, where the object is `height`
            // above the line. With an even t the rise and fall follow a parabola, like a thrown
            // object.
            target->SetPosition(Between(from, to, t) + kUp * (4 * height * t * (1 - t)));
        };
        // The straight distance, without the arc, is what a speed-based jump is timed by.
        return Motion{apply, Distance(from, to)};
    };
    return Make(*target, seconds, begin).Ease(Ease::Linear);
}

Tween Tween::Path(Ref<SceneObject> target, std::vector<Vec3> points, float seconds, PathShape shape, float lookAhead)
{
    return Make(*target, seconds, [=] {
        const Route route(target->Position(), points, shape);
        const auto apply = [=](float t) {
            const Vec3 position = route.At(t);
            target->SetPosition(position);
            // Near the end the point ahead closes in on the object and gives no usable direction,
            // so the last rotation stays. With a `lookAhead` of 0 both points are the same and the
            // rotation is never touched.
            if (const Vec2 ahead = route.At(t + lookAhead) - position; ahead.Length() > kSamePoint)
                target->SetRotation(ahead.Angle());
        };
        return Motion{apply, route.Length(), route.Stops()};
    });
}

Tween Tween::LocalPath(Ref<SceneObject> target, std::vector<Vec3> points, float seconds, PathShape shape)
{
    return Make(*target, seconds, [=] {
        // Starts from the local position, since the points are in the same space.
        const Route route(target->LocalPosition(), points, shape);
        return Motion{[=](float t) { target->SetLocalPosition(route.At(t)); }, route.Length(), route.Stops()};
    });
}

Tween Tween::ShakePosition(Ref<SceneObject> target, float seconds, Vec2 strength, int vibrato)
{
    const auto begin = [=] {
        // The first swing is along x: give it to the stronger axis.
        const float turn = std::abs(strength.y) > std::abs(strength.x) ? 90 : 0;
        // The rest position and the swings are captured once, at the start. Each step sets rest
        // plus offset instead of adding to the current position, so errors do not build up and the
        // last offset of zero restores the rest.
        return Motion{[=, rest = target->LocalPosition(), swings = Swings(seconds, vibrato)](float t) {
            // Rotates before scaling by axis. With a strength of (0, 0.5), an unrotated first
            // swing of (1, 0) would be scaled to nothing; turned to (0, 1) it has its full effect.
            target->SetLocalPosition(rest + swings.At(t).Rotated(turn) * strength);
        }};
    };
    // The swings already fade by themselves, and another easing would crowd them together in time.
    return Make(*target, seconds, begin).Ease(Ease::Linear);
}

Tween Tween::ShakeRotation(Ref<SceneObject> target, float seconds, float degrees, int vibrato)
{
    const auto begin = [=] {
        return Motion{[=, rest = target->LocalRotation(), swings = Swings(seconds, vibrato)](float t) {
            // Uses the x part of the swings alone, so the first one goes the full `degrees` in the
            // direction of its sign.
            target->SetLocalRotation(rest + swings.At(t).x * degrees);
        }};
    };
    return Make(*target, seconds, begin).Ease(Ease::Linear);
}

} // namespace kivra
