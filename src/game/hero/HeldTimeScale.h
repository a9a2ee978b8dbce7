#pragma once

#include "engine/base/Clock.h"

namespace kivra {

/// A change of the time scale that its holder can take back when it is interrupted.
class HeldTimeScale {
public:
    void Set(float scale)
    {
        m_scale = scale;
        Clock::SetTimeScale(scale);
    }

    /// Back to normal speed, unless someone else has set the time scale since.
    void Release()
    {
        if (std::exchange(m_scale, 1) == Clock::TimeScale())
            Clock::SetTimeScale(1);
    }

private:
    float m_scale = 1;
};

} // namespace kivra
