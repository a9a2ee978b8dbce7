/*
 * Moves airborne monsters with tweens in three independent ways: flights to random points around a
 * centre, delayed moves to a stored destination, and a swoop through a target and up again. The
 * circling and swoop behaviours kill the tween they hold before starting another, so two flights
 * do not pull at one body. Callers pass in callbacks to carry on once a random move or a swoop has
 * run.
 */
#include "game/enemies/behaviours/AirMovement.h"

#include "engine/physics/Physics.h"

namespace kivra {
namespace {

constexpr float kClearance = 0.5f;
constexpr int kMostRedraws = 5;

} // namespace

REGISTER_COMPONENT(MonsterCirclingBehavior);
REGISTER_COMPONENT(MonsterRandomMoveBehavior);
REGISTER_COMPONENT(MonsterSwoopAttackBehavior);

void MonsterCirclingBehavior::Describe(Schema<MonsterCirclingBehavior>& schema)
{
    FIELD(m_circlingRadius);
    FIELD(m_speed);
    FIELD(m_filter);
}

void MonsterCirclingBehavior::FlyToRandomPosInCircle(Vec2 center, bool overrideOld)
{
    if (m_moveTween && !overrideOld)
        return;
    m_circlingCenter = center;
    Vec2 candidate = DrawCandidate();
    int attemptCount = 0;
    // Up to six candidates are looked at, the first draw and five redraws. If the last is blocked
    // as well it is used all the same, so there is always somewhere to fly.
    for (; attemptCount < kMostRedraws && IsBlocked(candidate); ++attemptCount)
        candidate = DrawCandidate();
    Log::Debug("circling behavior >> attempt count: {}", attemptCount);

    m_moveTween.Kill();
    const auto position = [](Body& body) { return body.Position().XY(); };
    // With SpeedBased, `m_speed` is a speed and not a duration, so a point twice as far away takes
    // twice as long to reach.
    m_moveTween =
        Tween::To(Get<Body>(), position, &Body::MovePosition, candidate, m_speed).SpeedBased().Ease(Ease::Linear);
}

Vec2 MonsterCirclingBehavior::DrawCandidate() const
{
    return m_circlingCenter + Random::InsideUnitCircle() * m_circlingRadius;
}

bool MonsterCirclingBehavior::IsBlocked(Vec2 candidate) const
{
    return bool(Physics::CircleCast(Position(), kClearance, candidate - Position().XY(), kInfinity, m_filter));
}

Vec2 MonsterRandomMoveBehavior::GetRandomPointInCollider(const Ref<Collider>& collider)
{
    if (collider.As<BoxCollider>()) {
        const Rect area = collider->Bounds();
        return {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)};
    }
    // Only the angle is random here, so the point lies exactly one radius from the centre of the
    // circle.
    if (const auto circle = collider.As<CircleCollider>())
        return circle->Bounds().Center() + Vec2::FromAngle(Random::Range(0.0f, 360.0f)) * circle->Radius();
    return {};
}

Routine MonsterRandomMoveBehavior::MoveRandom(float duration, float moveDelay, Callback callback,
                                              Ref<Collider> /*moveArea*/)
{
    co_await Seconds(moveDelay);
    // The destination is read after the wait, so a change made to it during the delay still
    // counts.
    m_tweener = Tween::Move(Object(), Vec3(m_destination), duration).OnComplete(callback);
}

void MonsterSwoopAttackBehavior::Describe(Schema<MonsterSwoopAttackBehavior>& schema)
{
    FIELD(m_moveSpeed);
    FIELD(m_lookAtRatio);
    FIELD(m_heightRecoverRatio);
    FIELD(m_overshootRatio);
    FIELD(m_earlyEndElapsedPercent);
    FIELD(m_ease);
}

void MonsterSwoopAttackBehavior::StartSwoopAttack(Vec3 targetPos, Callback startCallback, Callback completeCallback)
{
    m_swoopTween.Kill();
    m_elapsed = 0;
    const Vec2 dive = targetPos - Position();
    // The exit lies beyond the target and above it, and the absolute value keeps it above even
    // when the target is higher than the monster. With both ratios at 0.5, a swoop from (0, 10) at
    // (4, 2) has a dive of (4, -8) and leaves through (6, 6).
    const Vec2 exit = targetPos.XY() + Vec2(dive.x * m_overshootRatio, std::abs(dive.y) * m_heightRecoverRatio);
    m_swoopTween = Tween::Path(Object(), {targetPos, exit}, m_moveSpeed, PathShape::CatmullRom, m_lookAtRatio);
    m_swoopTween.SpeedBased().Ease(m_ease).OnStart(startCallback).OnComplete(completeCallback);
    m_swoopTween.OnUpdate([this, completeCallback] {
        StayUpright();
        m_elapsed += Clock::Delta();
        // The setting is a fraction of the duration and not a number out of 100: at 0.8, a swoop
        // of 2 seconds passes the mark after 1.6 seconds.
        if (completeCallback && m_elapsed >= m_swoopTween.Duration() * m_earlyEndElapsedPercent)
            completeCallback();
    });
}

// A monster heads left by being mirrored, so the path may only pitch it.
void MonsterSwoopAttackBehavior::StayUpright()
{
    // A heading of 170 degrees points left and lies 10 degrees from 180, so it is reduced to a
    // pitch of 10 degrees. One of 80 is left as it is.
    if (const float heading = Object().Rotation(); std::abs(DeltaAngle(0, heading)) > 90)
        Object().SetRotation(DeltaAngle(180, heading));
}

} // namespace kivra
