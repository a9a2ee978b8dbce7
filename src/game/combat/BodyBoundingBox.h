#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// Turns the bounding box of one part of the skeleton above it into a trigger that moves with that part.
class BodyBoundingBox final : public Component {
public:
    static void Describe(Schema<BodyBoundingBox>& schema);

    /// A part without a bounding box gives no collider.
    void SetupCollider();

private:
    std::string m_boneFollow;
};

} // namespace kivra
