#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// A zone that shifts the level camera while the hero is inside.
class ObjectChangeCameraOffset final : public Component {
public:
    static void Describe(Schema<ObjectChangeCameraOffset>& schema);

    Vec2 offset;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace kivra
