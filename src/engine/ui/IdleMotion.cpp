#include "engine/ui/IdleMotion.h"

namespace kivra {

REGISTER_COMPONENT(IdleMotion);

void IdleMotion::Describe(Schema<IdleMotion>& schema)
{
    schema.Base<Component>();
    schema.Field("spin", &IdleMotion::m_spin);
    schema.Field("pulse", &IdleMotion::m_pulse);
    schema.Field("bob", &IdleMotion::m_bob);
    schema.Field("period", &IdleMotion::m_period);
    schema.Check([](IdleMotion& motion) {
        return motion.m_period > 0 && std::abs(motion.m_pulse) < 1 ? ""
                                                                   : "the period must be above 0 and the pulse below 1";
    });
}

void IdleMotion::OnFrame()
{
    const float before = std::sin(2 * kPi * m_phase);
    m_phase = Repeat(m_phase + Clock::RealDelta() / m_period, 1);
    const float after = std::sin(2 * kPi * m_phase);

    SceneObject& object = Object();
    object.SetLocalPosition(object.LocalPosition() + m_bob * (after - before));
    object.SetLocalScale(object.LocalScale() * ((1 + m_pulse * after) / (1 + m_pulse * before)));
    if (m_spin != 0)
        object.SetLocalRotation(Repeat(object.LocalRotation() + m_spin * Clock::RealDelta(), 360));
}

} // namespace kivra
