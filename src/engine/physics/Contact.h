#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace kivra {

class Collider;

/// Which colliders a query reports. A bare layer mask converts to one that includes triggers, in content too:
/// `[ground, box]` or `{layers: [ground, box], triggers: false}`.
struct ContactFilter {
    ContactFilter() = default;
    ContactFilter(LayerMask layers, bool triggers = true) : layers(layers), triggers(triggers) {}

    LayerMask TriggerLayers() const { return triggers ? layers : LayerMask(); }

    LayerMask layers = LayerMask::All();
    bool triggers = true;
};

template <>
struct Codec<ContactFilter> {
    static void Read(const Value& value, ContactFilter& out, Reader& reader);
    static Value Write(const ContactFilter& filter);
};

/// Two solid colliders in contact, as one of them sees it.
struct Collision {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec2 point;
    /// From `other` towards `own`: up for what rests on the ground, down for the ground.
    Vec2 normal;
};

/// What a cast met; tests false, with everything zero, when it met nothing.
struct CastHit {
    explicit operator bool() const { return static_cast<bool>(collider); }

    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

} // namespace kivra
