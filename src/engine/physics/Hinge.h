#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Pins the Body on its object (which needs `freezeRotation: false`) to the place where it stands.
class Hinge final : public Component {
public:
    static void Describe(Schema<Hinge>& schema);

    /// How far it may turn from its present rotation, in degrees clockwise; the two in either order.
    void SetLimits(float first, float second);

private:
    friend struct BodyProxy;

    void OnEnable() override;
    void OnDisable() override;
    void Refit();

    Vec2 m_anchor;
    bool m_useLimits = false;
    Vec2 m_limits;
};

} // namespace kivra
