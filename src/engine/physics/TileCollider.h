#pragma once

#include "engine/physics/Collider.h"

namespace kivra {

/// The ground of the TileMap on the same object, as seamless outlines; beside a OneWayEffector, only its tops.
class TileCollider final : public Collider {
public:
    static void Describe(Schema<TileCollider>& schema);

    void Trace(Outline& outline) const override;
};

} // namespace kivra
