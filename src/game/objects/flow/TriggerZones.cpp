/*
 * Small level pieces that turn something in the scene into one outgoing action: a trigger key, an
 * analytics report or a replacement object. Two react to contact, one empties a list as objects
 * report themselves gone, and one acts during its own destruction. They work independently and
 * share no state.
 */
#include "game/objects/flow/TriggerZones.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

REGISTER_COMPONENT(ObjectTrigger);
REGISTER_COMPONENT(ObjectTriggerByChild);
REGISTER_COMPONENT(ObjectTrackingIngame);
REGISTER_COMPONENT(ObjectDummy);

void ObjectTrigger::Describe(Schema<ObjectTrigger>& schema)
{
    FIELD(m_key);
    FIELD(m_value);
    FIELD(m_persistent);
}

void ObjectTrigger::OnTriggerEnter(Collider& other)
{
    if (m_stop || !IsHero(other))
        return;
    m_stop = true;
    GameController::DoTrigger(m_key, m_value, nullptr);
    if (m_persistent) {
        Object().SetActive(false);
        // Cleared once the object is off, so that the zone can fire when it is switched on again.
        m_stop = false;
    } else {
        Object().Destroy();
    }
}

void ObjectTriggerByChild::Describe(Schema<ObjectTriggerByChild>& schema)
{
    FIELD(m_key);
    FIELD(m_childs);
}

void ObjectTriggerByChild::OnCreate()
{
    Listen(GameController::objectDestroyedEvent, &ObjectTriggerByChild::OnObjectDestroyed);
}

void ObjectTriggerByChild::OnObjectDestroyed(Ref<SceneObject> object)
{
    // Only an event that removed a member can fire, so later events on an empty list send nothing.
    // With two coins listed, the first leaves one and the second sends the key.
    if (std::erase(m_childs, object) > 0 && m_childs.empty() && !m_key.empty())
        GameController::DoTrigger(m_key, true, nullptr);
}

void ObjectTrackingIngame::Describe(Schema<ObjectTrackingIngame>& schema)
{
    FIELD(m_keyTracking);
}

void ObjectTrackingIngame::OnTriggerEnter(Collider&)
{
    // The hero's body and feet may enter in the same step.
    if (!std::exchange(m_reported, true) && !m_keyTracking.empty())
        TrackingManager::IngameAction(m_keyTracking);
    Object().Destroy();
}

void ObjectDummy::Describe(Schema<ObjectDummy>& schema)
{
    REQUIRED(dummyObject);
}

void ObjectDummy::OnCreate()
{
    Listen(GameController::quitEvent, &ObjectDummy::OnQuit);
}

void ObjectDummy::OnDestroy()
{
    // Under a dying parent the replacement would have no place to live. An object without a parent
    // still leaves one.
    if (!m_isQuitting && !(Parent() && Parent()->Dying()))
        Instantiate(dummyObject, Position(), Parent());
}

} // namespace kivra
