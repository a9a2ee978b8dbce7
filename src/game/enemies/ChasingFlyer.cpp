/*
 * Exposes a chasing flyer's tuning values and, once the base has been created, copies the range
 * values onto its two circle colliders, overwriting the radii that were set on the colliders
 * themselves.
 */
#include "game/enemies/ChasingFlyer.h"

namespace kivra {

void ChasingFlyer::Describe(Schema<ChasingFlyer>& schema)
{
    schema.Base<FlyingMonster>();
    FIELD(m_horizontalSpeed);
    FIELD(m_verticalSpeed);
    FIELD(m_flyTime);
    FIELD(m_hideTime);
    FIELD(m_followRange);
    FIELD(m_unfollowRange);
    FIELD(m_followRangeOffset);
    REQUIRED(m_followArea);
    REQUIRED(m_unFollowArea);
    FIELD(m_audioFly);
}

void ChasingFlyer::OnCreate()
{
    FlyingMonster::OnCreate();
    m_followArea->SetRadius(m_followRange);
    m_followArea->SetOffset(m_followRangeOffset);
    m_unFollowArea->SetRadius(m_unfollowRange);
}

} // namespace kivra
