/*
 * Turns key events into commands for the platform on the same object. The shared base drops events
 * with another key or an unchanged state and hands the rest to the subclass, which steers its own
 * kind of platform. A second event, if the path may be reset, switches it off, resets the switch
 * that sent the key and lets the subclass deal with its platform.
 */
#include "game/objects/platforms/KeyedPaths.h"

#include "game/core/hubs/GameController.h"

namespace kivra {
namespace {

template <class Platform>
void Steer(Ref<Platform> platform, bool forward)
{
    if (forward)
        platform->MoveForward();
    else
        platform->MoveBackward();
}

// Steer calls the platform without testing it, so this check is what demands one. Its type has to
// match the one that Move fetches.
template <class Platform>
std::string NeedsPlatform(const Component& path)
{
    return path.Get<Platform>() ? "" : "needs a " + TypeName<Platform>();
}

} // namespace

REGISTER_COMPONENT(ObjectElevatorPath);
REGISTER_COMPONENT(KVObjectElevatorPath);
REGISTER_COMPONENT(ObjectMoveableGround);

void KeyedPath::Describe(Schema<KeyedPath>& schema)
{
    FIELD(canReset);
}

void KeyedPath::OnCreate()
{
    Listen(GameController::triggerEvent, &KeyedPath::OnTrigger);
    Listen(GameController::buffHeartEvent, &KeyedPath::OnBuffHeart);
}

void KeyedPath::OnTrigger(const std::string& key, bool state, const Ref<SceneObject>& source)
{
    // The state starts as false, so a false that comes before the first true sends no command.
    if (key != TriggerKey() || state == m_state)
        return;
    // An event without a source keeps the earlier one, so that a reset can still reach that
    // switch.
    if (source)
        m_triggerSource = source;
    m_state = state;
    Move(state);
}

void KeyedPath::OnBuffHeart()
{
    if (!canReset)
        return;
    // Cleared before the switch is told: a false for this key sent during its reset then counts as
    // a repeat and doesn't drive the platform back.
    m_state = false;
    if (m_triggerSource)
        m_triggerSource->Send("ResetState");
    OnReset();
}

void ObjectElevatorPath::Describe(Schema<ObjectElevatorPath>& schema)
{
    schema.Base<KeyedPath>();
    FIELD(m_key);
    schema.Check(&NeedsPlatform<MovingPlatform>);
}

void ObjectElevatorPath::Move(bool forward)
{
    Steer(Get<MovingPlatform>(), forward);
}

void KVObjectElevatorPath::Describe(Schema<KVObjectElevatorPath>& schema)
{
    schema.Base<KeyedPath>();
    FIELD(m_key);
    FIELD(m_backupTrigger);
    schema.Check(&NeedsPlatform<KVMovingPlatform>);
}

void KVObjectElevatorPath::Move(bool forward)
{
    Steer(Get<KVMovingPlatform>(), forward);
}

void KVObjectElevatorPath::OnReset()
{
    if (m_backupTrigger)
        m_backupTrigger->SetActive(true);
    Get<KVMovingPlatform>()->RestartMove();
}

void ObjectMoveableGround::Describe(Schema<ObjectMoveableGround>& schema)
{
    schema.Base<KeyedPath>();
    FIELD(m_keyTrigger);
    FIELD(m_backupTrigger);
    schema.Check(&NeedsPlatform<MovingPlatform>);
}

void ObjectMoveableGround::Move(bool forward)
{
    Steer(Get<MovingPlatform>(), forward);
}

void ObjectMoveableGround::OnReset()
{
    Get<MovingPlatform>()->ResetPlatform();
    if (m_backupTrigger)
        m_backupTrigger->SetActive(true);
}

} // namespace kivra
