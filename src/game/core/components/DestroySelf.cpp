/*
 * Schedules its object's destruction on start and destroys it without that delay when disabled.
 */
#include "game/core/components/DestroySelf.h"

namespace kivra {

constexpr float kLifetime = 3;

REGISTER_COMPONENT(DestroySelf);

void DestroySelf::OnStart()
{
    Object().Destroy(kLifetime);
}

void DestroySelf::OnDisable()
{
    Object().Destroy();
}

} // namespace kivra
