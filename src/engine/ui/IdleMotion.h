#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Keeps a decoration moving, in real time. It adds to the object's pose, so tweens may move the object too.
class IdleMotion final : public Component {
public:
    static void Describe(Schema<IdleMotion>& schema);

private:
    void OnFrame() override;

    /// Degrees per second.
    float m_spin = 0;
    /// How far the scale swings, as a share of itself.
    float m_pulse = 0;
    Vec2 m_bob;
    float m_period = 1.2f;
    float m_phase = 0;
};

} // namespace kivra
