#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// A quest item, claimed by the first body that touches it.
class ObjectDragonEgg final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;

    bool m_claimed = false;
};

} // namespace kivra
