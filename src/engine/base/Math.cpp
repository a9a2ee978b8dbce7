/*
 * Turns, blends, eases and rounds numbers, vectors, colours and rectangles. The functions keep no
 * state of their own; SmoothDamp's velocity is held by the caller from one call to the next.
 * Rotated and Affine::From both go through Vec2::FromAngle and so share its exact quarter turns.
 * The Lerp forms clamp `t` and leave the blending to Mix, and the conversions to int end in
 * Saturate.
 */
#include "engine/base/Math.h"

#include <charconv>

namespace kivra {

namespace {

constexpr float kShortestDirection = 0.00001f;

int Saturate(double whole)
{
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a double out of range to int is undefined. NaN needs its own test because
    // clamp lets it through; 3e9 becomes 2147483647.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep)
{
    const float distance = (to - from).Length();
    // Returning `to` itself makes the arrival exact. From (0, 0) to (3, 4) with a step of 1, the
    // distance is 5 and the result (0.6, 0.8). The test for 0 guards the division when maxStep is
    // negative.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

} // namespace

Vec2 Vec2::FromAngle(float degrees)
{
    // Quarter turns are exact, so that half a turn is a true mirror.
    if (const float quarters = degrees / 90; quarters == std::floor(quarters) && std::abs(quarters) < 1e6f) {
        constexpr Vec2 kAxes[] = {kRight, kUp, kLeft, kDown};
        // The mask wraps negative turns too: -90 degrees is -1 quarter, and -1 & 3 is 3, kDown.
        return kAxes[static_cast<int>(quarters) & 3];
    }
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

Vec2 Vec2::Normalized() const
{
    const float length = Length();
    return length > kShortestDirection ? *this / length : Vec2();
}

Vec2 Vec2::Rotated(float degrees) const
{
    const Vec2 turn = FromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

float Vec2::Angle() const
{
    return std::atan2(y, x) * kRadToDeg;
}

Vec3 Vec3::Normalized() const
{
    const float length = Length();
    return length > kShortestDirection ? *this / length : Vec3();
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#'))
        return {};
    text.remove_prefix(1);
    // Up to four digits is the short form with one digit a channel; the next test rejects lengths
    // that fit neither form.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits)
        return {};
    // Alpha stays 1 when the text has no fourth channel.
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        // from_chars stops at the first character that is not a hex digit, so "1g" ends one short
        // and fails.
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits)
            return {};
        channels[i] = static_cast<float>(level) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Rect Rect::Union(const Rect& other) const
{
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    const Vec2 high{std::min(max.x, other.max.x), std::min(max.y, other.max.y)};
    // A gap on one axis is enough to collapse both: for x from 0 to 1 and from 2 to 3, low.x is 2
    // and high.x is 1.
    return {low, high.x < low.x || high.y < low.y ? low : high};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    const Vec2 turn = Vec2::FromAngle(degrees);
    // (-turn.y, turn.x) is `turn` a quarter turn further on, the image of the y axis.
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // The absolute values add up how far both sides reach along each axis, mirrored or not: a 2 by
    // 1 rectangle turned by 90 degrees gets bounds of 1 by 2.
    return Rect::Around(Point(rect.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

std::optional<Affine> Affine::Inverse() const
{
    const float determinant = Determinant();
    // Besides 0 this turns away subnormal, infinite and NaN determinants, which would spoil the
    // divisions below.
    if (!std::isnormal(determinant))
        return {};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes already in place. It makes the inverse send the old origin back to
    // (0, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Color Mix(Color from, Color to, float t)
{
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

float Lerp(float from, float to, float t)
{
    return Mix(from, to, Clamp01(t));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return Mix(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return Mix(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t)
{
    return Mix(from, to, Clamp01(t));
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return StepTowards(from, to, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime)
{
    if (deltaTime <= 0)
        return from;
    // The exact solution x(t) = (x0 + (v0 + w x0) t) e^(-w t), with x measured from the goal.
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = from - to;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float remaining = (offset + drift) * decay;
    const bool overshot = remaining * offset < 0;
    // The derivative of the same solution; `drift` already holds the factor t. After an overshoot
    // the speed is dropped, so that the next call does not carry on past the goal.
    velocity = overshot ? 0 : (velocity - stiffness * drift) * decay;
    return overshot ? to : to + remaining;
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float deltaTime)
{
    return {SmoothDamp(from.x, to.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(from.y, to.y, velocity.y, smoothTime, deltaTime)};
}

float Repeat(float value, float length)
{
    // Floor wraps negatives upwards: -30 with length 360 gives 330. The clamp catches results that
    // rounding pushes just outside the range.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float SignedAngle(Vec2 from, Vec2 to)
{
    // Dot and cross are the cosine and sine of the turn, both times the two lengths, so neither
    // vector needs to be normalised.
    return Vec2(Dot(from, to), Cross(from, to)).Angle();
}

bool Approximately(float a, float b)
{
    // The tolerance is absolute for values up to 1 and grows with them beyond: around 1000 it is
    // 0.001.
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

int RoundToInt(double value)
{
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return Saturate(std::floor(value));
}

int CeilToInt(double value)
{
    return Saturate(std::ceil(value));
}

int TruncateToInt(double value)
{
    return Saturate(std::trunc(value));
}

} // namespace kivra
