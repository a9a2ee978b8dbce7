/*
 * Feels for ground, walls and ledges with rays and steers the walk by what they hit. The rays
 * start from where the collider is now, but those for walls and ledges take their length from the
 * bounds stored at creation.
 */
#include "game/enemies/WalkingMonster.h"

#include "game/enemies/Footing.h"

namespace kivra {

void WalkingMonster::Describe(Schema<WalkingMonster>& schema)
{
    schema.Base<MonsterSpecies>();
    FIELD(m_groundLayer);
    FIELD(m_wallLayer);
    schema.Check([](const WalkingMonster& self) {
        return self.Get<BoxCollider>() && self.Get<Body>() ? "" : "a walker needs a Body and a BoxCollider";
    });
}

void WalkingMonster::OnCreate()
{
    m_collider = Get<BoxCollider>();
    m_bounds = m_collider->Bounds();
    MonsterSpecies::OnCreate();
}

bool WalkingMonster::CheckGrounded() const
{
    return HasFooting(m_collider->Bounds(), m_probes.groundDepth, m_groundLayer);
}

bool WalkingMonster::CheckWall() const
{
    const Vec2 start = m_collider->Bounds().Center() + kDown * m_probes.wallDrop;
    return bool(Physics::Raycast(start, Forward(), m_bounds.Width() / 2 + m_probes.wallReach, m_wallLayer));
}

bool WalkingMonster::CheckAbyss(int side) const
{
    const Vec2 start =
        m_collider->Bounds().Center() + kRight * (float(side) * (m_bounds.Width() / 2 + m_probes.abyssAhead));
    // No hit means a ledge. For a body 2 wide and 2 high with the default probes, the ray starts 1
    // unit to the side of the centre and runs 1.2 down, which is 0.2 below the feet.
    return !Physics::Raycast(start, kDown, m_bounds.Height() / 2 + m_probes.abyssDepth, m_groundLayer);
}

void WalkingMonster::Pace(float speed)
{
    Walk(speed);
    // The test follows the drive, so a turn made here changes the velocity only from the next step
    // on.
    if (IsBlocked())
        TurnAround();
}

} // namespace kivra
