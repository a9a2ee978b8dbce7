/*
 * Tells GameController when the hero's body enters the zone and when it leaves, passing the zone
 * itself so that the camera can tell overlapping zones apart; other colliders are ignored.
 */
#include "game/hero/camera/ObjectChangeCameraOffset.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"

namespace kivra {

REGISTER_COMPONENT(ObjectChangeCameraOffset);

void ObjectChangeCameraOffset::Describe(Schema<ObjectChangeCameraOffset>& schema)
{
    FIELD(offset);
}

void ObjectChangeCameraOffset::OnTriggerEnter(Collider& other)
{
    if (IsHeroBody(other))
        GameController::ChangeCameraOffset(this, true);
}

void ObjectChangeCameraOffset::OnTriggerExit(Collider& other)
{
    if (IsHeroBody(other))
        GameController::ChangeCameraOffset(this, false);
}

} // namespace kivra
