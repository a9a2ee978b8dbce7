/*
 * Holds a hinge's settings and flags the body's proxy when the limits are set or the hinge goes on
 * or off.
 */
#include "engine/physics/Hinge.h"

#include "engine/physics/backend/BodyProxy.h"

namespace kivra {

REGISTER_COMPONENT(Hinge);

void Hinge::Describe(Schema<Hinge>& schema)
{
    schema.Field("anchor", &Hinge::m_anchor);
    schema.Field("useLimits", &Hinge::m_useLimits);
    schema.Field("limits", &Hinge::m_limits);
    schema.Check([](const Hinge& self) { return self.Get<Body>() ? "" : "needs a Body on its object"; });
}

void Hinge::SetLimits(float first, float second)
{
    m_useLimits = true;
    m_limits = {first, second};
    Refit();
}

void Hinge::OnEnable()
{
    Refit();
}

void Hinge::OnDisable()
{
    Refit();
}

// Only leaves a mark; without a body, or while the body has no proxy, there is nothing to mark.
void Hinge::Refit()
{
    if (const Ref<Body> body = Get<Body>(); body && body->m_proxy)
        body->m_proxy->hingeStale = true;
}

} // namespace kivra
