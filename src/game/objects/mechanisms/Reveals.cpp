/*
 * Hides or shows groups of scene objects when a trigger key arrives. One component switches its
 * objects off at creation and, on the first matching key sent with true, tweens them in together
 * or one after another. The other switches its objects off on its key or on a touch. Each latches
 * a flag on its first trigger, so later triggers change nothing.
 */
#include "game/objects/mechanisms/Reveals.h"

#include "engine/tween/Tween.h"
#include "game/core/hubs/GameController.h"

namespace kivra {

REGISTER_COMPONENT(ObjectActivation);
REGISTER_COMPONENT(ObjectDeactivation);

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

void ObjectActivation::Describe(Schema<ObjectActivation>& schema)
{
    FIELD(m_key);
    FIELD(m_activationType);
    FIELD(m_childAppearance);
    FIELD(m_objects);
    FIELD(m_ease);
    FIELD(m_delaySpawnTime);
    FIELD(m_childAppearanceTime);
    FIELD(m_childJumpHeight);
}

void ObjectActivation::OnCreate()
{
    if (m_objects.empty())
        return;
    SetAllActive(m_objects, false);
    Listen(GameController::triggerEvent, &ObjectActivation::OnTrigger);
}

void ObjectActivation::OnTrigger(const std::string& key, bool state, Ref<SceneObject>)
{
    if (key != m_key || !state || m_actived)
        return;
    // Set before the reveal starts, so the same key sent during a staggered reveal starts no
    // second routine.
    m_actived = true;
    if (m_activationType == ActivationType::Immediate)
        ActiveChildImmediate();
    else
        Run(IRevealOneByOne(m_delaySpawnTime));
}

void ObjectActivation::ActiveChildImmediate()
{
    for (const Ref<SceneObject>& object : m_objects)
        Reveal(object);
}

Routine ObjectActivation::IRevealOneByOne(float pause)
{
    // The pause follows each entry, empty ones included: with 0.05 the third object appears about
    // 0.1 seconds after the first.
    for (const Ref<SceneObject>& object : m_objects) {
        Reveal(object);
        co_await Seconds(pause);
    }
}

void ObjectActivation::Reveal(Ref<SceneObject> object) const
{
    if (!object)
        return;
    object->SetActive(true);
    if (m_childAppearance == ChildAppearance::ScaleUp) {
        // Read before the scale is zeroed, because the tween needs it as its end value.
        const Vec3 scale = object->LocalScale().XY();
        object->SetLocalScale(0);
        Tween::Scale(object, scale, m_childAppearanceTime).Ease(m_ease);
    } else {
        // The jump ends at its own starting position, so the object hops in place.
        Tween::Jump(object, object->Position(), m_childJumpHeight, m_childAppearanceTime).Ease(m_ease);
    }
}

void ObjectDeactivation::Describe(Schema<ObjectDeactivation>& schema)
{
    FIELD(m_objects);
    FIELD(m_key);
    FIELD(m_delayDespawnTime);
    FIELD(m_childDisappearanceTime);
}

void ObjectDeactivation::OnStart()
{
    Listen(GameController::triggerEvent, &ObjectDeactivation::OnTriggerEvent);
}

void ObjectDeactivation::OnTriggerEvent(const std::string& key, bool, Ref<SceneObject>)
{
    // The state is ignored, so a key sent with false fires too.
    if (key == m_key)
        Fire();
}

void ObjectDeactivation::Fire()
{
    if (!std::exchange(m_isActive, true))
        DeActiveChildImmediate();
}

void ObjectDeactivation::DeActiveChildImmediate()
{
    SetAllActive(m_objects, false);
}

} // namespace kivra
