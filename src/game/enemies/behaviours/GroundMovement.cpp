/*
 * Moves monsters on the ground: a walk that turns at walls and edges, a jump along an arc, and the
 * choice of a place to rise from. The walk probes the world with rays, turns first and then drives
 * the body, so a new direction counts at once. The jump takes the body away from physics, and
 * EndPounce hands it back whether the jump is finished or broken off.
 */
#include "game/enemies/behaviours/GroundMovement.h"

#include "game/core/GameLayers.h"
#include "game/enemies/Footing.h"

namespace kivra {
namespace {

constexpr float kGroundDepth = 0.1f;
constexpr float kAbyssDepth = 0.2f;
constexpr float kWallGap = 0.1f;
/// A body rests on or slightly in the floor, which the upward ray must not start in.
constexpr float kFloorClearance = 0.05f;
constexpr float kWallBodyHeights = 5;

} // namespace

REGISTER_COMPONENT(MonsterWalkBehavior);
REGISTER_COMPONENT(MonsterPounceBehavior);
REGISTER_COMPONENT(MonsterBurrowBehavior);

void MonsterWalkBehavior::Describe(Schema<MonsterWalkBehavior>& schema)
{
    schema.Check([](const MonsterWalkBehavior& self) {
        return self.Get<BoxCollider>() && self.Get<Body>() ? "" : "walking needs a Body and a BoxCollider";
    });
}

void MonsterWalkBehavior::OnCreate()
{
    m_body = Get<Body>();
    m_collider = Get<BoxCollider>();
    m_bounds = m_collider->Bounds();
    m_facing = Facing(Object());
    m_groundLayer = LayerMask::Of(layers::kGround, layers::kGroundOneWay);
    // One-way ground carries the monster but is no wall; a box is a wall but no ground.
    m_wallLayer = LayerMask::Of(layers::kGround, layers::kFakeWall, layers::kBox);
}

void MonsterWalkBehavior::Walk(bool stop, bool checkWall, bool checkAbyss, bool isDead, bool startBehaviour,
                               const Ref<Sprite>& healthProgress)
{
    // CheckGrounded comes last, so m_isGrounded keeps its old value while one of the flags holds
    // the monster back.
    if (stop || isDead || !startBehaviour || !CheckGrounded())
        return;
    if ((checkWall && CheckWall()) || (checkAbyss && CheckAbyss()))
        UpdateDirection(-Direction(), healthProgress);
    m_body->SetVerticalSpeed(0);
    m_body->Drive(m_facing.Forward().x * m_moveSpeed);
}

bool MonsterWalkBehavior::CheckGrounded()
{
    m_isGrounded = HasFooting(m_collider->Bounds(), kGroundDepth, m_groundLayer);
    return m_isGrounded;
}

bool MonsterWalkBehavior::CheckWall() const
{
    const Vec2 half = m_bounds.Size() / 2;
    // For a box 1 wide and 2 high the ray starts 0.6 ahead of the centre and 0.95 below it, just
    // above the feet, and goes up 10.
    const Vec2 start =
        m_collider->Bounds().Center() + m_facing.Forward() * (half.x + kWallGap) + kDown * (half.y - kFloorClearance);
    return bool(Physics::Raycast(start, kUp, m_bounds.Height() * kWallBodyHeights, m_wallLayer));
}

bool MonsterWalkBehavior::CheckAbyss() const
{
    const Vec2 half = m_bounds.Size() / 2;
    const Vec2 start = m_collider->Bounds().Center() + m_facing.Forward() * half.x;
    // With a height of 2 the ray is 1.2 long and ends 0.2 below the feet; finding no ground by
    // then means an abyss.
    return !Physics::Raycast(start, kDown, half.y + kAbyssDepth, m_groundLayer);
}

void MonsterWalkBehavior::UpdateDirection(int dir, const Ref<Sprite>& healthProgress)
{
    if (m_body && m_body->IsSimulated())
        m_facing.Turn(Object(), dir, healthProgress);
}

void MonsterPounceBehavior::Pounce(Vec2 target, float jumpPower, float duration, Callback callback)
{
    if (std::exchange(m_isPoucing, true))
        return;
    // A kinematic body ignores gravity and impulses, which would fight the tween.
    Get<Body>()->type = BodyType::Kinematic;
    m_pounceTween = Tween::Jump(Object(), target, jumpPower, duration).OnComplete([this, callback] {
        // The state is cleared before the callback, which may therefore start the next pounce; in
        // the other order EndPounce would kill it.
        EndPounce();
        if (callback)
            callback();
    });
}

void MonsterPounceBehavior::EndPounce()
{
    if (!std::exchange(m_isPoucing, false))
        return;
    m_pounceTween.Kill();
    Get<Body>()->type = BodyType::Dynamic;
}

void BurrowArea::Describe(Schema<BurrowArea>& schema)
{
    FIELD(center);
    FIELD(width);
    FIELD(rotation);
}

void MonsterBurrowBehavior::Describe(Schema<MonsterBurrowBehavior>& schema)
{
    REQUIRED(m_burrowAreas);
}

void MonsterBurrowBehavior::OnCreate()
{
    // Done once, so the areas stay in place when the monster moves.
    for (BurrowArea& area : m_burrowAreas)
        area.center += Position();
}

Vec3 MonsterBurrowBehavior::GetBurrowRisePoint(float& rotation) const
{
    const BurrowArea& area = Random::Pick(m_burrowAreas);
    rotation = area.rotation;
    // The angle is negated because rotation runs clockwise. With a width of 4 and a random factor
    // of -0.5 the point lies 1 unit from the centre.
    return area.center + Vec2::FromAngle(-area.rotation) * (area.width / 2 * Random::Range(-1.0f, 1.0f));
}

} // namespace kivra
