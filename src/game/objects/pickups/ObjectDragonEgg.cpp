/*
 * Completes the objective of the QuestCompletion beside it, if there is one, and destroys itself;
 * m_claimed shuts out further contacts.
 */
#include "game/objects/pickups/ObjectDragonEgg.h"

#include "game/level/quests/QuestList.h"

namespace kivra {

REGISTER_COMPONENT(ObjectDragonEgg);

void ObjectDragonEgg::OnTriggerEnter(Collider&)
{
    if (std::exchange(m_claimed, true))
        return;
    if (const Ref<QuestCompletion> completion = Get<QuestCompletion>())
        completion->CompleteObjective();
    Object().Destroy();
}

} // namespace kivra
