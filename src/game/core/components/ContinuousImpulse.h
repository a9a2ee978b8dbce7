#pragma once

#include "engine/camera/Impulse.h"

namespace kivra {

/// Keeps the camera shaking for a while.
class ContinuousImpulse final : public Component {
public:
    static void Describe(Schema<ContinuousImpulse>& schema);

    /// Shakes for `duration` seconds from now, or stops at once.
    void Active(bool active, float duration);

    float LastEventTime = 0;

private:
    void OnFrame() override;
    Routine ITimer(float duration);

    bool m_active = false;
    ImpulseDefinition m_impulseDefinition;
};

} // namespace kivra
