/*
 * Raises camera impulses one after another while active, until the timer started by Active runs
 * out.
 */
#include "game/core/components/ContinuousImpulse.h"

namespace kivra {

constexpr Vec2 kImpulseVelocity{0.1f, 0.1f};

REGISTER_COMPONENT(ContinuousImpulse);

void ContinuousImpulse::Describe(Schema<ContinuousImpulse>& schema)
{
    FIELD(m_active);
    FIELD(m_impulseDefinition);
}

void ContinuousImpulse::Active(bool active, float duration)
{
    m_active = active;
    m_impulseDefinition.duration = duration;
    // An earlier timer left running would end the new shake too soon.
    StopRoutines();
    if (active)
        Run(ITimer(duration));
}

void ContinuousImpulse::OnFrame()
{
    // With an attack of 0.1 and a sustain of 0.2, the next impulse comes on the first frame more
    // than 0.3 after the last.
    if (!m_active || Clock::Time() - LastEventTime <= m_impulseDefinition.attackTime + m_impulseDefinition.sustainTime)
        return;
    m_impulseDefinition.Raise(kImpulseVelocity);
    LastEventTime = Clock::Time();
}

Routine ContinuousImpulse::ITimer(float duration)
{
    co_await Seconds(duration);
    m_active = false;
}

} // namespace kivra
