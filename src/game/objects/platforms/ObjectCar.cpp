/*
 * Drives a cart along a straight rail from the hero's left and right inputs. Entering the riding
 * area subscribes to the inputs, which set a direction; the fixed step then checks the stop on
 * that side and moves the cart unless it is held there. The rail is laid out separately, from two
 * local points that place the markers and stretch the line between them.
 */
#include "game/objects/platforms/ObjectCar.h"

#include "engine/render/Sprite.h"
#include "game/core/HeroContact.h"
#include "game/hero/InputController.h"

namespace kivra {
namespace {

/// The part of the rail that the cart itself takes up.
constexpr float kCartLength = 2.3f;

} // namespace

REGISTER_COMPONENT(ObjectCar);

void ObjectCar::Describe(Schema<ObjectCar>& schema)
{
    FIELD(m_speed);
    FIELD(m_startPoint);
    FIELD(m_endPoint);
    REQUIRED(m_startPointObj);
    REQUIRED(m_endPointObj);
    REQUIRED(m_line);
    REQUIRED(m_truckle);
    MESSAGE(OnPlayerTriggerEnter);
    MESSAGE(OnPlayerTriggerExit);
}

void ObjectCar::OnCreate()
{
    if (m_startPoint == m_endPoint)
        InitPoint();
    UpdateLine();
}

void ObjectCar::OnStart()
{
    m_startPos = m_truckle->Object().LocalPosition();
}

void ObjectCar::OnPlayerTriggerEnter(Collider& other)
{
    if (IsHero(other))
        RegMove();
}

void ObjectCar::OnPlayerTriggerExit(Collider& other)
{
    if (!IsHero(other))
        return;
    // The direction is cleared along with the subscriptions, as a release of the input would no
    // longer be heard and the cart would drive on without the hero.
    OnStopMove();
    UnRegMove();
}

// Unsubscribes first, so that entering twice doesn't leave two sets of listeners.
void ObjectCar::RegMove()
{
    UnRegMove();
    Listen(InputController::leftAction, &ObjectCar::OnMoveLeft);
    Listen(InputController::rightAction, &ObjectCar::OnMoveRight);
    Listen(InputController::releaseMove, &ObjectCar::OnStopMove);
}

void ObjectCar::UnRegMove()
{
    Unlisten(InputController::leftAction);
    Unlisten(InputController::rightAction);
    Unlisten(InputController::releaseMove);
}

void ObjectCar::OnFixedStep()
{
    if (m_direction == 0)
        return;
    // Run before the lock is read, so turning round frees the cart in the same step.
    CheckTarget();
    if (m_lockMove)
        return;
    const Vec2 step = kRight * m_speed * Clock::Delta() * static_cast<float>(m_direction);
    // The step is added in the parent's space and then converted, so the cart follows a parent
    // that is turned.
    m_truckle->MovePosition(m_truckle->Parent()->ToWorld(m_truckle->Object().LocalPosition() + step));
}

// The left stop is where the cart stood at the start, so it has to be placed at the left end. On a
// rail 10 long the right stop lies 7.7 further on; the rail must be longer than the cart for that
// stop to be on the right.
void ObjectCar::CheckTarget()
{
    SceneObject& cart = m_truckle->Object();
    const bool right = m_direction > 0;
    const Vec3 stop = right ? m_startPos + kRight * (m_line->Size().x - kCartLength) : m_startPos;
    m_lockMove = right ? cart.LocalPosition().x >= stop.x : cart.LocalPosition().x <= stop.x;
    if (m_lockMove)
        cart.SetLocalPosition(stop);
}

void ObjectCar::InitPoint()
{
    m_startPoint = m_startPointObj->LocalPosition();
    m_endPoint = m_endPointObj->LocalPosition();
}

void ObjectCar::UpdatePos(Vec2 startPos, Vec2 endPos)
{
    m_startPoint = Object().ToLocal(startPos);
    m_endPoint = Object().ToLocal(endPos);
    UpdateLine();
}

// The line starts at the first point, turns towards the second and keeps its thickness: points (0,
// 0) and (3, 4) make it 5 long.
void ObjectCar::UpdateLine()
{
    m_startPointObj->SetLocalPosition(Vec3(m_startPoint));
    m_endPointObj->SetLocalPosition(Vec3(m_endPoint));
    m_line->Object().SetLocalPosition(m_startPoint);
    m_line->Object().SetLocalRotation((m_endPoint - m_startPoint).Angle());
    m_line->SetSize({Distance(m_startPoint, m_endPoint), m_line->Size().y});
}

} // namespace kivra
