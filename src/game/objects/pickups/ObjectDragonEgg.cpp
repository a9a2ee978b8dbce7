#include "game/objects/pickups/ObjectDragonEgg.h"

namespace kivra {

REGISTER_COMPONENT(ObjectDragonEgg);

void ObjectDragonEgg::OnTriggerEnter(Collider&)
{
    if (std::exchange(m_claimed, true))
        return;
    Object().Destroy();
}

} // namespace kivra
