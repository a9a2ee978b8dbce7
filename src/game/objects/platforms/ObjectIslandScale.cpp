/*
 * Balances two hanging pans by the number of colliders on them. Each pan counts its own load in
 * its fixed step, and the scale compares the counts: the fuller pan sinks while the other rises by
 * the same amount, and equal counts bring both back to their starting heights. Ropes and pulleys
 * are then fitted to the movement. The starting heights are taken at the start, so the pans must
 * be level by then.
 */
#include "game/objects/platforms/ObjectIslandScale.h"

#include "engine/render/Sprite.h"
#include "game/objects/platforms/PlatformCatchers.h"

namespace kivra {
namespace {

constexpr float kStepFactor = 0.1f;
// Local height, with the ropes hanging from 0: a rising pan stops half a unit below them.
constexpr float kHighestPan = -0.5f;
constexpr float kLevelTolerance = 0.01f;
constexpr float kPulleyDegrees = 10;
constexpr float kPulleyInset = 0.15f;
constexpr float kRopeThickness = 0.109375f;
constexpr float kPanThickness = 0.546875f;
constexpr float kPanEnds = 2;

Vec3 LocalPositionOf(const Component& part)
{
    return part.Object().LocalPosition();
}

// Speed 5 lifts by half a unit per second, or 0.01 in a step of 0.02 s.
void Lift(Body& pan, float speed)
{
    pan.MovePosition(pan.Position() + kUp * kStepFactor * speed * Clock::Delta());
}

// A size of 3 gives a middle 3 wide, a collider 5 wide and ends centred at -1.5 and 1.5. Parts
// that a pan doesn't have are skipped.
void SizePan(SceneObject& pan, Ref<BoxCollider> collider, float size)
{
    if (const Ref<Sprite> middle = pan.Get<Sprite>())
        middle->SetSize({size, kPanThickness});
    if (collider)
        collider->SetSize({size + kPanEnds, collider->Size().y});
    for (const auto& [name, x] : {std::pair{"left", -size / 2}, {"right", size / 2}}) {
        if (const Ref<SceneObject> end = pan.Find(name))
            end->SetLocalPosition(Vec2{x, end->LocalPosition().y});
    }
}

} // namespace

REGISTER_COMPONENT(ObjectIslandScaleFloor);
REGISTER_COMPONENT(ObjectIslandScale);

void ObjectIslandScaleFloor::Describe(Schema<ObjectIslandScaleFloor>& schema)
{
    FIELD(m_layerMask);
    REQUIRED(m_collider);
    FIELD(m_offset);
}

void ObjectIslandScaleFloor::OnFixedStep()
{
    childCount = static_cast<int>(CastAlongTop(*m_collider, m_offset, m_layerMask).size());
}

void ObjectIslandScale::Describe(Schema<ObjectIslandScale>& schema)
{
    FIELD(m_leftSize);
    FIELD(m_rightSize);
    FIELD(m_moveSpeed);
    FIELD(m_revertSpeed);
    REQUIRED(m_leftFloor);
    REQUIRED(m_rightFloor);
    REQUIRED(m_leftRope);
    REQUIRED(m_rightRope);
    REQUIRED(m_centerRope);
    REQUIRED(m_leftCircle);
    REQUIRED(m_rightCircle);
    FIELD(m_leftCollider);
    FIELD(m_rightCollider);
}

void ObjectIslandScale::OnCreate()
{
    m_leftRigidbody = m_leftFloor->Get<Body>();
    m_rightRigidbody = m_rightFloor->Get<Body>();
    UpdateLeftSize();
    UpdateRightSize();
}

void ObjectIslandScale::OnStart()
{
    m_leftStartPos = m_leftFloor->Position();
    m_rightStartPos = m_rightFloor->Position();
    UpdateRopePosition();
    UpdateRopeLenght();
    UpdatePulleyPosition();
}

void ObjectIslandScale::OnFixedStep()
{
    const int weightRate = m_leftFloor->childCount - m_rightFloor->childCount;
    // Revert refits the ropes itself whenever a pan moves, so nothing is left to do after it.
    if (weightRate == 0)
        return Revert();
    // Testing the rising pan is enough to stop both, since they move by equal amounts. Once it is
    // at the top, extra load changes nothing.
    if (weightRate > 0 && !RightMax())
        LeftMoveDown();
    else if (weightRate < 0 && !LeftMax())
        RightMoveDown();
    UpdateRopeLenght();
}

bool ObjectIslandScale::LeftMax() const
{
    return LocalPositionOf(*m_leftFloor).y >= kHighestPan;
}

bool ObjectIslandScale::RightMax() const
{
    return LocalPositionOf(*m_rightFloor).y >= kHighestPan;
}

void ObjectIslandScale::Tip(bool leftDown)
{
    const float leftSpeed = leftDown ? -m_moveSpeed : m_moveSpeed;
    Lift(*m_leftRigidbody, leftSpeed);
    Lift(*m_rightRigidbody, -leftSpeed);
    RotatePulley(leftDown, m_moveSpeed);
}

// The pans return independently, but the pulleys follow the left one: a left pan going down turns
// them the same way as when it sinks under load.
void ObjectIslandScale::Revert()
{
    const float left = RevertPan(*m_leftRigidbody, m_leftStartPos);
    RevertPan(*m_rightRigidbody, m_rightStartPos);
    if (left != 0)
        RotatePulley(left < 0, m_revertSpeed);
}

// A pan within 0.01 of its start counts as back. At speed 2 and a step of 0.02 s it moves 0.004; a
// step of 0.02 or more could jump across that window and swing to and fro.
float ObjectIslandScale::RevertPan(Body& pan, Vec3 startPos)
{
    if ((pan.Position() - startPos).Length() < kLevelTolerance)
        return 0;
    const float direction = pan.Position().y < startPos.y ? 1 : -1;
    Lift(pan, direction * m_revertSpeed);
    UpdateRopeLenght();
    return direction;
}

// Speed 5 turns the pulleys by 50 degrees while a pan travels half a unit, so the rotation keeps
// the same ratio to the rope at either speed.
void ObjectIslandScale::RotatePulley(bool isLeft, float rotateSpeed)
{
    const float degrees = (isLeft ? rotateSpeed : -rotateSpeed) * kPulleyDegrees * Clock::Delta();
    m_leftCircle->Rotate(degrees);
    m_rightCircle->Rotate(degrees);
}

// Needed just once, at the start, because Lift moves the pans vertically and their x stays the
// same.
void ObjectIslandScale::UpdateRopePosition()
{
    const Vec3 left{LocalPositionOf(*m_leftFloor).x, 0, 0};
    m_leftRope->Object().SetLocalPosition(left);
    m_centerRope->Object().SetLocalPosition(left);
    m_rightRope->Object().SetLocalPosition(Vec3{LocalPositionOf(*m_rightFloor).x, 0, 0});
}

// A pan at local height -4 hangs on a rope 4 long. The centre rope's length is also set as its
// height, and nothing here turns it, so its object has to lie on its side already.
void ObjectIslandScale::UpdateRopeLenght()
{
    m_leftRope->SetSize({kRopeThickness, std::abs(LocalPositionOf(*m_leftFloor).y)});
    m_rightRope->SetSize({kRopeThickness, std::abs(LocalPositionOf(*m_rightFloor).y)});
    m_centerRope->SetSize({kRopeThickness, std::abs(m_leftFloor->Position().x - m_rightFloor->Position().x)});
}

// Moves both pulleys inwards from the ropes: pans at x -3 and 3 put them at -2.85 and 2.85.
void ObjectIslandScale::UpdatePulleyPosition()
{
    m_leftCircle->SetLocalPosition(Vec3{LocalPositionOf(*m_leftFloor).x + kPulleyInset, -kPulleyInset, 0});
    m_rightCircle->SetLocalPosition(Vec3{LocalPositionOf(*m_rightFloor).x - kPulleyInset, -kPulleyInset, 0});
}

void ObjectIslandScale::UpdateLeftSize()
{
    SizePan(m_leftFloor->Object(), m_leftCollider, m_leftSize);
}

void ObjectIslandScale::UpdateRightSize()
{
    SizePan(m_rightFloor->Object(), m_rightCollider, m_rightSize);
}

} // namespace kivra
