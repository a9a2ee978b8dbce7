#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// An explosion starts at full strength and dies away; a rumble swells and fades.
enum class ImpulseShape { Explosion, Rumble };

/// One kind of camera shake. Times are in seconds.
struct ImpulseDefinition {
    static void Describe(Schema<ImpulseDefinition>& schema);

    /// Shakes the view; `velocity` is the largest displacement, in world units.
    void Raise(Vec2 velocity) const;

    ImpulseShape shape = ImpulseShape::Explosion;
    float duration = 0.2f;
    /// A repeated shake is raised again after attack plus sustain.
    float attackTime = 0;
    float sustainTime = 0.2f;
};

/// The shakes that are running.
class Impulses {
public:
    static void Clear();
    static void SetIgnoreTimeScale(bool ignore);
    /// Their summed displacement now.
    static Vec2 Offset();
};

/// Shakes the camera on request.
class ImpulseSource final : public Component {
public:
    static void Describe(Schema<ImpulseSource>& schema);

    void Shake(float force = 1) const { definition.Raise(defaultVelocity * force); }

    ImpulseDefinition definition;
    Vec2 defaultVelocity{0.25f, -0.3f};
};

} // namespace kivra
